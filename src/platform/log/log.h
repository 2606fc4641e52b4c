#pragma once

#include <string_view>

namespace dawnforge {

// The platform log. Debug lines carry no behaviour and are hidden unless DAWNFORGE_LOG
// is "debug"; warnings and errors always reach stderr. Secrets never go through here.
enum class LogLevel { Debug = 0, Info = 1, Warn = 2, Error = 3 };

void Log(LogLevel level, std::string_view message);
inline void LogDebug(std::string_view m) {
    Log(LogLevel::Debug, m);
}
inline void LogInfo(std::string_view m) {
    Log(LogLevel::Info, m);
}
inline void LogWarn(std::string_view m) {
    Log(LogLevel::Warn, m);
}
inline void LogError(std::string_view m) {
    Log(LogLevel::Error, m);
}

}  // namespace dawnforge
