/*
 * Drives the lobby through its own widgets in a booted game and checks the panel state, the
 * player's record, the stored settings and the scenes asked for. A test enters the scene, clicks
 * objects by path or calls a component, then runs frames so that the change reaches the panels.
 * What the lobby reads on entry, such as the language, the event or a pending notice, has to be
 * set before Enter, so tests that vary it start from LobbyWorld, while Lobby enters in its
 * constructor. Requested() returns the scene requests and clears them, so tests call it once
 * before an action to drop older ones.
 */
#include "lobby/hub/lobby_screen.h"

#include <gtest/gtest.h>

#include "lobby/hub/lobby_event_banner.h"
#include "lobby/lobby_test_world.h"
#include "lobby/navigation/scene_link_button.h"
#include "persistence/record_vault.h"
#include "platform/device/url_opener.h"
#include "platform/engine/camera.h"
#include "platform/ui/sound_player.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/widget.h"
#include "rules/event_switches.h"
#include "rules/game_rules/game_rules.h"
#include "services/build_variant/build_variant_info.h"
#include "services/clock/offer_clock.h"
#include "services/consent/consent_services.h"
#include "services/effects/effect_manager.h"
#include "services/localization/localization.h"
#include "services/session/session_state.h"

namespace dawnforge {
namespace {

using test::LobbyWorld;

// The lobby entered with the review draw kept out of the way (REVIEW already answered).
struct Lobby : LobbyWorld {
    explicit Lobby(int clear_stage = 0) {
        store->SetInt("REVIEW", 1);
        record().ClearStage = clear_stage;
        Enter("3_Lobby");
    }
    // Looked up again on each call, so it also gives the current screen after a test has entered
    // the lobby a second time.
    LobbyScreen& lobby() { return *LobbyScreen::instance; }
};

TEST(LobbyBackKey, WalksTheTabsAndPanels) {
    Lobby w;
    ASSERT_TRUE(w.Click("tobtn_inven:3"));
    EXPECT_TRUE(w.Shown("Tab_More"));
    w.Back();
    EXPECT_TRUE(w.Shown("Tab_Home"));
    EXPECT_EQ(w.lobby().Lobby_State, 0);
    // With the home tab showing and no panel open, the key brings up the exit question; the next
    // press takes it away again instead of quitting.
    w.Back();
    EXPECT_TRUE(w.Shown("UI_EXIT"));
    EXPECT_FALSE(w.Shown("UI_NORMAL"));
    w.Back();
    EXPECT_TRUE(w.Shown("UI_NORMAL"));
    EXPECT_FALSE(w.Shown("UI_EXIT"));

    // The confirm and progress panels of the cloud copies ignore the key; 1 to 5 close.
    for (const auto& [state, after] :
         std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {5, 0}, {6, 6}, {8, 8}, {13, 13}}) {
        // The state is written directly, which skips the clicks that lead to each panel. State 13,
        // the credits, also stays open on the key, so it needs another way out.
        w.lobby().Lobby_State = state;
        w.Back();
        EXPECT_EQ(w.lobby().Lobby_State, after) << "from " << state;
    }
}

TEST(LobbyPanels, EachStateShowsOnePanel) {
    Lobby w;
    const std::vector<std::pair<int, const char*>> panels = {
        {0, "UI_NORMAL"},  {1, "UI_OPTION"},     {2, "UI_GPC"},    {3, "UI_REVIEW"},
        {4, "UI_EXIT"},    {5, "UI_SAVE_INVEN"}, {6, "UI_SAVE"},   {7, "UI_LOAD"},
        {8, "UI_LOADING"}, {12, "UI_VIEWADS"},   {13, "UI_CREDIT"}};
    for (const auto& [state, name] : panels) {
        w.lobby().Lobby_State = state;
        // Panels follow Lobby_State when a frame runs, not at the assignment, so one frame has to
        // pass before they are compared.
        w.Run(1.0 / 60.0);
        for (const auto& [other, other_name] : panels) {
            // Checks all eleven panels for each state, so a panel left open from the state before
            // fails as well as one that does not open.
            EXPECT_EQ(w.Shown(other_name), other == state) << state << " " << other_name;
        }
    }
    // States 9 to 11 leave the panels as they were.
    w.lobby().Lobby_State = 9;
    // The loop ended on state 13, so the credits panel is the one that must still be showing.
    w.Run(1.0 / 60.0);
    EXPECT_TRUE(w.Shown("UI_CREDIT"));
}

TEST(LobbyReview, DrawStateAndProgress) {
    struct Case {
        int r, review, clear;
        bool prompt;
    };
    Lobby w;
    // No review page configured: the prompt would offer a button that does nothing.
    w.store->SetInt("REVIEW", 0);
    // Progress, draw and answer would all allow the prompt here, which leaves the missing page as
    // the only reason for staying in state 0.
    w.record().ClearStage = 50;
    w.lobby().ReviewCheck(0);
    EXPECT_EQ(w.lobby().Lobby_State, 0);
    BuildVariantInfo::instance->URL_REVIEW_USE = "https://example.org/review";
    // The first case sits on both limits: a draw of 30 and cleared stage 5 still prompt. Each of
    // the others breaks one condition: draw 31, stage 4, or a prompt already answered.
    for (const Case c : {Case{30, 0, 5, true}, Case{31, 0, 5, false}, Case{0, 0, 4, false},
                         Case{0, 1, 50, false}}) {
        // An earlier case may have left state 3 behind, which would count as a prompt in this one.
        w.lobby().Lobby_State = 0;
        w.store->SetInt("REVIEW", c.review);
        w.record().ClearStage = c.clear;
        w.lobby().ReviewCheck(c.r);
        EXPECT_EQ(w.lobby().Lobby_State == 3, c.prompt) << c.r << " " << c.clear;
    }
    w.lobby().Lobby_State = 3;
    w.Run(1.0 / 60.0);
    ASSERT_TRUE(w.Click("tox_review"));
    // Declining stores the same 1 as an answered prompt, and the check above shows that this value
    // stops further prompts.
    EXPECT_EQ(w.store->GetInt("REVIEW"), 1);
    EXPECT_EQ(w.lobby().Lobby_State, 0);
}

TEST(LobbyOptions, SwitchesChoicesAndTheirSprites) {
    Lobby w;
    ASSERT_TRUE(w.Click("Tab_Home/Btn_Lobby_:1"));
    EXPECT_TRUE(w.Shown("UI_OPTION"));
    EXPECT_EQ(w.One("BTN_BGM/Switch").GetComponent<Sprite>()->spriteName, "BTN_ON");
    ASSERT_TRUE(w.Click("BTN_BGM"));
    // The key is stored the other way round from the switch: bgmoff 1 goes with BTN_OFF and muted
    // music, 0 with music on.
    EXPECT_EQ(w.store->GetInt("bgmoff"), 1);
    EXPECT_EQ(w.One("BTN_BGM/Switch").GetComponent<Sprite>()->spriteName, "BTN_OFF");
    EXPECT_TRUE(w.engine->GetSystem<SoundPlayer>().musicMuted());
    ASSERT_TRUE(w.Click("BTN_BGM"));
    EXPECT_EQ(w.store->GetInt("bgmoff"), 0);
    for (const char* key : {"BTN_EFFECT", "BTN_ITEMFAST", "BTN_BANNER"}) {
        ASSERT_TRUE(w.Click(key));
    }
    EXPECT_EQ(w.store->GetInt("effectoff"), 1);
    EXPECT_EQ(w.store->GetInt("ITEMFAST"), 1);
    EXPECT_EQ(w.store->GetInt("banner_type"), 1);

    // Camera: a choice then the switch, which turns any wide setting off.
    Camera* cam = w.engine->FindObjectOfType<Camera>();
    ASSERT_NE(cam, nullptr);
    ASSERT_TRUE(w.Click("BTN_CAM:2"));
    // Choice 2 widens the view to 1.5 and the switch shows on. Pressing the switch then stores 0
    // and brings the size back to 1.0.
    EXPECT_FLOAT_EQ(cam->orthographicSize, 1.5f);
    EXPECT_EQ(w.One("BTN_WIDECAM/Switch").GetComponent<Sprite>()->spriteName, "BTN_ON");
    ASSERT_TRUE(w.Click("BTN_WIDECAM"));
    EXPECT_EQ(w.store->GetInt("WideCam"), 0);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 1.0f);

