/*
 * Shows one picture chosen at random from a downloaded JSON document, with a link to open. Start
 * stores the language and requests the document, OnDocument picks an entry and requests its
 * picture, and uitexture displays it. A failure at one of these steps leaves for the next scene
 * through exitbtn, as does a timer started beforehand.
 */
#include "lobby/promotion/opernurl.h"

#include <nlohmann/json.hpp>

#include "lobby/promotion/gdriver.h"
#include "platform/device/device_info.h"
#include "platform/device/url_opener.h"
#include "platform/engine/engine.h"
#include "platform/http/http_system.h"
#include "platform/log/log.h"
#include "platform/prefs/preference_store.h"

namespace dawnforge {

std::string EncodePathSegment(const std::string& value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The unsigned type keeps bytes above 127 from becoming negative, which isalnum and the table
    // index could not take. A slash, 0x2F, becomes "%2F".
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    // "." and ".." would still walk the path.
    if (out == "." || out == "..") out = out == "." ? "%2E" : "%2E%2E";
    return out;
}

void opernurl::Start() {
    PromotionServices& s = engine().GetSystem<PromotionServices>();
    const std::string language = s.device ? s.device->SystemLanguage() : "English";
    lang = language == "Korean" ? 1 : language == "Japanese" ? 2 : language == "Chinese" ? 3 : 0;
    if (s.store) s.store->SetInt("Language", lang);
    // Started before the request, so the screen ends after 15 seconds even if no answer comes or
    // the picture is still showing.
    After(15.0, [this] {
        LogInfo("go next");
        exitbtn();
    });
    severin = s.file_prefix + (Android_Game ? server_get : server_get_ios);
    if (s.file_prefix.empty()) {
        exitbtn();
        return;
    }
    download_ = engine().GetSystem<HttpSystem>().client().GetAsync(
        severin, [this](const HttpResponse& r) {
            // Cleared before OnDocument runs, because that stores the picture's download in the
            // same field. Clearing it afterwards would lose the id OnDestroy needs to cancel.
            download_ = 0;
            if (!r.ok) {
                exitbtn();
                return;
            }
            OnDocument(r.body);
        });
}

void opernurl::OnDocument(const std::string& body) {
    // With exceptions turned off, malformed text gives a discarded value, which is no object and
    // so fails the check below.
    auto doc = nlohmann::json::parse(body, nullptr, false);
    const int k = engine().random().Range(1, 6);
    // One number serves both keys, so picture and link belong together: 3 reads UUID_IMG_3 and
    // URL_3.
    const std::string n = std::to_string(k);
    // A document without the expected members is treated like a failed download.
    if (!doc.is_object() || !doc.contains("entities") || !doc["entities"].is_array() ||
        doc["entities"].empty() || !doc["entities"][0].is_object()) {
        exitbtn();
        return;
    }
    const auto& entity = doc["entities"][0];
    auto text = [&](const std::string& key) {
        auto it = entity.find(key);
        return it != entity.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    uuid_img = text("UUID_IMG_" + n);
    url_game = text("URL_" + n);
    if (uuid_img.empty()) {
        exitbtn();
        return;
    }
    PromotionServices& s = engine().GetSystem<PromotionServices>();
    const std::string picture = s.file_prefix + EncodePathSegment(uuid_img) + "/data";
    download_ = engine().GetSystem<HttpSystem>().client().GetAsync(
        picture, [this](const HttpResponse& r) {
            download_ = 0;
            if (!r.ok || !uitexture || !uitexture(r.body)) exitbtn();
        });
}

void opernurl::intoad() {
    if (UrlOpener* o = engine().GetSystem<PromotionServices>().opener) o->Open(url_game);
}

void opernurl::exitbtn() { engine().LoadScene(NEXTSCENE); }

void opernurl::OnDestroy() {
    if (download_ != 0) engine().GetSystem<HttpSystem>().client().Cancel(download_);
}

}  // namespace dawnforge
