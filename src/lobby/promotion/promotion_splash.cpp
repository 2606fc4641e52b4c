/*
 * Runs the splash from the sheet download to the next scene. Start asks for a single cell; its
 * arrival proves the sheet is cached, and OnCheck then requests the remaining ad and event cells.
 * The last ad cell triggers SelectAds, and the last event cell triggers CheckEvent, which copies
 * this game's row into the preferences. A timer, the close button, the back key and the failure
 * paths end in MoveOn, which stores the events and loads the next scene a second later.
 */
#include "lobby/promotion/promotion_splash.h"

#include <cctype>
#include <charconv>

#include "platform/device/url_opener.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/http/http_system.h"
#include "platform/input/input_state.h"
#include "platform/log/log.h"
#include "platform/prefs/preference_store.h"

namespace dawnforge {

// The whole remainder must be a number, with blanks around it allowed: "E 7 " gives 7 and "E-3"
// gives -3, while "E2x" and a value too large for int give 0.
int EventCodeValue(const std::string& code) {
    if (code.empty()) return 0;
    // Skip one whole character, even one that takes several bytes.
    size_t first = 1;
    while (first < code.size() && (static_cast<unsigned char>(code[first]) & 0xC0) == 0x80) ++first;
    std::string_view rest(code);
    rest.remove_prefix(first);
    auto is_space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!rest.empty() && is_space(rest.front())) rest.remove_prefix(1);
    while (!rest.empty() && is_space(rest.back())) rest.remove_suffix(1);
    // std::from_chars accepts a minus sign but not a plus, so "E+5" needs this to give 5.
    if (!rest.empty() && rest.front() == '+') rest.remove_prefix(1);
    int value = 0;
    auto r = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (r.ec != std::errc{} || r.ptr != rest.data() + rest.size() || rest.empty()) return 0;
    return value;
}

PromotionServices& PromotionSplash::services() const {
    return engine().GetSystem<PromotionServices>();
}

// The id appears twice, in the path and in the query: prefix "P/" and id "S" give
// "P/S/export?format=tsv&id=S&gid=0". The reader compares this text with its cached address, so it
// must come out the same each time.
std::string PromotionSplash::SheetAddress() const {
    return services().sheet_prefix + URL_GSHEET + "/export?format=tsv&id=" + URL_GSHEET + "&gid=0";
}

void PromotionSplash::ShowPanel(bool shown) {
    if (GameObject* panel = engine().Resolve(AD_OB)) panel->SetActive(shown);
}

void PromotionSplash::Start() {
    ShowPanel(false);
    MoveNumber = 20;
    PreferenceStore* store = services().store;
    // The first run downloads nothing: it marks the flag and leaves after 1 second plus the 1
    // second in MoveOn. No event row has been filled by then.
    if (store != nullptr && store->GetInt("FIRST_PLAY") == 0) {
        store->SetInt("FIRST_PLAY", 1);
        After(1.0, [this] { MoveOn(); });
        return;
    }
    if (SheetCellReader* s = sheets.get()) {
        if (URL_GSHEET.empty() || services().sheet_prefix.empty()) {
            // No sheet configured: the same as no network, and nothing will come to show.
            s->ERROR_BOOL = true;
            NothingToShow();
            return;
        } else {
            // Column 2, row 3 is the probe cell that OnCheck recognises; changing it here means
            // changing it there too.
            s->GetCell(SheetAddress(), 2, 3,
                       [this](const std::string& url, int c, int r, const std::string& v) {
                           OnCheck(url, c, r, v);
                       });
        }
    }
    // Bounds the wait whatever the sheet or picture does: 6 seconds here and 1 in MoveOn, so the
    // next scene loads after about 7, even with an ad on screen.
    After(6.0, [this] { MoveOn(); });
}

void PromotionSplash::Update() {
    if (SheetCellReader* s = sheets.get(); s != nullptr && s->ERROR_BOOL) {
        ShowPanel(false);
        // The sheet did not come: no promotion and no events will, so waiting helps no one.
        NothingToShow();
    }
    if (engine().GetSystem<InputState>().BackKeyDown()) OnBackKey();
}

void PromotionSplash::OnCheck(const std::string& url, int column, int row,
                              const std::string& value) {
    auto route = [this](const std::string& u, int c, int r, const std::string& v) {
        OnCheck(u, c, r, v);
    };
    // First answer: the sheet is now in the cache, so the 19 other ad cells and 500 event cells
    // requested below need no further download. Asking for them all at once in Start would have
    // found the cache empty.
    if (column == 2 && row == 3) {
        APP_ID[0] = value;
        SheetCellReader* s = sheets.get();
        if (s == nullptr) return;
        for (int r = 3; r <= 7; ++r) {
            for (int c = 2; c <= 5; ++c) {
                if (!(c == 2 && r == 3)) s->GetCell(url, c, r, route);
            }
        }
        for (int r = 9; r <= 108; ++r) {
            for (int c = 2; c <= 6; ++c) s->GetCell(url, c, r, route);
        }
        return;
    }
    if (row >= 3 && row <= 7) {
        // Sheet rows 3 to 7 fill indexes 0 to 4 of the ad arrays; further down, rows 9 to 108 fill
        // EVENT 0 to 99.
        const size_t i = static_cast<size_t>(row - 3);
        switch (column) {
            case 2:
                APP_ID[i] = value;
                break;
            case 3:
                URL_IMG_P[i] = value;
                break;
            case 4:
                URL_IMG_L[i] = value;
                break;
            case 5:
                URL_STORE[i] = value;
                break;
            default:
                break;
        }
    } else if (row >= 9 && row <= 108) {
        RemoteEventRow& e = EVENT[static_cast<size_t>(row - 9)];
        switch (column) {
            case 2:
                e.APP_ID_ = value;
                break;
            case 3:
                e.EVENT1 = value;
                break;
            case 4:
                e.EVENT2 = value;
                break;
            case 5:
                e.EVENT3 = value;
                break;
            case 6:
                e.ACTIVE = value;
                break;
            default:
                break;
        }
    }
    // These are the last cells requested in their blocks. Starting work on them relies on answers
    // coming in request order, so a change to the loops above must keep these two cells last.
    if (column == 5 && row == 7) SelectAds();
    if (column == 6 && row == 108) CheckEvent();
}

