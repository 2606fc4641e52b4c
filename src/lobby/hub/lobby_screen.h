#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "persistence/wallet.h"
#include "platform/engine/component.h"
#include "platform/engine/singleton.h"
#include "services/screen/screen_controller.h"
#include "services/social/cloud_save_service.h"

namespace dawnforge {

class Camera;
class RecordService;
class GameObject;
class Label;
class HeroInfoPanel;
class PreferenceStore;
class Sprite;
class Widget;

// The lobby hub "3_Lobby": the panel state machine, the main tabs, the options, the
// games-service and cloud panels, the review and quit prompts and the VIP gift. One per
// lobby scene.
class LobbyScreen : public ScreenController,
                    public ScreenSingleton<LobbyScreen>,
                    public CloudOutcomeSink {
  public:
    static constexpr int kPanels = 11;

    int Lobby_State = 0;
    int Infor_State = 0;
    int State_Inven = 0;
    int State_Inven_5_Quest = 0;

    // The panels, in the order of the state table: normal, option, games service, review,
    // exit, credit, cloud menu, confirm save, confirm load, loading, video offer.
    GameObject* UI_NORMAL = nullptr;
    GameObject* UI_OPTION = nullptr;
    GameObject* UI_GPC = nullptr;
    GameObject* UI_REVIEW = nullptr;
    GameObject* UI_EXIT = nullptr;
    GameObject* UI_CREDIT = nullptr;
    GameObject* UI_SAVE_INVEN = nullptr;
    GameObject* UI_SAVE = nullptr;
    GameObject* UI_LOAD = nullptr;
    GameObject* UI_LOADING = nullptr;
    GameObject* UI_VIEWADS = nullptr;
    std::vector<GameObject*> UI_Invens;
    std::vector<GameObject*> UI_Invens_5_Quest;
    std::vector<Sprite*> Sprite_Tap_5_Quest;
    // Tab buttons of the bottom bar, tinted like the quest sub-tabs (may be empty).
    std::vector<Sprite*> Sprite_Tap_Inven;

    Sprite* SPRITE_BGM = nullptr;
    Sprite* SPRITE_EFFECT = nullptr;
    Sprite* SPRITE_WIDECAM = nullptr;
    Sprite* SPRITE_ITEMFAST = nullptr;
    Sprite* SPRITE_BANNER = nullptr;
    std::vector<Sprite*> SPRITE_FPS;
    std::vector<Sprite*> SPRITE_CAM;
    std::vector<Sprite*> Sprite_Lanaguge_Green;
    std::array<GameObject*, 2> BTN_VIP{};
    GameObject* BTN_LOGIN = nullptr;
    GameObject* BTN_SIGNOUT = nullptr;  // the settings' sign-out buttons, shown when signed in
    GameObject* BTN_SIGNOUT_ALL = nullptr;
    // The outside links, hidden while their address is not configured.
    GameObject* BTN_MOREGAMES = nullptr;
    GameObject* BTN_YOUTUBE = nullptr;
    Widget* MORE_BOX = nullptr;  // the "more" tab's box, fitted to the buttons it shows
    Label* Label_ID = nullptr;
    Label* Label_GPC_NAME = nullptr;
    Label* Label_SavedTime = nullptr;
    // The cloud menu's line with the last cloud-save time (or that there is none yet), and
    // the confirm-save panel's note that a silent upload left a longer-played copy alone.
    Label* Label_CloudTime = nullptr;
    GameObject* OB_SILENT_REFUSED = nullptr;
    // Buttons that need a games service; hidden when the game runs without one.
    std::vector<GameObject*> Social_Buttons;
    Camera* Cam_Lobby = nullptr;
    HeroInfoPanel* Infor_Script = nullptr;

    // --- wiring (empty ones come from the engine)
    PreferenceStore* Prefs = nullptr;
    // Opens an outside address (store review page, channel). Unset: the desktop opener of
    // the consent services gets it.
    std::function<void(const std::string&)> OpenUrl;

    enum class Link { kReview, kVideo, kMoreGames };
    // The configured address of a link; "" when there is none.
    std::string UrlOf(Link link) const;

    LobbyScreen();
    ~LobbyScreen() override;
    void Awake() override;
    void Start() override;
    void Update() override;

    // The check-in's and the quests' rows and red dots, and the games-service line; run on
    // every change of the wallet.
    void RefreshBadges();
    void SetUI_Social();
    void saveend() override;
    void loadend(const std::string& getdata_) override;
    void loadend_error() { loadend_error(CloudFailure::kLoadFailed); }
    void loadend_error(CloudFailure why) override;

    // --- button handlers
    void Btn_Lobby_(int i);
    void tobtn_inven(int numb_);
    void totap_5(int numb_);
    void toplay();
    void tostart_circle();
    void toweapon();
    void tochar();
    void toarti();
    void tobook();
    void tomine();
    void toitemshop();
    void tocredit();
    void tox();
    void tox_review();
    void toreview();
    void toyoutube();
    void tomoregames();
    void toexit();
    void toachieve();
    void toleader();
    void torank_open();
    void tologin();
    void tosignout();
    void tosignout_all();
    void toinforactive();
    void toinfordeactive();
    void BTN_BGM();
    void BTN_EFFECT();
    void BTN_ITEMFAST();
    void BTN_BANNER();
    void BTN_WIDECAM();
    void BTN_CAM(int numb_);
    void BTN_FPS(int numb_);
    void BTN_LANGUAGE(int i);
    void tosave_inven();
    void tox_data();
    void to_s_save();
    void to_s_load();
    void tosave();
    void toload();
    void Check_Save_Data();
    void View_Ads_popup();
    void toview_ads();
    void toget_vip();
    void tocoupon() {}

    // --- parts of the entry and the frame, public for the screen's tests
    void SetPanels();
    void SetTabs();
    void SetOptionSprites();
    void SetCamera();
    void SetFrameRate();
    // The back key's rule for the current state and tab.
    void OnBackKey();
    // The review draw r (0..99): the prompt opens when r <= 30, "REVIEW" is 0 and more than
    // four stages are cleared.
    void ReviewCheck(int r);
    // Tells the player once when the record had to be restored at start-up.
    void TellRecordRestored();

    // The panel a state shows; nullptr for the states that change nothing.
    GameObject* PanelOf(int state) const;

  private:
    void Click();
    void Flip(const char* key);
    void Go(const char* scene);
    void SetIdentity();
    void PostPower();
    void Open(const std::string& url);
    void FitMoreBox();
    CloudSaveService* Cloud() const;
    // The cloud service when it can save or load now; otherwise it is asked to sign in or to
    // open its slot (the player presses again then) and nullptr is returned.
    CloudSaveService* CloudReady();
    void MineAchievements();
    void SignOutOfGames(bool everywhere);
    bool shown_signed_in_ = false;
    Wallet::Subscription wallet_changes_;
};

// The camera size of a "WideCam" choice (0, 1, 2); 0 for a value that changes nothing.
float LobbyCameraSize(int wide_cam);

}  // namespace dawnforge
