/*
 * Drives the stage selection screen: it turns saved progress into open and locked stages, shows
 * one pop-up at a time over the world map, and hands the chosen stage to the loading scene.
 * StageSelectScreen holds the shared state, and the buttons and rows read it back through its
 * singleton and the small helpers at the top. Progress is a count of cleared stages per track, so
 * a stage is open when it is at most one above that count. Changing the state alone draws nothing:
 * SetPanels must follow a change of pop-up or page, and SetDifficulty, ShowWorldMap and SetScroll,
 * in that order, a change of difficulty. Row clicks come back to the screen, whose handlers check
 * the input gate before they start or sweep a stage.
 */
#include "lobby/stage_select/stage_select_screen.h"

#include "content/game_content.h"
#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/input/input_state.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/int_message_button.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/widget.h"
#include "platform/ui/widget_helpers.h"
#include "rules/boss_raid_skip_rewards.h"
#include "rules/game_rules/game_rules.h"
#include "rules/number_format.h"
#include "rules/stage_progress.h"
#include "services/clock/offer_clock.h"
#include "services/effects/effect_manager.h"
#include "services/localization/localization.h"
#include "services/session/game_services.h"
#include "services/session/session_state.h"
#include "services/social/social_manager.h"

namespace dawnforge {

namespace {

constexpr UiColor kChosen = UiColor::Hex(0x7ee07e);
// The alpha of 0.2 leaves the buttons that are not chosen faint beside the opaque kChosen.
constexpr UiColor kWhite = UiColor::Hex(0xffffff, 0.2f);

UiColor ToUi(const ColorRgba& c) {
    return {c.r, c.g, c.b, c.a};
}

// Null until the screen is registered and has its Data, so callers must test it; here they fall
// back to zero progress or zero tickets.
const GameData* Record() {
    return StageSelectScreen::instance != nullptr && StageSelectScreen::instance->Data != nullptr
               ? &StageSelectScreen::instance->Data->gameData
               : nullptr;
}

// Slots used here: 1 hard, 2 hell, 3 boss raid, 4 adventure. A record with a shorter list counts
// as nothing cleared, so slot 4 of a three-entry list gives 0 instead of reading past the end.
int EventClear(const GameData& g, size_t i) {
    return i < g.eventClear.size() ? g.eventClear[i] : 0;
}

int Diffi() {
    return StageSelectScreen::instance != nullptr ? StageSelectScreen::instance->Diffi : 0;
}

// Lets the rows ask for progress without holding the screen; with no screen the count is 0, which
// leaves only stage 1 open.
int CounterOf(int diffi) {
    return StageSelectScreen::instance != nullptr ? StageSelectScreen::instance->Counter(diffi) : 0;
}

int Tickets() {
    const GameData* g = Record();
    return g != nullptr ? g->Ticket_BossRaid : 0;
}

// Touches only the widget on the object itself; an object without one is left as it is.
void SetAlphaAll(GameObject* o, float a) {
    if (o == nullptr) return;
    if (Widget* w = o->GetComponent<Widget>()) w->alpha = a;
}

// The text of `id` from the tables, for the screen's parts too.
std::string TableText(Engine& engine, int id) {
    const auto& services = engine.GetSystem<GameServices>();
    return services.content != nullptr ? services.content->tables.InterfaceText(id) : "";
}

}  // namespace

// The six handlers that take a number are reachable by message name, so each string must match
// what the buttons send.
StageSelectScreen::StageSelectScreen() {
    OnMessage<&StageSelectScreen::tomap>("tomap");
    OnMessage<&StageSelectScreen::todiffi>("todiffi");
    OnMessage<&StageSelectScreen::tostart>("tostart");
    OnMessage<&StageSelectScreen::tostart_boss>("tostart_boss");
    OnMessage<&StageSelectScreen::tostart_boss_pass>("tostart_boss_pass");
    OnMessage<&StageSelectScreen::tostart_adv>("tostart_adv");
}

void StageSelectScreen::Awake() {
    // Must come before the panels are set up, because the file's helpers reach the screen through
    // this instance.
    RegisterInstance(this);
    if (Prefs == nullptr) Prefs = engine().GetSystem<GameServices>().store;
    ScreenController::Awake();
    // Opens the input gate on entry; while it is closed the back key and the gated handlers do
    // nothing.
    if (Service<SessionState>() != nullptr) Service<SessionState>()->input_open = true;

    Selectmap_State = 0;
    Diffi = Prefs->GetInt("difficult");
    // A stored value outside 0..2 falls back to normal, since Diffi later picks text entries and
    // the progress counter.
    if (Diffi < 0 || Diffi > 2) Diffi = 0;
    MaxMap = 0;
    NowMap = Prefs->GetInt("Stage_Save");
    State_Boss = State_M2 = SelectedMap = 0;

    const GameData& g = Data->gameData;
    // Hard opens on normal progress and hell on hard progress, each at kUnlockStage: 219 cleared
    // stages keep the next difficulty locked, 220 open it.
    const bool hard_open = g.ClearStage >= kUnlockStage;
    const bool hell_open = EventClear(g, 1) >= kUnlockStage;
    ui::Show(OB_LOCK_HARD, !hard_open);
    ui::Show(OB_LOCK_HELL, !hell_open);
    if (Collider_Lock_Hard != nullptr) Collider_Lock_Hard->SetEnabled(hard_open);
    if (Collider_Lock_Hell != nullptr) Collider_Lock_Hell->SetEnabled(hell_open);
    // A remembered difficulty may be locked for this record. With 300 normal and 100 hard stages
    // cleared, a stored 2 becomes 0, not 1.
    if (!hard_open) Diffi = 0;
    if (!hell_open && Diffi == 2) Diffi = 0;

    // SetDifficulty computes MaxMap, which the chapter buttons and the scroll position both read,
    // so it has to run before ShowWorldMap and SetScroll.
    SetPanels();
    SetDifficulty();
    ShowWorldMap();
    SetScroll();

    const GameRules* rules = Service<GameRules>();
    // Without the rules service the ticket cap is 3. Update redraws the ticket line against this
    // value every frame but never recomputes it.
    Max_Ticket_Br = rules != nullptr ? rules->MaxBossRaidTickets() : 3;
    Now_Ticket_Br = g.Ticket_BossRaid;
}

void StageSelectScreen::Start() {
    ApplyLanguageFont(object());
    SetBossList();
    SetRedDots();
}

void StageSelectScreen::Update() {
    // The gate is tested here because OnBackKey does not test it itself.
    if (Input() && engine().GetSystem<InputState>().BackKeyDown()) OnBackKey();
    const OfferClock* clock = Service<OfferClock>();
    // Runs even while input is closed, so the countdown keeps moving; with no clock it counts as
    // zero seconds.
    SetTicketLine(clock != nullptr ? clock->Stream_Time_Ticket_Br : 0.0f);
}

int StageSelectScreen::Counter(int diffi) const {
    const GameData& g = Data->gameData;
    switch (diffi) {
        case 0:
            return g.ClearStage;
        case 1:
            return EventClear(g, 1);
        case 2:
            return EventClear(g, 2);
        // An unknown difficulty has no progress, so it reads as nothing cleared.
        default:
            return 0;
    }
}

// Redraws everything that depends on Selectmap_State (0 map, 1 chapter, 2 boss raid, 3 adventure)
// and on the two page indices. It only reads the state, so handlers change the fields first and
// then call it.
void StageSelectScreen::SetPanels() {
    const bool map = Selectmap_State == 0;
    for (GameObject* b : UI_SelectMapBtn) {
        if (b == nullptr) continue;
        // While a pop-up is open the chapter buttons and the scroll area stop taking pointer
        // input, so a click cannot reach the map behind it.
        if (auto* w = b->GetComponent<Widget>()) w->raycastTarget = map;
    }
    if (ColliderScroll_Par != nullptr) ColliderScroll_Par->raycastTarget = map;
    ui::Show(BTN_DIFFIBTN, map);
    ui::Show(UI_POPUP, Selectmap_State == 1);
    for (size_t i = 0; i < UI_STAGESELECT.size(); ++i) {
        // Only the page of the selected chapter is shown. A chapter list that is enabled this way
        // refreshes itself in OnEnable and so picks up the current difficulty.
        ui::Show(UI_STAGESELECT[i], Selectmap_State == 1 && static_cast<int>(i) == SelectedMap);
    }
    ui::Show(UI_POPUP_BOSS, Selectmap_State == 2);
    ui::Show(UI_POPUP_ADV, Selectmap_State == 3);
    for (size_t i = 0; i < UI_BOSS_INVEN.size(); ++i) {
        ui::Show(UI_BOSS_INVEN[i], static_cast<int>(i) == State_Boss);
    }
    // Arrows show only where a page exists: with three pages, index 0 has just the right arrow,
    // index 1 both, index 2 just the left. An empty list shows neither.
    ui::Show(btn_left_boss, State_Boss > 0);
    ui::Show(btn_right_boss, State_Boss + 1 < static_cast<int>(UI_BOSS_INVEN.size()));
    for (size_t i = 0; i < UI_INVEN_M2.size(); ++i) {
        ui::Show(UI_INVEN_M2[i], static_cast<int>(i) == State_M2);
    }
    ui::Show(btn_left_2, State_M2 > 0);
    ui::Show(btn_right_2, State_M2 + 1 < static_cast<int>(UI_INVEN_M2.size()));
}

void StageSelectScreen::SetDifficulty() {
    for (size_t i = 0; i < Sprite_DiffiBtn.size(); ++i) {
        if (Sprite_DiffiBtn[i] != nullptr) {
            Sprite_DiffiBtn[i]->color = static_cast<int>(i) == Diffi ? kChosen : kWhite;
        }
    }
    // Has to be updated with every change of Diffi; PlaceStage, FitMapToOpenChapters and the
    // chapter buttons work from this copy.
    MaxMap = Counter(Diffi);
    if (Label_Difficult != nullptr) {
        // The difficulty name comes from three consecutive text entries: 45 for normal, 46 for
        // hard, 47 for hell.
        Label_Difficult->SetText(TableText(engine(), 45 + Diffi) + TableText(engine(), 203));
        Label_Difficult->color = ToUi(DifficultyColour(Diffi));
    }
}

void StageSelectScreen::ShowWorldMap() {
    if (UI_WORLDMAP_ALL == nullptr) return;
    // Switching the map off and on fires OnEnable on its chapter buttons, which is how they redraw
    // for a new difficulty. Dropping either call would leave them showing the old one.
    UI_WORLDMAP_ALL->SetActive(false);
    UI_WORLDMAP_ALL->SetActive(true);
}

int StageSelectScreen::PlaceStage() const {
    // With stage 35 last started but only 12 cleared on this difficulty, the result is 13; with 40
    // cleared it stays 35.
    return std::min(NowMap, MaxMap + 1);
}

void StageSelectScreen::FitMapToOpenChapters() {
    if (ColliderScroll_Par == nullptr || UI_SelectMapBtn.empty()) return;
    // Index of the last open chapter: 25 cleared stages give 2, the chapter of stages 21 to 30.
    // The clamp keeps a fully cleared map on its last card.
    const int last = std::clamp(MaxMap / 10, 0, static_cast<int>(UI_SelectMapBtn.size()) - 1);
    const GameObject* card = UI_SelectMapBtn[static_cast<size_t>(last)];
    const Widget* w = card != nullptr ? card->GetComponent<Widget>() : nullptr;
    if (w == nullptr) return;
    ColliderScroll_Par->contentLength =
        std::max(ColliderScroll_Par->size.y, w->offset.y + w->size.y + 40.0f);
    // Sets the current position again so that it is applied against the new content length.
    ColliderScroll_Par->SetScroll(ColliderScroll_Par->scroll());
}

void StageSelectScreen::SetScroll() {
    if (POS_Y_SCROLL.empty()) return;
    // The length is fitted first, since the position set at the end belongs to the new length.
    FitMapToOpenChapters();
    // Truncates toward zero: 0 and 1..10 both give 0.
    int chapter = (PlaceStage() - 1) / 10;
    // The index is held inside POS_Y_SCROLL at both ends. Stage 13 gives chapter 1, and a stage
    // beyond the table uses its last entry.
    if (chapter < 0) chapter = 0;
    if (chapter >= static_cast<int>(POS_Y_SCROLL.size())) {
        chapter = static_cast<int>(POS_Y_SCROLL.size()) - 1;
    }
    if (ColliderScroll_Par != nullptr) ColliderScroll_Par->SetScroll(POS_Y_SCROLL[chapter]);
}

void StageSelectScreen::SetBossList() {
    for (BossRaidStageRow* b : Invens_M1) {
        if (b != nullptr) b->SetUI();
    }
}

void StageSelectScreen::SetRedDots() {
    const GameData& g = Data->gameData;
    // The raid dot needs at least 10 cleared normal stages and a ticket to spend; the adventure
    // dot needs 20 and goes away for good once one adventure is cleared.
    Bool_M1 = g.ClearStage > 9 && g.Ticket_BossRaid >= 1;
    Bool_M2 = g.ClearStage >= 20 && EventClear(g, 4) <= 0;
    ui::Show(RedOn_M1_Bossraid, Bool_M1);
    ui::Show(RedOn_M2_Adv, Bool_M2);
}

void StageSelectScreen::SetTicketLine(float seconds_to_next) {
    // Read from the record each time, so a ticket gained or spent elsewhere shows up on the next
    // frame.
    Now_Ticket_Br = Data->gameData.Ticket_BossRaid;
    BR_Ticket_String =
        Now_Ticket_Br >= Max_Ticket_Br
            ? std::string(" (Max)")
            : " (" + FormatMinutesSeconds(static_cast<int32_t>(seconds_to_next)) + ")";
    if (Label_Boss_Ticket != nullptr) {
        Label_Boss_Ticket->SetText(std::to_string(Now_Ticket_Br) + " / " +
                                   std::to_string(Max_Ticket_Br) + BR_Ticket_String);
    }
}

bool StageSelectScreen::Input() const {
    // With no session service the gate counts as open.
    return Service<SessionState>() == nullptr || Service<SessionState>()->input_open;
}

void StageSelectScreen::Click() {
    if (Service<EffectManager>() != nullptr) Service<EffectManager>()->AudioPlay_Click(0);
}

void StageSelectScreen::tomap(int selectnum_) {
    if (!Input()) return;
    Click();
    // Both fields are set before SetPanels, which uses SelectedMap only in state 1.
    SelectedMap = selectnum_;
    Selectmap_State = 1;
    SetPanels();
}

void StageSelectScreen::toboss_popup() {
    if (!Input()) return;
    if (Service<EffectManager>() != nullptr) Service<EffectManager>()->AudioPlay(0);
    Selectmap_State = 2;
    SetPanels();
}

void StageSelectScreen::toadv_popup() {
    if (!Input()) return;
    if (Service<EffectManager>() != nullptr) Service<EffectManager>()->AudioPlay(0);
    Selectmap_State = 3;
    SetPanels();
}

void StageSelectScreen::OnBackKey() {
    Click();
    // The first press closes a pop-up and stays on the screen; only a press on the bare map leaves
    // for the lobby.
    if (Selectmap_State != 0) {
        Selectmap_State = 0;
        SetPanels();
        return;
    }
    engine().LoadScene("3_Lobby");
}

void StageSelectScreen::tox() {
    if (!Input()) return;
    Click();
    Selectmap_State = 0;
    SetPanels();
}

void StageSelectScreen::todiffi(int diffinum_) {
    // The range test keeps Diffi usable as an index; out-of-range numbers are dropped without a
    // sound.
    if (!Input() || diffinum_ < 0 || diffinum_ > 2) return;
    Click();
    Diffi = diffinum_;
    SetDifficulty();
    ShowWorldMap();
    SetScroll();
}

void StageSelectScreen::to_right_boss() {
    if (!Input()) return;
    Click();
    // At the last page the click still sounds but the index stays; the `_2` pair returns before
    // the sound instead.
    if (State_Boss + 1 < static_cast<int>(UI_BOSS_INVEN.size())) ++State_Boss;
    SetPanels();
}

void StageSelectScreen::to_left_boss() {
    if (!Input()) return;
    Click();
    if (State_Boss > 0) --State_Boss;
    SetPanels();
}

void StageSelectScreen::to_right_2() {
    if (!Input() || State_M2 + 1 >= static_cast<int>(UI_INVEN_M2.size())) return;
    Click();
    ++State_M2;
    SetPanels();
}

void StageSelectScreen::to_left_2() {
    if (!Input() || State_M2 <= 0) return;
    Click();
    --State_M2;
    SetPanels();
}

// Shared last step for normal (0), boss-raid (1) and adventure (2) stages, separate from the
// component's own Start. The preferences are written before the scene loads, so the next scene
// finds them.
void StageSelectScreen::Start(int mode, int stage) {
    Prefs->SetInt("Mode", mode);
    Prefs->SetInt("Stage", stage);
    // Raids and adventures leave Stage_Save alone, so the place marker on the map stays at the
    // last normal stage.
    if (mode == 0) Prefs->SetInt("Stage_Save", stage);
    // The difficulty is stored here and not in todiffi, so browsing another one without starting a
    // stage does not change the remembered choice.
    Prefs->SetInt("difficult", Diffi);
    Prefs->SetInt("play10x", 0);
    engine().LoadScene("8_Loading_togame");
}

void StageSelectScreen::tostart(int S_Map_Number) {
    if (!Input()) return;
    // A locked stage has no go button; the check keeps a stray message from starting one.
    if (S_Map_Number < 1 || S_Map_Number > Counter(Diffi) + 1) return;
    Click();
    Start(0, S_Map_Number);
}

void StageSelectScreen::tostart_boss(int s_m_numb_) {
    // A ticket is required but not spent here; only the sweep below takes one itself.
    if (!Input() || Data->gameData.Ticket_BossRaid <= 0) return;
    Click();
    Start(1, s_m_numb_);
}

void StageSelectScreen::tostart_adv(int stage_) {
    if (!Input()) return;
    Click();
    Start(2, stage_);
}

void StageSelectScreen::tostart_boss_pass(int stage_) {
    if (!Input() || Data->gameData.Ticket_BossRaid <= 0) return;
    // Only cleared raids are swept: a sweep pays a clear without the fight.
    if (stage_ < 1 || stage_ > EventClear(Data->gameData, 3)) return;
    const GameRules* rules = Service<GameRules>();
    BossRaidSkipRewards* dungeon = Service<BossRaidSkipRewards>();
    // Both services are needed to work out the reward, so the method leaves before anything is
    // paid or spent.
    if (rules == nullptr || dungeon == nullptr) return;
    const int b = dungeon->SkipBossCoinsForStage(stage_);
    // The gold depends on the level of the stage's boss in mode 1, while the boss coins depend on
    // the stage number directly.
    const int g = dungeon->SkipGoldForLevel(rules->StageBossLevel(1, stage_));
    Data->wallet().Gain(Currency::kBossCoin, b);
    Data->wallet().Gain(Currency::kGold, g);
    Data->gameData.Ticket_BossRaid -= 1;
    // Saved after both gains and the ticket cost, so the record never holds one without the other
    // from this call.
    Data->SaveData();
    // Spending the last ticket fades the raid buttons and clears the red dot, so both are redrawn
    // after the count changes.
    SetBossList();
    SetRedDots();
    if (EffectManager* fx = Service<EffectManager>()) {
        fx->Make_Popup_Get_Gold_BCoin(g, b);
        fx->AudioPlay_Success(0);
    }
}

void StageSelectScreen::torank() {
    // Uses the running service if there is one and asks the engine for it otherwise.
    SocialManager* s = Service<SocialManager>() != nullptr
                           ? Service<SocialManager>()
                           : engine().EnsureService<SocialManager>();
    if (s != nullptr) s->ShowRanks();
}

// --- chapter buttons

void WorldMapChapterButton::Start() {
    // OnEnable can run before Start, so the flag holds back the first refresh until here; later
    // enables, such as those from ShowWorldMap, refresh at once.
    started_ = true;
    Refresh();
}

void WorldMapChapterButton::OnEnable() {
    if (started_) Refresh();
}

void WorldMapChapterButton::Refresh() {
    const StageSelectScreen* map = Service<StageSelectScreen>();
    if (map == nullptr) return;
    const int first = 10 * num;
    // Chapters count from 0 here, so chapter 0 is always open and chapter 2 opens at 20 cleared
    // stages.
    const bool open = map->MaxMap >= first;
    if (Widget* w = object().GetComponent<Widget>()) w->alpha = open ? 1.0f : 0.0f;
    if (Button != nullptr) Button->SetEnabled(open);
    for (GameObject* child : object().transform().children()) {
        // The marker is skipped by name because its visibility is decided separately below.
        if (child != nullptr && child->name() != "Ob_Magic") child->SetActive(open);
    }
    if (Ob_Magic != nullptr) {
        const int place = map->PlaceStage();
        // The marker sits on the chapter holding PlaceStage: stage 20 belongs to chapter 1 (11 to
        // 20), stage 21 to chapter 2.
        if (place > first && place <= first + 10) {
            Ob_Magic->SetActive(open);
        } else if (place != 0) {
            Ob_Magic->SetActive(false);
        } else if (num == 0) {
            Ob_Magic->SetActive(true);
        }
    }
    // The stars fill as the chapter is cleared: one for its first stage, two at half way,
    // three when all ten are done.
    const int cleared = std::clamp(CounterOf(map->Diffi) - first, 0, 10);
    // The count is limited to this chapter: with 17 stages cleared, chapter 0 has 10 and three
    // stars, chapter 1 has 7 and two, chapter 2 has 0 and none.
    const int stars = cleared >= 10 ? 3 : cleared >= 5 ? 2 : cleared >= 1 ? 1 : 0;
    if (Stars != nullptr) Stars->SetStar(stars);
    ui::Show(Flag_Allclear, open && map->MaxMap >= first + 10);
    ui::Show(Flag_NotClear, false);
}

ChapterStars::ChapterStars() {
    OnMessage<&ChapterStars::SetStar>("SetStar");
}

// Fills from the left: 2 makes the first two full and the rest empty, so a lower number also
// clears stars set earlier. A number above the list size fills them all.
void ChapterStars::SetStar(int StarNum) {
    for (size_t i = 0; i < Stars.size(); ++i) {
        if (Stars[i] != nullptr) {
            Stars[i]->SetSprite(static_cast<int>(i) < StarNum ? "star_full" : "star_empty");
        }
    }
}

// --- map-page stage buttons

void StageButton::OnEnable() {
    Refresh();
}

void StageButton::Refresh() {
    const int c = CounterOf(Diffi());
    // With 12 cleared, stages 1 to 12 read as cleared, 13 as next, and 14 onward as locked with
    // the button disabled.
    ACTIVE_BUTTON = c + 1 >= num;
    if (Label_Stage != nullptr) Label_Stage->SetText(std::to_string(num) + "F");
    if (Label_Go != nullptr) Label_Go->SetText(TableText(engine(), 39));
    ui::Show(OB_LOCK, !ACTIVE_BUTTON);
    if (Button != nullptr) Button->SetEnabled(ACTIVE_BUTTON);
    if (Label_Text == nullptr) return;
    if (!ACTIVE_BUTTON) {
        Label_Text->SetText(TableText(engine(), 38));
        Label_Text->color = UiColor::Hex(0xff4d4d);
    } else if (c + 1 == num) {
        Label_Text->SetText(TableText(engine(), 37));
        Label_Text->color = UiColor::Hex(0xffffff);
    } else {
        Label_Text->SetText(TableText(engine(), 36));
        Label_Text->color = UiColor::Hex(0x99ff66);
    }
}

void BossStageButton::OnEnable() {
    Refresh();
}

void BossStageButton::Refresh() {
    const GameData* g = Record();
    const int cleared = g != nullptr ? EventClear(*g, 3) : 0;
    // Raid progress does not depend on the difficulty, so this button never reads Diffi.
    Bool_Active = cleared + 1 >= num;
    if (Label_Stage != nullptr) Label_Stage->SetText(std::to_string(num) + "F");
    ui::Show(OB_LOCK, !Bool_Active);
    if (Button != nullptr) Button->SetEnabled(Bool_Active);
    if (Bool_Active && Sprite_Alpha_Btn != nullptr) {
        // Only the look changes without a ticket; the button stays enabled and tostart_boss turns
        // the click down.
        Sprite_Alpha_Btn->alpha = Tickets() > 0 ? 1.0f : 0.3f;
    }
}

// --- chapter pop-up

void ChapterStageList::Start() {
    started_ = true;
    Refresh();
}

void ChapterStageList::OnEnable() {
    if (started_) Refresh();
}

void ChapterStageList::Refresh() {
    // Read again on each refresh, because the difficulty may have changed while the pop-up was
    // closed.
    difficult = Diffi();
    const GameRules* rules = Service<GameRules>();
    if (rules != nullptr) {
        if (Label_Dungeon_Name != nullptr) {
            Label_Dungeon_Name->SetText(TableText(engine(), 2055) + " " + std::to_string(Chapter));
        }
        if (Label_Difficult != nullptr) {
            Label_Difficult->SetText(rules->DifficultyName(difficult));
            Label_Difficult->color = ToUi(rules->DifficultyLabelColor(difficult));
        }
    }
    // Chapter counts from 1 here, unlike `num` on the map: chapter 3 gives 20, so its rows become
    // stages 21 to 30.
    Plus_Dungeon = 10 * Chapter - 10;
    // Entry 0 is skipped, and the size test lets a shorter list fill only the rows it has.
    for (int k = 1; k <= 10 && k < static_cast<int>(Btns_Dungeons.size()); ++k) {
        End_Dungeons = Plus_Dungeon + k;
        if (Btns_Dungeons[k] != nullptr) Btns_Dungeons[k]->SetStage(End_Dungeons);
    }
}

// --- stage entries

void ChapterStageRow::Start() {
    Refresh();
}

void ChapterStageRow::SetStage(int stage_) {
    STAGE = stage_;
    // The caller passes the full stage number, so an old offset must be cleared or it would be
    // added on top.
    PLUS_STAGE = 0;
    Refresh();
}

void ChapterStageRow::Refresh() {
    FINAL_STAGE = STAGE + PLUS_STAGE;
    difficult = Diffi();
    Max_Stage = CounterOf(difficult);
    if (Label_Dungeon_Numb != nullptr)
        Label_Dungeon_Numb->SetText(std::to_string(FINAL_STAGE) + "F");
    // With 12 cleared, stage 13 is still open and 14 is locked.
    const bool locked = Max_Stage + 1 < FINAL_STAGE;
    ui::Show(Btn_Go, !locked);
    ui::Show(OB_LOCK, locked);
    const GameRules* rules = Service<GameRules>();
    // The number and lock are already set by now, so a row without the rules service still shows
    // whether it can be played.
    if (rules == nullptr) return;
    if (Label_Name != nullptr) {
        if (MODE == 0) {
            // The floor number already names a normal stage: the row says how it stands.
            const bool cleared = FINAL_STAGE <= Max_Stage;
            Label_Name->SetText(cleared ? TableText(engine(), 36) : "");
            Label_Name->color = ui_palette::kPositive;
        } else {
            Label_Name->SetText(rules->StageDisplayName(MODE, FINAL_STAGE, true));
        }
    }
    // The charm depends on mode, stage and difficulty, so a difficulty change needs a full
    // refresh, not just new lock states.
    Charm_Index = rules->StageCharm(MODE, FINAL_STAGE, difficult);
    Charm_Rare = rules->EquipmentGrade(13, Charm_Index);
    for (Sprite* s : Sprite_Frame) {
        if (s != nullptr) s->color = ToUi(rules->Get_Color_Star(Charm_Rare));
    }
    // Stages without a charm leave its corner empty.
    const bool charm = Charm_Index > 0;
    for (Sprite* s : Sprite_Frame) {
        if (s != nullptr) ui::Show(&s->object(), charm);
    }
    if (Sprite_Charm != nullptr) ui::Show(&Sprite_Charm->object(), charm);
    if (Label_No_Charm != nullptr) {
        Label_No_Charm->SetText(TableText(engine(), 876));
        ui::Show(&Label_No_Charm->object(), charm);
    }
    if (Sprite_Charm != nullptr) {
        Sprite_Charm->SetSprite(rules->EquipmentSprite(13, Charm_Index));
    }
    const GameData* g = Record();
    // The index is checked against both ends of the owned list before it is read, so a charm the
    // record has no entry for counts as not owned.
    const bool got = g != nullptr && Charm_Index >= 0 &&
                     Charm_Index < static_cast<int>(g->EQ_Charm_Bool.size()) &&
                     g->EQ_Charm_Bool[static_cast<size_t>(Charm_Index)];
    ui::Show(OB_GETTED_CHARM, got);
}

void ChapterStageRow::godungeon() {
    // Passes the number on without judging it; tostart checks the gate and the open range.
    if (Service<StageSelectScreen>() != nullptr) Service<StageSelectScreen>()->tostart(FINAL_STAGE);
}

void BossRaidStageRow::Start() {
    SetUI();
}

void BossRaidStageRow::SetUI() {
    Final_Stage = STAGE + PLUS_NUMB;
    const GameRules* rules = Service<GameRules>();
    if (rules != nullptr && Label_Name != nullptr) {
        Label_Name->SetText(rules->StageDisplayName(MODE, Final_Stage, true));
    }
    const GameData* g = Record();
    // The raid list keeps its own count in slot 3, apart from the three difficulties.
    Max_Clear_Stage = g != nullptr ? EventClear(*g, 3) : 0;
    const bool locked = Max_Clear_Stage + 1 < Final_Stage;
    ui::Show(OB_LOCK, locked);
    ui::Show(Btn_Go, !locked);
    // Sweeping needs a clear, starting only needs the stage to be open: with 4 cleared, stage 4
    // has both buttons, stage 5 only the start button, stage 6 the lock.
    ui::Show(Btn_Pass, !locked && Max_Clear_Stage >= Final_Stage);
    // The buttons fade at zero tickets but stay visible. SetBossList calls this method again after
    // a sweep so the fade follows the new count.
    const float a = Tickets() > 0 ? 1.0f : 0.3f;
    SetAlphaAll(Btn_Go, a);
    SetAlphaAll(Btn_Pass, a);
}

void BossRaidStageRow::godungeon() {
    if (Service<StageSelectScreen>() != nullptr)
        Service<StageSelectScreen>()->tostart_boss(Final_Stage);
}

void BossRaidStageRow::godungeon_pass() {
    if (Service<StageSelectScreen>() != nullptr) {
        // tostart_boss_pass repeats the ticket and clear checks, so the hidden button is not the
        // only guard.
        Service<StageSelectScreen>()->tostart_boss_pass(Final_Stage);
    }
}

void AdventureStageRow::Start() {
    SetUI();
}

void AdventureStageRow::SetUI() {
    Final_Stage = STAGE + Plus_Stage;
    const GameRules* rules = Service<GameRules>();
    if (rules != nullptr) {
        if (Sprite_Item != nullptr) {
            Sprite_Item->SetSprite(rules->EquipmentSprite(19, Final_Stage));
        }
        // One grade colour, picked by the stage number, tints both the frames and the name so they
        // match.
        const UiColor c = ToUi(rules->AdventurerGradeLabelColor(Final_Stage));
        for (Sprite* s : Sprite_Frame) {
            if (s != nullptr) s->color = c;
        }
        if (Label_Name != nullptr) {
            Label_Name->SetText(std::to_string(Final_Stage) + "." +
                                rules->AdventurerGradeName(Final_Stage));
            Label_Name->color = c;
        }
    }
    const GameData* g = Record();
    Max_Stage = g != nullptr ? EventClear(*g, 4) : 0;
    // With 2 adventures cleared, stage 3 is open and stage 4 is locked.
    const bool locked = Max_Stage + 1 < Final_Stage;
    ui::Show(Btn_Go, !locked);
    ui::Show(OB_LOCK, locked);
}

void AdventureStageRow::godungeon() {
    if (Service<StageSelectScreen>() != nullptr)
        Service<StageSelectScreen>()->tostart_adv(Final_Stage);
}

}  // namespace dawnforge
