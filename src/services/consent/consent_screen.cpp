/*
 * Decides at scene start whether the player must answer a consent question, shows the matching
 * panel, stores the answer and loads the next scene. ConsentScreen keeps a step, which ShowPanels
 * turns into visible panels, and a page, which Update pushes to the screen each frame. Its Awake
 * reads the stored answers that Start branches on, so Awake has to run first.
 * LanguageConsentScreen decides from the system language name and a stored flag, and
 * ConsentSceneGate picks a scene from the flag that ConsentScreen::tonext writes. The store,
 * device and opener pointers may be null and are tested before use.
 */
#include "services/consent/consent_screen.h"

#include <algorithm>
#include <cctype>

#include "platform/device/device_info.h"
#include "platform/device/url_opener.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/input/input_state.h"
#include "platform/log/log.h"
#include "platform/prefs/preference_store.h"
#include "services/consent/consent_services.h"

namespace dawnforge {

namespace {

void Show(Engine& engine, const ObjectRef& ref, bool shown) {
    if (GameObject* o = engine.Resolve(ref)) o->SetActive(shown);
}

// Exact name lookup. A name outside the table gives 0, the same code as English, and plain
// "Chinese" shares 3 with "ChineseSimplified".
int LanguageCode(const std::string& name) {
    static const std::pair<const char*, int> kCodes[] = {{"English", 0},
                                                         {"Korean", 1},
                                                         {"Japanese", 2},
                                                         {"Chinese", 3},
                                                         {"ChineseSimplified", 3},
                                                         {"ChineseTraditional", 4},
                                                         {"French", 5},
                                                         {"Spanish", 6},
                                                         {"German", 7},
                                                         {"Portuguese", 8},
                                                         {"Russian", 9}};
    for (const auto& [n, c] : kCodes) {
        if (name == n) return c;
    }
    return 0;
}

}  // namespace

bool IsEuropeanCountryCode(const std::string& code) {
    static const char* kCodes[] = {"gr", "nl", "dk", "de", "lv", "ro", "lu", "lt", "mt", "be", "bg",
                                   "se", "es", "sk", "is", "no", "si", "ie", "gb", "at", "it", "cz",
                                   "hr", "cy", "pt", "pl", "fr", "fi", "hu", "li", "ee"};
    for (const char* c : kCodes) {
        // The table holds lower case, so an upper-case copy is made for each entry: "de" and "DE"
        // match, "De" does not, and an empty code matches nothing. The cast to unsigned char is
        // needed because toupper is undefined for negative values.
        std::string upper = c;
        for (auto& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        if (code == c || code == upper) return true;
    }
    return false;
}

ConsentServices& ConsentScreen::services() const {
    return engine().GetSystem<ConsentServices>();
}

void ConsentScreen::Awake() {
    // Without a store both fields keep their initial 0, which Start reads as not yet agreed.
    if (PreferenceStore* store = services().store) {
        Agreed_ = store->GetInt("GDPR_COUNTY_AGREE");
        Agreed_Korean = store->GetInt("GDPR_AGREE_KOREA");
    }
}

bool ConsentScreen::Check_Eu() const {
    return IsEuropeanCountryCode(services().country_code);
}

// Korean is tested before the country, so a Korean device on a European network gives 1, not 2.
// The branches that handle 1 therefore call Check_Eu themselves. Without a device the result can
// still be 2.
int ConsentScreen::Get_Numb_Lanaguage() const {
    const DeviceInfo* device = services().device;
    int n = 0;
    if (device != nullptr && device->SystemLanguage() == "Korean") {
        n = 1;
    } else if (Check_Eu()) {
        n = 2;
    }
    LogDebug("Language Type : " + std::to_string(n));
    return n;
}

void ConsentScreen::CheckLanguage() {
    const DeviceInfo* device = services().device;
    if (PreferenceStore* store = services().store) {
        store->SetInt("Language", LanguageCode(device ? device->SystemLanguage() : "English"));
    }
}

// Turns on the one panel that belongs to step_ and turns the other two off. Assigning step_ alone
// changes nothing on screen, so this call has to follow it.
void ConsentScreen::ShowPanels() {
    Show(engine(), UI_NONE, step_ == Step::kNone);
    Show(engine(), UI_CHECKIMG_KOREA, step_ == Step::kKoreanChecks);
    Show(engine(), UI_CHECKING_GDPR, step_ == Step::kGdpr);
}

void ConsentScreen::ShowChecks() {
    for (size_t i = 0; i < 2; ++i) Show(engine(), OB_CHECK_BTN_KOR[i], checked_kor[i]);
}

void ConsentScreen::Start() {
    // The address set on the component wins over the configured one. The result may still be
    // empty, and togdpr_site handles that case.
    URL_GDPR = URL_GDPR_ANDROID.empty() ? services().policy_url : URL_GDPR_ANDROID;
    if (URL_MOREGAMES.empty()) URL_MOREGAMES = services().store_url;
    page_ = Page::kConsent;
    step_ = Step::kNone;
    ShowPanels();
    ShowChecks();
    // A stored agreement ends the questions here, before language or country is looked at.
    if (Agreed_ == 1) {
        tonext();
        return;
    }
    PreferenceStore* store = services().store;
    switch (Get_Numb_Lanaguage()) {
        case 0:
            // Passing without a question still stores the agreement through tonext, so the next
            // start already leaves at the check above.
            tonext();
            break;
        case 1:
            // Three outcomes for a Korean device: boxes not yet agreed shows them, and
            // btn_korea_check deals with Europe later. Boxes agreed earlier outside Europe moves
            // on. Boxes agreed earlier inside Europe asks only for GDPR.
            if (Agreed_Korean == 0) {
                step_ = Step::kKoreanChecks;
            } else if (!Check_Eu()) {
                tonext();
                return;
            } else {
                if (store) store->SetInt("GDPR_COUNTY", 1);
                step_ = Step::kGdpr;
            }
            break;
        default:
            if (store) store->SetInt("GDPR_COUNTY", 1);
            step_ = Step::kGdpr;
            break;
    }
    ShowPanels();
}

void ConsentScreen::Update() {
    if (engine().GetSystem<InputState>().BackKeyDown()) OnBackKey();
    // The page is pushed every frame, so OnBackKey, toexit and tox only need to change page_.
    Show(engine(), UI_0_ALL, page_ == Page::kConsent);
    Show(engine(), UI_1_EXIT, page_ == Page::kExitPrompt);
}

void ConsentScreen::OnBackKey() {
    if (page_ == Page::kConsent) {
        page_ = Page::kExitPrompt;
    } else if (page_ == Page::kExitPrompt) {
        page_ = Page::kConsent;
    }
}

void ConsentScreen::btn_korea_check(int numb) {
    // The step test drops presses that arrive after the boxes are done, so a late press cannot
    // untick a box or run the agreement twice.
    if (numb < 0 || numb > 1 || step_ != Step::kKoreanChecks) return;
    // A press toggles. Pressing 0 then 1 gives both ticked and goes on, while 0, 0, 1 leaves only
    // the second ticked and waits.
    checked_kor[static_cast<size_t>(numb)] = !checked_kor[static_cast<size_t>(numb)];
    ShowChecks();
    if (!(checked_kor[0] && checked_kor[1])) return;
    PreferenceStore* store = services().store;
    // Stored before the GDPR step is shown, so a later start that finds this value but no final
    // agreement goes straight to GDPR without the boxes.
    if (store) store->SetInt("GDPR_AGREE_KOREA", 1);
    if (!Check_Eu()) {
        tonext();
    } else {
        if (store) store->SetInt("GDPR_COUNTY", 1);
        step_ = Step::kGdpr;
        ShowPanels();
    }
}

// The common way out for an accepted or unneeded consent: it clears the panels, stores the final
// agreement and schedules the scene change.
void ConsentScreen::tonext() {
    step_ = Step::kNone;
    ShowPanels();
    if (PreferenceStore* store = services().store) store->SetInt("GDPR_COUNTY_AGREE", 1);
    if (leaving_) return;  // one scene load, however often the button is pressed
    leaving_ = true;
    // The lambda reads Next_Scene when it fires 0.2 seconds later, not when it is scheduled.
    After(0.2, [this] { engine().LoadScene(Next_Scene); });
}

// Works from the consent page only, so a repeated press changes nothing, unlike OnBackKey, which
// flips between the two pages.
void ConsentScreen::toexit() {
    if (page_ == Page::kConsent) page_ = Page::kExitPrompt;
}

void ConsentScreen::tox() {
    if (page_ == Page::kExitPrompt) page_ = Page::kConsent;
}

void ConsentScreen::toquit() {
    engine().Quit();
}

void ConsentScreen::togdpr_site() {
    if (URL_GDPR.empty()) {
        Show(engine(), UI_PRIVACY_NOTE, true);
        return;
    }
    if (UrlOpener* o = services().opener) o->Open(URL_GDPR);
}

void ConsentScreen::toclose_privacy() {
    Show(engine(), UI_PRIVACY_NOTE, false);
}

void ConsentScreen::tomoregames() {
    if (UrlOpener* o = services().opener) o->Open(URL_MOREGAMES);
}

// ---- language-based consent

void LanguageConsentScreen::Start() {
    ConsentServices& s = engine().GetSystem<ConsentServices>();
    // A missing device counts as English, which is not in the notice list, so only TestMode can
    // then bring up the notice.
    language = s.device ? s.device->SystemLanguage() : "English";
    static const char* kNoticeLanguages[] = {
        "Greek",          "Dutch",      "Danish",    "German",   "Latvian",       "Romanian",
        "Letzebuergesch", "Lithuanian", "Bulgarian", "Swedish",  "Spanish",       "Slovak",
        "Slovenian",      "Estonian",   "Italian",   "Czech",    "SerboCroatian", "Portuguese",
        "Polish",         "French",     "Finnish",   "Hungarian"};
    bool show = TestMode;
    // A missing store counts as not accepted. TestMode skips this test, so the notice appears even
    // after an earlier acceptance.
    if (!show && (s.store == nullptr || s.store->GetInt("GDPR") != 1)) {
        show = std::any_of(std::begin(kNoticeLanguages), std::end(kNoticeLanguages),
                           [&](const char* l) { return language == l; });
    }
    this_gdpr = show;
    if (!show) {
        Show(engine(), UI_NONE, true);
        Show(engine(), UI_EXIST, false);
        After(0.2, [this] { engine().LoadScene(NextScene); });
        return;
    }
    Show(engine(), UI_NONE, false);
    Show(engine(), UI_EXIST, true);
    Show(engine(), UI_GDPR_1, true);
    Show(engine(), UI_GDPR_2, false);
}

// Stores the acceptance and swaps the first page for the second. The scene changes only when
// toaccept_end is called.
void LanguageConsentScreen::toaccept() {
    Show(engine(), UI_GDPR_1, false);
    Show(engine(), UI_GDPR_2, true);
    if (PreferenceStore* store = engine().GetSystem<ConsentServices>().store) {
        store->SetInt("GDPR", 1);
    }
}

void LanguageConsentScreen::toaccept_end() {
    engine().LoadScene(NextScene);
}

void LanguageConsentScreen::topolicy() {
    if (UrlOpener* o = engine().GetSystem<ConsentServices>().opener) o->Open(string_policy);
}

void ConsentSceneGate::toscene_go() {
    PreferenceStore* store = engine().GetSystem<ConsentServices>().store;
    // Any non-zero value counts as agreed here, while ConsentScreen::Start wants exactly 1. Both
    // fit the 1 that tonext writes. Without a store the consent scene is chosen.
    const bool agreed = store != nullptr && store->GetInt("GDPR_COUNTY_AGREE") != 0;
    engine().LoadScene(agreed ? NextScne_Agreed : NextScne);
}

void CountryCodeSource::Awake() {
    RegisterInstance(this);
    // A snapshot taken once. If country_code changes later, NetworkCountryCode returns the new
    // value but STRING_LANG keeps the old one.
    STRING_LANG = NetworkCountryCode();
}

std::string CountryCodeSource::NetworkCountryCode() const {
    const std::string code = engine().GetSystem<ConsentServices>().country_code;
    LogDebug("COUNTRY NAME :::: " + code);
    return code;
}

}  // namespace dawnforge
