#pragma once

#include <array>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/ui/tween.h"
#include "services/effects/effect_manager.h"

namespace dawnforge {

class EffectManager;
class Label;
class Sprite;

// The reveal of a result: unless it is part of a ten-result pop-up, its speed follows the
// "fast draw reveal" option (five times faster when "ITEMFAST" is 1).
class DrawRevealMotion : public Component {
  public:
    bool DRAW10X = false;
    float Animation_Speed = 1.0f;
    AnimationClip Animation_Move;

    void OnEnable() override;
    void Play();
};

// One drawn item: picture, glow and stars in its grade's colour, its name; as a pop-up it
// blocks input until closed, as a cell of a ten-result pop-up it does not.
class DrawResultPopup : public Component {
  public:
    Sprite* Sprite_Item = nullptr;
    std::array<Sprite*, 2> Sprite_Glow{};
    std::array<Sprite*, 5> Sprite_Star{};
    Label* Label_No = nullptr;
    Label* Label_Name = nullptr;
    GameObject* Flash = nullptr;  // the burst behind a grade 4 or 5 item
    GameObject* BTN_TOINVEN = nullptr;
    int Rare_This = 1;
    bool bool_10x = false;

    DrawResultPopup();
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetWeapon(int i);
    void SetArtifact(int i);
    void SetTotem(int i);
    void DesThis();
    void OpenBag();

  private:
    void Show(int rare, const std::string& sprite, const std::string& name, bool stars);
    bool gate_closed_ = false;
    const char* inven_scene_ = "5_Weapon";
};

// Ten drawn items in draw order, one DrawResultPopup cell each.
class TenDrawResultsPopup : public Component, public TenDrawResults {
  public:
    std::vector<DrawResultPopup*> OB_INVEN;
    GameObject* Flash = nullptr;
    GameObject* BTN_TOINVEN = nullptr;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetTenWeapons(const std::vector<int>& a) override;
    void SetTenArtifacts(const std::vector<int>& a) override;
    void SetTenTotems(const std::vector<int>& a) override;
    void DesThis();
    void OpenBag();

  private:
    void Fill(const std::vector<int>& a, void (DrawResultPopup::*set)(int), const char* scene);
    bool gate_closed_ = false;
    const char* inven_scene_ = "5_Weapon";
};

// The reveal's length at speed 1.
inline constexpr float kRevealSeconds = 0.6f;

// Gives the scene's message service the weapon and artifact result pop-ups.
void InstallDrawResultTemplates(EffectManager& fx);

}  // namespace dawnforge
