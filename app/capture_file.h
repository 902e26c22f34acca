// The file name of a video capture: the path's stem, the first free number from
// 1 to 9999 in four digits, and its extension.
#pragma once

#include <filesystem>
#include <optional>

// Empty when all 9999 names exist.
std::optional<std::filesystem::path> chooseCaptureFile(const std::filesystem::path& startFolder,
                                                       const std::filesystem::path& path);
