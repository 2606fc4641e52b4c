/*
 * Drives the lobby screen, where Lobby_State picks the open panel, State_Inven the main tab, and
 * most button handlers only change one of these. Update applies Lobby_State every frame, so a
 * handler may set it and return, while a tab change needs its own SetTabs call. Options are kept
 * in the preference store, and the switches, camera and frame rate are set from what is stored
 * there. The shared cloud service holds a pointer to this screen; tosave and toload raise the
 * loading panel, and saveend, loadend or loadend_error end the wait.
 */
#include "lobby/hub/lobby_screen.h"

#include "content/game_content.h"
#include "lobby/check_in/check_in_panel.h"
#include "lobby/hub/hero_info_panel.h"
#include "lobby/quests/quest_panel.h"
#include "persistence/record_service.h"
#include "persistence/record_vault.h"
#include "platform/device/url_opener.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/input/input_state.h"
#include "platform/log/log.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/label.h"
#include "platform/ui/sound_player.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_helpers.h"
#include "rules/game_rules/game_rules.h"
#include "services/build_variant/build_variant_info.h"
#include "services/consent/consent_services.h"
#include "services/effects/effect_manager.h"
#include "services/localization/localization.h"
#include "services/reward_video/reward_video_service.h"
#include "services/session/game_services.h"
#include "services/session/player_frame_rate.h"
#include "services/session/session_state.h"
#include "services/social/social_manager.h"

namespace dawnforge {

namespace {

constexpr UiColor kTabOn = UiColor::Hex(0x7ee07e);
constexpr UiColor kTabOff = UiColor::Hex(0x8a8fa8, 0.2f);

// Uses the registered manager if there is one and otherwise asks the engine to create it. Callers
// still check the result for null.
SocialManager* Social(Engine& engine) {
    if (engine.Service<SocialManager>() != nullptr) return engine.Service<SocialManager>();
    return engine.EnsureService<SocialManager>();
}

// Lights the sprite whose index equals chosen and dims the rest. Null entries are skipped but
// still take up an index, and a chosen value outside the list dims them all.
void Tint(const std::vector<Sprite*>& list, int chosen) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] != nullptr) {
            list[i]->color = static_cast<int>(i) == chosen ? kTabOn : kTabOff;
        }
    }
}

}  // namespace

// Zero means "no such setting": SetCamera then leaves the camera's size alone instead of applying
// it.
float LobbyCameraSize(int wide_cam) {
    switch (wide_cam) {
        case 0:
            return 1.0f;
        case 1:
            return 1.2f;
        case 2:
            return 1.5f;
        default:
            return 0.0f;
    }
}

LobbyScreen::LobbyScreen() {
    // The strings are the message names these handlers answer to. They are separate from the
    // method names, so renaming a method without its string leaves the old message name in force.
    OnMessage<&LobbyScreen::Btn_Lobby_>("Btn_Lobby_");
    OnMessage<&LobbyScreen::tobtn_inven>("tobtn_inven");
    OnMessage<&LobbyScreen::totap_5>("totap_5");
    OnMessage<&LobbyScreen::BTN_CAM>("BTN_CAM");
    OnMessage<&LobbyScreen::BTN_FPS>("BTN_FPS");
    OnMessage<&LobbyScreen::BTN_LANGUAGE>("BTN_LANGUAGE");
}

LobbyScreen::~LobbyScreen() {
    // The pointer is cleared only if it still refers to this screen. When the lobby reloads
    // itself, a newer screen may already have registered, and its pointer must survive.
    if (Service<CloudSaveService>() != nullptr && Service<CloudSaveService>()->Lobby == this) {
        Service<CloudSaveService>()->Lobby = nullptr;
    }
}

CloudSaveService* LobbyScreen::Cloud() const {
    if (Service<CloudSaveService>() != nullptr) return Service<CloudSaveService>();
    return engine().EnsureService<CloudSaveService>();
}

