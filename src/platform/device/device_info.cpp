/*
 * Answers what language the machine speaks, as an English name, and supplies a stable identifier
 * for it. The language comes from the first locale variable with a value, cut into language,
 * region and modifier and matched against the known names. The identifier starts from a machine id
 * file or, without one, from a random id kept in the data directory, and is hashed with a fixed
 * key before it is returned.
 */
#include "platform/device/device_info.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <random>

#include "platform/crypto/crypto.h"

namespace dawnforge {

namespace {

std::string ReadFirstLine(const std::filesystem::path& p) {
    // A file that cannot be opened leaves the line empty, which the caller takes as the cue to try
    // its next source.
    std::ifstream in(p);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    return line;
}

}  // namespace

std::string LanguageNameFromLocale(const std::string& locale) {
    std::string lang, region, script;
    size_t i = 0;
    while (i < locale.size() && std::isalpha(static_cast<unsigned char>(locale[i]))) {
        lang += static_cast<char>(std::tolower(static_cast<unsigned char>(locale[i++])));
    }
    if (i < locale.size() && (locale[i] == '_' || locale[i] == '-')) {
        ++i;
        while (i < locale.size() && std::isalpha(static_cast<unsigned char>(locale[i]))) {
            region += static_cast<char>(std::toupper(static_cast<unsigned char>(locale[i++])));
        }
    }
    if (auto at = locale.find('@'); at != std::string::npos) script = locale.substr(at + 1);
    if (lang == "en") return "English";
    if (lang == "ko") return "Korean";
    if (lang == "ja") return "Japanese";
    if (lang == "zh") {
        // Traditional is tested first, so "zh_CN@Hant" gives ChineseTraditional although CN alone
        // means Simplified. A tag such as "zh-Hant" lands in the region, upper-cased to HANT.
        if (region == "TW" || region == "HK" || region == "MO" || region == "HANT" ||
            script == "Hant") {
            return "ChineseTraditional";
        }
        if (region == "CN" || region == "SG" || region == "HANS" || script == "Hans") {
            return "ChineseSimplified";
        }
        return "Chinese";
    }
    if (lang == "fr") return "French";
    if (lang == "es") return "Spanish";
    if (lang == "de") return "German";
    if (lang == "pt") return "Portuguese";
    if (lang == "ru") return "Russian";
    return "Unknown";
}

std::string DesktopDeviceInfo::SystemLanguage() const {
    // The POSIX order of precedence for message language.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // An empty variable counts as unset, and the first one with a value decides even when it
        // maps to "Unknown", as LC_ALL=C does.
        if (const char* v = std::getenv(var); v != nullptr && *v != '\0') {
            return LanguageNameFromLocale(v);
        }
    }
    return "English";
}

std::string DesktopDeviceInfo::UniqueIdentifier() const {
    // The machine id must not leave the machine as it is, so the game sees a hash of it
    // keyed to this application: stable, but useless for tracking across programs.
    std::string machine = ReadFirstLine("/etc/machine-id");
    if (machine.empty()) machine = ReadFirstLine("/var/lib/dbus/machine-id");
    if (machine.empty()) {
        // No machine id: make one once and keep it with the game's data.
        const auto file = data_dir_ / "device-id";
        machine = ReadFirstLine(file);
        if (machine.empty()) {
            std::random_device rd;
            std::string id;
            for (int i = 0; i < 4; ++i) id += std::to_string(rd());
            machine = crypto::Sha256Hex(id);
            std::ofstream(file) << machine << '\n';
        }
    }
    // Keeps 32 of the 64 hexadecimal digits, which is 128 bits.
    return crypto::HmacSha256Hex("dawnforge-device-id", machine).substr(0, 32);
}

}  // namespace dawnforge
