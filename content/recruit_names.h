// Names for new recruits: a nickname and a first name or surname, drawn from three
// compiled-in lists with the recruit-name generator.
#pragma once

#include <array>
#include <string>
#include <string_view>

// Nicknames in a hand-made alphabetical order; first names and surnames in
// ascending byte order, so that names of one initial stand together.
extern const std::array<std::string_view, 104> nicknames;
extern const std::array<std::string_view, 55> firstNames;
extern const std::array<std::string_view, 999> surnames;

std::string randomSoldierName();
