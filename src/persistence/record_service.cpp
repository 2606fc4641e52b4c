/*
 * Keeps the game record in memory for the whole run and decides when it is loaded, created, saved,
 * copied to the cloud or erased. Awake sets up the store key, Start loads the stored record or
 * makes a new game, and Update then adds play time, reports failed writes and runs the start again
 * after an erase. Currency edits go through the wallet, which works on the same gameData that the
 * saves write out. Disk work is left to the vault, which may finish a save after the call has
 * returned, so a failure can surface in a later frame.
 */
#include "persistence/record_service.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "platform/device/device_info.h"
#include "platform/log/log.h"

namespace dawnforge {

// The store must not be null here, because it is dereferenced at once. The preferences are made
// before the vault, which is built on them. The key is not derived yet: Awake has to run before
// anything is loaded or saved.
RecordService::RecordService(RecordServiceContext context) : context_(std::move(context)) {
    prefs_.emplace(*context_.store);
    vault_.emplace(*prefs_);
}

void RecordService::EnsureServices() {
    // A manager constructed with its own context already has its store, preferences and vault, so
    // nothing is replaced.
    if (context_.store != nullptr) return;
    context_ = engine().GetSystem<PersistenceServices>().context;
    if (!context_.load_scene) {
        Engine* e = &engine();
        // Captures the engine rather than this object. A scene loader already supplied in the
        // context is kept.
        context_.load_scene = [e](const std::string& scene) { e->LoadScene(scene); };
    }
    prefs_.emplace(*context_.store);
    vault_.emplace(*prefs_);
}

void RecordService::Awake() {
    EnsureServices();
    // Must come before Start, since StartUp decrypts the stored record with the key made here.
    prefs_->Init(context_.passphrase);
}

void RecordService::Start() {
    Engine* e = &engine();
    // The notice board is looked up each time the source is called, not once here.
    wallet_.SetNoticeSource([e] { return e->GetSystem<WalletNoticeBoard>().notices; });
    StartUp(engine().sceneName());
}

void RecordService::Update() {
    // After an erase the start-up rule runs again once the start-up scene is back.
    if (restart_pending_ && engine().sceneName() == ThisScene) {
        // StartUp returns early while started_ is set, so the latch is opened first. This runs
        // before AddPlayTime, so the frame's seconds count for the new game and not for the blank
        // record left by the erase.
        restart_pending_ = false;
        started_ = false;
        StartUp(ThisScene);
    }
    AddPlayTime(engine().deltaTime());
    // A background write has no caller waiting for its result, so its failure is collected here,
    // once a frame.
    if (auto failure = vault_->TakeFailure()) TellSaveFailure(*failure);
}

std::vector<RecordService::TestButton> RecordService::TestButtons(float screen_width) const {
    if (!TestMode) return {};
    return {{"Delete", screen_width / 2, 0, 100, 70}, {"Save", 0, 0, 100, 100}};
}

void RecordService::PressTestButton(std::string_view label) {
    if (!TestMode) return;
    if (label == "Delete") Delete_All_Player_Data();
    if (label == "Save") SaveData();
}

// Runs once until Update reopens it after an erase. With no readable record, a new game is made
// only in the start-up scene; in another scene gameData stays as it was. on_ready is called in all
// three cases.
void RecordService::StartUp(const std::string& current_scene, NewGame new_game) {
    if (started_) return;
    started_ = true;
    if (LoadStored()) {
        LogDebug("Data Load : 기존데이터");
    } else if (current_scene == ThisScene) {
        CreateNewGame(new_game);
    }
    if (context_.on_ready) context_.on_ready();
}

bool RecordService::LoadStored() {
    last_load_ = vault_->Load();
    if (!last_load_.record) return false;
    gameData = std::move(*last_load_.record);
    // Moving the record out leaves the optional engaged with a hollow value. The reset makes
    // LastLoad carry only the findings, such as the source and whether a backup was used. When
    // nothing could be read, gameData is not touched.
    last_load_.record.reset();
    return true;
}

// Sets only the fields named here; the others keep what gameData holds, which is the construction
// defaults on a first start or after an erase.
void RecordService::CreateNewGame(NewGame when) {
    PreferenceStore& store = *context_.store;
    // The new game's settings go to disk as one commit: each on its own waited for the
    // disk, which took most of a first start.
    PreferenceStore::Transaction settings(store);
    CheckLanguage();
    gameData.playerName = PlayerIdFromDevice();
    gameData.EQUIPED.INDEX = 1;
    gameData.EQUIPED.PLUS = 0;
    gameData.SELECTED_Char = 0;
    gameData.CharHave = std::vector<bool>(100);
    gameData.CharLv = std::vector<int32_t>(100);
    gameData.stageClear = std::vector<int32_t>(500);
    gameData.eventClear = std::vector<int32_t>(500);
    gameData.AmmoLv = std::vector<int32_t>(10);
    gameData.UpgradeLv = std::vector<int32_t>(10);  // 10 here, 20 at construction
    gameData.CharHave[0] = true;
    gameData.Sword_Index = std::vector<int32_t>(60);
    gameData.Sword_Plus = std::vector<int32_t>(60);
    gameData.Sword_Index[0] = 1;
    // Unlike the arrays made anew above, this one keeps the length gameData already had, so the
    // index is checked first. The same holds for the pet and skill arrays below.
    if (gameData.Weapon_Book.size() > 1) gameData.Weapon_Book[1] = true;
    gameData.gold = 0;
    gameData.gem = 0;
    gameData.Scroll_Normal = 1;
    gameData.Scroll_Magic = 0;
    gameData.Scroll_Rare = 0;
    gameData.Scroll_Unique = 0;
    gameData.Scroll_Legend = 0;
    gameData.player_potion = 10;
    if (!gameData.Pet_Have.empty()) gameData.Pet_Have[0] = true;
    if (!gameData.Selected_Skill.empty()) gameData.Selected_Skill[0] = 1;
    if (gameData.Skill_Have.size() > 1) gameData.Skill_Have[0] = gameData.Skill_Have[1] = true;

    store.SetInt("autoplay", 0);
    store.SetFloat("potion_float", 0.5f);
    for (const char* key : {"TIME_1", "TIME_2", "TIME_3", "TIME_4", "TIME_5"}) {
        store.SetFloat(key, 1.0f);
    }
    // An aspect of 0.45 stores 2, while 0.5 and above store 1. Without a device the screen counts
    // as not narrow.
    const bool narrow = context_.device != nullptr && context_.device->ScreenAspect() < 0.5f;
    store.SetInt("WideCam", narrow ? 2 : 1);
    settings.Commit();
    // A new game reads back from the store as it is made (a test holds this), so one left
    // for the next save is already what the store will give.
    if (when == NewGame::kStoreNow) SaveToVault();
    LogDebug("NotFound : gameData Key");
    LogDebug("Data Create : 데이터 생성");
}

// Two of the sums live in the record and are saved with it; session_play_seconds exists only in
// memory and starts at zero with each manager. The frame's length is kept for Check_Delete_Event.
void RecordService::AddPlayTime(float deltaTime) {
    last_frame_seconds_ = deltaTime;
    gameData.Delay_Stream_7Day += deltaTime;
    gameData.Infor_Total_Playtime += deltaTime;
    session_play_seconds += deltaTime;
}

void RecordService::Plus_Gold(int32_t plus_numb) {
    wallet_.Adjust(Currency::kGold, plus_numb);
}
void RecordService::Minus_Gold(int32_t minus_numb) {
    // Widened before the sign is changed: negating -2147483648 in 32 bits would overflow, while
    // 2147483648 fits in 64. The other Minus methods do the same.
    wallet_.Adjust(Currency::kGold, -int64_t{minus_numb});
}
void RecordService::Plus_Gem(int32_t amount) {
    wallet_.Adjust(Currency::kGem, amount);
}
void RecordService::Minus_Gem(int32_t amount) {
    wallet_.Adjust(Currency::kGem, -int64_t{amount});
}
void RecordService::Plus_S_Key(int32_t amount) {
    wallet_.Adjust(Currency::kSilverKey, amount);
}
void RecordService::Minus_S_Key(int32_t amount) {
    wallet_.Adjust(Currency::kSilverKey, -int64_t{amount});
}
void RecordService::Plus_G_Key(int32_t amount) {
    wallet_.Adjust(Currency::kGoldKey, amount);
}
void RecordService::Minus_G_Key(int32_t amount) {
    wallet_.Adjust(Currency::kGoldKey, -int64_t{amount});
}
void RecordService::Plus_BCoin(int32_t amount) {
    wallet_.Adjust(Currency::kBossCoin, amount);
}
void RecordService::Minus_BCoin(int32_t amount) {
    wallet_.Adjust(Currency::kBossCoin, -int64_t{amount});
}
void RecordService::Plus_Chest(int32_t rare_, int32_t amount) {
    // A grade for which ScrollOfGrade gives nothing leaves the record unchanged.
    if (auto scroll = ScrollOfGrade(rare_)) wallet_.Adjust(*scroll, amount);
}
void RecordService::Minus_Chest(int32_t rare_, int32_t amount) {
    if (auto scroll = ScrollOfGrade(rare_)) wallet_.Adjust(*scroll, -int64_t{amount});
}

// The clock hook and the social name may both change gameData, so they run before the record is
// turned into text. SaveToVault alone skips both steps.
bool RecordService::SaveData() {
    if (context_.clock != nullptr && context_.clock->IsUp()) {
        context_.clock->BeforeSave(gameData, *context_.store);
    }
    Check_Social_ID();
    return SaveToVault();
}

bool RecordService::SaveToVault() {
    // An earlier save that failed on the disk meanwhile is told first.
    if (auto failure = vault_->TakeFailure()) TellSaveFailure(*failure);
    // With a background writer, true means that the save was handed over, not that it is on the
    // disk; FinishSaves gives the final answer.
    if (vault_->Save(gameData)) return true;
    TellSaveFailure(vault_->LastSaveError());
    return false;
}

bool RecordService::FinishSaves() {
    // The wait comes first, or a write still under way could fail just after the check.
    vault_->WaitForSaves();
    auto failure = vault_->TakeFailure();
    if (failure) TellSaveFailure(*failure);
    return !failure;
}

void RecordService::TellSaveFailure(const RecordVault::SaveError& error) {
    LogError("the game could not be saved: " + error.detail);
    if (!save_failure_told_ && context_.on_save_failed) {
        // Set before the callback runs, so a callback that saves and fails again does not call
        // itself. The log above still gets every failure.
        save_failure_told_ = true;
        context_.on_save_failed(error);
    }
}

void RecordService::LoadData() {
    if (!vault_->HasRecord()) {
        LogDebug("NotFound : gameData Key");
        return;
    }
    // Replaces gameData only if something readable is found. Unlike StartUp it neither makes a new
    // game nor calls on_ready.
    LoadStored();
}

bool RecordService::SaveData_Cloud(bool bool_with_popup_) {
    CloudSaveHook* cloud = context_.cloud ? context_.cloud() : nullptr;
    if (cloud == nullptr || !cloud->IsLogined()) return false;
    if (!cloud->IsSlotOpen()) {
        // The save that finds the slot closed is not queued; a later call has to send it.
        cloud->OpenSlotIfSignedIn();
        return false;
    }
    // Sends the record as it is in memory, in the same encrypted form the vault stores, so
    // LoadData_Cloud can read it back under the same key name.
    cloud->Save_Cloud(prefs_->StoredTextOf(RecordVault::kRecordKey, gameData),
                      gameData.Infor_Total_Playtime, bool_with_popup_);
    return true;
}

RecordService::CloudRestore RecordService::LoadData_Cloud(const std::string& intostringd_) {
    if (intostringd_.empty()) return CloudRestore::kEmpty;
    // Decoded and checked before anything changes: a copy from another passphrase, a
    // damaged one or one that is not a record at all leaves the game as it is.
    const auto json = prefs_->Decrypt(intostringd_);
    // A JSON object with no members would still read as a record full of defaults, so the text
    // must at least name this field before it can replace the player's game.
    if (!json || json->find("\"playerName\"") == std::string::npos) {
        return CloudRestore::kUnreadable;
    }
    auto restored = prefs_->GetClassFromText<GameData>(RecordVault::kRecordKey, intostringd_);
    if (!restored) return CloudRestore::kUnreadable;
    GameData previous = std::move(gameData);
    gameData = std::move(*restored);
    // The full save copies the running offer clocks into the new record and stamps
    // "TIME_SAVE", so the device's cooldowns survive the restore.
    if (!SaveData()) {
        // The swap is undone in memory when the save is refused, so play goes on with the record
        // from before the restore.
        gameData = std::move(previous);
        return CloudRestore::kNotStored;
    }
    wallet_.Announce();
    return CloudRestore::kRestored;
}

void RecordService::Delete_All_Player_Data() {
    vault_->DeleteAll();
    // The record in memory goes too, or the next save would write the erased game back.
    gameData = GameData{};
    last_load_ = {};
    // The new game is not made here but in the first Update that finds the start-up scene loaded.
    // Until then started_ stays set and gameData holds defaults.
    restart_pending_ = true;
    if (context_.load_scene) context_.load_scene("0_Logo");
}

void RecordService::Reset_All_Daily_Quest() {
    // Clears slots 0 to 19 and leaves the rest alone. Each array is checked on its own because
    // loaded lengths come from the text: with 15 values and 100 flags, 15 values and 20 flags are
    // cleared.
    for (size_t i = 0; i < 20; ++i) {
        if (i < gameData.Quest_Daily_Value.size()) gameData.Quest_Daily_Value[i] = 0;
        if (i < gameData.Quest_Daily_End.size()) gameData.Quest_Daily_End[i] = false;
    }
    gameData.Cloud_Load_Today = 0;
}

bool RecordService::Check_Can_Get_7day() const {
    // The limit itself does not count: exactly 50 seconds with First_7Day set gives false. While
    // First_7Day is unset the answer is true whatever the delay.
    return gameData.Delay_Stream_7Day > 50.0f || !gameData.First_7Day;
}

void RecordService::Check_Delete_Event() {
    // 172800 seconds are 48 hours of this session's play time. Past the limit, each call clears
    // the setting and calls on_event_end again, so that callback has to bear repetition.
    if (session_play_seconds < 172800.0) return;
    context_.store->SetInt("EVENT1", 0);
    if (context_.on_event_end) context_.on_event_end();
    session_play_seconds += last_frame_seconds_;
}

void RecordService::Check_Social_ID() {
    // A name already in the record is kept, even if another account is signed in now.
    if (gameData.UserName && !gameData.UserName->empty()) return;
    if (context_.social == nullptr) return;
    std::string name = context_.social->PlayerName();
    if (name.empty()) return;
    gameData.UserName = name;
    gameData.Logined_Once = true;
}

void RecordService::CheckLanguage() {
    const std::string name =
        context_.device != nullptr ? context_.device->SystemLanguage() : std::string("English");
    // 0 stands for English and for any name not listed, so "Italian" stores 0 too. The codes are
    // kept in the store, so renumbering them would change the language of existing players.
    int32_t code = 0;
    if (name == "Korean")
        code = 1;
    else if (name == "Japanese")
        code = 2;
    else if (name == "Chinese" || name == "ChineseSimplified")
        code = 3;
    else if (name == "ChineseTraditional")
        code = 4;
    else if (name == "French")
        code = 5;
    else if (name == "Spanish")
        code = 6;
    else if (name == "German")
        code = 7;
    else if (name == "Portuguese")
        code = 8;
    else if (name == "Russian")
        code = 9;
    context_.store->SetInt("Language", code);
}

std::string RecordService::PlayerIdFromDevice() const {
    std::string id = context_.device != nullptr ? context_.device->UniqueIdentifier() : "";
    // Keeps the end of a long identifier: "a1b2c3d4e5f60718" has 16 characters, loses the first 4
    // and becomes "C3D4E5F60718". A shorter one is kept whole, and without a device the result is
    // empty.
    if (id.size() > 12) id = id.substr(id.size() - 12);
    std::transform(id.begin(), id.end(), id.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return id;
}

}  // namespace dawnforge
