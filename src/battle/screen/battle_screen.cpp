/*
 * Runs one battle's screen from set-up to the exit into another scene. Awake reads mode,
 * difficulty and stage from the preferences, copies the settings into the world and prepares the
 * stage; Start clears the counters and shows the panels. From then on Update drives everything
 * from the current phase, which the world, the pause handlers and the back key change through
 * SetGameState. Exits save what must outlast the battle, then go through Leave, and the next
 * battle picks up its stage and repeat count from the same preferences.
 */
#include "battle/screen/battle_screen.h"

#include <algorithm>
#include <string>
#include <utility>

#include "battle/hero/battle_hero.h"
#include "battle/music/lobby_music.h"
#include "battle/pickups/item_manager.h"
#include "battle/world/battle_sprite.h"
#include "battle/world/battle_world.h"
#include "content/tables/data_table_manager.h"
#include "persistence/record_service.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/input/input_state.h"
#include "platform/physics/physics_2d.h"
#include "platform/prefs/preference_store.h"
#include "platform/sound/sound_synth.h"
#include "platform/ui/sound_player.h"
#include "platform/ui/widget_helpers.h"
#include "rules/game_rules/game_rules.h"
#include "rules/stage_progress.h"
#include "services/reward_video/reward_video_service.h"

namespace dawnforge {

// --- HudSlot

void HudSlot::SetText(std::string t) {
    // Like the other setters, stores the value first and then calls the listener, which is handed
    // the whole slot and so sees the new state. It is called even when the value is unchanged.
    text = std::move(t);
    if (changed) changed(*this);
}
void HudSlot::SetColor(ColorRgba c) {
    color = c;
    if (changed) changed(*this);
}
void HudSlot::SetSprite(std::string name) {
    sprite = std::move(name);
    if (changed) changed(*this);
}
void HudSlot::SetAlpha(float a) {
    alpha = a;
    if (changed) changed(*this);
}
void HudSlot::SetValue(float v) {
    value = v;
    if (changed) changed(*this);
}
void HudSlot::SetActive(bool shown) {
    active = shown;
    if (changed) changed(*this);
}

namespace {

RewardVideoService* RewardVideo(Engine& engine) {
    // Prefers a service already registered and asks the engine to ensure one only when none is
    // found.
    if (engine.Service<RewardVideoService>()) return engine.Service<RewardVideoService>();
    return engine.EnsureService<RewardVideoService>();
}

}  // namespace

BattleScreen::BattleScreen() {
    // Senders address these handlers by the quoted string, which need not match the method name:
    // "Shake_Cam" reaches ShakeCamera.
    OnMessage<&BattleScreen::topause>("topause");
    OnMessage<&BattleScreen::toresume>("toresume");
    OnMessage<&BattleScreen::ShakeCamera>("Shake_Cam");
    OnMessage<&BattleScreen::Death_Last_Monster_Pos>("Death_Last_Monster_Pos");
    OnMessage<&BattleScreen::OnNormalEnemyDied>("DEATH_ENEMY_NORMAL");
    OnMessage<&BattleScreen::OnBossDied>("DEATH_ENEMY_BOSS");
}

// --- services

PreferenceStore* BattleScreen::Store() const {
    // A store set on the component wins over the engine's own. The result can be null, which Pref
    // and SetPref allow for.
    if (Prefs) return Prefs;
    return engine().GetSystem<PersistenceServices>().context.store;
}

RecordService* BattleScreen::Manager() const {
    if (Data) return Data;
    return engine().EnsureService<RecordService>();
}

GameRules* BattleScreen::RulesOf() const {
    return Rules ? Rules : Service<GameRules>();
}

BattleHero* BattleScreen::Hero() const {
    if (BattleHero* p = Player.get()) return p;
    return Service<BattleHero>();
}

int BattleScreen::Pref(const char* key) const {
    PreferenceStore* store = Store();
    // Without a store every preference reads as 0, the same value that means "on" for the toggles.
    return store ? store->GetInt(key) : 0;
}

void BattleScreen::SetPref(const char* key, int value) {
    if (PreferenceStore* store = Store()) store->SetInt(key, value);
}

void BattleScreen::Sound(int n) {
    // An installed General_Sound replaces the built-in path completely, including the effectoff
    // check below.
    if (General_Sound) {
        General_Sound(n);
        return;
    }
    if (Pref("effectoff") != 0) return;
    engine().GetSystem<SoundPlayer>().PlaySound(SoundForGroup(SoundGroup::kGeneral, n));
}

int BattleScreen::HeroPotion() const {
    BattleHero* p = Hero();
    return p ? p->POTION : 0;
}
int BattleScreen::HeroCritical() const {
    BattleHero* p = Hero();
    return p ? p->CRITICAL : 0;
}
int BattleScreen::HeroCriticalDamage() const {
    BattleHero* p = Hero();
    return p ? p->CRITICAL_DAMAGE : 0;
}
int BattleScreen::HeroMagicFind() const {
    BattleHero* p = Hero();
    return p ? p->MAGICFIND : 0;
}

// --- set-up

void BattleScreen::Awake() {
    RegisterInstance(this);
    if (On_Battle_Scene) On_Battle_Scene();
    // These three must be read before the steps below: CopySettingsIntoWorld and SetUpStage use
    // the members, not the preferences.
    Mode = Pref("Mode");
    Difficlut = Pref("difficult");
    NowStage = Pref("Stage");
    if (world) {
        world->context = this;
        CopySettingsIntoWorld();
    }
    SetUpStage();
}

void BattleScreen::CopySettingsIntoWorld() {
    // The world gets plain copies, so a preference changed later reaches it only if the handler
    // also writes the setting, as toauto_potion does.
    BattleSettings& s = world->settings;
    s.Mode = Mode;
    s.Stage = NowStage;
    s.difficult = Difficlut;
    s.cam_shake = Pref("cam_shake");
    s.effectoff = Pref("effectoff");
    s.autoplay = Pref("autoplay");
    s.fastplay = Pref("fastplay");
    s.potion_auto = Pref("potion_auto");
    PreferenceStore* store = Store();
    s.potion_float = store ? store->GetFloat("potion_float") : 0.0f;
}

void BattleScreen::SetUpStage() {
    SetModeDisplay();
    RollCharm();
    // StateStep uses this flag to run the settlement once, so it has to be false before the battle
    // begins.
    Bool_GameEnd = false;
    SetRepeatLabel();
    Time_Clear = 0.0f;
    SetWideCam();

    GameRules* rules = RulesOf();
    // Without rules the mode counts as having one stage, so the next-stage buttons stay hidden
    // from stage 1 on. With 30 stages, stage 29 shows them and stage 30 does not.
    Max_Stage_This = rules ? rules->StageCountOfMode(Mode) : 1;
    for (const ObjectRef& b : Btns_Next) ui::Show(b, false);
    if (NowStage < Max_Stage_This) {
        for (const ObjectRef& b : Btns_Next) ui::Show(b, true);
    }
}

void BattleScreen::SetModeDisplay() {
    GameRules* rules = RulesOf();
    const DataTableManager* tables = rules ? &rules->Tables() : nullptr;
    // Gives an empty string when there are no tables, so the labels go blank instead of failing.
    auto text = [&](int id) { return tables ? tables->InterfaceText(id) : std::string(); };
    if (Mode == 0) {
        Label_DungeonNum.SetColor(hud_color::kYellow);
        Sprite_Dungeon_Color.SetColor(hud_color::kYellow);
        Label_ClearStage.SetColor(hud_color::kYellow);
        if (Difficlut >= 0 && Difficlut <= 2) {
            // The three difficulty names have consecutive ids: difficulty 2 reads text 47.
            Label_Difficult.SetText(text(45 + Difficlut));
            Label_Difficult.SetColor(DifficultyColour(Difficlut));
        }
    } else {
        Label_DungeonNum.SetColor(hud_color::kMagenta);
        Sprite_Dungeon_Color.SetColor(hud_color::kMagenta);
        Label_ClearStage.SetColor(hud_color::kMagenta);
        Label_Difficult.SetText("");
    }
    const std::string name = rules ? rules->StageDisplayName(Mode, NowStage, true) : "";
    Label_DungeonNum.SetText(name);
    // The whole title per language ("{0} пройден"): a word added after the name would not
    // agree with it.
    std::string clear = text(3160);
    const size_t at = clear.find("{0}");
    // With the placeholder, "{0}" (three characters) is replaced by the stage name. A text without
    // it falls back to the name, a space and text 36.
    Label_ClearStage.SetText(at == std::string::npos ? name + " " + text(36)
                                                     : clear.replace(at, 3, name));
    for (size_t i = 0; i < UI_MODE_CLEAR_BTN.size(); ++i) {
        // The position in the list is the mode number, so the order of the entries matters.
        ui::Show(UI_MODE_CLEAR_BTN[i], static_cast<int>(i) == Mode);
    }
}

// The draw is passed in, so the caller owns the randomness. A charm drops when the draw is within
// the percentage, its index is above 0 and it is not yet owned: with 15 percent, a draw of 12 can
// drop and a draw of 40 cannot.
StageCharmRoll RollStageCharm(const GameRules& rules, const GameData& record, int stage,
                              int difficult, float draw) {
    StageCharmRoll roll;
    roll.index = rules.StageCharm(0, stage, difficult);
    roll.percent = rules.StageCharmDropPercent(0, stage);
    const auto& owned = record.EQ_Charm_Bool;
    // An index outside the list counts as not owned; the bounds test comes first so the list is
    // never read out of range.
    const bool have = roll.index >= 0 && static_cast<size_t>(roll.index) < owned.size() &&
                      owned[static_cast<size_t>(roll.index)];
    roll.drop = draw <= roll.percent && !have && roll.index > 0;
    return roll;
}

void BattleScreen::RollCharm() {
    // Cleared first, so modes other than 0, or a battle without rules, end with no drop.
    Bool_Drop_Charm = false;
    GameRules* rules = RulesOf();
    if (Mode == 0 && rules) {
        const float draw = engine().random().Range(0.0f, 100.0f);
        const StageCharmRoll roll =
            RollStageCharm(*rules, Manager()->gameData, NowStage, Difficlut, draw);
        GET_Charm_Index = roll.index;
        Get_Charm_Persent = roll.percent;
        Bool_Drop_Charm = roll.drop;
    }
    if (GET_Charm_Index <= 0) Bool_Drop_Charm = false;
}

void BattleScreen::SetRepeatLabel() {
    const int n = Pref("play10x");
    if (n <= 0) {
        Label_10x.SetText("");
        return;
    }
    // A 30-run series counts down from 30; showing "/ 10" there would read as wrong.
    Label_10x.SetText("(" + std::to_string(n) + (n > 10 ? " / 30)" : " / 10)"));
}

void BattleScreen::Start() {
    phase = BattlePhase::kPlaying;
    GETGOLD = GETGEM = GETPUPPLE = 0;
    GET_SCROLL.fill(0);
    KILL_ENEMY_NORMAL = KILL_ENEMY_BOSS = WEAPON_SKILL = 0;
    CheckUI_Once_Auto();
    CheckUI_Once_Portion_Bar();
    RegisterRewardHandlers();
    ShowPanels();
}

void BattleScreen::RegisterRewardHandlers() {
    RewardVideoService* ads = RewardVideo(engine());
    if (!ads) return;
    // The handlers may run after this screen is gone, so they hold a reference that is checked on
    // each call instead of a bare pointer.
    ComponentRef<BattleScreen> self(object().ref(), this);
    ads->SetRewardHandler(90, object().ref(), [self](int) {
        if (BattleScreen* g = self.get()) g->reward3x_end();
    });
    // The number ties the handler to its request: torestart_30x asks for 91.
    ads->SetRewardHandler(91, object().ref(), [self](int) {
        if (BattleScreen* g = self.get()) g->torestart_30x_end();
    });
}

// --- the frame

void BattleScreen::Update() {
    // Handled before StateStep, so the panels and bars of this frame already follow the new phase.
    if (engine().GetSystem<InputState>().BackKeyDown()) OnBackKey();
    StateStep();
    Label_Potion.SetText(std::to_string(HeroPotion()));
    Label_GOLD.SetText(std::to_string(GETGOLD));
    if (phase == BattlePhase::kPlaying) {
        TapCheck();
        Time_Clear += engine().deltaTime();
    }
    // Dropped in every phase, so a tap made while paused does not strike something after the
    // battle resumes.
    tap_pending_ = false;
}

void BattleScreen::StateStep() {
    // Catches a phase that was changed without SetGameState, which would have redrawn the panels
    // itself.
    if (shown_phase_ != phase) ShowPanels();
    switch (phase) {
        case BattlePhase::kPlaying:
        // The strip stays up while the hero falls: the bar shows the blow that felled him.
        case BattlePhase::kEnding:
            UpdateHealthBar();
            break;
        case BattlePhase::kDefeated:
            if (!Bool_GameEnd) {
                // Set before the settlement is called, so later frames in this phase do not settle
                // again. The cleared case shares the flag.
                Bool_GameEnd = true;
                Defeat_Settlement();
            }
            break;
        case BattlePhase::kCleared:
            if (!Bool_GameEnd) {
                Bool_GameEnd = true;
                Clear_Settlement();
            }
            break;
        default:
            break;
    }
}

void BattleScreen::ShowPanels() {
    // Remembering the phase drawn stops StateStep from redrawing the panels every frame.
    shown_phase_ = phase;
    // The fight's screen stays through the closing moments (the hero's fall, the walk to
    // the flag) until a result panel takes over.
    ui::Show(UI_NORMAL, phase == BattlePhase::kPlaying || phase == BattlePhase::kEnding);
    ui::Show(UI_PAUSE, phase == BattlePhase::kPaused);
    ui::Show(UI_OVER, phase == BattlePhase::kDefeated);
    ui::Show(UI_CLEAR, phase == BattlePhase::kCleared);
}

void BattleScreen::UpdateHealthBar() {
    BattleHero* hero = Hero();
    if (!hero) return;
    floathp =
        hero->Max_HP > 0 ? static_cast<float>(hero->HP) / static_cast<float>(hero->Max_HP) : 0.0f;
    // After a hit the slow bar slides down at floathp_slow_speed per second. If HP falls from 100
    // to 50 of 100, the main bar jumps to 0.5 while the slow one starts sliding from 1.0. After
    // healing, or once it has slid past, it snaps to the main value.
    if (floathp_slow > floathp) {
        floathp_slow -= floathp_slow_speed * engine().deltaTime();
    } else {
        floathp_slow = floathp;
    }
    floathp = std::clamp(floathp, 0.0f, 1.0f);
    floathp_slow = std::clamp(floathp_slow, 0.0f, 1.0f);
    Bar_Hp.SetValue(floathp);
    Bar_Hp_Slow.SetValue(floathp_slow);
    // An overkill takes the hero below zero; the bar reads empty, not negative.
    Label_Hp.SetText(std::to_string(std::max(0, hero->HP)) + " / " + std::to_string(hero->Max_HP));
}

void BattleScreen::PointerDown(Vec2 screen_point) {
    // Only recorded here; TapCheck acts on it in the next Update. A second tap before then
    // replaces the first.
    tap_pending_ = true;
    tap_point_ = screen_point;
}

void BattleScreen::TapCheck() {
    if (!tap_pending_) return;
    Camera* camera = Cam_Lobby.get();
    // Falls back to whichever camera the engine finds when none is assigned.
    if (!camera) camera = engine().FindObjectOfType<Camera>();
    if (!camera) return;
    RaycastHit2D hit = Physics2D::Of(engine()).RaycastFromScreen(*camera, tap_point_);
    if (!hit) return;
    GameObject& o = *hit.object;
    if (o.CompareTag("Pot")) {
        o.SendMessage("Break_Pot");
    } else if (o.CompareTag("Gold") || o.CompareTag("Gem")) {
        o.SendMessage("MagActive");
    }
}

void BattleScreen::OnBackKey() {
    switch (phase) {
        case BattlePhase::kPlaying:
            topause();
            break;
        case BattlePhase::kPaused:
            toresume();
            break;
        case BattlePhase::kDefeated:
        case BattlePhase::kCleared:
            tomain();
            break;
        // The closing moments land here, so the back key does nothing while the hero falls or
        // walks to the flag.
        default:
            break;
    }
}

void BattleScreen::OnApplicationPause(bool paused) {
    // Limited to the playing phase because topause would otherwise replace a result phase with the
    // paused one. Returning to the application does not resume the battle.
    if (paused && phase == BattlePhase::kPlaying) topause();
}

// --- state changes from the world

void BattleScreen::SetGameState(BattlePhase state) {
    // The hero's end trigger and his death both pass through 8; only a living hero that
    // reaches it has touched the flag.
    const bool reached_flag =
        state == BattlePhase::kEnding && phase == BattlePhase::kPlaying && Hero() && Hero()->ALIVE;
    phase = state;
    if (reached_flag) Clear_Effect_2D();
    ShowPanels();
}

void BattleScreen::AddScroll(int kind) {
    if (kind >= 0 && kind < 5) ++GET_SCROLL[static_cast<size_t>(kind)];
}

void BattleScreen::ShakeCamera(int index) {
    if (index < 0 || index > 2) return;
    if (BattleAnimator* a = ANI_CAM_SHAKE.get()) a->SetTrigger("CAM_" + std::to_string(index));
}

void BattleScreen::Death_Last_Monster_Pos(Vec3 position) {
    // The decision was made by RollCharm at set-up; this only places the object where the monster
    // fell.
    if (!Bool_Drop_Charm || Already_Drop_This_Stage) return;
    GameRules* rules = RulesOf();
    ItemManager* items = Service<ItemManager>();
    if (rules && items) {
        const int grade = rules->EquipmentGrade(13, GET_Charm_Index);
        // The grade picks the object from CharmOb, so it is checked against the list and the entry
        // must be set.
        if (grade >= 0 && static_cast<size_t>(grade) < items->CharmOb.size() &&
            items->CharmOb[static_cast<size_t>(grade)]) {
            engine().Instantiate(items->CharmOb[static_cast<size_t>(grade)], position);
        }
    }
    // Set even when nothing was created, so a later message does not try again.
    Already_Drop_This_Stage = true;
}

void BattleScreen::Clear_Effect_2D() {
    BattleHero* hero = Hero();
    GameObject* hero_object = PLAYEROB.get();
    // Without an assigned PLAYEROB the effect appears at the hero component's own object.
    if (!hero_object && hero) hero_object = &hero->object();
    if (EF_PLAYER_CLEAR && hero_object) {
        engine().Instantiate(EF_PLAYER_CLEAR, hero_object->transform().position());
    }
    // The hero steps out of the picture: his sprite and his small health bar go.
    if (hero) {
        if (GameObject* sprite = hero->PlayerOb.get()) sprite->SetActive(false);
    }
    ui::Show(Player_Hp_Bar_Sprite, false);
}

// --- pause and leaving

void BattleScreen::topause() {
    Sound(0);
    engine().SetTimeScale(0.0f);
    SetGameState(BattlePhase::kPaused);
}

void BattleScreen::toresume() {
    Sound(0);
    engine().SetTimeScale(1.0f);
    SetGameState(BattlePhase::kPlaying);
    // Called after the clock is back at 1, so any speed the hero sets is not overwritten.
    if (BattleHero* hero = Hero()) hero->SetTime_Scale();
}

void BattleScreen::WritePotionBack() {
    RecordService* data = Manager();
    if (!data) return;
    // Loading comes before the assignment, because a load afterwards could replace the new count
    // before it is saved.
    data->LoadData();
    data->gameData.player_potion = HeroPotion();
    data->SaveData();
}

void BattleScreen::MusicToLobby() {
    // Written before the music is asked to play, so a choice based on this preference sees the new
    // value.
    SetPref("bgm", 0);
    if (LobbyMusic* music = Service<LobbyMusic>()) music->PlayAsPreferred();
}

void BattleScreen::Leave(const char* scene) {
    // Leaving a paused battle must not carry the stopped clock into the next scene.
    engine().SetTimeScale(1.0f);
    engine().LoadScene(scene);
}

void BattleScreen::tomain() {
    Sound(0);
    WritePotionBack();
    // Zero ends any repeat series; the exits to the shop and hero scenes do the same.
    SetPref("play10x", 0);
    Leave("9_Loading_tolobby");
}

void BattleScreen::torestart() {
    Sound(0);
    WritePotionBack();
    Leave("8_Loading_togame");
}

void BattleScreen::torestart_bossraid() {
    RecordService* data = Manager();
    // Without a ticket the button does nothing, not even a sound. The ticket count is only checked
    // here, not reduced.
    if (!data || data->gameData.Ticket_BossRaid <= 0) return;
    Sound(0);
    WritePotionBack();
    Leave("8_Loading_togame");
}

void BattleScreen::torestart_10x() {
    Sound(0);
    WritePotionBack();
    SetPref("play10x", 10);
    Leave("8_Loading_togame");
}

void BattleScreen::torestart_30x() {
    // Only asks for the reward. The restart happens in torestart_30x_end, called by the handler
    // registered under 91.
    if (RewardVideoService* ads = RewardVideo(engine())) ads->RequestReward(91, 0);
}

void BattleScreen::torestart_30x_end() {
    SetPref("play10x", 30);
    Leave("8_Loading_togame");
}

void BattleScreen::toshop() {
    Sound(0);
    WritePotionBack();
    MusicToLobby();
    SetPref("play10x", 0);
    Leave("5_Weapon");
}

void BattleScreen::toequip() {
    Sound(0);
    WritePotionBack();
    MusicToLobby();
    SetPref("play10x", 0);
    Leave("5_Weapon");
}

void BattleScreen::tohero() {
    Sound(0);
    WritePotionBack();
    MusicToLobby();
    SetPref("play10x", 0);
    Leave("6_Character");
}

void BattleScreen::topotion() {
    Sound(0);
    WritePotionBack();
    MusicToLobby();
    SetPref("ITEMSHOP", 0);
    SetPref("play10x", 0);
    Leave("4_Shop");
}

void BattleScreen::tonext() {
    Sound(0);
    WritePotionBack();
    // The next battle's Awake reads this as its stage. No upper limit is checked here; SetUpStage
    // shows Btns_Next only while a later stage exists.
    SetPref("Stage", NowStage + 1);
    SetPref("play10x", 0);
    Leave("8_Loading_togame");
}

void BattleScreen::tostart_auto_10x() {
    const int left = Pref("play10x");
    if (left <= 0) return;
    // The count is lowered before the reload, so the next battle's label shows what is left: 3
    // becomes 2. With 1 left it stores 0 and still restarts, and that battle shows no repeat
    // label.
    SetPref("play10x", left - 1);
    Sound(0);
    // The series carries the potions on, as every other exit does.
    WritePotionBack();
    Leave("8_Loading_togame");
}

}  // namespace dawnforge