void LobbyScreen::Awake() {
    RegisterInstance(this);
    if (Prefs == nullptr) Prefs = engine().GetSystem<GameServices>().store;
    ScreenController::Awake();
    // Whoever pays (a quest, the check-in, a shop tab), the rows and red dots follow.
    if (Data != nullptr) wallet_changes_ = Data->wallet().Listen([this] { RefreshBadges(); });
    if (CloudSaveService* cloud = Cloud()) {
        // The screen is registered before the slot is opened, so that an answer from the service
        // has a lobby to go to.
        cloud->Lobby = this;
        cloud->OpenSlotIfSignedIn();
    }
    if (Service<SessionState>() != nullptr) {
        // totap_5 ignores presses while input_open is false, so entering the lobby has to open it
        // again.
        Service<SessionState>()->input_open = true;
        Service<SessionState>()->scene_kind = SceneKind::kLobbyScene;
    }
}

void LobbyScreen::Start() {
    // The language buttons name their own language in its font.
    ApplyLanguageFont(object(),
                      [](const GameObject& o) { return o.name().starts_with("BTN_LANGUAGE"); });
    // The information display keeps its state between visits, while the panel and the main tab
    // begin at 0 on each start.
    Infor_State = Prefs->GetInt("INFOR_STATE");
    Lobby_State = 0;
    SetPanels();
    State_Inven = 0;
    SetTabs();
    SetOptionSprites();
    // This may set Lobby_State to 3 after SetPanels has run; the next Update brings up the review
    // panel.
    ReviewCheck(engine().random().Range(0, 99));
    SetFrameRate();

    SocialManager* social = Social(engine());
    MineAchievements();
    Tint(Sprite_Lanaguge_Green, engine().GetSystem<Localization>().Language());
    const bool vip_taken = Data->gameData.GET_VIP_ITEM;
    // BTN_VIP is indexed without a size check and needs two entries: 0 is shown until the gift is
    // taken, 1 afterwards.
    ui::Show(BTN_VIP[0], !vip_taken);
    ui::Show(BTN_VIP[1], vip_taken);
    // A link with no address configured is not offered.
    ui::Show(BTN_MOREGAMES, !UrlOf(Link::kMoreGames).empty());
    ui::Show(BTN_YOUTUBE, !UrlOf(Link::kVideo).empty());
    // Has to follow the two Show calls above, because it lays out the links by whether they are
    // active.
    FitMoreBox();
    // Without a games service its buttons would only lead nowhere.
    if (CloudSaveService* cloud = Cloud(); cloud != nullptr && !cloud->Available()) {
        for (GameObject* b : Social_Buttons) ui::Show(b, false);
    }
    SetIdentity();
    SetCamera();
    // The information tab starts hidden, so its own start has not run: the power line on the
    // home tab is filled now rather than showing 0 until the delayed refresh.
    if (Infor_Script != nullptr) Infor_Script->Set_Infor();
    After(1.0, [this] { PostPower(); });
    if (Prefs->GetInt("Auto_Login") == 0 && social != nullptr && social->Logined()) {
        Prefs->SetInt("Auto_Login", 1);
    }
    After(3.0, [this] {
        SetUI_Social();
        if (Infor_Script != nullptr) {
            Infor_Script->SetUI_Detail();
            Infor_Script->Set_Infor();
        }
    });
    if (social != nullptr) social->Get_Score_Player_by_Server();
    TellRecordRestored();
    SetUI_Social();
}

// Runs at the lobby's start and again from Update when a sign-in arrives later. Nothing here
// remembers an earlier report, so a level of 10 or more is reported again on each signed-in entry.
// The size checks come first because the level list may be shorter than the index used.
void LobbyScreen::MineAchievements() {
    SocialManager* social = Social(engine());
    if (social == nullptr || !social->Logined()) return;
    if (Data->gameData.UpgradeLv.size() > 3 && Data->gameData.UpgradeLv[3] >= 10) {
        social->AchieveEnd(13);
    }
    if (Data->gameData.UpgradeLv.size() > 2 && Data->gameData.UpgradeLv[2] >= 10) {
        social->AchieveEnd(12);
    }
}

