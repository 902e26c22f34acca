// The sound file names that level data uses, mapped to the sounds' ids.
#pragma once

#include <cstdint>
#include <string_view>

// Exact, case-sensitive; -1 for a name not in the table.
std::int32_t soundIdForFile(std::string_view name);