    // Choice 0 means 60 frames per second and comes last, so that it has to undo the 15 set before
    // it and cannot pass on the starting value.
    for (const auto& [n, rate] : std::vector<std::pair<int, int>>{{1, 30}, {2, 15}, {0, 60}}) {
        ASSERT_TRUE(w.Click("BTN_FPS:" + std::to_string(n)));
        EXPECT_EQ(w.engine->targetFrameRate(), rate);
        EXPECT_EQ(w.store->GetInt("fps"), n);
    }
    w.Requested();
    ASSERT_TRUE(w.Click("BTN_LANGUAGE:6"));
    EXPECT_EQ(w.store->GetInt("Language"), 6);
    EXPECT_EQ(w.engine->GetSystem<Localization>().Language(), 6);
    // A new language takes effect in Localization at once, and the lobby is requested again. The
    // list must hold exactly this one request.
    EXPECT_EQ(w.Requested(), std::vector<std::string>{"3_Lobby"});
}

// Rewards are paid through the wallet from any screen; in the lobby its message service
// shows the pop-ups.
TEST(LobbyWallet, RewardCodesRouteToTheirCurrency) {
    struct Case {
        int type, index;
        // A pointer to member lets each case name the record field its code must pay into.
        int GameData::*field;
    };
    Lobby w;
    Wallet& wallet = w.engine->EnsureService<RecordService>()->wallet();
    for (const Case c : {Case{98, 1, &GameData::gold}, Case{98, 2, &GameData::gem},
                         Case{98, 4, &GameData::coin_boss}, Case{99, 1, &GameData::s_key},
                         Case{99, 2, &GameData::g_key}, Case{97, 1, &GameData::Scroll_Normal},
                         Case{97, 5, &GameData::Scroll_Legend}}) {
        GameData expected = w.record();
        // Adds 7 to the one expected field of a copy; comparing whole records then also catches a
        // payment that touches another field. For 98/2 only gem may differ from before.
        expected.*c.field += 7;
        EXPECT_TRUE(wallet.GainReward(c.type, c.index, 7));
        EXPECT_EQ(w.record(), expected) << c.type << "/" << c.index;
    }
    // Codes without a currency (a scroll of an unknown grade too) give nothing and claim
    // nothing.
    const GameData before = w.record();
    for (const auto& [type, index] : {std::pair{98, 3}, {99, 3}, {97, 6}, {1, 1}}) {
        EXPECT_FALSE(wallet.GainReward(type, index, 5, Wallet::Popup::kShow)) << type;
    }
    EXPECT_EQ(w.record(), before);
    // A pop-up was asked for in each of those calls, so two empty handles show that an unknown
    // code is turned down before any message is made.
    EXPECT_FALSE(w.engine->Service<EffectManager>()->OB_INS_GET_ITEMS_POP);
    EXPECT_FALSE(w.engine->Service<EffectManager>()->OB_INS_GET_ITEMS);
    // The same kind of call with a known grade does open the pop-up, which gives the two checks
    // above their meaning.
    EXPECT_TRUE(wallet.GainReward(97, 3, 5, Wallet::Popup::kShow));
    EXPECT_TRUE(w.engine->Service<EffectManager>()->OB_INS_GET_ITEMS_POP);
}

