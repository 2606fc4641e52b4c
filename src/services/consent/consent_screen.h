#pragma once

#include <array>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/object_ref.h"
#include "platform/engine/singleton.h"

namespace dawnforge {

struct ConsentServices;

// The consent scene's controller: the Korean two-box agreement for Korean-language
// devices, the European notice for European networks, and the exit prompt.
class ConsentScreen : public Component {
  public:
    std::string Next_Scene = "1_AD";
    std::string URL_GDPR_ANDROID, URL_GDPR_IOS, URL_GDPR, URL_MOREGAMES;
    ObjectRef UI_0_ALL, UI_1_EXIT;
    ObjectRef UI_NONE, UI_CHECKIMG_KOREA, UI_CHECKING_GDPR;
    // The game's own privacy note, shown when no policy address is set up.
    ObjectRef UI_PRIVACY_NOTE;
    std::array<ObjectRef, 2> OB_CHECK_BTN_KOR;

    // The two boxes are integer-message buttons that send their number here.
    ConsentScreen() { OnMessage<&ConsentScreen::btn_korea_check>("btn_korea_check"); }

    void Awake() override;
    void Start() override;
    void Update() override;

    void btn_korea_check(int numb);
    void tonext();
    void toexit();
    void tox();
    void toquit();
    // Opens the policy address, or with none set up the game's own note.
    void togdpr_site();
    void toclose_privacy();
    void tomoregames();
    // The device back key switches between the consent page and the exit prompt.
    void OnBackKey();

    bool Check_Eu() const;
    int Get_Numb_Lanaguage() const;
    void CheckLanguage();

    // Which page shows: the consent page or the exit prompt.
    enum class Page { kConsent = 0, kExitPrompt = 1 };
    // Which consent the page asks for: none (passed), the two Korean checkboxes, or GDPR.
    enum class Step { kNone = 0, kKoreanChecks = 1, kGdpr = 2 };
    Page page() const { return page_; }
    Step step() const { return step_; }
    bool Checked(int i) const { return checked_kor.at(static_cast<size_t>(i)); }

  private:
    ConsentServices& services() const;
    void ShowPanels();
    void ShowChecks();

    Page page_ = Page::kConsent;
    Step step_ = Step::kNone;
    std::array<bool, 2> checked_kor{};
    int Agreed_ = 0;
    int Agreed_Korean = 0;
    bool leaving_ = false;
};

// Consent decided by the system language alone.
class LanguageConsentScreen : public Component {
  public:
    bool TestMode = false;
    std::string string_policy;
    std::string NextScene = "1_AD";
    ObjectRef UI_NONE, UI_EXIST, UI_GDPR_1, UI_GDPR_2;
    bool this_gdpr = false;
    std::string language;  // the system-language name it read

    void Start() override;
    void toaccept();
    void toaccept_end();
    void topolicy();
};

class ConsentSceneGate : public Component, public ScreenSingleton<ConsentSceneGate> {
  public:
    std::string NextScne = "GDPR_DAWNFORGE";
    std::string NextScne_Agreed = "1_AD";
    void Awake() override { RegisterInstance(this); }
    void toscene_go();
};

class CountryCodeSource : public Component, public ScreenSingleton<CountryCodeSource> {
  public:
    bool TestMode = false;
    std::string STRING_LANG;
    void Awake() override;
    std::string NetworkCountryCode() const;
};

}  // namespace dawnforge