void PromotionSplash::SelectAds() {
    Random& rng = engine().random();
    randnum = rng.Range(0, 4);
    // Redraws while the pick is this game itself, at most 20 times, because a sheet listing only
    // this game would otherwise loop forever.
    while (APP_ID[static_cast<size_t>(randnum)] == APPID && MoveNumber > 0) {
        --MoveNumber;
        randnum = rng.Range(0, 4);
    }
    if (APP_ID[static_cast<size_t>(randnum)] == APPID) {
        LogInfo("ERROR NOT HAVE ADS");
        After(2.5, [this] { MoveOn(); });
        return;
    }
    LogInfo("SHOW ADS");
    ShowPanel(true);
    // The chosen index selects the matching entry in every ad array, here by screen orientation.
    const std::string& picture = Portrait ? URL_IMG_P[static_cast<size_t>(randnum)]
                                          : URL_IMG_L[static_cast<size_t>(randnum)];
    if (!IsWebAddress(picture)) {
        ShowPanel(false);
        NothingToShow();
        return;
    }
    auto& http = engine().GetSystem<HttpSystem>().client();
    // The id is kept for OnDestroy and cleared on completion, so only a pending download is
    // cancelled.
    picture_download_ = http.GetAsync(picture, [this](const HttpResponse& r) {
        picture_download_ = 0;
        // A picture that does not arrive or does not decode leaves no empty panel behind.
        if (!r.ok || !Img_Texture || !Img_Texture(r.body)) {
            LogInfo("promotion picture unavailable" + (r.error.empty() ? "" : ": " + r.error));
            ShowPanel(false);
            NothingToShow();
            return;
        }
        LogInfo("SHOW ADS_IMG");
    });
}

void PromotionSplash::OpenURL() {
    // Uses the index SelectAds settled on, so the store page belongs to the pictured game.
    if (UrlOpener* opener = services().opener)
        opener->Open(URL_STORE[static_cast<size_t>(randnum)]);
}

void PromotionSplash::ToX() {
    ShowPanel(false);
    MoveOn();
}

void PromotionSplash::NothingToShow() {
    // Update calls this on every frame while ERROR_BOOL is set; without the latch each frame would
    // queue another scene load.
    if (gave_up_) return;
    gave_up_ = true;
    MoveOn();
}

void PromotionSplash::MoveOn() {
    // The events are stored before the scene change is scheduled, so the next scene finds them in
    // the preferences.
    CheckEvent();
    After(1.0, [this] { NextGo_Now(); });
}

void PromotionSplash::NextGo_Now() {
    engine().LoadScene(NextScene);
}

void PromotionSplash::CheckEvent() {
    PreferenceStore* store = services().store;
    if (store == nullptr) return;
    const RemoteEventRow* match = nullptr;
    for (const auto& e : EVENT) {
        if (e.APP_ID_ == APPID) match = &e;  // the last matching row wins
    }
    // No matching row, or no sheet yet: zeros are written so that events from an earlier run do
    // not stay active.
    if (match == nullptr) {
        store->SetInt("EVENT1", 0);
        store->SetInt("EVENT2", 0);
        store->SetInt("EVENT3", 0);
        store->SetString("NOTICE1", "");
        LogInfo("EVENT ERROR 1,2,3 : 0,0,0");
        LogInfo("Internet Error");
        return;
    }
    const int e1 = EventCodeValue(match->EVENT1);
    const int e2 = EventCodeValue(match->EVENT2);
    const int e3 = EventCodeValue(match->EVENT3);
    // The notice is the row's last cell; a sheet saved with CRLF lines leaves a CR on it.
    std::string notice = match->ACTIVE;
    if (!notice.empty() && notice.back() == '\r') notice.pop_back();
    store->SetInt("EVENT1", e1);
    store->SetInt("EVENT2", e2);
    store->SetInt("EVENT3", e3);
    store->SetString("NOTICE1", notice);
    LogInfo("EVENT 1,2,3 : " + std::to_string(e1) + "/" + std::to_string(e2) + "/" +
            std::to_string(e3));
    LogInfo("notice : + " + notice);
}

void PromotionSplash::OnDestroy() {
    // The callback captures this component, so it must not run after the component is destroyed.
    if (picture_download_ != 0) engine().GetSystem<HttpSystem>().client().Cancel(picture_download_);
}

}  // namespace dawnforge
