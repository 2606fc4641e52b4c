#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/object_ref.h"
#include "platform/engine/singleton.h"
#include "platform/sound/sound_synth.h"

namespace dawnforge {

class GameObject;
class PreferenceStore;
class DataBaseScript;

// The lobby screens' way to report results: short system messages, the one-line gain
// messages, reward pop-ups and the numbered sounds, all silent while "effectoff" is 1.
// One per lobby-side scene, on an overlay drawn above everything else.
//
// A reward pop-up blocks the screens' input (UI_ACTIVE of State_Manager) until its close
// button "Desob" is pressed; the line messages and system messages do not block.
class LobbyEffects : public Component, public ScreenSingleton<LobbyEffects> {
  public:
    PreferenceStore* Prefs = nullptr;  // from GameServices when left empty
    GameObject* Overlay = nullptr;     // where messages are created; its own object when empty
    float MessageSeconds = 1.2f;

    void Awake() override;

    // --- sounds
    void AudioPlay(int an);
    void AudioPlay_Click(int an);
    void AudioPlay_Success(int an);
    void AudioPlay_Error();

    // --- messages. Each slot shows one message at a time; a new one replaces the old.
    // Styles: 1 information and success, 2 failure, 6 warning, 7 purchase or upgrade.
    void SystemMessage(const std::string& text, int style);
    void SystemMessage_gem(const std::string& text);
    void SystemMessage_gold(const std::string& text);
    void Make_Popup_Get_Gold_Line(int n);
    void Make_Popup_Get_Gem_Line(int n);
    void Make_Popup_Get_Bcoin_Line(int n);
    void Make_Popup_Get_G_Key_Line(int n);
    void Make_Popup_Get_Silver_Key_Line(int n);
    // One item by (kind, index) with its amount; input waits for its close button.
    void Make_Popup_Get_Items_Line(int type, int index, int n);
    // The boss-raid sweep's two lines; input waits for its close button.
    void Make_Popup_Get_Gold_BCoin(int gold, int bcoin);
    // A notice with a title, a text and an OK button; input waits for it.
    void Make_Popup_Notice(const std::string& title, const std::string& text);

    // The newest message object of the text slot, the item slot and the pop-up slot.
    GameObject* TextMessage() const;
    GameObject* ItemMessage() const;
    GameObject* PopupMessage() const;

    // Closes the open pop-up and gives input back.
    void Desob();

    // The amount text the messages show: "+" and the money format.
    static std::string PlusAmount(int n);

  private:
    void Line(const std::string& icon, const std::string& text, unsigned rgb);
    GameObject& Popup(const std::string& title);
    void Play(SoundGroup group, int entry);
    GameObject* Parent();

    ObjectRef text_slot_;
    ObjectRef item_slot_;
    ObjectRef popup_slot_;
};

// Gives every label under `root` the font of the player's language ("Language"), except
// those under a button that names its own language.
void ApplyLanguageFont(GameObject& root, int language);

}  // namespace dawnforge
