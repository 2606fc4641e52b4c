#pragma once

#include <array>
#include <string>
#include <vector>

#include "persistence/wallet.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_ref.h"
#include "platform/engine/singleton.h"
#include "platform/sound/sound_synth.h"
#include "platform/ui/ui_types.h"

namespace dawnforge {

class Label;
class PreferenceStore;

// What a ten-draw result view answers: the draw screens' result pop-ups implement it on
// their template's root (the lists do not fit in a named message's one value).
class TenDrawResults {
  public:
    virtual ~TenDrawResults() = default;
    virtual void SetTenWeapons(const std::vector<int>& /*indexes*/) {}
    virtual void SetTenArtifacts(const std::vector<int>& /*indexes*/) {}
    virtual void SetTenTotems(const std::vector<int>& /*indexes*/) {}
};
class Sprite;

// The per-scene message, pop-up and sound service every screen reports through. Messages
// are made from templates (functions that build an object; the defaults below draw the house
// style) under this component's object, which should sit above the screen's widgets. A
// "slot" keeps the last message of its kind: a new one in the same slot removes the old.
// It also tells the player about money for the wallet while its scene lives.
class EffectManager : public Component,
                      public ScreenSingleton<EffectManager>,
                      public WalletNotices {
  public:
    PreferenceStore* Prefs = nullptr;  // "effectoff"; the game's store when left empty

    // Sound groups by entry (the callers' numbers index them).
    std::vector<SoundId> AudioSound_, AudioSound_Click, AudioSound_Success, AudioSound_Upgrade,
        AudioSound_Equip, AudioSound_Sell;
    SoundId AudioSound_Error = SoundId::kError;

    std::vector<Template> SystemMessageOb;  // by style number
    Template SystemMessageOb_gem, SystemMessageOb_gold;
    Template MSG_GET_GEM_LINE, MSG_GET_GOLD_LINE, MSG_GET_BCOIN_LINE, MSG_GET_SILVER_KEY_LINE,
        MSG_GET_GOLD_KEY_LINE;
    Template MSG_GET_ITEMS, MSG_GET_ITEMS_LINE, UI_GET_ITEM_2, MSG_GET_GOLD_BCOIN;
    std::vector<Template> UI_Message_KeyGet;
    Template SYSMSG_TIMEBACK, Ob_SystemMsg;
    // The draw screens supply these (empty: the call shows nothing).
    Template UI_GET_WP_1X, UI_GET_WP_11X, UI_GET_ARTIFACT_1X, UI_GET_ARTIFACT_11X, UI_GET_TOTEM_1X,
        UI_GET_TOTEM_11X;
    std::vector<Template> OB_DAMAGETEXT, OB_DAMAGETEXT_LASTHIT;
    Template OB_HEAL_TEXT;
    float rotation = 0.0f;  // the numbers are made with the manager's rotation
    // The hero's animation set per hero number: the figure "hero_" + entry. The lobby, the
    // hero screen and the battle pick theirs by the chosen hero.
    std::vector<int> Hero_Ani;

    // The message last shown in each slot.
    ObjectRef OB_INS_TXT, OB_INS_GET_ITEMS, OB_INS_BREAK, Ob_Ins_Msg, OB_INS_GET_ITEMS_POP,
        OB_INS_GET_ITEM_Array, IText_Damage, IText_Damage_Heal, IText_Damage_Last;

    EffectManager();  // fills every template and sound list with the defaults
    void Awake() override;
    void OnDestroy() override;

    // --- the wallet's notices: the gain's pop-up line; "Not enough ..." and the error sound
    void ShowGain(Currency currency, int32_t amount) override;
    void TellShortOf(Currency currency) override;

    // --- sounds: silent while "effectoff" is non-zero
    void AudioPlay(int AN);
    void AudioPlay_Click(int AN);
    void AudioPlay_Success(int AN);
    void AudioPlay_Equip(int AN);
    void AudioPlay_Upgrade(int AN);
    void AudioPlay_Sell(int AN);
    void AudioPlay_Error();

    // --- messages and pop-ups
    void SystemMessage(const std::string& S_M_String, int colornum);
    void SystemMessage_gem(const std::string& S_M_String);
    void SystemMessage_gold(const std::string& S_M_String);
    void Make_Popup_Get_Gem_Line(int n);
    void Make_Popup_Get_Gold_Line(int n);
    void Make_Popup_Get_Bcoin_Line(int n);
    void Make_Popup_Get_G_Key_Line(int n);
    void Make_Popup_Get_Silver_Key_Line(int n);
    void SystemMessage_KeyGet(int s_key, int g_key, int line);
    void Make_Popup_Text(const std::string& msg_string_, UiColor color_this_);
    void Make_Popup_Timeback();
    void Make_Popup_Get_Items(int type, int index, int n);
    void Make_Popup_Get_Items_Line(int type, int index, int n);
    void Make_Popup_Get_Items_Array(const std::vector<int>& types, const std::vector<int>& indexes,
                                    const std::vector<int>& amounts, const Template& tmpl);
    void Make_Popup_Get_Item_2_gem_gold(int gems, int gold);
    void Make_Popup_Get_Item_2_gem_key(int gems, int key_index, int keys);
    void Make_Popup_Get_Gold_BCoin(int gold, int bcoin);
    // Draw results: "SetWeapon", "SetArtifact", "SetTotem" with the number; the ten-draw ones
    // through TenDrawResults.
    void GET_WP_1X(int index);
    void GET_WP_11X(const std::vector<int>& indexes);
    void GET_ARTIFACT_1X(int index);
    void GET_ARTIFACT_11X(const std::vector<int>& indexes);
    void ShowTotemDrawResult(int index);
    void ShowTotemDrawResults11x(const std::vector<int>& indexes);
    void SYSMSG_FULLINVEN();
    void SYSMSG_UPGRADE_SUCCESS();
    void SYSMSG_BUY_SUCCESS();
    void SYS_MSG_NEED_LOGIN();

    // --- notices: a title, a text and a worded OK button; input waits for the button. A new
    // notice replaces the one shown.
    Template MSG_NOTICE;
    ObjectRef OB_INS_NOTICE;
    void Make_Popup_Notice(const std::string& title, const std::string& text);

    // --- floating numbers, at a world position
    void Make_Damage_Txt(int dam, int type, Vec3 position);
    void Make_Damage_Txt_Last(int dam, int type, Vec3 position);
    void Make_Heal_Txt(int heal, Vec3 position);

    // "+" and the amount in the money format ("+1,500", "+0").
    static std::string PlusAmount(long long n);

  private:
    void Play(const std::vector<SoundId>& group, int entry);
    GameObject* Show(ObjectRef* slot, const Template& tmpl);
    GameObject* ShowNumber(const Template& tmpl, Vec3 position);
};

// The text of a message template.
class MessageLabel : public Component {
  public:
    Label* Label_This = nullptr;
    MessageLabel();
    void Awake() override;
    void SetLabelMessage(const std::string& text);
    void SetText_with_Color(const std::string& text, UiColor colour);
};

// The silver-and-gold-key (and gold-and-boss-coin) message.
class KeyGainMessageLabel : public Component {
  public:
    bool Bool_UIACTIVE = false;
    Label* Label_S = nullptr;
    Label* Label_G = nullptr;
    GameObject* OB_GOLD_KEY = nullptr;
    KeyGainMessageLabel();
    void Awake() override;
    void SetLabelMessage(std::array<int, 3> pair);  // first two entries: silver, gold
    void Set_Item_Numb(int a, int b);
    void Desob();
};

// One item with its amount.
class GainedItemView : public Component {
  public:
    bool Bool_UI_ACTIVE = false;
    Sprite* Sprite_Item = nullptr;
    std::array<Sprite*, 2> Sprite_Glow{};
    Label* Label_Numb = nullptr;
    void Start() override;
    void Set_Item(int type, int index, int n);
    void DesThis();
};

// Several items; always blocks input, and the back key closes it.
class GainedItemsPopup : public Component {
  public:
    std::vector<GainedItemView*> Invens_Item;
    void Start() override;
    void Update() override;
    void SetUI_Items(int slot, int type, int index, int n);
    void DesThis();
};

// A notice's title and text; blocks input until its OK button.
class NoticePopup : public Component {
  public:
    Label* Label_Title = nullptr;
    Label* message_label = nullptr;
    void Awake() override;
    void SetNotice(const std::string& title, const std::string& text);
    void Desob();
};

// A screen's EffectManager on its own full-screen overlay "EffectManager", drawn above the
// screen's other top-level widgets so messages and pop-ups cover them.
EffectManager& AddEffectManager(Engine& engine);

// The input gate of the scene-state manager, for the pop-ups that block it: the one of
// `from`'s engine; the bare form reaches it through its global (src/services/globals.h).
void SetInputGate(const Component& from, bool open);
void SetInputGate(bool open);

}  // namespace dawnforge
