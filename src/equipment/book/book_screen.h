#pragma once

#include <string>
#include <vector>

#include "equipment/item_slot/item_slot_button.h"
#include "platform/engine/component.h"
#include "platform/engine/singleton.h"
#include "services/screen/screen_controller.h"

namespace dawnforge {

class GameRules;
class GameObject;
class Label;
class PreferenceStore;
class Sprite;
struct GameData;

namespace book_rules {

inline constexpr int kEntries = 500;
inline constexpr int kSlotsPerPage = 20;

// The first opening's rule: every weapon in the weapon bag and every artifact in the bag or
// worn counts as obtained. Indices outside the book are skipped.
void MarkOwned(GameData& record);
// Pages needed to show catalogue entries 1 to `count`.
int Pages(int count);
// A weapon's picture name; numbers past the usual three digits still name their own.
std::string WeaponPicture(const GameRules& rules, int index);
// The names in the player's language, without the catalogue number.
std::string WeaponName(const GameRules& rules, int index);

}  // namespace book_rules

// A book slot: catalogue entry `Weapon_num`, bright when obtained, dark when not, empty
// past the catalogue.
class BookSlotButton : public ItemSlotButton {
  public:
    GameObject* OB_HAVE = nullptr;
    GameObject* OB_DONTHAVE = nullptr;
    void Start() override;
    void OnEnable() override;

  protected:
    virtual bool Owned() const = 0;
    virtual int Max() const = 0;
    void Dress();
};

class BookWeaponSlotButton : public BookSlotButton {
  protected:
    Content Read() override;
    bool Selected() const override;
    bool Owned() const override;
    int Max() const override;
};

class BookArtifactSlotButton : public BookSlotButton {
  protected:
    Content Read() override;
    bool Selected() const override;
    bool Owned() const override;
    int Max() const override;
};

// The collection book "13_Book": every weapon and artifact of the catalogue in pages, the
// ones ever obtained drawn bright, with the detail of the chosen one. One per scene.
class BookScreen : public ScreenController, public ScreenSingleton<BookScreen> {
  public:
    // The visible tab; the numbers are the tab buttons' ("Btn_T:N").
    enum class Tab { kWeapons = 0, kArtifacts = 1 };

    Tab tab = Tab::kWeapons;
    int WeaponState = 0;
    int ArtifactState = 0;
    int SelectedWeaponNum = 1;
    int SelectedArtifactNum = 1;

    std::vector<Sprite*> Sprite_Tabs;
    std::vector<GameObject*> UI_Tabs;
    std::vector<GameObject*> UI_INVEN_WEAPON, UI_INVEN_ARTIFACT;
    Label* Label_Page_Weapon = nullptr;
    Label* Label_Page_Artifact = nullptr;

    struct WeaponDetail {
        Label* Name = nullptr;
        Label* MaxLv = nullptr;
        Label* Damage = nullptr;
        Label* MaxDamage = nullptr;
        Label* Speed = nullptr;
        Label* Dps = nullptr;
        Label* MaxDps = nullptr;
        Label* Skill = nullptr;
        Sprite* Picture = nullptr;
        GradeStars* Stars = nullptr;
    } Weapon;
    struct ArtifactDetail {
        Label* Name = nullptr;
        Label* MaxLv = nullptr;
        Label* Effect = nullptr;
        Label* Base = nullptr;
        Label* EffectMax = nullptr;
        Label* Max = nullptr;
        Sprite* Picture = nullptr;
        GradeStars* Stars = nullptr;
    } Artifact;

    PreferenceStore* Prefs = nullptr;
    std::string BackScene = "3_Lobby";

    BookScreen();
    void Awake() override;
    void Start() override;
    void Update() override;

    void SelectTab(int n);
    void ClickSlot(int index);
    void NextPage();
    void PreviousPage();
    void NextArtifactPage();
    void PreviousArtifactPage();
    void GoBack();

    void MarkOwnedOnFirstOpening();
    void SetTabs();
    void SetWeapon();
    void SetArtifact();

  private:
    bool Page(int& state, int step, int count);
    void ShowPages(const std::vector<GameObject*>& pages, int state, Label* label);
};

}  // namespace dawnforge
