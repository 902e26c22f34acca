#include "app/capture_file.h"

#include <fmt/core.h>

#include <system_error>

std::optional<std::filesystem::path> chooseCaptureFile(const std::filesystem::path& startFolder,
                                                       const std::filesystem::path& path) {
    std::filesystem::path candidate = startFolder / path;
    const std::string stem = candidate.stem().string();
    const std::string extension = candidate.extension().string();
    for (int i = 1; i <= 9999; ++i) {
        candidate.replace_filename(fmt::format("{}{:04}{}", stem, i, extension));
        // A name that cannot even be looked up (too long, unreadable folder) is not
        // there either; the capture's own start then reports what is wrong with it.
        std::error_code unknown;
        if (!std::filesystem::exists(candidate, unknown)) return candidate;
    }
    return std::nullopt;
}
