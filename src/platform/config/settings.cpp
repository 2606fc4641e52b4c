/*
 * Parses `key = value` text into a map and answers lookups from the environment, that map or a
 * fallback. Load reads the file and passes its text to FromText; the environment is read at each
 * Get, so it also beats values stored later with Set.
 */
#include "platform/config/settings.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace dawnforge {

namespace {

// Also drops the '\r' of files with Windows line ends.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

}  // namespace

Settings Settings::FromText(std::string_view text, std::string* error) {
    Settings s;
    int line_no = 0;
    while (!text.empty()) {
        ++line_no;
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        line = Trim(line);
        if (line.empty() || line.front() == '#') continue;
        size_t eq = line.find('=');
        if (eq == std::string_view::npos || Trim(line.substr(0, eq)).empty()) {
            // Only the first bad line is kept, and only if `error` came in empty.
            if (error != nullptr && error->empty()) {
                *error = "line " + std::to_string(line_no) + ": expected 'key = value'";
            }
            continue;
        }
        // Splits at the first '=', so "a = b = c" stores "b = c". A repeated key takes the last
        // value.
        s.values_[std::string(Trim(line.substr(0, eq)))] = std::string(Trim(line.substr(eq + 1)));
    }
    return s;
}

Settings Settings::Load(const std::filesystem::path& config_dir, std::string* error) {
    const auto file = config_dir / "settings.conf";
    std::ifstream in(file, std::ios::binary);
    if (!in) return Settings{};
    std::stringstream buf;
    buf << in.rdbuf();
    // A fresh string, so text already in the caller's `error` cannot hide a new message.
    std::string local_error;
    Settings s = FromText(buf.str(), &local_error);
    if (error != nullptr && !local_error.empty()) *error = file.string() + ": " + local_error;
    return s;
}

std::string Settings::Get(std::string_view key, std::string_view fallback) const {
    std::string env_name = "DAWNFORGE_";
    for (char c : key) env_name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // An empty variable counts as unset, while an empty value in the file is returned as it is.
    if (const char* v = std::getenv(env_name.c_str()); v != nullptr && *v != '\0') return v;
    if (auto it = values_.find(key); it != values_.end()) return it->second;
    return std::string(fallback);
}

}  // namespace dawnforge
