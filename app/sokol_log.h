// The graphics library's logger: only panics and errors are printed.
#pragma once

#include <cstdint>

void logSokolMessage(const char* tag, std::uint32_t level, std::uint32_t itemId, const char* message,
                     std::uint32_t line, const char* file, void* userData);