void LobbyScreen::FitMoreBox() {
    // The links follow the fixed buttons with no gap for a hidden one, and the box ends
    // under the last button shown.
    constexpr float kFirstLink = 600.0f, kPitch = 112.0f, kMargin = 24.0f;
    // With both links shown they sit at 600 and 712, y ends at 824 and the box is 848 high. With
    // only the second shown it moves up to 600 and the box is 736 high; with neither, the box is
    // 624 high.
    float y = kFirstLink;
    for (GameObject* link : {BTN_MOREGAMES, BTN_YOUTUBE}) {
        if (link == nullptr || !link->activeSelf()) continue;
        if (auto* w = link->GetComponent<Widget>()) w->offset.y = y;
        y += kPitch;
    }
    if (MORE_BOX != nullptr) MORE_BOX->size.y = y + kMargin;
}

void LobbyScreen::Update() {
    // The back key is handled before SetPanels, so the panel it leads to appears in the same
    // frame.
    if (engine().GetSystem<InputState>().BackKeyDown()) OnBackKey();
    SetPanels();
    // A sign-in answers a few frames after the press: the sign-in button goes then.
    SocialManager* social = Social(engine());
    // shown_signed_in_ holds the sign-in state that the buttons were last drawn for, so this block
    // runs only when the state changes, in either direction.
    if (social != nullptr && social->Logined() != shown_signed_in_) {
        // Worked out before SetUI_Social, which overwrites shown_signed_in_ with the new state.
        const bool signed_in_now = !shown_signed_in_;
        SetUI_Social();
        // The entry's signed-in steps, for a sign-in that answered after the entry.
        if (signed_in_now) {
            MineAchievements();
            SetIdentity();
            social->Get_Score_Player_by_Server();
        }
    }
}

// The numbers are shared with the handlers that assign Lobby_State, with OnBackKey's range and
// with the values sent to Btn_Lobby_, so a change here must be made there too. A panel that is not
// bound gives null, just like a state without one.
GameObject* LobbyScreen::PanelOf(int state) const {
    switch (state) {
        case 0:
            return UI_NORMAL;
        case 1:
            return UI_OPTION;
        case 2:
            return UI_GPC;
        case 3:
            return UI_REVIEW;
        case 4:
            return UI_EXIT;
        case 5:
            return UI_SAVE_INVEN;
        case 6:
            return UI_SAVE;
        case 7:
            return UI_LOAD;
        case 8:
            return UI_LOADING;
        case 12:
            return UI_VIEWADS;
        case 13:
            return UI_CREDIT;
        default:
            return nullptr;
    }
}

void LobbyScreen::SetPanels() {
    GameObject* shown = PanelOf(Lobby_State);
    // States without a panel (9 to 11) leave every panel as it is.
    if (shown == nullptr) return;
    // Every panel that PanelOf can return must be in this list, or it would never be switched on
    // or off. SetActive is called only on a difference, since this runs every frame.
    for (GameObject* p : {UI_NORMAL, UI_OPTION, UI_GPC, UI_REVIEW, UI_EXIT, UI_CREDIT,
                          UI_SAVE_INVEN, UI_SAVE, UI_LOAD, UI_LOADING, UI_VIEWADS}) {
        if (p != nullptr && p->activeSelf() != (p == shown)) p->SetActive(p == shown);
    }
}

// Applies both tab levels at once: the main tabs and the quest tabs nested in one of them. It is
// not called from Update, so each change of State_Inven or State_Inven_5_Quest must be followed by
// a call.
void LobbyScreen::SetTabs() {
    for (size_t i = 0; i < UI_Invens.size(); ++i) {
        ui::Show(UI_Invens[i], static_cast<int>(i) == State_Inven);
    }
    Tint(Sprite_Tap_Inven, State_Inven);
    for (size_t i = 0; i < UI_Invens_5_Quest.size(); ++i) {
        ui::Show(UI_Invens_5_Quest[i], static_cast<int>(i) == State_Inven_5_Quest);
    }
    Tint(Sprite_Tap_5_Quest, State_Inven_5_Quest);
}

