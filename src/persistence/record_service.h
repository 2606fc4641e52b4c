#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "persistence/encrypted_preferences.h"
#include "persistence/game_data.h"
#include "persistence/record_vault.h"
#include "persistence/services.h"
#include "persistence/wallet.h"
#include "platform/engine/component.h"
#include "platform/engine/engine.h"

namespace dawnforge {

class DeviceInfo;

// What the data manager needs from the rest of the game. Everything but the store may be
// absent: a missing clock is one that has not come up, a missing identity is signed out.
struct RecordServiceContext {
    PreferenceStore* store = nullptr;
    std::string passphrase;
    const DeviceInfo* device = nullptr;
    const SocialIdentity* social = nullptr;
    OfferClockHook* clock = nullptr;
    // The cloud-save component, found when a cloud save runs (it may come up later).
    std::function<CloudSaveHook*()> cloud;
    // The 48-hour double-reward event has ended: the lobby event's switches go off.
    std::function<void()> on_event_end;
    std::function<void(const std::string&)> load_scene;  // asks the engine for a scene
    std::function<void()> on_ready;                      // raises record_ready
    // A save failed (disk full, read-only, I/O error). Called once per run with the first
    // error (RecordVault::PlainWords puts it in plain words); play goes on and every later
    // save tries again.
    std::function<void(const RecordVault::SaveError& cause)> on_save_failed;
};

// Where a data manager made by the engine (through Singleton) finds its services. The
// start-up code fills it in before the first scene is built.
struct PersistenceServices : EngineSystem {
    explicit PersistenceServices(Engine& /*engine*/) {}
    RecordServiceContext context;
};

// Owner of the save record for the whole run. Reached through EnsureService<RecordService>(); it
// survives every scene load.
class RecordService : public Component {
  public:
    static constexpr const char* kClassName = "DataManager";

    RecordService() = default;  // the engine's way: services come from PersistenceServices
    explicit RecordService(RecordServiceContext context);

    // --- settings and state
    std::string ThisScene = "0_Logo";
    GameData gameData;
    bool TestMode = false;
    double session_play_seconds = 0.0;

    // --- lifecycle, called by the engine
    void Awake() override;   // derives the store key
    void Start() override;   // StartUp in the current scene
    void Update() override;  // AddPlayTime with the frame's seconds

    // The same steps without an engine (tools and tests).
    // Whether a new game made at start-up is stored at once (the game), or only by the
    // caller's next save (a tool that saves soon anyway: a first start then writes the
    // record once). Either way gameData is then what a reload of it would give.
    enum class NewGame { kStoreNow, kStoreWithNextSave };
    // Load, or create a new game.
    void StartUp(const std::string& current_scene, NewGame new_game = NewGame::kStoreNow);
    void AddPlayTime(float deltaTime);

    // The test overlay's two buttons (x, y, width, height in screen pixels) while TestMode
    // is on: "Delete" calls Delete_All_Player_Data, "Save" calls SaveData.
    struct TestButton {
        const char* label;
        float x, y, w, h;
    };
    std::vector<TestButton> TestButtons(float screen_width) const;
    void PressTestButton(std::string_view label);

    // --- money. Screens, the battle and the bots gain and spend through the wallet (it
    // tells the player and signals the change; it never saves: the caller does).
    Wallet& wallet() { return wallet_; }
    const Wallet& wallet() const { return wallet_; }
    // Raw edits for the record tools: no refusal, no message (the wallet's Adjust).
    void Plus_Gold(int32_t plus_numb);
    void Minus_Gold(int32_t minus_numb);
    void Plus_Gem(int32_t amount);
    void Minus_Gem(int32_t amount);
    void Plus_S_Key(int32_t amount);
    void Minus_S_Key(int32_t amount);
    void Plus_G_Key(int32_t amount);
    void Minus_G_Key(int32_t amount);
    void Plus_BCoin(int32_t amount);
    void Minus_BCoin(int32_t amount);
    void Plus_Chest(int32_t rare_, int32_t amount);
    void Minus_Chest(int32_t rare_, int32_t amount);

    // --- saving and loading. Saves return false when the store could not commit; the
    // previous record is then still the stored one.
    bool SaveData();
    bool SaveToVault();
    // Waits until the saves handed to the store's writer are on the disk; false (and told
    // as a save failure) when one failed. Tools and tests call it; the game tells a failed
    // write at the next frame.
    bool FinishSaves();
    void LoadData();
    void Delete_All_Player_Data();

    // --- cloud copy. The save is skipped (false) while signed out, and while no slot is
    // open (it opens one); `bool_with_popup_` is the player's own save, the silent ones
    // after gem draws pass false.
    bool SaveData_Cloud(bool bool_with_popup_);
    enum class CloudRestore { kRestored, kEmpty, kUnreadable, kNotStored };
    // Makes a cloud copy the record, keeping the device's running offer clocks. A copy that
    // is empty or cannot be read changes nothing.
    CloudRestore LoadData_Cloud(const std::string& intostringd_);

    // --- daily and event rules
    void Reset_All_Daily_Quest();
    bool Check_Can_Get_7day() const;
    void Check_Delete_Event();
    void Check_Social_ID();
    void CheckLanguage();
    std::string PlayerIdFromDevice() const;

    // Whether StartUp has run: before it the record in memory is not the player's yet, and
    // saving it would replace theirs.
    bool started() const { return started_; }

    // What the last load found, for the lobby to tell the player once.
    const RecordVault::LoadResult& LastLoad() const { return last_load_; }

    EncryptedPreferences& Prefs() { return *prefs_; }
    PreferenceStore& Store() { return *context_.store; }
    RecordVault& Vault() { return *vault_; }

  private:
    void EnsureServices();
    void CreateNewGame(NewGame when);
    // Loads the stored record into gameData; false when there is none readable.
    bool LoadStored();
    void TellSaveFailure(const RecordVault::SaveError& error);

    RecordServiceContext context_;
    Wallet wallet_{gameData};
    // Made once the store is known: at construction, or at Awake for the engine's way.
    std::optional<EncryptedPreferences> prefs_;
    std::optional<RecordVault> vault_;
    RecordVault::LoadResult last_load_;
    float last_frame_seconds_ = 0.0f;
    bool save_failure_told_ = false;
    bool started_ = false;
    bool restart_pending_ = false;
};

}  // namespace dawnforge
