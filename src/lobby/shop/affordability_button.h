#pragma once

#include <array>
#include <string>

#include "persistence/wallet.h"
#include "platform/engine/component.h"

namespace dawnforge {

class RecordService;
class Label;
class Widget;

// A buy button that shows beforehand whether the player can pay: drawn at 0.4 while the held
// amount is below NeedGem. Refreshed when it starts, when shown again and whenever the wallet
// changes, whoever paid.
class AffordabilityButton : public Component {
  public:
    int NeedGem = 0;
    int star = 0;
    Widget* Sprite_Btn_Buy = nullptr;  // the button's own widget when left empty
    RecordService* Data = nullptr;     // EnsureService<RecordService>() when left empty

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Refresh();

  protected:
    virtual int Held() = 0;

  private:
    Wallet::Subscription wallet_changes_;
};

class GoldAffordabilityButton : public AffordabilityButton {
  protected:
    int Held() override;
};
class GemAffordabilityButton : public AffordabilityButton {
  protected:
    int Held() override;
};
// Scrolls of grade `star` 1..5; any other star keeps the last value (0 at first).
class ScrollAffordabilityButton : public AffordabilityButton {
  protected:
    int Held() override;

  private:
    int last_ = 0;
};
// Silver keys for star 0, gold keys for star 1; any other star keeps the last value.
class KeyAffordabilityButton : public AffordabilityButton {
  protected:
    int Held() override;

  private:
    int last_ = 0;
};

// The odds of a draw, one label per grade. Type 0 is the gem weapon draw, computed from the
// draw itself so the labels say what the draw really does; other types show the values set
// with the scene.
class DrawOddsLabels : public Component {
  public:
    int type_persent = 0;
    std::array<float, 5> Persent_Items{};
    std::array<Label*, 5> Label_Persent{};

    void Start() override;
    void OnEnable() override;
    void Refresh();

    // The percentage of each grade 1..5 of a gem weapon draw after the first.
    static std::array<float, 5> GemDrawOdds();
    // "60.39%", "3%", "0%".
    static std::string PercentText(float percent);
};

}  // namespace dawnforge