TEST(LobbyWallet, GoldStopsAtTheCapAndShowsItsLine) {
    Lobby w;
    w.record().gold = 999'999'990;
    w.engine->EnsureService<RecordService>()->wallet().Gain(Currency::kGold, 500,
                                                            Wallet::Popup::kShow);
    // 999,999,990 plus 500 would be 1,000,000,490, so the sum is cut to the cap and only 10 is
    // really added. The line below still names the full 500.
    EXPECT_EQ(w.record().gold, 1'000'000'000);
    ASSERT_TRUE(w.engine->Service<EffectManager>()->OB_INS_GET_ITEMS);
    w.Run(0.1);
    EXPECT_EQ(w.Text("GainMessage/Label_Message"), "+500");
    EXPECT_EQ(w.Text("UI_TOPFORM/LABEL_GOLD"), "1,000,000,000");
}

TEST(LobbyWallet, RefusedSpendTellsThePlayerAndChangesNothing) {
    Lobby w;
    w.record().gem = 20;
    const GameData before = w.record();
    // One gem short: the spend is refused as a whole, nothing is taken, and the wallet itself
    // raises the message, so callers need not.
    EXPECT_FALSE(w.engine->EnsureService<RecordService>()->wallet().Spend(Currency::kGem, 21));
    EXPECT_EQ(w.record(), before);
    GameObject* message = w.engine->Service<EffectManager>()->OB_INS_TXT.get();
    ASSERT_NE(message, nullptr);
    const Label* text = nullptr;
    for (GameObject* c : message->transform().children()) {
        if (c->name() == "Label_Message") text = c->GetComponent<Label>();
    }
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "Not enough gems");
}

