/*
 * Fills in the HTTP client's limits, then hands the consent and promotion systems their services,
 * texts and addresses. The services go in as pointers and the tables by reference, so they must
 * outlive both systems.
 */
#include "app/startup_screens.h"

#include <charconv>

#include "content/tables/data_table_manager.h"
#include "lobby/promotion/promotion_splash.h"
#include "platform/config/settings.h"
#include "platform/http/http_system.h"
#include "services/consent/consent_services.h"

namespace dawnforge {

namespace {

// Falls back unless the whole text is a positive number that fits a long, so "15s", "0", "-1" and
// an overflowing value all count as not set.
long NumberSetting(const Settings& settings, const char* key, long fallback) {
    const std::string text = settings.Get(key, "");
    long value = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || r.ec != std::errc{} || r.ptr != text.data() + text.size() || value <= 0) {
        return fallback;
    }
    return value;
}

}  // namespace

void WireStartUpScreens(Engine& engine, const Settings& settings, PreferenceStore& store,
                        const DeviceInfo& device, const DataTableManager& tables, UrlOpener& opener,
                        NumberCulture* culture) {
    HttpOptions http;
    http.connect_timeout_ms = NumberSetting(settings, "http_connect_timeout_ms", 5'000);
    http.total_timeout_ms = NumberSetting(settings, "http_timeout_ms", 15'000);
    // The default is 8 * 1048576 = 8388608 bytes.
    http.max_body_bytes =
        static_cast<size_t>(NumberSetting(settings, "http_max_body_bytes", 8L << 20));
    engine.GetSystem<HttpSystem>().Configure(http);

    // Looks the text up when it is called, not now, so the tables may still be filled after the
    // wiring. Both systems get this same function.
    auto text = [&tables](int id) { return tables.InterfaceText(id); };
    const std::string app_id = settings.Get("app_id", "DAWNFORGE");

    auto& consent = engine.GetSystem<ConsentServices>();
    consent.store = &store;
    consent.device = &device;
    consent.opener = &opener;
    consent.culture = culture;
    consent.text = text;
    // No telephony service on a desktop: the network country is a setting, empty by default.
    consent.country_code = settings.Get("country_code", "");
    consent.policy_url = settings.Get("policy_url", "");
    consent.store_url = settings.Get("store_url", "");
    consent.video_url = settings.Get("video_url", "");
    consent.review_url = settings.Get("review_url", "");
    consent.review_url_vip = settings.Get("review_url_vip", "");
    consent.app_id = app_id;
    // Only the exact text "1" turns this on; "true" or "yes" leaves it off.
    consent.vip = settings.Get("vip", "0") == "1";

    auto& promotion = engine.GetSystem<PromotionServices>();
    promotion.store = &store;
    promotion.opener = &opener;
    promotion.device = &device;
    promotion.text = text;
    promotion.app_id = app_id;
    promotion.sheet_prefix = settings.Get("promotion_sheet_prefix", "");
    promotion.sheet_id = settings.Get("promotion_sheet_id", "");
    promotion.file_prefix = settings.Get("file_storage_prefix", "");
}

}  // namespace dawnforge
