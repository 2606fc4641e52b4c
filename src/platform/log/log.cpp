/*
 * Writes messages to stderr when their level reaches a threshold taken from the environment.
 */
#include "platform/log/log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace dawnforge {

namespace {

// Unset or unrecognised values, such as "DEBUG" in capitals, give Warn.
LogLevel ThresholdFromEnvironment() {
    const char* v = std::getenv("DAWNFORGE_LOG");
    if (v == nullptr) return LogLevel::Warn;
    if (std::strcmp(v, "debug") == 0) return LogLevel::Debug;
    if (std::strcmp(v, "info") == 0) return LogLevel::Info;
    if (std::strcmp(v, "error") == 0) return LogLevel::Error;
    return LogLevel::Warn;
}

}  // namespace

void Log(LogLevel level, std::string_view message) {
    // Read once: the threshold is configuration, fixed for the whole run.
    static const LogLevel threshold = ThresholdFromEnvironment();
    if (level < threshold) return;
    // Indexed by the level's number, so the order must match the enum. The message is printed by
    // length because a string_view need not end in a null.
    static constexpr const char* kNames[] = {"debug", "info", "warning", "error"};
    std::fprintf(stderr, "dawnforge: %s: %.*s\n", kNames[static_cast<int>(level)],
                 static_cast<int>(message.size()), message.data());
}

}  // namespace dawnforge
