#include "app/developer_tools.h"

#include "app/level_lookup.h"

#include <fmt/core.h>

void runSoak(const std::string& name) {
    const int index = findLevelIndex(name);
    if (index < 0) {
        fmt::print(stderr, "No level named '{}'. Levels are:\n", name);
        printLevelList();
        return;
    }
}
