#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "services/social/cloud_save_service.h"

namespace dawnforge {

class Engine;
class Label;
class Panel;
class Sprite;

// The games service's own screens, drawn by the game: a leaderboard with the best scores,
// the player's rank and the scores around it, and the achievements locked and unlocked.
// Each opens as a modal over the current scene and asks the service for its content; it
// says so when the service does not answer in time.
void OpenLeaderboardPanel(Engine& engine, CloudSaveService& gpc, std::vector<BoardInfo> boards,
                          int first);
void OpenAchievementPanel(Engine& engine, CloudSaveService& gpc,
                          std::vector<AchievementInfo> achievements);

// What the panels share: waiting for one answer, with a time-out, and closing.
class GamesPanel : public Component {
  public:
    static constexpr int kDepth = 20;
    double Answer_Timeout = 10.0;
    Label* Label_Status = nullptr;
    CloudSaveService* Gpc = nullptr;

    void Update() override;
    void toclose();

  protected:
    int Wait();                // a new token; earlier answers are ignored
    bool Answered(int token);  // true once for the current token
    void Status(const std::string& text, bool problem);
    std::string T(int id, const char* fallback) const;

  private:
    int token_ = 0;
    bool waiting_ = false;
    double deadline_ = 0.0;
};

class LeaderboardPanel : public GamesPanel {
  public:
    static constexpr int kTop = 10;
    static constexpr int kAround = 2;
    struct Row {
        Panel* row = nullptr;
        Label* rank = nullptr;
        Label* name = nullptr;
        Label* score = nullptr;
    };

    std::vector<BoardInfo> Boards;
    int Board_Index = 0;
    Label* Label_Board = nullptr;
    Label* Label_Rank = nullptr;
    GameObject* Around_Box = nullptr;
    std::vector<Row> Top_Rows;
    std::vector<Row> Around_Rows;

    void toprev();
    void tonext();
    void Load();
    void Show(const GamesAnswer& answer, const LeaderboardView& view);
};

class AchievementPanel : public GamesPanel {
  public:
    struct Row {
        int slot = 0;
        std::string id;
        Panel* row = nullptr;
        Sprite* icon = nullptr;
        Label* title = nullptr;
        Label* state = nullptr;
    };
    std::vector<Row> Rows;
    Label* Label_Count = nullptr;

    void Load();
    void Show(const GamesAnswer& answer, const std::vector<AchievementEntry>& entries);
};

}  // namespace dawnforge
