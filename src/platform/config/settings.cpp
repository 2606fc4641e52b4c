/*
 * Turns `key = value` text into stored settings and answers lookups from them, with the
 * environment taking precedence. Load reads the file and passes its text to FromText, which splits
 * it into lines, checks each pair with Mistake and keeps the warnings beside the values. Mistake
 * compares the key with a table of known settings and uses EditDistance to suggest the nearest
 * name. Load then puts the file name before each warning and logs it, while Get consults the
 * environment anew on each call.
 */
#include "platform/config/settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/log/log.h"

namespace dawnforge {

namespace {

// The result is a view into the caller's text and lives no longer than that text. The casts
// matter: isspace is undefined for a negative char, which a UTF-8 byte can be.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

enum class Takes { kText, kNumber, kFlag, kGamesService };

struct KnownSetting {
    std::string_view key;
    Takes takes;
};

// Every setting the game reads (README.md, "Settings").
constexpr KnownSetting kKnownSettings[] = {
    {"store_passphrase", Takes::kText},
    {"ntp_server", Takes::kText},
    {"ntp_port", Takes::kNumber},
    {"country_code", Takes::kText},
    {"app_id", Takes::kText},
    {"promotion_sheet_prefix", Takes::kText},
    {"promotion_sheet_id", Takes::kText},
    {"file_storage_prefix", Takes::kText},
    {"policy_url", Takes::kText},
    {"store_url", Takes::kText},
    {"video_url", Takes::kText},
    {"review_url", Takes::kText},
    {"review_url_vip", Takes::kText},
    {"vip", Takes::kFlag},
    {"russian_numbers", Takes::kFlag},
    {"http_connect_timeout_ms", Takes::kNumber},
    {"http_timeout_ms", Takes::kNumber},
    {"http_max_body_bytes", Takes::kNumber},
    {"games_service", Takes::kGamesService},
    {"games_server_url", Takes::kText},
    {"games_server_ca", Takes::kText},
    {"games_server_password", Takes::kText},
    {"player_name", Takes::kText},
    {"cloud_dir", Takes::kText},
    {"coupon_url", Takes::kText},
    {"coupon_secret", Takes::kText},
    {"coupon_ca", Takes::kText},
};

// Letters to insert, delete, change or swap to turn `a` into `b`.
size_t EditDistance(std::string_view a, std::string_view b) {
    // Three rows of the distance table are enough: `prev` is the row above the current one, and
    // `before` the row above that, which swaps need.
    std::vector<size_t> prev(b.size() + 1), cur(b.size() + 1), before(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) prev[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        cur[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            cur[j] = std::min({prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + (a[i - 1] != b[j - 1])});
            // A swap of neighbours costs 1 instead of two changes: for "vpi" and "vip" at i = j =
            // 3 the cell takes before[1] + 1 = 0 + 1.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                cur[j] = std::min(cur[j], before[j - 2] + 1);
            }
        }
        before = prev;
        prev = cur;
    }
    return prev[b.size()];
}

// What is wrong with `key = value`, or "" when nothing is.
std::string Mistake(std::string_view key, std::string_view value) {
    const KnownSetting* known = nullptr;
    for (const auto& k : kKnownSettings) {
        if (k.key == key) known = &k;
    }
    if (known == nullptr) {
        std::string_view closest;
        size_t best = SIZE_MAX;
        for (const auto& k : kKnownSettings) {
            const size_t d = EditDistance(key, k.key);
            // Strictly less, so on a tie the setting listed first is suggested.
            if (d < best) best = d, closest = k.key;
        }
        std::string out = "'" + std::string(key) + "' is not a setting";
        // Only a near miss is worth naming: a third of the letters at most.
        if (best <= std::max<size_t>(2, key.size() / 3)) {
            out += "; did you mean '" + std::string(closest) + "'?";
        }
        return out + " (the line is ignored)";
    }
    if (value.empty()) return {};  // empty: the default
    switch (known->takes) {
        case Takes::kText:
            return {};
        case Takes::kNumber: {
            long n = 0;
            auto r = std::from_chars(value.data(), value.data() + value.size(), n);
            // The end pointer test rejects trailing text such as "80x", where from_chars stops at
            // the x without an error. A number too large for long comes back with an error code
            // and is rejected too.
            if (r.ec == std::errc{} && r.ptr == value.data() + value.size() && n > 0 &&
                (key != "ntp_port" || n <= 65535)) {
                return {};
            }
            return std::string(key) + ": '" + std::string(value) + "' is not " +
                   (key == "ntp_port" ? "a port (1 to 65535)" : "a whole number above 0") +
                   "; the default is used";
        }
        case Takes::kFlag:
            if (value == "0" || value == "1") return {};
            return std::string(key) + ": '" + std::string(value) +
                   "' is not 0 or 1; it is taken as 0";
        case Takes::kGamesService:
            if (value == "local" || value == "server" || value == "off") return {};
            return std::string(key) + ": '" + std::string(value) + "' is not local, server or off";
    }
    return {};
}

}  // namespace