TEST(LobbyVip, GiftGivesGemsOnceAndTakesItsLook) {
    Lobby w;
    const int gems = w.record().gem;
    ASSERT_TRUE(w.Click("toget_vip"));
    EXPECT_EQ(w.record().gem, gems + 500);
    EXPECT_TRUE(w.record().GET_VIP_ITEM);
    // The button gives way to VIP_Taken right after the claim, so there is nothing left to press
    // for a second gift.
    EXPECT_FALSE(w.Shown("toget_vip"));
    EXPECT_TRUE(w.Shown("VIP_Taken"));
    // Saved: the next lobby shows the taken look.
    w.Enter("3_Lobby");
    EXPECT_FALSE(w.Shown("toget_vip"));
}

TEST(LobbyVideo, FreeGemsStartTheCooldown) {
    Lobby w;
    OfferClock::instance->Stream_On[2] = true;
    // The offer is marked ready first and the lobby entered again, so the new screen finds it
    // ready and shows the button.
    w.Enter("3_Lobby");
    ASSERT_TRUE(w.Shown("Btn_Lobby_:12"));
    ASSERT_TRUE(w.Click("Btn_Lobby_:12"));
    EXPECT_TRUE(w.Shown("UI_VIEWADS"));
    const int gems = w.record().gem;
    ASSERT_TRUE(w.Click("toview_ads"));
    // The reward is there as soon as the click returns; along with it the panel closes, the offer
    // is switched off and its cooldown starts.
    EXPECT_EQ(w.record().gem, gems + 20);
    EXPECT_EQ(w.lobby().Lobby_State, 0);
    EXPECT_FALSE(OfferClock::instance->Stream_On[2]);
    // The tolerance leaves room for the clock having counted down in a frame already run.
    EXPECT_NEAR(OfferClock::instance->Stream_Time[2], 500.0f, 0.1f);
    EXPECT_FALSE(w.Shown("Btn_Lobby_:12"));
}

TEST(LobbyEvent, BannerFromTheRemoteSetting) {
    struct Case {
        int event;
        bool banner, drop, gold;
        int open;
    };
    for (const Case c : {Case{0, false, false, false, 0}, Case{1, true, true, false, 1},
                         Case{2, true, false, true, 1}, Case{3, true, false, false, 1}}) {
        // Each case gets a fresh world, because the event setting is read on entry and the
        // switches it sets would carry over.
        LobbyWorld w;
        w.store->SetInt("EVENT1", c.event);
        w.store->SetString("NOTICE1", "until Sunday");
        w.Enter("3_Lobby");
        auto* banner = w.engine->FindObjectOfType<LobbyEventBanner>();
        ASSERT_NE(banner, nullptr);
        const EventSwitches& ev = *w.engine->GetSystem<GameServices>().events;
        EXPECT_EQ(w.Shown("OB_EVENT"), c.banner) << c.event;
        // The chapter ribbon takes the band exactly while no event runs.
        EXPECT_NE(w.Shown("OB_PROGRESS"), c.banner) << c.event;
        // Setting 1 doubles drops, 2 doubles gold, and 3 shows the banner with neither bonus.
        EXPECT_EQ(ev.double_drops, c.drop) << c.event;
        EXPECT_EQ(ev.double_gold, c.gold) << c.event;
        EXPECT_EQ(banner->State_Open, c.open) << c.event;
        if (c.event == 3) {
            // The notice is joined on with a space before it. Setting 3 has no text of its own in
            // front, so the label begins with that space.
            EXPECT_EQ(w.Text("Label_Event"), " until Sunday");
        }
        if (c.event == 2) {
            EXPECT_EQ(w.Text("Label_Event"), "Event : Double Gold +100% until Sunday");
        }
    }
}

