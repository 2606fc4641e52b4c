#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "persistence/services.h"
#include "platform/engine/component.h"
#include "platform/engine/singleton.h"
#include "services/social/games_service.h"

namespace dawnforge {

// Why a cloud save or load the player asked for did not finish.
enum class CloudFailure {
    kSaveFailed,  // the service refused or failed the write
    kLoadFailed,  // the service failed the read
    kTimedOut,    // no answer in time; a late answer is ignored
};

// Where the outcome of the player's cloud save or load goes: the lobby, while it is the
// current scene.
class CloudOutcomeSink {
  public:
    virtual ~CloudOutcomeSink() = default;
    virtual void saveend() = 0;
    virtual void loadend(const std::string& getdata_) = 0;
    virtual void loadend_error(CloudFailure why) = 0;
};

// A leaderboard or an achievement as the games panels show it.
struct BoardInfo {
    std::string id;
    std::string title;
};
struct AchievementInfo {
    int slot = 0;
    std::string id;
    std::string title;
    std::string text;
};

// The game's one connection to the games service: it holds the open saved-game slot,
// carries the cloud copy both ways and wraps sign-in, leaderboards and achievements for
// the social manager. One per run, on an object that survives scene loads; it pumps the
// service's answers every frame.
class CloudSaveService : public Component,
                         public ScreenSingleton<CloudSaveService>,
                         public CloudSaveHook {
  public:
    static constexpr const char* kClassName = "GPC_SaveLoad";
    // Plain preference keeping reports made while the service could not be reached.
    static constexpr const char* kPendingKey = "GAMES_PENDING";

    std::string String_Name = "My_Saved_Game";
    int64_t Loaded_Time = 0;  // local ticks of the slot's last known change
    bool Bool_Loaded_Time = false;
    // Seconds the player's own save or load waits for the service before giving up.
    double Answer_Timeout = 10.0;
    // Seconds between attempts to send the reports kept while the service was away.
    double Retry_Interval = 30.0;
    // A silent upload met a cloud copy with more play time and left it alone; the next
    // save the player makes says so.
    bool Silent_Refused = false;

    GamesService* Games = nullptr;      // the engine's SocialServices when empty
    CloudOutcomeSink* Lobby = nullptr;  // set by the lobby while it lives

    void Awake() override;
    void Update() override;

    bool IsLogined() const override;
    void Init();
    // `everywhere`: the account's sessions on other devices end too.
    void SignOut(bool everywhere = false);
    std::string Get_User_Name() const;
    bool Available() const;

    void OpenSavedGame_Auto();
    void OpenSlotIfSignedIn() override;
    bool IsSlotOpen() const override;
    void Save_Cloud(const std::string& data, double played_seconds, bool explicit_save) override;
    void Load_Cloud();
    // The slot as last seen; nothing until it has been opened.
    const std::optional<SavedGameMeta>& SelectedSavedGame() const { return selectedSavedGame; }
    // True while the player's own save or load waits for its answer.
    bool Busy() const { return pending_.has_value(); }

    std::string Get_String_Saved_Time() const;
    void toLoaded_Time() { Bool_Loaded_Time = true; }

    void ShowLeaderboardUI(const std::vector<BoardInfo>& boards, int first = 0);
    void ShowAchievementUI(const std::vector<AchievementInfo>& achievements);
    void ShowSelectedLeaderboardUI(const std::vector<BoardInfo>& boards, const std::string& name);
    void ReportScore(const std::string& name, int64_t score);
    void UnlockAchievement(const std::string& name);
    // The player's rank on `board` goes to `on_rank` when it arrives (signed in only).
    void Get_Score_Player(const std::string& board, std::function<void(long)> on_rank);
    size_t PendingReports() const { return pending_reports_.size(); }

    void SAVE_SUCCESS();
    void SAVE_FAIL(const std::string& fail_string, CloudFailure why = CloudFailure::kSaveFailed);
    void LOAD_SUCCESS(const std::string& data_string);
    void LOAD_FAIL(const std::string& fail_string, CloudFailure why = CloudFailure::kLoadFailed);

    GamesService& Service() const;

  private:
    struct Report {
        bool score = true;  // else an achievement
        std::string id;
        int64_t value = 0;
        int key = 0;             // while kept: which one an answer is about
        bool in_flight = false;  // sent again, no answer yet (still kept: the run may end)
    };
    struct Pending {
        bool save = true;
        int token = 0;
        double deadline = 0.0;
    };

    void OpenSavedGameCallback(const GamesAnswer& answer, const SavedGameMeta& game);
    void OnSavedGameUpdated(const GamesAnswer& answer, const SavedGameMeta& game,
                            bool explicit_save, int token);
    void OnSavedGameRead(const GamesAnswer& answer, const SavedGameMeta& game,
                         const std::string& data, int token);
    void SeenSlot(const SavedGameMeta& game);
    int Begin(bool save);
    bool Current(int token) const { return pending_ && pending_->token == token; }
    CloudOutcomeSink* LobbySink() const;
    void Send(Report r);
    void FlushReports();
    void StoreReports();
    void LoadReports();

    std::optional<SavedGameMeta> selectedSavedGame;
    std::optional<Pending> pending_;
    int next_token_ = 0;
    bool opening_ = false;
    bool signing_in_ = false;
    std::vector<Report> pending_reports_;
    int next_report_key_ = 0;
    double next_retry_ = 0.0;
};

}  // namespace dawnforge