Settings Settings::FromText(std::string_view text, std::string* error) {
    Settings s;
    int line_no = 0;
    while (!text.empty()) {
        ++line_no;
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // With no final newline `end` is npos: the line is the whole rest, and the emptied text
        // ends the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Trimming also drops the '\r' of a CRLF file. The '#' test below looks at the first
        // character, so a '#' after a value stays part of the value.
        line = Trim(line);
        if (line.empty() || line.front() == '#') continue;
        // The first '=' divides the line, so a value may contain more of them: "k = a=b" gives
        // "a=b".
        size_t eq = line.find('=');
        if (eq == std::string_view::npos || Trim(line.substr(0, eq)).empty()) {
            // The first malformed line is the one reported; later ones are skipped without
            // replacing the message.
            if (error != nullptr && error->empty()) {
                *error = "line " + std::to_string(line_no) + ": expected 'key = value'";
            }
            continue;
        }
        const std::string_view key = Trim(line.substr(0, eq));
        const std::string_view value = Trim(line.substr(eq + 1));
        if (std::string why = Mistake(key, value); !why.empty()) {
            s.warnings_.push_back(std::to_string(line_no) + ": " + why);
        }
        // Assignment, so a repeated key keeps its last value.
        s.values_[std::string(key)] = std::string(value);
    }
    return s;
}

Settings Settings::Load(const std::filesystem::path& config_dir, std::string* error) {
    const auto file = config_dir / "settings.conf";
    std::ifstream in(file, std::ios::binary);
    if (!in) return Settings{};
    std::stringstream buf;
    // An empty file sets the fail bit on `buf`, which does no harm: str() is still the empty text.
    buf << in.rdbuf();
    std::string local_error;
    Settings s = FromText(buf.str(), &local_error);
    if (error != nullptr && !local_error.empty()) *error = file.string() + ": " + local_error;
    for (auto& w : s.warnings_) {
        // The warning already begins with its line number, so "3: ..." becomes "FILE:3: ...". It
        // is changed in place, and Warnings() returns this longer form.
        w = file.string() + ":" + w;
        LogWarn(w);
    }
    return s;
}

std::string Settings::Get(std::string_view key, std::string_view fallback) const {
    // The name is built from the key: "ntp_port" looks up DAWNFORGE_NTP_PORT. Values found this
    // way do not pass through Mistake.
    std::string env_name = "DAWNFORGE_";
    for (char c : key) env_name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // A variable that is set but empty counts as not set, and the file's value is used.
    if (const char* v = std::getenv(env_name.c_str()); v != nullptr && *v != '\0') return v;
    if (auto it = values_.find(key); it != values_.end()) return it->second;
    return std::string(fallback);
}

}  // namespace dawnforge
