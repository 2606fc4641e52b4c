#pragma once

#include <functional>
#include <string>

#include "platform/engine/engine.h"

namespace dawnforge {

class PreferenceStore;
class DeviceInfo;
class UrlOpener;
struct NumberCulture;

// What the consent screens and device helpers need; the game wiring fills it in.
struct ConsentServices : EngineSystem {
    explicit ConsentServices(Engine& /*engine*/) {}
    PreferenceStore* store = nullptr;
    const DeviceInfo* device = nullptr;
    UrlOpener* opener = nullptr;
    // The network country code. A desktop has no telephony service, so it is a setting
    // (empty by default: no country, so a non-Korean desktop goes straight on).
    std::string country_code;
    // Configuration of the maker.
    std::string policy_url, store_url, video_url, review_url, review_url_vip, app_id;
    bool vip = false;
    NumberCulture* culture = nullptr;      // the running game's number culture
    std::function<std::string(int)> text;  // interface text N of the current language
};

// Builds the consent scene "GDPR_DAWNFORGE".
void BuildConsentScene(Engine& engine);

// The 31 European network country codes, compared exactly in lower or upper case.
bool IsEuropeanCountryCode(const std::string& code);

}  // namespace dawnforge