void LobbyScreen::SetOptionSprites() {
    auto sw = [](Sprite* s, bool on) {
        if (s != nullptr) s->SetSprite(on ? "BTN_ON" : "BTN_OFF");
    };
    // The two sound keys store "off", so 0 shows the switch as on; the keys below store "on".
    // WideCam drives both a switch and a row of choices: a value of 2 shows the switch on and
    // lights the third choice.
    sw(SPRITE_BGM, Prefs->GetInt("bgmoff") == 0);
    sw(SPRITE_EFFECT, Prefs->GetInt("effectoff") == 0);
    sw(SPRITE_WIDECAM, Prefs->GetInt("WideCam") != 0);
    sw(SPRITE_ITEMFAST, Prefs->GetInt("ITEMFAST") != 0);
    sw(SPRITE_BANNER, Prefs->GetInt("banner_type") != 0);
    Tint(SPRITE_FPS, Prefs->GetInt("fps"));
    Tint(SPRITE_CAM, Prefs->GetInt("WideCam"));
}

void LobbyScreen::ReviewCheck(int r) {
    // Without a review page to open, the prompt would offer a button that does nothing.
    if (UrlOf(Link::kReview).empty()) return;
    // A roll from 0 to 30 passes, and only for a player past stage 4 who has not yet answered.
    // Answering through toreview or tox_review sets REVIEW to 1 and ends the prompts.
    if (r <= 30 && Prefs->GetInt("REVIEW") == 0 && Data->gameData.ClearStage > 4) Lobby_State = 3;
}

void LobbyScreen::SetFrameRate() {
    engine().SetVSyncCount(0);
    engine().SetNeverSleep(true);
    const int rate = FrameRateForPreference(Prefs->GetInt("fps"));
    // A preference that yields no positive rate leaves the current target in place.
    if (rate > 0) engine().SetTargetFrameRate(rate);
}

void LobbyScreen::SetCamera() {
    const float size = LobbyCameraSize(Prefs->GetInt("WideCam"));
    if (Cam_Lobby != nullptr && size > 0.0f) Cam_Lobby->orthographicSize = size;
}

// Fills in the stored name from the signed-in account, then writes both identity labels from the
// record. The record is saved only when something changed.
void LobbyScreen::SetIdentity() {
    GameData& g = Data->gameData;
    SocialManager* social = Social(engine());
    if (social != nullptr) {
        const std::string name = social->SignedInPlayerName();
        // An account name is taken only while the record has none, so a later sign-in under
        // another name does not replace the first.
        if (!name.empty() && (!g.UserName || g.UserName->empty())) {
            g.UserName = name;
            g.Logined_Once = true;
            Data->SaveData();
        }
        // Covers a sign-in that gave no name or found one already stored. After the branch above,
        // Logined_Once is already true, so the record is not saved twice.
        if (social->Logined() && !g.Logined_Once) {
            g.Logined_Once = true;
            Data->SaveData();
        }
    }
    if (Label_ID != nullptr) Label_ID->SetText("ID : " + g.playerName.value_or(""));
    if (Label_GPC_NAME != nullptr) Label_GPC_NAME->SetText(g.UserName.value_or(""));
}

void LobbyScreen::PostPower() {
    // Without the rules service there is no power to compute, and nothing is sent for this visit.
    if (Service<GameRules>() == nullptr) return;
    if (SocialManager* social = Social(engine())) {
        social->RankEnd(4, Service<GameRules>()->CombatPower());
    }
}

// Shows the notice left in the preferences under kNoticeKey: 1 means a backup was restored, 2 that
// a new game was started. Other values show nothing.
void LobbyScreen::TellRecordRestored() {
    const int what = Prefs->GetInt(RecordVault::kNoticeKey);
    if (what != 1 && what != 2) return;
    // Returning here keeps the key, so the notice is still waiting at the next lobby entry. It is
    // deleted only once a popup has been requested.
    if (Fx() == nullptr) return;
    if (what == 1) {
        Fx()->Make_Popup_Notice(
            Text(2314, "Progress restored"),
            Text(2315,
                 "Your saved progress could not be read so it was brought back from the most "
                 "recent backup. Anything done after that backup may be missing."));
    } else {
        Fx()->Make_Popup_Notice(
            Text(2316, "New game started"),
            Text(2317,
                 "Your saved progress could not be read and no backup was usable so a new game "
                 "was started."));
    }
    Prefs->DeleteKey(RecordVault::kNoticeKey);
}

