#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "equipment/bag/bag_screen.h"
#include "equipment/item_slot/item_slot_button.h"
#include "platform/engine/component.h"
#include "platform/engine/singleton.h"

namespace dawnforge {

class GameRules;
class RecordService;
class GameObject;
class Label;
class Panel;
class Sprite;
class ShowAnimator;
struct GameData;

// The three worn artifacts, drawn as pictures with their levels. Answers "DrawWornArtifacts".
class WornArtifactsStrip : public Component {
  public:
    std::array<Sprite*, 3> Sprite_Artifact{};
    std::array<Label*, 3> Label_Artifact{};

    WornArtifactsStrip();
    void Start() override { DrawWornArtifacts(); }
    void DrawWornArtifacts();
};

// A bag slot: reads bag slot `Weapon_num`; selected when it is the screen's focused slot.
class ArtifactSlotButton : public ItemSlotButton {
  protected:
    Content Read() override;
    bool Selected() const override;
};

// The focused worn slot (whichever of the three it is); its own number is 999, so a click
// makes that worn slot the subject again.
class WornArtifactSlotButton : public ItemSlotButton {
  protected:
    Content Read() override;
    bool Selected() const override;
};

// The artifact screen "12_Artifact": the three worn slots, the bag in pages, the detail of
// the focused artifact, and wearing, upgrading (for silver keys), locking, selling and
// breaking, one at a time or all of a grade through the pop-up. One per scene.
class ArtifactScreen : public BagScreen, public ScreenSingleton<ArtifactScreen> {
  public:
    static ArtifactScreen*& intance;  // the name the slot buttons read it by

    // --- state
    int Artifact_State = 0;         // 0 main view, 1 sell/break pop-up
    int Artifact_1_State = 0;       // focused worn slot 0..2
    int Artifact_Inven_State = 0;   // visible bag page
    int Artifact_Numb_State = 999;  // focused bag slot, or 999: the focused worn slot
    int Selected_New_Artipact_Index = 0;
    int Selected_New_Artipact_Star = 0;
    int Price_Upgrade = 0;

    // --- widgets
    std::array<GameObject*, 2> UI_ALL{};  // main view, pop-up
    std::vector<Sprite*> Sprite_Tops;     // the worn-slot tab tints
    GameObject* BTN_LEFT = nullptr;
    GameObject* BTN_RIGHT = nullptr;
    WornArtifactsStrip* Strip = nullptr;
    WornArtifactSlotButton* Selected_Slot = nullptr;

    struct ArtifactWidgets {
        Label* Name = nullptr;
        Label* Plus = nullptr;
        Label* Effect = nullptr;
        Label* Value = nullptr;
        Sprite* Picture = nullptr;
        GradeStars* Stars = nullptr;
        std::vector<Panel*> Frames;  // tinted in the grade colour
    };
    ArtifactWidgets Detail, Popup;
    Label* Label_Next = nullptr;
    GameObject* Label_Next_Caption = nullptr;
    Label* Label_Empty = nullptr;  // what comes here and how, while nothing is shown
    Label* Label_MaxLv = nullptr;
    Label* Label_Price_Upgrade = nullptr;
    ShowAnimator* FX_UPGRADE = nullptr;
    GameObject* BTN_EQUIP = nullptr;
    GameObject* OB_EQUIPED = nullptr;
    GameObject* BTN_UPGRADE = nullptr;
    GameObject* OB_MAX = nullptr;
    GameObject* BTN_LOCK = nullptr;
    GameObject* BTN_UNLOCK = nullptr;
    GameObject* BTN_SELL = nullptr;
    Label* Label_Pop_Sell = nullptr;

    ArtifactScreen();
    void Awake() override;
    void Start() override;
    // Dims the price buttons the player cannot pay now (also after a payment elsewhere).
    void DrawAffordability();
    void Update() override;

    // --- button handlers
    void SelectBagSlot(int k);
    void SelectWornSlot(int j);
    void toequip();
    void toupgrade();
    void OpenSellPopup() override;
    void tox() override;
    void PreviousPage() override;
    void NextPage() override;
    void tobook();

    // Removes bag slot `start_int`; the bag closes up.
    void RemoveFromBag(int start_int);

    // --- drawing, public for the screen's tests
    void SetUI();
    void DrawDetail();
    void DrawSellPopup();
    void DrawActionButtons();

  protected:
    bool PopupOpen() const override { return Artifact_State == 1; }
    int PartedSlot() const override { return Artifact_Numb_State; }
    BagSlot Subject() const override;
    void WriteSubject(const BagSlot& s) override;
    void RedrawSubject() override { SetUI(); }
    // The focused worn slot is never sold or broken.
    PartRefusal Refusal() const override;
    void RedrawChanged(bool) override { SetUI(); }
    // The focus goes back to the worn slot, or after a break to the artifact before the one
    // that left.
    void AfterParting(Parting what, int slot) override;

  private:
    bool Worn() const { return Artifact_Numb_State == 999; }
    void Draw(ArtifactWidgets& w, int index, int level, bool worn_slot);
    void RedrawSlots();
};

}  // namespace dawnforge
