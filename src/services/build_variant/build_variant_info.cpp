/*
 * Gathers what the game knows about its own build and the machine it runs on: version, platform,
 * package, store links and language. Awake comes first and settles the links and the stored
 * language code from ConsentServices; Start then fills the version and platform fields, which
 * VersionLabelTextsOf turns into label texts. The free functions pick short pieces out of longer
 * system strings. A separate component switches the shared NumberCulture to Russian, which changes
 * the separator FormatAmount uses when given that culture.
 */
#include "services/build_variant/build_variant_info.h"

#include <sys/utsname.h>

#include <cctype>
#include <charconv>
#include <fstream>

#include "platform/device/device_info.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/prefs/preference_store.h"
#include "rules/number_format.h"
#include "services/consent/consent_services.h"
#include "version.h"

namespace dawnforge {

namespace {

// A file that is absent or unreadable gives an empty string, because getline leaves the line
// empty. Trailing blanks and carriage returns are cut off.
std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    return line;
}

}  // namespace

// Takes up to three characters after the first dash: "API-29 (...)" yields "29 ", trimmed to 29.
// Without a dash the result is 0.
int ApiLevelFromDescription(const std::string& description) {
    const size_t dash = description.find('-');
    if (dash == std::string::npos) return 0;
    std::string part = description.substr(dash + 1, 3);
    // Surrounding spaces are allowed, as in "API-29 (...)".
    while (!part.empty() && std::isspace(static_cast<unsigned char>(part.back()))) part.pop_back();
    while (!part.empty() && std::isspace(static_cast<unsigned char>(part.front())))
        part.erase(0, 1);
    int value = 0;
    auto r = std::from_chars(part.data(), part.data() + part.size(), value);
    // The whole piece must be a number. A kernel text such as "Linux 6.1.0-13-amd64" yields "13-",
    // whose leftover dash makes the result 0 instead of 13.
    if (r.ec != std::errc{} || r.ptr != part.data() + part.size()) return 0;
    return value;
}

// Five characters are the least that gives a prefix: "ABCDE" becomes "ABCD", while "ABCD" itself
// gives an empty string.
std::string ModelPrefix(const std::string& model) {
    if (model.size() < 5) return {};
    return model.substr(0, 4);
}

void BuildVariantInfo::Awake() {
    RegisterInstance(this);
    const ConsentServices& s = engine().GetSystem<ConsentServices>();
    // Values already set on the component win; the shared services fill just the empty ones.
    if (APPID.empty()) APPID = s.app_id;
    if (URL_REVIEW_N.empty()) URL_REVIEW_N = s.review_url;
    if (URL_REVIEW_VIP.empty()) URL_REVIEW_VIP = s.review_url_vip;
    if (URL_YOUTUBE.empty()) URL_YOUTUBE = s.video_url;
    if (URL_MOREGAMES.empty()) URL_MOREGAMES = s.store_url;
    // Either side can switch this on, and it must be settled before the next line picks the review
    // link by it.
    Vip = Vip || s.vip;
    URL_REVIEW_USE = Vip ? URL_REVIEW_VIP : URL_REVIEW_N;
    RepairLanguageCode();
    Bool_TestMode = false;
}

void BuildVariantInfo::Start() {
    Version_by_Device = kVersion;
    Engine_Version_by_Device = std::string("dawnforge engine ") + kVersion;
    Bundle_Version_by_Device = std::to_string(GetVersionCode());
    PlatForm_by_Device = GetOS();
    PackageName_by_Device = GetPackageName();
    Now_Api = Check_Api_Level();
}

bool BuildVariantInfo::HasTallScreen() const {
    const DeviceInfo* d = engine().GetSystem<ConsentServices>().device;
    return d != nullptr && d->ScreenAspect() < 0.5f;
}

int BuildVariantInfo::GetVersionCode() const {
    return kVersionCode;
}

std::string BuildVariantInfo::GetOS() const {
#if defined(__APPLE__)
    return "Mac";
#elif defined(_WIN32)
    return "Windows";
#else
    return "Unknown";  // not one of the platforms the list names
#endif
}

std::string BuildVariantInfo::Check_Api_String() const {
    // e.g. "Linux 6.1.0-13-amd64 (Debian GNU/Linux 12 (bookworm))"
    utsname u{};
    // If uname fails, the plain word "Linux" stands in for name and release.
    std::string s = uname(&u) == 0 ? std::string(u.sysname) + " " + u.release : "Linux";
    std::string pretty;
    std::ifstream os("/etc/os-release");
    for (std::string line; std::getline(os, line);) {
        // Searching backwards from position 0 can match at the start of the line only, so this is
        // a prefix test; 12 is the length of the prefix. If several lines match, the last one
        // wins.
        if (line.rfind("PRETTY_NAME=", 0) == 0) {
            pretty = line.substr(12);
            if (pretty.size() >= 2 && pretty.front() == '"')
                pretty = pretty.substr(1, pretty.size() - 2);
        }
    }
    // Without the os-release file or its name line, the kernel part is returned alone, without
    // empty brackets.
    return pretty.empty() ? s : s + " (" + pretty + ")";
}

std::string BuildVariantInfo::Get_String_Model() const {
    // The firmware's product name where the kernel exposes it.
    return ModelPrefix(FirstLine("/sys/devices/virtual/dmi/id/product_name"));
}

bool BuildVariantInfo::IsRussianDevice() const {
    const DeviceInfo* d = engine().GetSystem<ConsentServices>().device;
    return d != nullptr && d->SystemLanguage() == "Russian";
}

void BuildVariantInfo::RepairLanguageCode() {
    PreferenceStore* store = engine().GetSystem<ConsentServices>().store;
    // Codes above 9 go back to 0 and are written to the store, so later readers of the preference
    // see the repaired value.
    if (store != nullptr && store->GetInt("Language") > 9) store->SetInt("Language", 0);
}

void RussianNumberCulture::Start() {
    NumberCulture* culture = engine().GetSystem<ConsentServices>().culture;
    // The flag is only ever switched on here, so with Bool_Ru unset a culture that is already
    // Russian stays so, and the log line below reports that actual state.
    if (Bool_Ru && culture != nullptr) culture->russian = true;
    const bool russian = culture != nullptr && culture->russian;
    LogDebug(std::string("LAN:") +
             (russian ? "Russian (Russia)" : "Invariant Language (Invariant Country)"));
}

// Reads fields that Start fills, so it has to be called after Start to show the real version.
VersionLabelTexts VersionLabelTextsOf(const BuildVariantInfo& vip) {
    return {"v" + vip.Version_by_Device, vip.Bundle_Version_by_Device, vip.Engine_Version_by_Device,
            vip.PlatForm_by_Device, vip.PackageName_by_Device};
}

}  // namespace dawnforge
