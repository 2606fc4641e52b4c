#pragma once

#include <functional>
#include <string>

#include "persistence/wallet.h"
#include "platform/engine/component.h"

namespace dawnforge {

class EffectManager;
class GameRules;
class RecordService;
struct GameData;

// What every screen script needs: the record and the rules, the input gate, texts in the
// player's language, refusals told to the player with the error sound, and the save. A
// screen derives from this instead of writing its own copies of these few lines.
class ScreenController : public Component {
  public:
    // The record service. Tests hand one in; when left empty, Awake finds the running one.
    RecordService* Data = nullptr;

    void Awake() override;

  protected:
    GameData& record() const;
    const GameRules* rules() const;
    EffectManager* Fx() const;
    // False while a pop-up or a scene change holds the input, and while the record or the
    // rules are missing (a handler could only fail then).
    bool InputOpen() const;
    // The text `id` in the player's language; `fallback` when the tables do not have it.
    std::string Text(int id, const char* fallback = "") const;
    // Tells the player why an action was refused: the text as a system message, the error sound.
    void Refuse(int text, const char* fallback);
    void Refuse(const std::string& message);
    // Writes the record; false (and nothing claimed) when the store refused it.
    virtual bool Save();
    // Runs `redraw` after every change of an amount held (a payment on another tab, a reward,
    // a cloud load), so the screen's price buttons always show what can be afforded now.
    void RedrawOnMoneyChange(std::function<void()> redraw);

  private:
    Wallet::Subscription money_changes_;
};

}  // namespace dawnforge