void LobbyScreen::OnBackKey() {
    // Only states 1 to 5 close on the back key. The save, load, loading, ad and credit panels
    // ignore it, so a cloud transfer cannot be dismissed halfway. Leaving the review panel this
    // way does not set REVIEW, so the prompt can come back.
    if (Lobby_State >= 1 && Lobby_State <= 5) {
        Lobby_State = 0;
    } else if (Lobby_State == 0) {
        // On the home panel the key steps back one level at a time: first to the main tab 0, then
        // to the exit question.
        if (State_Inven != 0) {
            State_Inven = 0;
            SetTabs();
        } else {
            Lobby_State = 4;
        }
    }
}

// --- the rows and red dots that follow the money

void LobbyScreen::RefreshBadges() {
    // Either panel may not be registered, in which case its part is skipped.
    if (CheckInPanel* check = Service<CheckInPanel>()) check->SetUI_CheckIn();
    if (QuestPanel* quests = Service<QuestPanel>()) {
        quests->SetUI_Onoff();
        quests->Check_Red_Icon();
    }
    SetUI_Social();
}

// Redraws everything that depends on the sign-in: save times, account buttons and the account
// name. It also records the state drawn in shown_signed_in_, which Update compares against to
// notice the next change.
void LobbyScreen::SetUI_Social() {
    SocialManager* social = Social(engine());
    const std::string saved = social != nullptr ? social->Get_String_Saved_Time() : "";
    if (Label_SavedTime != nullptr) Label_SavedTime->SetText(saved);
    if (Label_CloudTime != nullptr) {
        Label_CloudTime->SetText(saved.empty() ? Text(2847, "No cloud save yet")
                                               : Text(2846, "Last cloud save") + " " + saved);
    }
    shown_signed_in_ = social != nullptr && social->Logined();
    if (shown_signed_in_ && Prefs->GetInt("Auto_Login") == 0) Prefs->SetInt("Auto_Login", 1);
    CloudSaveService* cloud = Cloud();
    // The sign-in button needs both a signed-out player and a usable games service; a missing
    // cloud service does not hide it.
    ui::Show(BTN_LOGIN, !shown_signed_in_ && (cloud == nullptr || cloud->Available()));
    ui::Show(BTN_SIGNOUT, shown_signed_in_);
    ui::Show(BTN_SIGNOUT_ALL, shown_signed_in_);
    // Only an empty label is filled, so the name that SetIdentity took from the record is kept.
    if (Label_GPC_NAME != nullptr && social != nullptr && Label_GPC_NAME->text().empty()) {
        Label_GPC_NAME->SetText(social->SignedInPlayerName());
    }
}

// Ends the wait that tosave began: state 0 replaces the loading panel, and the save times are read
// again.
void LobbyScreen::saveend() {
    if (Fx()) Fx()->SystemMessage(Text(2311, "Cloud save complete"), 1);
    Lobby_State = 0;
    SetUI_Social();
}

// Hands the downloaded text to the record and reports the outcome. Only a successful restore
// reloads the scene; the other results return to the home panel.
void LobbyScreen::loadend(const std::string& getdata_) {
    const int kInfo = 1, kFailure = 2;
    switch (Data->LoadData_Cloud(getdata_)) {
        case RecordService::CloudRestore::kRestored:
            if (Fx()) Fx()->SystemMessage(Text(2312, "Cloud load complete"), kInfo);
            // The lobby comes back with the restored record.
            After(1.5, [this] { engine().LoadScene("3_Lobby"); });
            // Returns without touching Lobby_State, so the loading panel stays up for the 1.5
            // seconds until the scene reloads.
            return;
        case RecordService::CloudRestore::kEmpty:
            if (Fx()) Fx()->SystemMessage(Text(2313, "No cloud save found"), kFailure);
            break;
        case RecordService::CloudRestore::kUnreadable:
            if (Fx()) {
                Fx()->SystemMessage(
                    Text(2840, "The cloud copy could not be read. Nothing was changed."), kFailure);
            }
            break;
        case RecordService::CloudRestore::kNotStored:
            if (Fx()) {
                Fx()->SystemMessage(
                    Text(2845, "The progress could not be stored. Nothing was changed."), kFailure);
            }
            break;
    }
    Lobby_State = 0;
    SetUI_Social();
}

