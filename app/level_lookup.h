// Finding a registry level by name, exactly or by a loose key.
#pragma once

#include <string>
#include <string_view>

// The letters and digits of a text, A-Z lowered; every other byte is dropped.
std::string levelNameKey(std::string_view text);
// The registry index of the level whose file name is name + ".xml", else of the
// first whose loose key matches; -1 when none does.
int findLevelIndex(std::string_view name);
// Every registry index with its level's file name, on standard error.
void printLevelList();
