#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dawnforge {

// Settings that are not part of the preference store: the store passphrase, server
// addresses and the like. Read from `settings.conf` in the config directory, one
// `key = value` per line, `#` starts a comment. An environment variable
// DAWNFORGE_<KEY IN UPPER CASE> overrides the file.
class Settings {
  public:
    // Loads the file if it exists. A missing file is not an error; a malformed line is
    // reported in `error` (file:line: what) and the rest of the file still loads. A key
    // that is not a setting (naming the closest one) or a value its setting does not take
    // is logged as a warning, once per line, "FILE:LINE: what".
    static Settings Load(const std::filesystem::path& config_dir, std::string* error = nullptr);
    static Settings FromText(std::string_view text, std::string* error = nullptr);

    // The warnings about the lines read, "LINE: what" (Load puts the file in front).
    const std::vector<std::string>& Warnings() const { return warnings_; }

    // The value of `key`: environment first, then the file, then `fallback`.
    std::string Get(std::string_view key, std::string_view fallback) const;
    void Set(std::string_view key, std::string_view value) { values_[std::string(key)] = value; }

    // The passphrase of the encrypted store. Never log it.
    std::string StorePassphrase() const { return Get("store_passphrase", kDefaultPassphrase); }

    static constexpr std::string_view kDefaultPassphrase = "KOVRADUNET";

  private:
    std::map<std::string, std::string, std::less<>> values_;
    std::vector<std::string> warnings_;
};

}  // namespace dawnforge