// Ends the wait for failed saves as well as failed loads, despite its name; why selects the
// message.
void LobbyScreen::loadend_error(CloudFailure why) {
    std::string text;
    switch (why) {
        case CloudFailure::kTimedOut:
            text = Text(2841, "The games service did not answer. Please try again.");
            break;
        case CloudFailure::kSaveFailed:
            text = Text(2842, "The cloud save failed.");
            break;
        case CloudFailure::kLoadFailed:
            text = Text(2843, "The cloud load failed.");
            break;
    }
    if (Fx()) Fx()->SystemMessage(text, 2);
    Lobby_State = 0;
}

// --- handlers

void LobbyScreen::Click() {
    if (Fx()) Fx()->AudioPlay(0);
}

void LobbyScreen::Go(const char* scene) {
    Click();
    engine().LoadScene(scene);
}

void LobbyScreen::Btn_Lobby_(int i) {
    Click();
    // The value is not checked. A number without a panel, such as 9, leaves the panels as they
    // were.
    Lobby_State = i;
    SetPanels();
}

void LobbyScreen::tobtn_inven(int numb_) {
    if (Fx()) Fx()->AudioPlay_Click(0);
    // The number comes in with the message, so it is checked against the bound tabs. A rejected
    // one leaves the current tab, though the click has already sounded.
    if (numb_ < 0 || numb_ >= static_cast<int>(UI_Invens.size())) return;
    State_Inven = numb_;
    SetTabs();
}

void LobbyScreen::totap_5(int numb_) {
    // Unlike the main tabs, a press refused here makes no sound, because the click comes last.
    if (Service<SessionState>() != nullptr && !Service<SessionState>()->input_open) return;
    if (numb_ < 0 || numb_ >= static_cast<int>(UI_Invens_5_Quest.size())) return;
    State_Inven_5_Quest = numb_;
    SetTabs();
    if (Fx()) Fx()->AudioPlay_Click(0);
}

void LobbyScreen::toplay() {
    Go("7_Select");
}
void LobbyScreen::tostart_circle() {
    // The circle starts the game only while the information display is off; toplay has no such
    // condition.
    if (Infor_State == 0) Go("7_Select");
}
void LobbyScreen::toweapon() {
    Go("5_Weapon");
}
void LobbyScreen::tochar() {
    Go("6_Character");
}
void LobbyScreen::toarti() {
    Go("12_Artifact");
}
void LobbyScreen::tobook() {
    Go("13_Book");
}
void LobbyScreen::tomine() {
    Go("10_Mine");
}
void LobbyScreen::toitemshop() {
    // Stored before the scene change, so that the value is in place when the shop scene starts.
    Prefs->SetInt("ITEMSHOP", 2);
    Go("4_Shop");
}

void LobbyScreen::tocredit() {
    Click();
    Lobby_State = 13;
}
void LobbyScreen::tox() {
    Click();
    Lobby_State = 0;
}
void LobbyScreen::tox_review() {
    // Closing the prompt counts as an answer, so ReviewCheck does not raise it again.
    Prefs->SetInt("REVIEW", 1);
    tox();
}

// An address set in the build variant wins over the one in the consent services. An empty result
// means the link is not configured: Start hides its button and ReviewCheck skips the prompt.
std::string LobbyScreen::UrlOf(Link link) const {
    const ConsentServices& s = engine().GetSystem<ConsentServices>();
    const BuildVariantInfo* vip = Service<BuildVariantInfo>();
    switch (link) {
        case Link::kReview:
            if (vip != nullptr && !vip->URL_REVIEW_USE.empty()) return vip->URL_REVIEW_USE;
            return s.vip ? s.review_url_vip : s.review_url;
        case Link::kVideo:
            if (vip != nullptr && !vip->URL_YOUTUBE.empty()) return vip->URL_YOUTUBE;
            return s.video_url;
        case Link::kMoreGames:
            if (vip != nullptr && !vip->URL_MOREGAMES.empty()) return vip->URL_MOREGAMES;
            return s.store_url;
    }
    return "";
}

