// Linked into the front end's test programs: every case starts from the front end's
// record as a new run of the game has it before its entry point, so the cases of a
// program can share one process in any order.
#include "app/front_end.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
class FreshFrontEnd final : public testing::EmptyTestEventListener {
public:
    // Before the case's fixture is built, so the fixture sets up a fresh record.
    void OnTestStart(const testing::TestInfo&) override {
        std::destroy_at(&frontEnd);
        std::construct_at(&frontEnd);
    }
};

[[maybe_unused]] const bool freshFrontEndListening = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshFrontEnd);
    return true;
}();
}  // namespace