TEST(LobbyNavigation, ButtonsOfUnbuiltScreensStayHidden) {
    Lobby w;
    for (const char* name :
         {"toweapon", "tochar", "toarti", "tobook", "tomine", "toitemshop", "OB_PLUS_GOLD"}) {
        EXPECT_FALSE(w.Shown(name)) << name;
    }
    // An empty builder is enough, as the button depends on the scene being registered.
    // Registration comes before Enter because the lobby decides on entry which buttons to show.
    w.engine->RegisterScene("5_Weapon", [](Engine&) {});
    w.Enter("3_Lobby");
    EXPECT_TRUE(w.Shown("toweapon"));
    w.Requested();
    ASSERT_TRUE(w.Click("toweapon"));
    EXPECT_EQ(w.Requested(), std::vector<std::string>{"5_Weapon"});
}

TEST(LobbyNavigation, PlayGoesToStageSelection) {
    Lobby w;
    ASSERT_TRUE(w.Click("toplay"));
    w.Run(0.05);
    EXPECT_EQ(w.engine->sceneName(), "7_Select");
    ASSERT_TRUE(w.Click("tolobby"));
    w.Run(0.05);
    EXPECT_EQ(w.engine->sceneName(), "3_Lobby");
    // The circle start waits while the hero information is open.
    w.lobby().Infor_State = 1;
    w.Requested();
    // Called directly instead of through a click, so the guard tested is the one in the method
    // itself and not a covered button.
    w.lobby().tostart_circle();
    w.Run(0.02);
    EXPECT_TRUE(w.Requested().empty());
}

TEST(LobbyNavigation, ShopButtonsWriteTheShopTabs) {
    struct Case {
        ShopLinkButton::ShopTab tab;
        int shop, shop0, shop1;  // -1: left as it was (9)
    };
    using S = ShopLinkButton::ShopTab;
    LobbyWorld w;
    for (const Case c : {Case{S::kGold, 0, 1, 2}, Case{S::kFree, 0, 2, 2},
                         Case{S::kPotions, 1, 4, 0}, Case{S::kTotems, 1, 4, 3},
                         Case{S::kCoupons, 3, -1, -1}, Case{S::kUpgrades, -1, -1, -1}}) {
        // 9 is a value none of the cases writes, so finding it afterwards proves that the key was
        // left alone.
        for (const char* k : {"SHOP", "SHOP_0", "SHOP_1"}) w.store->SetInt(k, 9);
        GameObject& o = w.engine->CreateObject("ShopButton");
        auto& b = o.AddComponent<ShopLinkButton>();
        b.target_tab = c.tab;
        w.Requested();
        b.OnClick();
        w.Run(0.02);
        EXPECT_EQ(w.store->GetInt("SHOP"), c.shop < 0 ? 9 : c.shop);
        EXPECT_EQ(w.store->GetInt("SHOP_0"), c.shop0 < 0 ? 9 : c.shop0);
        EXPECT_EQ(w.store->GetInt("SHOP_1"), c.shop1 < 0 ? 9 : c.shop1);
        // Every tab leads to the shop, including kUpgrades, which writes no key and so opens the
        // shop on the tabs stored before.
        EXPECT_EQ(w.Requested(), std::vector<std::string>{"4_Shop"});
        w.engine->Destroy(o);
    }
    // Closed input: nothing written, nothing loaded.
    GameObject& o = w.engine->CreateObject("ShopButton");
    auto& b = o.AddComponent<ShopLinkButton>();
    b.target_tab = S::kPotions;
    // The button must check this flag before it writes anything; tabs stored by a refused press
    // would change what the shop opens with next time.
    w.engine->Service<SessionState>()->input_open = false;
    w.store->SetInt("SHOP", 9);
    w.Requested();
    b.OnClick();
    w.Run(0.02);
    EXPECT_EQ(w.store->GetInt("SHOP"), 9);
    EXPECT_TRUE(w.Requested().empty());
    w.engine->Service<SessionState>()->input_open = true;
    // The same button works once input is open again, so the closed flag was the reason for the
    // refusal.
    b.OnClick();
    EXPECT_EQ(w.store->GetInt("SHOP"), 1);
}