void LobbyScreen::Open(const std::string& url) {
    if (url.empty()) return;
    // When OpenUrl is set it replaces the platform opener completely, and its outcome is not
    // looked at.
    if (OpenUrl) {
        OpenUrl(url);
        return;
    }
    UrlOpener* opener = engine().GetSystem<ConsentServices>().opener;
    if (opener == nullptr || !opener->Open(url)) LogWarn("lobby: could not open " + url);
}

void LobbyScreen::toreview() {
    Click();
    Open(UrlOf(Link::kReview));
    // Set whether or not the page opened, so a failed attempt also ends the prompts.
    Prefs->SetInt("REVIEW", 1);
    Lobby_State = 0;
}
void LobbyScreen::toyoutube() {
    Click();
    Open(UrlOf(Link::kVideo));
}
void LobbyScreen::tomoregames() {
    Click();
    Open(UrlOf(Link::kMoreGames));
}
void LobbyScreen::toexit() {
    engine().Quit();
}

void LobbyScreen::toachieve() {
    Click();
    if (SocialManager* s = Social(engine())) s->ShowAchievements();
}
void LobbyScreen::toleader() {
    Click();
    if (SocialManager* s = Social(engine())) s->ShowRanks();
}
void LobbyScreen::torank_open() {
    SocialManager* s = Social(engine());
    if (Prefs->GetInt("Auto_Login") == 0 && s != nullptr && s->Logined()) {
        Prefs->SetInt("Auto_Login", 1);
    }
    if (s != nullptr) s->ShowRanks();
}
void LobbyScreen::tologin() {
    SocialManager* s = Social(engine());
    if (Prefs->GetInt("Auto_Login") == 0 && s != nullptr && s->Logined()) {
        Prefs->SetInt("Auto_Login", 1);
    }
    // The answer comes later. Update notices the changed sign-in state and refreshes the buttons,
    // the name and the score.
    if (s != nullptr) s->StartSignIn();
}

void LobbyScreen::tosignout() {
    SignOutOfGames(false);
}
void LobbyScreen::tosignout_all() {
    SignOutOfGames(true);
}

// Shared by both sign-out buttons; everywhere is passed on to the service. It does nothing but
// click when there is no sign-in to end.
void LobbyScreen::SignOutOfGames(bool everywhere) {
    Click();
    CloudSaveService* cloud = Cloud();
    if (cloud == nullptr || !cloud->IsLogined()) return;
    cloud->SignOut(everywhere);
    // Signed out on purpose: the next start does not sign in again by itself.
    Prefs->SetInt("Auto_Login", 0);
    if (Label_GPC_NAME != nullptr) Label_GPC_NAME->SetText("");
    // Comes after the sign-out because SetUI_Social sets Auto_Login back to 1 if the social
    // manager still reports a sign-in.
    SetUI_Social();
}

void LobbyScreen::toinforactive() {
    Click();
    Prefs->SetInt("INFOR_STATE", 1);
    Infor_State = Prefs->GetInt("INFOR_STATE");
}
void LobbyScreen::toinfordeactive() {
    Click();
    Prefs->SetInt("INFOR_STATE", 0);
    Infor_State = Prefs->GetInt("INFOR_STATE");
}

void LobbyScreen::Flip(const char* key) {
    // Any value other than 0 turns into 0, not just 1.
    Prefs->SetInt(key, Prefs->GetInt(key) == 0 ? 1 : 0);
}

