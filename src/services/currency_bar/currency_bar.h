#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/component.h"

namespace dawnforge {

class Engine;
class GameObject;
class Label;

// What a counter of the currency bar shows.
enum class BarCounter { kGold, kGem, kSilverKey, kGoldKey, kBossCoin, kPotions };

// One counter: where it sits in its row and how wide it is.
struct BarSlot {
    BarCounter counter;
    float x;
    float width;
};

// Which counters a screen's bar shows. The counters keep the names scripts look up
// (`LABEL_GOLD`, `LABEL_GEM`, `LABEL_S_KEY`, `LABEL_G_KEY`, `LABEL_Pupple`, `LABEL_POTION`).
struct CurrencyBarLayout {
    std::vector<BarSlot> row;
    // A second, borderless row under the bar at its right end (the mine's potions).
    std::vector<BarSlot> second_row;
    int depth = 9;  // over the screen, under every pop-up (10 and up)
    // Smaller icons and amounts, for the equipment screens' five counters.
    bool compact = false;
    // Makes the "+" shortcuts of gold and gems (`OB_PLUS_GOLD`, `OB_PLUS_GEM`) into links;
    // unset, the bar has none.
    std::function<void(GameObject& plus, BarCounter counter)> link_plus;
    // False: the shortcuts are made hidden (their target is not built) and take no room.
    bool plus_shown = true;
};

// The currency bar at the top of a screen (`UI_TOPFORM`): the amounts held, read from the
// record every frame so that any change (a payment, a scenario's edit) shows at once.
class CurrencyBar : public Component {
  public:
    void Update() override;
    // The label of a counter; nullptr when the bar does not show it.
    Label* CounterLabel(BarCounter counter) const;

  private:
    friend CurrencyBar& BuildCurrencyBar(Engine&, GameObject*, const CurrencyBarLayout&);
    std::vector<std::pair<BarCounter, Label*>> counters_;
};

// Lays out the bar (96 px, full width) at the top of the canvas under `parent`.
CurrencyBar& BuildCurrencyBar(Engine& engine, GameObject* parent, const CurrencyBarLayout& layout);

}  // namespace dawnforge
