/*
 * Builds the lobby's feedback in code: floating messages, blocking pop-ups and sounds. A floating
 * message is made as a panel under Parent, put into its slot by Replace, which removes the one
 * before, and handed to FloatAway, which animates it and schedules its end. Pop-ups go through
 * Popup, which builds shade, box and close button and turns input off; the caller then adds its
 * content to the returned box. Desob removes the pop-up and turns input on again, so the two must
 * stay a pair.
 */
#include "lobby/lobby_effects.h"

#include "services/session/game_services.h"
#include "services/session/state_manager.h"
#include "content/game_content.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/sound_player.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_builder.h"
#include "rules/number_format.h"
#include "services/localization/localization.h"

namespace dawnforge {

namespace {

// UI_ACTIVE is one shared flag, not a counter: a single true opens input again, however often it
// was set to false.
void SetInput(bool on) {
    if (State_Manager::instance != nullptr) State_Manager::instance->UI_ACTIVE = on;
}

// Messages rise a little and fade, then go.
void FloatAway(Engine& engine, GameObject& o, float seconds) {
    auto& rise = o.AddComponent<TweenPosition>();
    // The object must carry a Widget that is already placed, since its current offset is where the
    // rise starts.
    Widget* w = o.GetComponent<Widget>();
    rise.from = w->offset;
    rise.to = {w->offset.x, w->offset.y - 60.0f};
    rise.duration = seconds;
    rise.PlayForward();
    auto& fade = o.AddComponent<TweenAlpha>();
    fade.from = 1.0f;
    fade.to = 0.0f;
    // Delay and fade add up to the full time, so the message has just vanished when it is
    // destroyed. With 1.2 seconds it stays opaque for 0.72 and fades over 0.48.
    fade.delay = seconds * 0.6f;
    fade.duration = seconds * 0.4f;
    fade.PlayForward();
    engine.Destroy(o, seconds);
}

// The old object must be destroyed before the slot is overwritten, because the slot is the handle
// used to find it. An empty slot is simply filled.
void Replace(Engine& engine, ObjectRef& slot, GameObject& now) {
    if (GameObject* old = slot.get()) engine.Destroy(*old);
    slot = now.ref();
}

}  // namespace

void LobbyEffects::Awake() {
    RegisterInstance(this);
    if (Prefs == nullptr) Prefs = engine().GetSystem<GameServices>().store;
}

void LobbyEffects::Play(SoundGroup group, int entry) {
    // Any non-zero "effectoff" mutes the sounds, and only those: messages and pop-ups do not read
    // it. Without a store the sounds play.
    if (Prefs != nullptr && Prefs->GetInt("effectoff") != 0) return;
    engine().GetSystem<SoundPlayer>().PlaySound(SoundForGroup(group, entry));
}

void LobbyEffects::AudioPlay(int an) {
    Play(SoundGroup::kGeneral, an);
}
void LobbyEffects::AudioPlay_Click(int an) {
    Play(SoundGroup::kClick, an);
}
void LobbyEffects::AudioPlay_Success(int an) {
    Play(SoundGroup::kSuccess, an);
}
void LobbyEffects::AudioPlay_Error() {
    Play(SoundGroup::kError, 0);
}

GameObject* LobbyEffects::Parent() {
    return Overlay != nullptr ? Overlay : &object();
}

std::string LobbyEffects::PlusAmount(int n) {
    return "+" + Get_String_Number_Gold(n);
}

void LobbyEffects::SystemMessage(const std::string& text, int style) {
    Engine& e = engine();
    // Style 1 and numbers not listed here get the normal text colour.
    const UiColor tint = style == 2   ? ui_palette::kDanger
                         : style == 6 ? ui_palette::kWarning
                         : style == 7 ? ui_palette::kPositive
                                      : ui_palette::kText;
    Panel& box = ui::AddPanel(e, Parent(), "SystemMessage", Panel::Style::kInset, Anchor::kCenter,
                              {0.0f, -220.0f}, {600.0f, 84.0f});
    box.depth = 50;
    Label& l =
        ui::AddLabel(e, &box.object(), "Label_Message", text, Anchor::kStretch, {12.0f, 6.0f}, {});
    l.color = tint;
    l.bold = true;
    // Text messages and gain lines have separate slots and heights, so one of each can be on
    // screen together.
    Replace(e, text_slot_, box.object());
    FloatAway(e, box.object(), MessageSeconds);
}

void LobbyEffects::Line(const std::string& icon, const std::string& text, unsigned rgb) {
    Engine& e = engine();
    Panel& box = ui::AddPanel(e, Parent(), "GainMessage", Panel::Style::kInset, Anchor::kCenter,
                              {0.0f, -120.0f}, {320.0f, 80.0f});
    box.depth = 50;
    ui::AddSprite(e, &box.object(), "Sprite_Item", icon, Anchor::kLeft, {16.0f, 0.0f},
                  {56.0f, 56.0f});
    Label& l = ui::AddLabel(e, &box.object(), "Label_Numb", text, Anchor::kRight, {-16.0f, 0.0f},
                            {220.0f, 60.0f}, Label::kHeader);
    l.bold = true;
    l.color = UiColor::Hex(rgb);
    // The gain lines share this slot, so gold followed at once by gems leaves only the gem line.
    Replace(e, item_slot_, box.object());
    FloatAway(e, box.object(), MessageSeconds);
}

void LobbyEffects::SystemMessage_gem(const std::string& text) {
    Line("Icon_Gem", text, 0x4de3ff);
}
void LobbyEffects::SystemMessage_gold(const std::string& text) {
    Line("Icon_Gold", text, 0xffd24a);
}
void LobbyEffects::Make_Popup_Get_Gold_Line(int n) {
    Line("Icon_Gold", PlusAmount(n), 0xffd24a);
}
void LobbyEffects::Make_Popup_Get_Gem_Line(int n) {
    Line("Icon_Gem", PlusAmount(n), 0x4de3ff);
}
void LobbyEffects::Make_Popup_Get_Bcoin_Line(int n) {
    Line("Icon_Bosscoin", PlusAmount(n), 0xff4dff);
}
void LobbyEffects::Make_Popup_Get_G_Key_Line(int n) {
    Line("Key_Gold", PlusAmount(n), 0xffb000);
}
void LobbyEffects::Make_Popup_Get_Silver_Key_Line(int n) {
    Line("Key_Sliver", PlusAmount(n), 0xc0c8d8);
}

GameObject& LobbyEffects::Popup(const std::string& title) {
    Engine& e = engine();
    // Only one pop-up is kept: a second one destroys the first without Desob, and input stays off
    // until the second closes.
    if (GameObject* old = popup_slot_.get()) e.Destroy(*old);
    // A full-screen shade takes the clicks meant for what is under the pop-up.
    Panel& shade =
        ui::AddPanel(e, Parent(), "RewardPopup", Panel::Style::kNone, Anchor::kStretch, {}, {});
    shade.color = UiColor::Hex(0x000000, 0.55f);
    shade.style = Panel::Style::kSolid;
    shade.raycastTarget = true;
    shade.depth = 60;
    Panel& box = ui::AddPanel(e, &shade.object(), "Box", Panel::Style::kPanel, Anchor::kCenter, {},
                              {560.0f, 420.0f});
    Label& t = ui::AddLabel(e, &box.object(), "Label_Title", title, Anchor::kTop, {0.0f, 24.0f},
                            {500.0f, 56.0f}, Label::kHeader);
    t.bold = true;
    const auto& services = e.GetSystem<GameServices>();
    // The button text comes from the language table. If the content is not loaded or the entry is
    // empty it falls back to "OK", so the close button is not left blank.
    std::string ok = services.content_loaded && services.content != nullptr
                         ? services.content->tables.GetLanguageData(2001)
                         : "";
    if (ok.empty()) ok = "OK";
    ui::AddButton(e, &box.object(), ui::ButtonName("Desob"), ok, Anchor::kBottom, {0.0f, -28.0f},
                  {220.0f, 88.0f}, [this] { Desob(); });
    auto& pop = box.object().AddComponent<TweenScale>();
    // Only the box grows, from 90 to 100 percent in 0.15 seconds; the shade is its parent and
    // covers the screen from the start.
    pop.from = 0.9f;
    pop.to = 1.0f;
    pop.duration = 0.15f;
    pop.PlayForward();
    // The slot keeps the shade, not the box, because destroying the shade takes the box and its
    // button along. The box is returned as the parent for the caller's content.
    popup_slot_ = shade.object().ref();
    SetInput(false);
    return box.object();
}

void LobbyEffects::Make_Popup_Get_Items_Line(int type, int index, int n) {
    Engine& e = engine();
    GameObject& box = Popup("Reward");
    // The type matters only for 98 and 99; otherwise the index alone picks the picture, so 12
    // gives "cs_12". For 98, index 2 is the gem, 4 the boss coin and the rest gold; for 99, index
    // 2 is the gold key and the rest the silver one.
    std::string icon = "cs_" + std::to_string(index);
    if (type == 98) {
        icon = index == 2 ? "Icon_Gem" : index == 4 ? "Icon_Bosscoin" : "Icon_Gold";
    } else if (type == 99) {
        icon = index == 2 ? "Key_Gold" : "Key_Sliver";
    }
    ui::AddSprite(e, &box, "Sprite_Item", icon, Anchor::kCenter, {0.0f, -30.0f}, {112.0f, 112.0f});
    Label& l = ui::AddLabel(e, &box, "Label_Numb", PlusAmount(n), Anchor::kCenter, {0.0f, 60.0f},
                            {400.0f, 56.0f}, Label::kHeader);
    l.bold = true;
}

void LobbyEffects::Make_Popup_Get_Gold_BCoin(int gold, int bcoin) {
    Engine& e = engine();
    GameObject& box = Popup("Sweep");
    ui::AddSprite(e, &box, "Sprite_Gold", "Icon_Gold", Anchor::kCenter, {-150.0f, -40.0f},
                  {72.0f, 72.0f});
    Label& g = ui::AddLabel(e, &box, "Label_G", PlusAmount(gold), Anchor::kCenter, {50.0f, -40.0f},
                            {300.0f, 60.0f}, Label::kHeader);
    g.bold = true;
    g.color = ui_palette::kGold;
    ui::AddSprite(e, &box, "Sprite_Bcoin", "Icon_Bosscoin", Anchor::kCenter, {-150.0f, 50.0f},
                  {72.0f, 72.0f});
    Label& b = ui::AddLabel(e, &box, "Label_S", PlusAmount(bcoin), Anchor::kCenter, {50.0f, 50.0f},
                            {300.0f, 60.0f}, Label::kHeader);
    b.bold = true;
    b.color = ui_palette::kBossCoin;
}

void LobbyEffects::Make_Popup_Notice(const std::string& title, const std::string& text) {
    Engine& e = engine();
    GameObject& box = Popup(title);
    // The vertical 96 clears the title, which takes up 24 to 80 from the top of the box.
    ui::AddLabel(e, &box, "Label_Message", text, Anchor::kStretch, {36.0f, 96.0f}, {});
}

void LobbyEffects::Desob() {
    if (GameObject* open = popup_slot_.get()) engine().Destroy(*open);
    // A call with no pop-up open is allowed; it just turns input on.
    popup_slot_ = {};
    SetInput(true);
}

void ApplyLanguageFont(GameObject& root, int language) {
    // Returning here skips the children as well, so labels inside a language button keep the font
    // they have.
    if (root.name().starts_with("BTN_LANGUAGE")) return;
    if (Label* l = root.GetComponent<Label>()) l->font = FontManager::FontFor(language);
    for (GameObject* child : root.transform().children()) {
        if (child != nullptr) ApplyLanguageFont(*child, language);
    }
}

GameObject* LobbyEffects::TextMessage() const {
    return text_slot_.get();
}
GameObject* LobbyEffects::ItemMessage() const {
    return item_slot_.get();
}
GameObject* LobbyEffects::PopupMessage() const {
    return popup_slot_.get();
}

}  // namespace dawnforge