void LobbyScreen::BTN_BGM() {
    Click();
    Flip("bgmoff");
    SetOptionSprites();
    // Reads the preference after the flip, so the player is muted exactly when the switch shows
    // off.
    engine().GetSystem<SoundPlayer>().SetMusicMuted(Prefs->GetInt("bgmoff") != 0);
}
void LobbyScreen::BTN_EFFECT() {
    // Flipped before the click, unlike the other switches, so the click is already requested under
    // the new setting.
    Flip("effectoff");
    Click();
    SetOptionSprites();
}
void LobbyScreen::BTN_ITEMFAST() {
    Click();
    Flip("ITEMFAST");
    SetOptionSprites();
}
void LobbyScreen::BTN_BANNER() {
    Click();
    Flip("banner_type");
    SetOptionSprites();
}
void LobbyScreen::BTN_WIDECAM() {
    Click();
    // Switches between 0 and 1 only. From the widest setting, 2, it goes to 0, and size 1.5
    // becomes 1.0.
    Prefs->SetInt("WideCam", Prefs->GetInt("WideCam") == 0 ? 1 : 0);
    SetCamera();
    SetOptionSprites();
}
void LobbyScreen::BTN_CAM(int numb_) {
    Click();
    // Stored as received. For a number LobbyCameraSize does not know, the camera keeps its size
    // and no choice is lit.
    Prefs->SetInt("WideCam", numb_);
    SetCamera();
    SetOptionSprites();
}
void LobbyScreen::BTN_FPS(int numb_) {
    Click();
    Prefs->SetInt("fps", numb_);
    SetFrameRate();
    SetOptionSprites();
}
void LobbyScreen::BTN_LANGUAGE(int i) {
    Click();
    Prefs->SetInt("Language", i);
    // The localization is refreshed before the reload, so the rebuilt lobby starts with the new
    // language.
    engine().GetSystem<Localization>().Refresh();
    engine().LoadScene("3_Lobby");
}

void LobbyScreen::tosave_inven() {
    Click();
    Lobby_State = 5;
}
void LobbyScreen::tox_data() {
    // Goes back to the save and load menu, not to the home panel.
    tosave_inven();
}
void LobbyScreen::to_s_save() {
    Click();
    Lobby_State = 6;
    CloudSaveService* cloud = Cloud();
    // Evaluated each time the save panel is opened, so the notice follows the service's current
    // state.
    ui::Show(OB_SILENT_REFUSED, cloud != nullptr && cloud->Silent_Refused);
}
void LobbyScreen::to_s_load() {
    Click();
    Lobby_State = 7;
}

// Cloud copies go through the games service; while it is signed out the buttons only ask
// it to sign in, and without an open slot they open it: the player presses again then.
CloudSaveService* LobbyScreen::CloudReady() {
    CloudSaveService* cloud = Cloud();
    // A transfer still running makes a second press do nothing, so two never overlap from these
    // buttons.
    if (cloud == nullptr || cloud->Busy()) return nullptr;
    if (!cloud->IsLogined()) {
        cloud->Init();
        return nullptr;
    }
    if (!cloud->IsSlotOpen()) {
        cloud->OpenSavedGame_Auto();
        return nullptr;
    }
    return cloud;
}

void LobbyScreen::tosave() {
    Click();
    if (CloudReady() == nullptr) return;
    // The loading panel first: the answer comes in a later frame and takes it down.
    Lobby_State = 8;
    Data->SaveData_Cloud(true);
}
void LobbyScreen::toload() {
    Click();
    // A null result means the press was spent on signing in or opening the slot, or was ignored;
    // the panel then stays on the load question.
    CloudSaveService* cloud = CloudReady();
    if (cloud == nullptr) return;
    // Set before the call: if an answer arrived at once, setting 8 afterwards would bring the
    // loading panel back with nothing left to close it, since the back key ignores state 8.
    Lobby_State = 8;
    cloud->Load_Cloud();
}
void LobbyScreen::Check_Save_Data() {
    if (CloudSaveService* cloud = Cloud()) cloud->OpenSavedGame_Auto();
}

void LobbyScreen::View_Ads_popup() {
    toview_ads();
}
void LobbyScreen::toview_ads() {
    // The ad panel closes first, so the lobby is back on its home panel whatever comes of the
    // request.
    Lobby_State = 0;
    auto* ads = engine().EnsureService<RewardVideoService>();
    if (ads != nullptr) ads->RequestReward(2, 0);
}

void LobbyScreen::toget_vip() {
    Data->gameData.GET_VIP_ITEM = true;
    Data->wallet().Gain(Currency::kGem, 500, Wallet::Popup::kShow);
    // Saved after both the flag and the 500 gems are in place, so one save holds the two together.
    Data->SaveData();
    if (Fx()) Fx()->AudioPlay_Success(0);
    ui::Show(BTN_VIP[0], false);
    ui::Show(BTN_VIP[1], true);
}

}  // namespace dawnforge
