// Names for new recruits: a nickname and a first name or surname, drawn from three
// compiled-in lists with the recruit-name generator.
#pragma once

#include <string>

std::string randomSoldierName();
