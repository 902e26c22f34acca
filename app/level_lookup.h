// Finding a registry level by name, exactly or by a loose key.
#pragma once

#include <string>
#include <string_view>

// The letters and digits of a text, A-Z lowered; every other byte is dropped.
std::string levelNameKey(std::string_view text);