// Takes the place of the desktop's opener, so no browser starts and the test can compare the
// addresses in the order they were opened. Returning true reports success to the caller.
struct RecordingOpener : UrlOpener {
    std::vector<std::string> opened;
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

TEST(LobbyLinks, UnconfiguredLinksAreNotOffered) {
    Lobby w;
    ASSERT_TRUE(w.Click("tobtn_inven:3"));
    EXPECT_FALSE(w.Shown("Tab_More/tomoregames"));
    EXPECT_FALSE(w.Shown("Tab_More/toyoutube"));
    EXPECT_TRUE(w.Shown("Tab_More/tocredit"));
    // The box ends under the last button shown, leaving no empty panel below it.
    const Widget* credit = w.One("Tab_More/tocredit").GetComponent<Widget>();
    EXPECT_FLOAT_EQ(w.lobby().MORE_BOX->size.y, credit->offset.y + credit->size.y + 40.0f);
}

TEST(LobbyLinks, ConfiguredLinksGoToTheDesktopOpener) {
    LobbyWorld w;
    RecordingOpener opener;
    w.engine->GetSystem<ConsentServices>().opener = &opener;
    // The addresses are set before Enter, since the lobby hides the buttons of links that are not
    // configured.
    w.engine->Service<BuildVariantInfo>()->URL_MOREGAMES = "https://example.org/store";
    w.engine->Service<BuildVariantInfo>()->URL_YOUTUBE = "https://example.org/channel";
    w.engine->Service<BuildVariantInfo>()->URL_REVIEW_USE = "https://example.org/review";
    w.store->SetInt("REVIEW", 1);
    w.Enter("3_Lobby");
    ASSERT_TRUE(w.Click("tobtn_inven:3"));
    ASSERT_TRUE(w.Click("Tab_More/tomoregames"));
    ASSERT_TRUE(w.Click("Tab_More/toyoutube"));
    w.engine->Service<LobbyScreen>()->Lobby_State = 3;
    // One frame lets the review panel appear after the direct change of state; until then its
    // button could not be clicked.
    w.Run(1.0 / 60.0);
    ASSERT_TRUE(w.Click("UI_REVIEW/toreview"));
    EXPECT_EQ(opener.opened,
              (std::vector<std::string>{"https://example.org/store", "https://example.org/channel",
                                        "https://example.org/review"}));
    // Rating answers the prompt for good and closes it.
    EXPECT_EQ(w.store->GetInt("REVIEW"), 1);
    EXPECT_EQ(w.engine->Service<LobbyScreen>()->Lobby_State, 0);
}

TEST(LobbyTexts, LabelsFollowThePlayersLanguage) {
    // Korean and Russian: none of these may stay English.
    for (const int language : {1, 9}) {
        LobbyWorld w;
        w.store->SetInt("REVIEW", 1);
        w.store->SetInt("Language", language);
        w.Enter("3_Lobby");
        SCOPED_TRACE(language);
        const struct {
            const char* path;
            const char* english;
        } kCases[] = {
            {"BTN_ITEMFAST/Caption", "Fast draw reveal"},
            {"BTN_BANNER/Caption", "Banner"},
            {"BTN_WIDECAM/Caption", "Wide camera"},
            {"toget_vip/Label", "Gift"},
            {"toplay/Label", "PLAY"},
            {"UI_REVIEW/Box/Title", "Enjoying the game?"},
            {"UI_CREDIT/Box/Title", "Credits"},
            {"UI_REVIEW/toreview/Label", "Rate"},
            {"UI_REVIEW/tox_review/Label", "Not now"},
            {"totab_infor:0/Label", "Stats"},
        };
        for (const auto& c : kCases) {
            const std::string shown = w.Text(c.path);
            // A missing or empty label would also differ from the English text, so it has to be
            // ruled out before the comparison below means anything.
            EXPECT_FALSE(shown.empty() || shown == "<no label>") << c.path;
            EXPECT_NE(shown, c.english) << c.path;
            EXPECT_EQ(w.One(c.path).GetComponent<Label>()->font, FontOnlyColumn(language))
                << c.path;
        }
        // Each language button names its own language in that language's font.
        EXPECT_EQ(w.One("BTN_LANGUAGE:2/Label").GetComponent<Label>()->font, 2);
        EXPECT_EQ(w.One("BTN_LANGUAGE:0/Label").GetComponent<Label>()->font, 0);
    }
}

TEST(LobbyEntry, PowerLineIsFilledAtOnce) {
    Lobby w;
    ASSERT_NE(GameRules::instance, nullptr);
    // If the hero's power were zero, "0" would be the right text and the last check could not tell
    // a filled label from an untouched one.
    ASSERT_GT(GameRules::instance->CombatPower(), 0);
    // Well before the delayed refresh.
    EXPECT_NE(w.Text("PowerLine/Label_Power"), "0");
}

TEST(LobbyRecord, TellsOnceThatTheRecordWasRestored) {
    for (const int what : {1, 2}) {
        LobbyWorld w;
        w.store->SetInt("REVIEW", 1);
        w.store->SetInt(RecordVault::kNoticeKey, what);
        w.Enter("3_Lobby");
        ASSERT_TRUE(EffectManager::instance->OB_INS_NOTICE) << what;
        EXPECT_NE(w.Text("MSG_NOTICE/Label_Message").find(what == 1 ? "backup" : "new game"),
                  std::string::npos);
        // The key is deleted when the notice is shown, not when it is closed, so a second visit to
        // the lobby stays quiet.
        EXPECT_FALSE(w.store->HasKey(RecordVault::kNoticeKey));
        // Input stays closed as long as the notice is up and opens again with the click on Desob.
        EXPECT_FALSE(SessionState::instance->input_open);
        ASSERT_TRUE(w.Click("MSG_NOTICE/Desob"));
        EXPECT_TRUE(SessionState::instance->input_open);
        w.Enter("3_Lobby");
        EXPECT_FALSE(EffectManager::instance->OB_INS_NOTICE);
    }
}

TEST(LobbyEntry, FirstSkillIdentityAndStats) {
    LobbyWorld w;
    w.record().Skill_Have[0] = false;
    w.record().playerName = "P-1234";
    w.Enter("3_Lobby");
    // Entering the lobby gives the first skill back to a record that lacks it, and fills the three
    // chosen skills from the selected hero's own.
    EXPECT_TRUE(w.record().Skill_Have[0]);
    const auto skills = GameRules::instance->HeroSkills(w.record().SELECTED_Char);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(w.record().Selected_Skill[i], skills[i]);
    EXPECT_EQ(w.Text("Label_ID"), "ID : P-1234");
    ASSERT_TRUE(w.Click("tobtn_inven:1"));
    // The wait is long enough for the delayed refresh, after which the detail lines must hold
    // text.
    w.Run(3.1);
    EXPECT_FALSE(w.Text("Label_Detail_0").empty());
    ASSERT_TRUE(w.Click("totab_infor:1"));
    EXPECT_TRUE(w.Shown("Page_Artifacts"));
    EXPECT_FALSE(w.Shown("Page_Stats"));
}

}  // namespace
}  // namespace dawnforge
