#pragma once

#include <string>

#include "platform/engine/component.h"

namespace dawnforge {

class GameRules;
class GameObject;
class Label;
class Widget;
struct GameData;

// The upgrade button inside a track: carries the track number its integer-message button
// sends (message "SetTrackNumber").
class TrackUpgradeButton : public Component {
  public:
    int num = 0;
    TrackUpgradeButton();
    void SetTrackNumber(int numb);
};

// One gem or boss-coin upgrade track: its level, the value now and next, the price, and the
// upgrade button or the max marker. Redraws when it starts, whenever it is shown again and
// once a second while shown (the currency can change under it).
class UpgradeTrackRow : public Component {
  public:
    int Numb = 0;
    int This_Lv = 0;
    int Value_Need = 0;
    int Value_Now = 0;
    std::string f_string, b_string;
    float Now_Data = 0.0f;
    float Next_Data = 0.0f;
    float Time_Repeat = 1.0f;
    float Stream_Time = 0.0f;
    bool StartBool = false;

    Label* Label_Value = nullptr;
    Label* Label_UpgradePrice = nullptr;
    Label* Label_Lv = nullptr;
    TrackUpgradeButton* Btn_Upgrade = nullptr;
    GameObject* Btn_Max = nullptr;
    Widget* Sprite_Upgrade = nullptr;  // the upgrade button's face, dimmed when unaffordable

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void SetUI();

  protected:
    struct Row {
        int price = 0;
        int owned = 0;
        int cap = 0;
        std::string prefix, suffix;
        float now = 0.0f, next = 0.0f;
    };
    virtual Row Read(const GameRules& rules, int lv) const = 0;
};

class GemUpgradeTrackRow : public UpgradeTrackRow {
  protected:
    Row Read(const GameRules& rules, int lv) const override;
};

class BossCoinUpgradeTrackRow : public UpgradeTrackRow {
  protected:
    Row Read(const GameRules& rules, int lv) const override;
};

// The text of a track's value line: "+10% -> [99ff00]+15%", or at the cap only the value
// now in light green.
std::string TrackValueText(const std::string& prefix, float now, float next,
                           const std::string& suffix, bool at_cap);

}  // namespace dawnforge
