/*
 * Runs the stage selection screen, from picking a difficulty and a chapter to handing the chosen
 * stage to the loading scene. SelectMap_New holds the shared state: Awake reads the stored choice
 * and the progress record, the handlers change one state field and then call SetPanels or
 * SetDifficulty to redraw. The chapter buttons and stage entries keep no progress of their own;
 * they read it through SelectMap_New::instance whenever they refresh, so the screen must be awake
 * before they show real values. Their go buttons call back into its tostart methods, which check
 * again and write the preferences. One rule runs through the stage lists: with n stages cleared,
 * stage n + 1 is the last one open.
 */
#include "lobby/select_map_new.h"

#include "content/game_content.h"
#include "persistence/data_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/input/input_state.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_button_message_int.h"
#include "platform/ui/widget.h"
#include "rules/data_base_script.h"
#include "rules/db_dungeon_manager.h"
#include "rules/number_format.h"
#include "rules/stage_progress.h"
#include "services/clock/data_stream_tkrv.h"
#include "services/effects/effect_manager.h"
#include "services/localization/localization.h"
#include "services/session/game_services.h"
#include "services/session/state_manager.h"
#include "services/social/social_manager.h"

namespace dawnforge {

namespace {

constexpr UiColor kChosen = UiColor::Hex(0x7ee07e);
constexpr UiColor kWhite = UiColor::Hex(0xffffff, 0.2f);

UiColor ToUi(const ColorRgba& c) {
    return {c.r, c.g, c.b, c.a};
}

// Skips the call when the object is already in the wanted state, so repeated redraws do not switch
// it again. It compares the object's own flag, not whether a parent is hidden.
void Show(GameObject* o, bool on) {
    if (o != nullptr && o->activeSelf() != on) o->SetActive(on);
}

// Points into the live record, so a change such as a spent ticket is seen at the next refresh.
// Null while no screen is registered or its Data is unset; callers then show zero progress.
const GameData* Record() {
    return SelectMap_New::instance != nullptr && SelectMap_New::instance->Data != nullptr
               ? &SelectMap_New::instance->Data->gameData
               : nullptr;
}

// Slots used here: 1 hard stages, 2 hell stages, 3 boss raids, 4 adventure stages. A record too
// short for a slot counts as nothing cleared, which leaves just stage 1 of that list open.
int EventClear(const GameData& g, size_t i) {
    return i < g.eventClear.size() ? g.eventClear[i] : 0;
}

int Diffi() {
    return SelectMap_New::instance != nullptr ? SelectMap_New::instance->Diffi : 0;
}

int CounterOf(int diffi) {
    return SelectMap_New::instance != nullptr ? SelectMap_New::instance->Counter(diffi) : 0;
}

int Tickets() {
    const GameData* g = Record();
    return g != nullptr ? g->Ticket_BossRaid : 0;
}

// Fades the widget on the object itself; an object without one is left as it is.
void SetAlphaAll(GameObject* o, float a) {
    if (o == nullptr) return;
    if (Widget* w = o->GetComponent<Widget>()) w->alpha = a;
}

// Gives an empty string when no content is loaded, so labels go blank instead of failing.
std::string Text(Engine& engine, int id) {
    const auto& services = engine.GetSystem<GameServices>();
    return services.content != nullptr ? services.content->tables.GetLanguageData(id) : "";
}

}  // namespace

// Buttons that carry a number reach these handlers by the text name, so renaming one means
// changing the string here and at the button that sends it. Handlers without a parameter are not
// registered.
SelectMap_New::SelectMap_New() {
    OnMessage<&SelectMap_New::tomap>("tomap");
    OnMessage<&SelectMap_New::todiffi>("todiffi");
    OnMessage<&SelectMap_New::tostart>("tostart");
    OnMessage<&SelectMap_New::tostart_boss>("tostart_boss");
    OnMessage<&SelectMap_New::tostart_boss_pass>("tostart_boss_pass");
    OnMessage<&SelectMap_New::tostart_adv>("tostart_adv");
}

// Order matters: the stored difficulty is first corrected against the locks, then SetDifficulty
// derives MaxMap from it, and only then can the map and the scroll position be drawn.
void SelectMap_New::Awake() {
    RegisterInstance(this);
    if (Prefs == nullptr) Prefs = engine().GetSystem<GameServices>().store;
    if (Data == nullptr) Data = Singleton<DataManager>::Instance(engine());
    if (State_Manager::instance != nullptr) State_Manager::instance->UI_ACTIVE = true;

    Selectmap_State = 0;
    Diffi = Prefs->GetInt("difficult");
    // A stored value outside 0 to 2 falls back to normal, since Diffi later serves as a text
    // offset and a counter choice.
    if (Diffi < 0 || Diffi > 2) Diffi = 0;
    MaxMap = 0;
    NowMap = Prefs->GetInt("Stage_Save");
    State_Boss = State_M2 = SelectedMap = 0;

    const GameData& g = Data->gameData;
    // Each tier opens from the one before it: 220 normal stages open hard, 220 hard stages open
    // hell. With 219 cleared the next tier stays shut.
    const bool hard_open = g.ClearStage >= kUnlockStage;
    const bool hell_open = EventClear(g, 1) >= kUnlockStage;
    Show(OB_LOCK_HARD, !hard_open);
    Show(OB_LOCK_HELL, !hell_open);
    // The overlay only shows the lock; disabling the sender is what stops the button from sending.
    if (Collider_Lock_Hard != nullptr) Collider_Lock_Hard->SetEnabled(hard_open);
    if (Collider_Lock_Hell != nullptr) Collider_Lock_Hell->SetEnabled(hell_open);
    // The stored difficulty may be one this record has not opened. Both cases drop to normal, so a
    // stored hell choice without hell open becomes 0 even if hard is open.
    if (!hard_open) Diffi = 0;
    if (!hell_open && Diffi == 2) Diffi = 0;

    SetPanels();
    SetDifficulty();
    ShowWorldMap();
    SetScroll();

    // The ticket limit is read once here, with 3 standing in when no rules are registered.
    // SetTicketLine re-reads the ticket count later, but not this limit.
    const DataBaseScript* rules = DataBaseScript::instance;
    Max_Ticket_Br = rules != nullptr ? rules->Max_BossRaid_Ticket() : 3;
    Now_Ticket_Br = g.Ticket_BossRaid;
}

// Waits until after Awake because the raid entries and red dots read the record through Data,
// which Awake fills.
void SelectMap_New::Start() {
    ApplyLanguageFont(object());
    SetBossList();
    SetRedDots();
}

// The back key is ignored while the input gate is closed; OnBackKey does not test the gate itself.
// The ticket line is redrawn on each update so that its countdown moves, with 0 seconds when there
// is no clock.
void SelectMap_New::Update() {
    if (Input() && engine().GetSystem<InputState>().BackKeyDown()) OnBackKey();
    const DataStream_TKRV* clock = DataStream_TKRV::instance;
    SetTicketLine(clock != nullptr ? clock->Stream_Time_Ticket_Br : 0.0f);
}

// Needs Data to be set. An unknown difficulty counts as 0 cleared, so only its first stage would
// pass the check in tostart.
int SelectMap_New::Counter(int diffi) const {
    const GameData& g = Data->gameData;
    switch (diffi) {
        case 0:
            return g.ClearStage;
        case 1:
            return EventClear(g, 1);
        case 2:
            return EventClear(g, 2);
        default:
            return 0;
    }
}

// Derives what is visible from Selectmap_State (0 map, 1 chapter, 2 boss raid, 3 adventure),
// SelectedMap and the two page numbers. Handlers therefore set the field first and call this
// after; showing a panel directly would be undone by the next call.
void SelectMap_New::SetPanels() {
    const bool map = Selectmap_State == 0;
    for (GameObject* b : UI_SelectMapBtn) {
        if (b == nullptr) continue;
        // The map stays visible behind a pop-up, so its buttons and scroll area stop taking input;
        // otherwise a tap could reach a chapter underneath.
        if (auto* w = b->GetComponent<Widget>()) w->raycastTarget = map;
    }
    if (ColliderScroll_Par != nullptr) ColliderScroll_Par->raycastTarget = map;
    Show(BTN_DIFFIBTN, map);
    Show(UI_POPUP, Selectmap_State == 1);
    for (size_t i = 0; i < UI_STAGESELECT.size(); ++i) {
        Show(UI_STAGESELECT[i], Selectmap_State == 1 && static_cast<int>(i) == SelectedMap);
    }
    Show(UI_POPUP_BOSS, Selectmap_State == 2);
    Show(UI_POPUP_ADV, Selectmap_State == 3);
    for (size_t i = 0; i < UI_BOSS_INVEN.size(); ++i) {
        Show(UI_BOSS_INVEN[i], static_cast<int>(i) == State_Boss);
    }
    // Arrows vanish at the ends: with three pages, page 0 has only the right one and page 2 only
    // the left. With no pages both are hidden, because 0 + 1 < 0 is false.
    Show(btn_left_boss, State_Boss > 0);
    Show(btn_right_boss, State_Boss + 1 < static_cast<int>(UI_BOSS_INVEN.size()));
    for (size_t i = 0; i < UI_INVEN_M2.size(); ++i) {
        Show(UI_INVEN_M2[i], static_cast<int>(i) == State_M2);
    }
    Show(btn_left_2, State_M2 > 0);
    Show(btn_right_2, State_M2 + 1 < static_cast<int>(UI_INVEN_M2.size()));
}

void SelectMap_New::SetDifficulty() {
    for (size_t i = 0; i < Sprite_DiffiBtn.size(); ++i) {
        if (Sprite_DiffiBtn[i] != nullptr) {
            Sprite_DiffiBtn[i]->color = static_cast<int>(i) == Diffi ? kChosen : kWhite;
        }
    }
    // MaxMap is a copy of the counter for the chosen difficulty. Chapter buttons, PlaceStage and
    // the scroll limit all use it, so this must run before they are refreshed.
    MaxMap = Counter(Diffi);
    if (Label_Difficult != nullptr) {
        // The names of the three difficulties are consecutive text ids, 45 to 47, so Diffi serves
        // as the offset.
        Label_Difficult->SetText(Text(engine(), 45 + Diffi) + Text(engine(), 203));
        Label_Difficult->color = ToUi(DifficultyColour(Diffi));
    }
}

// Switching the map off and on makes its chapter buttons run OnEnable and redraw for the new
// MaxMap. Show would not do here, as it skips an object that is already active.
void SelectMap_New::ShowWorldMap() {
    if (UI_WORLDMAP_ALL == nullptr) return;
    UI_WORLDMAP_ALL->SetActive(false);
    UI_WORLDMAP_ALL->SetActive(true);
}

int SelectMap_New::PlaceStage() const {
    // The last started stage is stored once for all difficulties, so it can lie beyond this one's
    // progress. With stage 57 stored and 30 cleared here the place is 31; with 12 stored it stays
    // 12.
    return std::min(NowMap, MaxMap + 1);
}

void SelectMap_New::FitMapToOpenChapters() {
    if (ColliderScroll_Par == nullptr || UI_SelectMapBtn.empty()) return;
    // MaxMap / 10 is the chapter holding the next stage: 30 cleared gives index 3, stages 31 to
    // 40. The clamp keeps the last card once all chapters are done.
    const int last = std::clamp(MaxMap / 10, 0, static_cast<int>(UI_SelectMapBtn.size()) - 1);
    const GameObject* card = UI_SelectMapBtn[static_cast<size_t>(last)];
    const Widget* w = card != nullptr ? card->GetComponent<Widget>() : nullptr;
    if (w == nullptr) return;
    // The content ends 40 units below that card, but is never shorter than the view itself.
    ColliderScroll_Par->contentLength =
        std::max(ColliderScroll_Par->size.y, w->offset.y + w->size.y + 40.0f);
    // Applies the current position again now that the length has changed.
    ColliderScroll_Par->SetScroll(ColliderScroll_Par->scroll());
}

// Brings the chapter of PlaceStage into view. Stage 30 gives (30 - 1) / 10 = 2 and stage 31 gives
// 3; the result is held within POS_Y_SCROLL, so a short list uses its last height. The content
// length is fitted first, so the position is set against the current one.
void SelectMap_New::SetScroll() {
    if (POS_Y_SCROLL.empty()) return;
    FitMapToOpenChapters();
    // Truncates toward zero: 0 and 1..10 both give 0.
    int chapter = (PlaceStage() - 1) / 10;
    if (chapter < 0) chapter = 0;
    if (chapter >= static_cast<int>(POS_Y_SCROLL.size())) {
        chapter = static_cast<int>(POS_Y_SCROLL.size()) - 1;
    }
    if (ColliderScroll_Par != nullptr) ColliderScroll_Par->SetScroll(POS_Y_SCROLL[chapter]);
}

void SelectMap_New::SetBossList() {
    for (Btn_go_m1* b : Invens_M1) {
        if (b != nullptr) b->SetUI();
    }
}

// The raid dot needs ten cleared normal stages and a ticket in hand. The adventure dot shows from
// 20 cleared normal stages until the first adventure stage is cleared. Call it again after any
// change to those values, as the sweep does.
void SelectMap_New::SetRedDots() {
    const GameData& g = Data->gameData;
    Bool_M1 = g.ClearStage > 9 && g.Ticket_BossRaid >= 1;
    Bool_M2 = g.ClearStage >= 20 && EventClear(g, 4) <= 0;
    Show(RedOn_M1_Bossraid, Bool_M1);
    Show(RedOn_M2_Adv, Bool_M2);
}

// Shows " (Max)" instead of a countdown once the tickets reach or exceed the limit. The seconds
// lose their fraction in the cast.
void SelectMap_New::SetTicketLine(float seconds_to_next) {
    Now_Ticket_Br = Data->gameData.Ticket_BossRaid;
    BR_Ticket_String = Now_Ticket_Br >= Max_Ticket_Br
                           ? std::string(" (Max)")
                           : " (" + SecondToTime(static_cast<int32_t>(seconds_to_next)) + ")";
    if (Label_Boss_Ticket != nullptr) {
        Label_Boss_Ticket->SetText(std::to_string(Now_Ticket_Br) + " / " +
                                   std::to_string(Max_Ticket_Br) + BR_Ticket_String);
    }
}

// The gate counts as open when no state manager exists, so the screen still works without one.
bool SelectMap_New::Input() const {
    return State_Manager::instance == nullptr || State_Manager::instance->UI_ACTIVE;
}

void SelectMap_New::Click() {
    if (EffectManager::instance != nullptr) EffectManager::instance->AudioPlay_Click(0);
}

void SelectMap_New::tomap(int selectnum_) {
    if (!Input()) return;
    Click();
    // SelectedMap is the index into UI_STAGESELECT, so it must be set before SetPanels picks the
    // page to show. An index outside the list opens the pop-up with no page.
    SelectedMap = selectnum_;
    Selectmap_State = 1;
    SetPanels();
}

void SelectMap_New::toboss_popup() {
    if (!Input()) return;
    if (EffectManager::instance != nullptr) EffectManager::instance->AudioPlay(0);
    Selectmap_State = 2;
    SetPanels();
}

void SelectMap_New::toadv_popup() {
    if (!Input()) return;
    if (EffectManager::instance != nullptr) EffectManager::instance->AudioPlay(0);
    Selectmap_State = 3;
    SetPanels();
}

// Goes back one step at a time: from any pop-up to the map, and from the map to the lobby.
void SelectMap_New::OnBackKey() {
    Click();
    if (Selectmap_State != 0) {
        Selectmap_State = 0;
        SetPanels();
        return;
    }
    engine().LoadScene("3_Lobby");
}

void SelectMap_New::tox() {
    if (!Input()) return;
    Click();
    Selectmap_State = 0;
    SetPanels();
}

// Repeats the order used in Awake, since the map and the scroll both depend on the MaxMap that
// SetDifficulty writes. The choice is not stored here; that happens when a stage is started.
void SelectMap_New::todiffi(int diffinum_) {
    if (!Input() || diffinum_ < 0 || diffinum_ > 2) return;
    Click();
    Diffi = diffinum_;
    SetDifficulty();
    ShowWorldMap();
    SetScroll();
}

void SelectMap_New::to_right_boss() {
    if (!Input()) return;
    Click();
    // At the last page the click still sounds but the page stays. The adventure arrows below
    // return before the sound instead.
    if (State_Boss + 1 < static_cast<int>(UI_BOSS_INVEN.size())) ++State_Boss;
    SetPanels();
}

void SelectMap_New::to_left_boss() {
    if (!Input()) return;
    Click();
    if (State_Boss > 0) --State_Boss;
    SetPanels();
}

void SelectMap_New::to_right_2() {
    if (!Input() || State_M2 + 1 >= static_cast<int>(UI_INVEN_M2.size())) return;
    Click();
    ++State_M2;
    SetPanels();
}

void SelectMap_New::to_left_2() {
    if (!Input() || State_M2 <= 0) return;
    Click();
    --State_M2;
    SetPanels();
}

// The shared last step of every start, separate from the component's own Start(). Mode is 0 for
// normal, 1 for boss raid and 2 for adventure. All values are written before the scene is loaded,
// because the choice is passed on through the preferences.
void SelectMap_New::Start(int mode, int stage) {
    Prefs->SetInt("Mode", mode);
    Prefs->SetInt("Stage", stage);
    // Raid and adventure numbers count in their own lists, so storing them here would move the
    // player's marker on the world map.
    if (mode == 0) Prefs->SetInt("Stage_Save", stage);
    Prefs->SetInt("difficult", Diffi);
    Prefs->SetInt("play10x", 0);
    engine().LoadScene("8_Loading_togame");
}

void SelectMap_New::tostart(int S_Map_Number) {
    if (!Input()) return;
    // A locked stage has no go button; the check keeps a stray message from starting one.
    if (S_Map_Number < 1 || S_Map_Number > Counter(Diffi) + 1) return;
    Click();
    Start(0, S_Map_Number);
}

void SelectMap_New::tostart_boss(int s_m_numb_) {
    // Having a ticket is only a condition here; unlike the sweep, this method does not deduct it.
    if (!Input() || Data->gameData.Ticket_BossRaid <= 0) return;
    Click();
    Start(1, s_m_numb_);
}

void SelectMap_New::tostart_adv(int stage_) {
    if (!Input()) return;
    Click();
    Start(2, stage_);
}

void SelectMap_New::tostart_boss_pass(int stage_) {
    if (!Input() || Data->gameData.Ticket_BossRaid <= 0) return;
    // Only cleared raids are swept: a sweep pays a clear without the fight.
    if (stage_ < 1 || stage_ > EventClear(Data->gameData, 3)) return;
    const DataBaseScript* rules = DataBaseScript::instance;
    DB_Dungeon_Manager* dungeon = DB_Dungeon_Manager::instance;
    // Both rule sources are checked before anything is paid, so a sweep that cannot work out its
    // reward costs no ticket.
    if (rules == nullptr || dungeon == nullptr) return;
    const int b = dungeon->Get_BCoin_By_Stage(stage_);
    // The gold follows the level of the raid map (mode 1), while the coins are looked up by stage
    // number directly.
    const int g = dungeon->Get_Gold_Boss_by_Level(rules->Get_Map_Level(1, stage_));
    Data->Plus_BCoin(b);
    Data->Plus_Gold(g);
    // Rewards and ticket change together before the single save, so the stored record holds both.
    // The refreshes come after, as they read the new count: spending the last ticket fades the
    // raid buttons and clears the red dot.
    Data->gameData.Ticket_BossRaid -= 1;
    Data->SaveData();
    SetBossList();
    SetRedDots();
    if (EffectManager* fx = EffectManager::instance) {
        fx->Make_Popup_Get_Gold_BCoin(g, b);
        fx->AudioPlay_Success(0);
    }
}

void SelectMap_New::torank() {
    SocialManager* s = SocialManager::instance != nullptr
                           ? SocialManager::instance
                           : Singleton<SocialManager>::Instance(engine());
    if (s != nullptr) s->ShowRanks();
}

// --- chapter buttons

void BTN_Select_Dun::Start() {
    started_ = true;
    Refresh();
}

// Enables before Start are skipped, because Start does the first refresh itself. Later ones, such
// as those from ShowWorldMap, redraw the chapter.
void BTN_Select_Dun::OnEnable() {
    if (started_) Refresh();
}

void BTN_Select_Dun::Refresh() {
    const SelectMap_New* map = SelectMap_New::instance;
    if (map == nullptr) return;
    const int first = 10 * num;
    // A chapter opens when everything before it is cleared: chapter 3 starts at stage 31 and needs
    // MaxMap of at least 30. Chapter 0 needs nothing.
    const bool open = map->MaxMap >= first;
    if (Widget* w = object().GetComponent<Widget>()) w->alpha = open ? 1.0f : 0.0f;
    if (Button != nullptr) Button->SetEnabled(open);
    // The position marker is left out by its object name because it has its own rule below;
    // renaming that object would make this loop switch it on in every open chapter.
    for (GameObject* child : object().transform().children()) {
        if (child != nullptr && child->name() != "Ob_Magic") child->SetActive(open);
    }
    if (Ob_Magic != nullptr) {
        const int place = map->PlaceStage();
        // The range leaves out first and includes first + 10, matching stages that count from 1:
        // place 30 belongs to chapter 2, place 31 to chapter 3. Before any stage was started the
        // place is 0, and chapter 0 shows the marker.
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
    // For chapter 3, 34 cleared stages leave 4 and give one star, 35 give two and 40 give three.
    // The clamp keeps earlier and later chapters at full or none.
    const int stars = cleared >= 10 ? 3 : cleared >= 5 ? 2 : cleared >= 1 ? 1 : 0;
    if (Stars != nullptr) Stars->SetStar(stars);
    Show(Flag_Allclear, open && map->MaxMap >= first + 10);
    Show(Flag_NotClear, false);
}

Star_Set_In_Select::Star_Set_In_Select() {
    OnMessage<&Star_Set_In_Select::SetStar>("SetStar");
}

// Fills from the left: 2 gives full, full, empty in a row of three. A number above the row's
// length fills it, and 0 or less empties it.
void Star_Set_In_Select::SetStar(int StarNum) {
    for (size_t i = 0; i < Stars.size(); ++i) {
        if (Stars[i] != nullptr) {
            Stars[i]->SetSprite(static_cast<int>(i) < StarNum ? "star_full" : "star_empty");
        }
    }
}

// --- map-page stage buttons

void Btn_SelectMap::OnEnable() {
    Refresh();
}

void Btn_SelectMap::Refresh() {
    const int c = CounterOf(Diffi());
    // With 30 cleared, stages 1 to 30 read as cleared, 31 as next and 32 onward as locked. The
    // same flag drives the overlay, the sender and the text below, so they cannot disagree.
    ACTIVE_BUTTON = c + 1 >= num;
    if (Label_Stage != nullptr) Label_Stage->SetText(std::to_string(num) + "F");
    if (Label_Go != nullptr) Label_Go->SetText(Text(engine(), 39));
    Show(OB_LOCK, !ACTIVE_BUTTON);
    if (Button != nullptr) Button->SetEnabled(ACTIVE_BUTTON);
    if (Label_Text == nullptr) return;
    if (!ACTIVE_BUTTON) {
        Label_Text->SetText(Text(engine(), 38));
        Label_Text->color = UiColor::Hex(0xff4d4d);
    } else if (c + 1 == num) {
        Label_Text->SetText(Text(engine(), 37));
        Label_Text->color = UiColor::Hex(0xffffff);
    } else {
        Label_Text->SetText(Text(engine(), 36));
        Label_Text->color = UiColor::Hex(0x99ff66);
    }
}

void Btn_SelectMap_Boss::OnEnable() {
    Refresh();
}

void Btn_SelectMap_Boss::Refresh() {
    const GameData* g = Record();
    const int cleared = g != nullptr ? EventClear(*g, 3) : 0;
    Bool_Active = cleared + 1 >= num;
    if (Label_Stage != nullptr) Label_Stage->SetText(std::to_string(num) + "F");
    Show(OB_LOCK, !Bool_Active);
    if (Button != nullptr) Button->SetEnabled(Bool_Active);
    // A missing ticket only fades the button; whether it is enabled depends on progress alone.
    // While locked, the alpha keeps its earlier value.
    if (Bool_Active && Sprite_Alpha_Btn != nullptr) {
        Sprite_Alpha_Btn->alpha = Tickets() > 0 ? 1.0f : 0.3f;
    }
}

// --- chapter pop-up

void Frame_Dungeon_M0::Start() {
    started_ = true;
    Refresh();
}

void Frame_Dungeon_M0::OnEnable() {
    if (started_) Refresh();
}

void Frame_Dungeon_M0::Refresh() {
    difficult = Diffi();
    const DataBaseScript* rules = DataBaseScript::instance;
    if (rules != nullptr) {
        if (Label_Dungeon_Name != nullptr) {
            Label_Dungeon_Name->SetText(Text(engine(), 2055) + " " + std::to_string(Chapter));
        }
        if (Label_Difficult != nullptr) {
            Label_Difficult->SetText(rules->Get_String_Difficult_Name(difficult));
            Label_Difficult->color = ToUi(rules->Get_Color_Difficult(difficult));
        }
    }
    // Chapter counts from 1 here, while the map buttons count from 0. Chapter 4 gives 30, so its
    // entries become stages 31 to 40.
    Plus_Dungeon = 10 * Chapter - 10;
    // Entry 0 is unused, so k is both the list index and the position in the chapter. The size
    // test lets a shorter list fill as far as it goes.
    for (int k = 1; k <= 10 && k < static_cast<int>(Btns_Dungeons.size()); ++k) {
        End_Dungeons = Plus_Dungeon + k;
        if (Btns_Dungeons[k] != nullptr) Btns_Dungeons[k]->SetStage(End_Dungeons);
    }
}

// --- stage entries

void Btn_go_m0::Start() {
    Refresh();
}

void Btn_go_m0::SetStage(int stage_) {
    STAGE = stage_;
    // Clears the offset so that the final number is exactly the stage passed in.
    PLUS_STAGE = 0;
    Refresh();
}

void Btn_go_m0::Refresh() {
    // The sum is kept because godungeon sends it, so the go button starts the same stage the label
    // shows.
    FINAL_STAGE = STAGE + PLUS_STAGE;
    difficult = Diffi();
    Max_Stage = CounterOf(difficult);
    if (Label_Dungeon_Numb != nullptr)
        Label_Dungeon_Numb->SetText(std::to_string(FINAL_STAGE) + "F");
    const bool locked = Max_Stage + 1 < FINAL_STAGE;
    Show(Btn_Go, !locked);
    Show(OB_LOCK, locked);
    const DataBaseScript* rules = DataBaseScript::instance;
    // The lock state above is already set by now, so it is right even without rules; only name and
    // charm stay unset.
    if (rules == nullptr) return;
    if (Label_Name != nullptr) {
        if (MODE == 0) {
            // The floor number already names a normal stage: the row says how it stands.
            const bool cleared = FINAL_STAGE <= Max_Stage;
            Label_Name->SetText(cleared ? Text(engine(), 36) : "");
            Label_Name->color = ui_palette::kPositive;
        } else {
            Label_Name->SetText(rules->Get_String_Dungeon_Name(MODE, FINAL_STAGE, true));
        }
    }
    // The charm depends on difficulty as well as stage, so the row must be refreshed after a
    // difficulty change. The chapter frame does that through SetStage whenever it is enabled
    // again.
    Charm_Index = rules->Get_Map_Charm_Index(MODE, FINAL_STAGE, difficult);
    Charm_Rare = rules->Get_Rare_Equipments(13, Charm_Index);
    for (Sprite* s : Sprite_Frame) {
        if (s != nullptr) s->color = ToUi(rules->Get_Color_Star(Charm_Rare));
    }
    // Stages without a charm leave its corner empty.
    const bool charm = Charm_Index > 0;
    for (Sprite* s : Sprite_Frame) {
        if (s != nullptr) Show(&s->object(), charm);
    }
    if (Sprite_Charm != nullptr) Show(&Sprite_Charm->object(), charm);
    if (Label_No_Charm != nullptr) {
        Label_No_Charm->SetText(Text(engine(), 876));
        Show(&Label_No_Charm->object(), charm);
    }
    if (Sprite_Charm != nullptr) {
        Sprite_Charm->SetSprite(rules->Get_Sprite_Name_Equipment(13, Charm_Index));
    }
    const GameData* g = Record();
    // The index is tested against the list before the lookup, so a charm outside the record counts
    // as not yet owned.
    const bool got = g != nullptr && Charm_Index >= 0 &&
                     Charm_Index < static_cast<int>(g->EQ_Charm_Bool.size()) &&
                     g->EQ_Charm_Bool[static_cast<size_t>(Charm_Index)];
    Show(OB_GETTED_CHARM, got);
}

void Btn_go_m0::godungeon() {
    if (SelectMap_New::instance != nullptr) SelectMap_New::instance->tostart(FINAL_STAGE);
}

void Btn_go_m1::Start() {
    SetUI();
}

// There is no OnEnable here, so after Start this entry changes only when SetBossList calls it,
// which needs the entry to be in Invens_M1.
void Btn_go_m1::SetUI() {
    Final_Stage = STAGE + PLUS_NUMB;
    const DataBaseScript* rules = DataBaseScript::instance;
    if (rules != nullptr && Label_Name != nullptr) {
        Label_Name->SetText(rules->Get_String_Dungeon_Name(MODE, Final_Stage, true));
    }
    const GameData* g = Record();
    Max_Clear_Stage = g != nullptr ? EventClear(*g, 3) : 0;
    // With 4 raids cleared, stage 4 offers both start and sweep, stage 5 only the start, and stage
    // 6 shows the lock.
    const bool locked = Max_Clear_Stage + 1 < Final_Stage;
    Show(OB_LOCK, locked);
    Show(Btn_Go, !locked);
    Show(Btn_Pass, !locked && Max_Clear_Stage >= Final_Stage);
    // Without tickets both buttons stay in place but faded; the ticket tests in tostart_boss and
    // tostart_boss_pass are what refuse the tap.
    const float a = Tickets() > 0 ? 1.0f : 0.3f;
    SetAlphaAll(Btn_Go, a);
    SetAlphaAll(Btn_Pass, a);
}

void Btn_go_m1::godungeon() {
    if (SelectMap_New::instance != nullptr) SelectMap_New::instance->tostart_boss(Final_Stage);
}

void Btn_go_m1::godungeon_pass() {
    if (SelectMap_New::instance != nullptr) {
        SelectMap_New::instance->tostart_boss_pass(Final_Stage);
    }
}

void Btn_go_m2::Start() {
    SetUI();
}

void Btn_go_m2::SetUI() {
    Final_Stage = STAGE + Plus_Stage;
    const DataBaseScript* rules = DataBaseScript::instance;
    if (rules != nullptr) {
        if (Sprite_Item != nullptr) {
            Sprite_Item->SetSprite(rules->Get_Sprite_Name_Equipment(19, Final_Stage));
        }
        // One grade colour is used for both the frames and the name, so the two always match.
        const UiColor c = ToUi(rules->Get_Color_Advanturer_Grade(Final_Stage));
        for (Sprite* s : Sprite_Frame) {
            if (s != nullptr) s->color = c;
        }
        if (Label_Name != nullptr) {
            Label_Name->SetText(std::to_string(Final_Stage) + "." +
                                rules->Get_String_Advanturer_Grade(Final_Stage));
            Label_Name->color = c;
        }
    }
    const GameData* g = Record();
    // Adventure progress has its own counter, so these locks do not depend on the chosen
    // difficulty.
    Max_Stage = g != nullptr ? EventClear(*g, 4) : 0;
    const bool locked = Max_Stage + 1 < Final_Stage;
    Show(Btn_Go, !locked);
    Show(OB_LOCK, locked);
}

void Btn_go_m2::godungeon() {
    if (SelectMap_New::instance != nullptr) SelectMap_New::instance->tostart_adv(Final_Stage);
}

}  // namespace dawnforge
