/*
 * Writes each panic (level 0) or error (level 1) from the graphics library as one line on standard
 * error, and drops higher levels.
 */
#include "app/sokol_log.h"

#include <fmt/core.h>

void logSokolMessage(const char* /*tag*/, std::uint32_t level, std::uint32_t /*itemId*/, const char* message,
                     std::uint32_t line, const char* file, void* /*userData*/) {
    if (level > 1) return;
    fmt::print(stderr, "Sokol [{}] {} at {}:{}\n", level == 0 ? "panic" : "error", message ? message : "null",
               file ? file : "null", line);
}
