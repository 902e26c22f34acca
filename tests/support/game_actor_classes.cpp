// Linked into the test programs that play the game's actors: each starts as the game
// does, with the game's actor classes in the world's tables.
#include "game/actors/actor_classes.h"

#include <gtest/gtest.h>

namespace {
class GameActorClasses final : public testing::Environment {
public:
    void SetUp() override { installActorClasses(); }
};

[[maybe_unused]] testing::Environment* const gameActorClasses =
    testing::AddGlobalTestEnvironment(new GameActorClasses);
}  // namespace
