#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "equipment/bag/bag_screen.h"
#include "platform/engine/component.h"
#include "platform/engine/singleton.h"

namespace dawnforge {

class UpgradeRedDots;
class EquipmentRedDots;
class GameRules;
class RecordService;
class GameObject;
class Label;
class Panel;
class GradeStars;
class Sprite;
class ShowAnimator;
struct GameData;

// A mirror of the weapon arrays that the screen reads the selected weapon from; refreshed
// after every change the screen makes.
class WeaponBagMirror : public Component, public ScreenSingleton<WeaponBagMirror> {
  public:
    std::array<int32_t, 60> SwordNum{};
    std::array<int32_t, 60> Pluse{};
    RecordService* Data = nullptr;  // EnsureService<RecordService>() when empty

    void Awake() override;
    void RefreshFromRecord();
};

// Armor picture names by piece and level.
class ArmorPictures : public Component, public ScreenSingleton<ArmorPictures> {
  public:
    void Awake() override { RegisterInstance(this); }
    static std::string ArmorPicture(int type, int lv);
};

// The weapon screen "5_Weapon": the weapon inventory with the selected weapon's details and
// its equip, upgrade, lock, sell and break actions; the armor track; the gem and boss-coin
// upgrade tracks; the top tabs and the sub-tab rows of the other panels. One per scene.
class WeaponScreen : public BagScreen, public ScreenSingleton<WeaponScreen> {
  public:
    static constexpr int kTabs = 5;
    static constexpr double kUpgradeLockSeconds = 0.25;

    // --- state
    int WS_STATE = 0;         // 0 weapons, 1 equipment, 2 potion, 3 artifact, 4 etc
    int WS_S_STATE = 0;       // inventory page 0..4
    int WS_S_SELL_STATE = 0;  // 1 while the sell/break pop-up is open
    int selected_slot = 0;
    int Price_Upgrade = 0;
    int Dps_Int = 0;
    bool UpgradeBool = true;
    int Ammo_State = 1;
    std::vector<int32_t>* Ammo_Lv = nullptr;  // the record's AmmoLv itself
    int Upgrade_Price = 0;
    int State_Orbs = 0;
    int State_4_Eq = 0;
    int Equiped_Skin = 0;

    // --- panels and tabs
    GameObject* UI_ALL = nullptr;
    GameObject* UI_POPUP_SELL = nullptr;
    GameObject* UI_WEAPON = nullptr;
    GameObject* UI_EQUIPMENT = nullptr;
    GameObject* UI_POTION = nullptr;
    GameObject* UI_ARTIFACT = nullptr;
    GameObject* UI_ETC = nullptr;
    GameObject* UI_ALL_CHARM = nullptr;  // the upgrade tracks; shown again to redraw them
    std::vector<Sprite*> Sprite_Taps;    // the five top tabs
    std::vector<GameObject*> Inven_Orbs, Inven_4_Eq;
    std::vector<Sprite*> Sprite_Orbs, Sprite_4_Eq;
    Sprite* Sprite_Hero = nullptr;

    // --- the selected weapon, on the detail panel and on the pop-up
    struct WeaponWidgets {
        Label* Name = nullptr;
        Label* Plus = nullptr;
        Label* Damage = nullptr;
        Label* Speed = nullptr;
        Sprite* Picture = nullptr;
        std::vector<Panel*> Frames;  // tinted in the grade colour
    };
    WeaponWidgets Detail, Popup;
    Label* Label_NextDamage = nullptr;
    Label* Label_Dps = nullptr;
    Label* Label_MaxLv = nullptr;
    Label* Label_Skill = nullptr;
    Label* Label_Price_Upgrade = nullptr;
    GradeStars* Star_Detail = nullptr;
    ShowAnimator* Ani_Weapon = nullptr;
    GameObject* BTN_EQUIP = nullptr;
    GameObject* OB_EQUIPED = nullptr;
    GameObject* BTN_SELL = nullptr;
    GameObject* BTN_LOCK = nullptr;
    GameObject* BTN_UNLOCK = nullptr;
    GameObject* BTN_UPGRADE = nullptr;
    GameObject* OB_MAX = nullptr;
    GameObject* FX_UPGRADE = nullptr;
    Label* Label_Pop_Sell = nullptr;
    GradeStars* Star_Popup = nullptr;

    // --- armor
    std::vector<GameObject*> Ammo_Rings;
    std::vector<Label*> Label_Ammo_Lvs;
    std::vector<Sprite*> Sprite_Ammos;
    std::vector<GameObject*> FX_UPGRADE_ARMOR;
    Label* Label_Ammo_Name = nullptr;
    Label* Label_Ammo_Lv = nullptr;
    Label* Label_Ammo_Def = nullptr;
    Label* Label_Ammo_Hp = nullptr;
    Label* Label_Ammo_Mf = nullptr;
    Label* Label_Ammo_Price = nullptr;
    Sprite* Sprite_Ammo_Big = nullptr;
    GameObject* BTN_AMMO_UPGRADE = nullptr;
    GameObject* OB_AMMO_MAX = nullptr;

    UpgradeRedDots* RedOn = nullptr;
    EquipmentRedDots* RedOn_Equipment = nullptr;

    WeaponScreen();
    void Awake() override;
    void Start() override;
    // Dims the price buttons the player cannot pay now (also after a payment elsewhere).
    void DrawAffordability();
    void Update() override;

    // --- button handlers
    void ClickSlot(int s);
    void EquipSelected();
    void UpgradeWeapon();
    void OpenSellPopup() override;
    void tox() override;
    void PreviousPage() override;
    void NextPage() override;
    void SelectTab(int tab);
    void SelectTrackTab(int sub);
    void SelectEquipmentTab(int sub);
    void SelectArmorPiece(int piece);
    void toupgrade();
    void UpgradeGemTrack(int index);
    void UpgradeBossCoinTrack(int index);

    // --- for the other panels of the screen
    bool SaveAndRefreshRedDots();
    void RefreshAfterRecordChange();

    // --- parts of the entry and the frame, public for the screen's tests
    void SelectWeaponSlot(int s);
    void SetPanels();
    void DrawSubTabs();
    void DrawArmorPanel();

  protected:
    bool PopupOpen() const override { return WS_S_SELL_STATE == 1; }
    int PartedSlot() const override { return selected_slot; }
    BagSlot Subject() const override { return bag_.Read(record(), selected_slot); }
    void WriteSubject(const BagSlot& s) override { bag_.Write(record(), selected_slot, s); }
    void RedrawSubject() override { SelectWeaponSlot(selected_slot); }
    // Selling and breaking work on the stored record: what is in memory is saved first so
    // nothing done since the last save is lost, then read back; false (and a message) when it
    // cannot be saved.
    bool BeforeParting() override;
    void RedrawChanged(bool bulk) override;
    void AfterParting(Parting what, int slot) override;

  private:
    void DrawWeapon(WeaponWidgets& w, int index, int level, float damage, int speed);
    void RedrawPage();
    void RedDots();
    void BuyTrack(int index, bool gems);
};

}  // namespace dawnforge
