/*
 * Gives the player feedback: effect sounds, short messages, gain lines, reward pop-ups and
 * floating numbers. The EffectManager constructor fills sound lists and templates; a call picks a
 * template, Show or ShowNumber instantiates it, and the content then goes in through a named
 * message or directly through a component. Show can be given a slot, and a new object then
 * replaces the slot's previous one instead of stacking on it. Blocking pop-ups close the session's
 * input_open flag and open it again from their close handler. Awake also enters the manager on the
 * WalletNoticeBoard, and OnDestroy takes it off.
 */
#include "services/effects/effect_manager.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/input/input_state.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/label.h"
#include "platform/ui/sound_player.h"
#include "platform/ui/sprite_renderer.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_builder.h"
#include "rules/game_rules/game_rules.h"
#include "rules/number_format.h"
#include "services/effects/floating_number.h"
#include "services/localization/localization.h"
#include "services/session/game_services.h"
#include "services/session/session_state.h"

namespace dawnforge {

// Finds the session through the component and does nothing if there is none. The gate is a plain
// flag, not a count, so the last call decides its state.
void SetInputGate(const Component& from, bool open) {
    if (auto* session = from.Service<SessionState>()) session->input_open = open;
}

// For callers that have no component at hand. It writes the same field through the global
// instance.
void SetInputGate(bool open) {
    if (SessionState::instance) SessionState::instance->input_open = open;
}

namespace {

// A message stays 1.2 s, then floats up 60 px and fades out, then goes.
class MessageFloat : public Component {
  public:
    float hold = 1.2f;
    float out = 0.3f;
    float rise = 60.0f;
    void Start() override {
        // Remembers where the template placed the widget. Update computes each position from this
        // base instead of adding to the current one, so the path does not depend on the frame
        // rate.
        if (auto* w = object().GetComponent<Widget>()) base_ = w->offset;
    }
    void Update() override {
        // Unscaled time lets the message run out even while the game's time scale is slowed or
        // stopped.
        t_ += engine().unscaledDeltaTime();
        auto* w = object().GetComponent<Widget>();
        if (!w) return;
        if (t_ > hold) {
            // Runs from 0 to 1 after the hold. At 1.35 s it is 0.5, so the message is 30 px up at
            // half alpha; at 1.5 s it reaches 1 and the object is destroyed. The min stops a long
            // frame from overshooting.
            const float f = std::min(1.0f, (t_ - hold) / out);
            w->offset = {base_.x, base_.y - rise * f};
            w->alpha = 1.0f - f;
            // Destruction takes effect at the frame end and Show may already have asked for it, so
            // the flag avoids a second request.
            if (f >= 1.0f && !object().isDestroying()) engine().Destroy(object());
        }
    }

  private:
    float t_ = 0.0f;
    Vec2 base_;
};

// Pop-ups scale in from 0.9 with a fade over 0.15 s.
void ScaleIn(GameObject& o) {
    // Scale and alpha are two separate tweens. Keep their durations equal if they are to finish
    // together.
    auto& s = o.AddComponent<TweenScale>();
    s.from = 0.9f;
    s.to = 1.0f;
    s.duration = 0.15f;
    s.Restart();
    auto& a = o.AddComponent<TweenAlpha>();
    a.from = 0.0f;
    a.to = 1.0f;
    a.duration = 0.15f;
    a.Restart();
}

// Returns a builder that runs on each instantiation, long after this call has ended, so the
// colours and the height are captured by value.
Template MessageTemplate(UiColor text, UiColor border, float y) {
    return [text, border, y](GameObject& root) {
        Engine& e = root.engine();
        root.SetName("SystemMessage");
        Panel& box = root.AddComponent<Panel>();
        box.style = Panel::Style::kInset;
        box.Place(Anchor::kCenter, {0.0f, y}, {600.0f, 96.0f});
        box.radius = 24.0f;
        Panel& edge = ui::AddPanel(e, &root, "Edge", Panel::Style::kSolid, Anchor::kLeft,
                                   {8.0f, 0.0f}, {8.0f, 64.0f});
        edge.color = border;
        edge.radius = 4.0f;
        Label& l = ui::AddLabel(e, &root, "Label_Message", "", Anchor::kStretch, {24.0f, 8.0f}, {},
                                Label::kBody);
        l.color = text;
        l.bold = true;
        // The label is made before this component and is the only one under the root, so the child
        // search in MessageLabel::Awake would find the same label as this assignment.
        root.AddComponent<MessageLabel>().Label_This = &l;
        root.AddComponent<MessageFloat>();
    };
}

// Gain lines of all currencies are placed at the same spot. That works because their callers show
// them through one slot, where a new line replaces the old. The icon name is captured as a string
// copy.
Template LineTemplate(std::string icon, UiColor colour) {
    return [icon, colour](GameObject& root) {
        Engine& e = root.engine();
        root.SetName("GainMessage");
        Panel& box = root.AddComponent<Panel>();
        box.style = Panel::Style::kInset;
        box.Place(Anchor::kCenter, {0.0f, -330.0f}, {300.0f, 80.0f});
        box.radius = 40.0f;
        ui::AddSprite(e, &root, "Sprite_Item", icon, Anchor::kLeft, {14.0f, 0.0f}, {56.0f, 56.0f});
        Label& l = ui::AddLabel(e, &root, "Label_Message", "", Anchor::kRight, {-20.0f, 0.0f},
                                {200.0f, 60.0f}, Label::kHeader);
        l.bold = true;
        l.color = colour;
        l.alignment = TextAlign::kRight;
        root.AddComponent<MessageLabel>().Label_This = &l;
        root.AddComponent<MessageFloat>();
    };
}

// The close buttons say OK in the player's language.
std::string OkCaption(Engine& e) {
    // An empty text means there is nothing to show for this id, so the button falls back to a
    // fixed caption and is not left blank.
    std::string ok = e.GetSystem<Localization>().Text(2001);
    return ok.empty() ? std::string("OK") : ok;
}

// The frame of a blocking pop-up on the template's root: the house modal (a shade that
// takes the pointer, a box, an optional title) with an OK button named after its handler.
ui::Modal PopupFrame(GameObject& root, const char* name, Vec2 size, const char* handler,
                     std::function<void()> close, std::string title = {}) {
    root.SetName(name);
    ui::ModalOptions o;
    o.title = std::move(title);
    o.size = size;
    o.shade_alpha = 0.55f;
    o.close_name = ui::ButtonName(handler);
    o.close_caption = OkCaption(root.engine());
    o.on_close = std::move(close);
    o.close_style = Panel::Style::kPrimary;
    ui::Modal m = ui::MakeModal(root, o);
    // Only the box is animated. The root, which carries the shade, is left out of the scaling and
    // the fade.
    ScaleIn(*m.box);
    return m;
}

// Creates the sprites and the amount label of one reward and stores their pointers in the view.
// The icon has no sprite name yet; GainedItemView::Set_Item fills it in together with the glow
// colour and the amount.
void ItemCell(GameObject& parent, GainedItemView& items, Vec2 at) {
    Engine& e = parent.engine();
    items.Sprite_Glow[0] = &ui::AddSprite(e, &parent, "Sprite_Glow", "ui_slot_1", Anchor::kCenter,
                                          at, {150.0f, 150.0f});
    items.Sprite_Glow[1] =
        &ui::AddSprite(e, &parent, "Sprite_Glow", "fx_ping", Anchor::kCenter, at, {180.0f, 180.0f});
    // Set as the sprite's own alpha, apart from its colour, so Set_Item can assign a new colour
    // without touching it.
    items.Sprite_Glow[1]->alpha = 0.35f;
    items.Sprite_Item =
        &ui::AddSprite(e, &parent, "Sprite_Item", "", Anchor::kCenter, at, {112.0f, 112.0f});
    // The amount sits 100 px below the icon's centre. For the single pop-up's cell at (0, -50)
    // that is (0, 50).
    items.Label_Numb = &ui::AddLabel(e, &parent, "Label_Numb", "", Anchor::kCenter,
                                     at + Vec2{0.0f, 100.0f}, {220.0f, 48.0f}, Label::kHeader);
    items.Label_Numb->bold = true;
}

// The flag changes only the root's name; both variants build the same pop-up.
Template ItemPopupTemplate(bool line) {
    return [line](GameObject& root) {
        GainedItemView& items = root.AddComponent<GainedItemView>();
        // Makes this view the one that closes the input gate in Start and opens it in DesThis.
        items.Bool_UI_ACTIVE = true;
        // The close callback holds a reference to the view, which is a component on the root of
        // the same pop-up.
        GameObject& box = *PopupFrame(root, line ? "MSG_GET_ITEMS_LINE" : "MSG_GET_ITEMS",
                                      {520.0f, 460.0f}, "DesThis", [&items] { items.DesThis(); })
                               .box;
        ItemCell(box, items, {0.0f, -50.0f});
    };
}

Template TwoItemTemplate() {
    return [](GameObject& root) {
        Engine& e = root.engine();
        GainedItemsPopup& array = root.AddComponent<GainedItemsPopup>();
        // Here the OK button goes to the GainedItemsPopup on the root, which handles the input
        // gate for the pop-up as a whole, not to one of the cells.
        GameObject& box = *PopupFrame(root, "UI_GET_ITEM_2", {600.0f, 460.0f}, "DesThis", [&array] {
                               array.DesThis();
                           }).box;
        // The order matters: SetUI_Items addresses cells by their position in Invens_Item, so slot
        // 0 is the left cell and slot 1 the right one.
        for (int i = 0; i < 2; ++i) {
            GameObject& cell = e.CreateObject("UI_Items", &box);
            GainedItemView& items = cell.AddComponent<GainedItemView>();
            ItemCell(cell, items, {i == 0 ? -140.0f : 140.0f, -50.0f});
            array.Invens_Item.push_back(&items);
        }
    };
}

Template KeyGetTemplate(const char* name, const char* first_icon, const char* second_icon,
                        bool blocks) {
    // The names are captured as bare pointers, so they must outlive the template. The constructor
    // passes string literals, which do.
    return [name, first_icon, second_icon, blocks](GameObject& root) {
        Engine& e = root.engine();
        KeyGainMessageLabel& k = root.AddComponent<KeyGainMessageLabel>();
        k.Bool_UIACTIVE = blocks;
        GameObject& box =
            *PopupFrame(root, name, {520.0f, 400.0f}, "Desob", [&k] { k.Desob(); }).box;
        ui::AddSprite(e, &box, "Sprite_S", first_icon, Anchor::kCenter, {-90.0f, -90.0f},
                      {72.0f, 72.0f});
        k.Label_S = &ui::AddLabel(e, &box, "Label_S", "", Anchor::kCenter, {70.0f, -90.0f},
                                  {220.0f, 56.0f}, Label::kHeader);
        k.Label_S->bold = true;
        k.Label_S->alignment = TextAlign::kLeft;
        // The second row has its own parent object, so icon and amount can be hidden together when
        // there is nothing of the second kind.
        GameObject& gold = e.CreateObject("OB_GOLD_KEY", &box);
        gold.AddComponent<Widget>().Place(Anchor::kCenter, {0.0f, 10.0f}, {480.0f, 80.0f});
        ui::AddSprite(e, &gold, "Sprite_G", second_icon, Anchor::kCenter, {-90.0f, 0.0f},
                      {72.0f, 72.0f});
        k.Label_G = &ui::AddLabel(e, &gold, "Label_G", "", Anchor::kCenter, {70.0f, 0.0f},
                                  {220.0f, 56.0f}, Label::kHeader);
        k.Label_G->bold = true;
        k.Label_G->alignment = TextAlign::kLeft;
        k.OB_GOLD_KEY = &gold;
    };
}

Template NoticeTemplate() {
    return [](GameObject& root) {
        Engine& e = root.engine();
        NoticePopup& n = root.AddComponent<NoticePopup>();
        ui::Modal m = PopupFrame(
            root, "MSG_NOTICE", {560.0f, 420.0f}, "Desob", [&n] { n.Desob(); },
            " ");  // a blank title makes the label SetNotice fills
        // SetNotice writes its two texts into this title and the label below.
        n.Label_Title = m.title;
        n.message_label = &ui::AddLabel(e, m.box, "Label_Message", "", Anchor::kStretch,
                                        {36.0f, 96.0f}, {}, Label::kBody);
    };
}

}  // namespace

EffectManager::EffectManager() {
    // Each group gets five sounds, so entries 0 to 4 are distinct requests. Play maps other
    // numbers to the first sound.
    for (int i = 0; i < 5; ++i) {
        AudioSound_.push_back(SoundForGroup(SoundGroup::kGeneral, i));
        AudioSound_Click.push_back(SoundForGroup(SoundGroup::kClick, i));
        AudioSound_Success.push_back(SoundForGroup(SoundGroup::kSuccess, i));
        AudioSound_Upgrade.push_back(SoundForGroup(SoundGroup::kUpgrade, i));
        AudioSound_Equip.push_back(SoundForGroup(SoundGroup::kEquip, i));
        AudioSound_Sell.push_back(SoundForGroup(SoundGroup::kSell, i));
    }
    // Styles 1 information, 2 failure, 6 warning, 7 purchase or upgrade, 8 the full mine;
    // the others look like style 1.
    const Template info = MessageTemplate(ui_palette::kText, ui_palette::kSecondaryBorder, -200.0f);
    // The index is the style number passed to SystemMessage. Nine entries cover 0 to 8, and the
    // assignments after this must follow it, because assign overwrites the whole list.
    SystemMessageOb.assign(9, info);
    SystemMessageOb[2] = MessageTemplate(UiColor::Hex(0xff8a80), ui_palette::kDanger, -200.0f);
    SystemMessageOb[6] = MessageTemplate(ui_palette::kWarning, ui_palette::kWarning, -200.0f);
    SystemMessageOb[7] = MessageTemplate(ui_palette::kPositive, ui_palette::kGold, -200.0f);
    SystemMessageOb[8] = MessageTemplate(ui_palette::kGem, ui_palette::kGem, -200.0f);
    SystemMessageOb_gem = LineTemplate("Icon_Gem", ui_palette::kGem);
    SystemMessageOb_gold = LineTemplate("Icon_Gold", ui_palette::kGold);
    MSG_GET_GEM_LINE = LineTemplate("Icon_Gem", ui_palette::kGem);
    MSG_GET_GOLD_LINE = LineTemplate("Icon_Gold", ui_palette::kGold);
    MSG_GET_BCOIN_LINE = LineTemplate("Icon_Bosscoin", ui_palette::kBossCoin);
    MSG_GET_SILVER_KEY_LINE = LineTemplate("Key_Sliver", UiColor::Hex(0xc0c8d8));
    MSG_GET_GOLD_KEY_LINE = LineTemplate("Key_Gold", UiColor::Hex(0xffb000));
    MSG_GET_ITEMS = ItemPopupTemplate(false);
    MSG_GET_ITEMS_LINE = ItemPopupTemplate(true);
    UI_GET_ITEM_2 = TwoItemTemplate();
    MSG_GET_GOLD_BCOIN = KeyGetTemplate("MSG_GET_GOLD_BCOIN", "Icon_Gold", "Icon_Bosscoin", true);
    UI_Message_KeyGet = {KeyGetTemplate("UI_Message_KeyGet", "Key_Sliver", "Key_Gold", true),
                         KeyGetTemplate("UI_Message_KeyGet", "Key_Sliver", "Key_Gold", true)};
    MSG_NOTICE = NoticeTemplate();
    for (int hero = 0; hero < 9; ++hero) Hero_Ani.push_back(hero);
    SYSMSG_TIMEBACK = MessageTemplate(ui_palette::kWarning, ui_palette::kWarning, -100.0f);
    Ob_SystemMsg = MessageTemplate(ui_palette::kText, ui_palette::kPanelBorder, -120.0f);
    // Damage kinds: 0 normal, 1 critical, 2 skill, 3 critical skill, 9 a hit on the hero.
    // Criticals and finishing blows print larger.
    const UiColor critical = UiColor::Hex(0xff9a2e);
    const UiColor skill = UiColor::Hex(0x6fc8ff);
    // Ten entries cover kinds 0 to 9. Kinds 4 to 8 are not replaced below and look like a normal
    // hit.
    OB_DAMAGETEXT.assign(10, FloatingNumberTemplate(ui_palette::kText, 28));
    OB_DAMAGETEXT[1] = FloatingNumberTemplate(critical, 40);
    OB_DAMAGETEXT[2] = FloatingNumberTemplate(skill, 28);
    OB_DAMAGETEXT[3] = FloatingNumberTemplate(critical, 40);
    OB_DAMAGETEXT[9] = FloatingNumberTemplate(ui_palette::kDanger, 30);
    // The same kinds for finishing blows. Here each entry uses size 40, so the kinds differ by
    // colour only.
    OB_DAMAGETEXT_LASTHIT.assign(10, FloatingNumberTemplate(ui_palette::kText, 40));
    OB_DAMAGETEXT_LASTHIT[1] = OB_DAMAGETEXT_LASTHIT[3] = FloatingNumberTemplate(critical, 40);
    OB_DAMAGETEXT_LASTHIT[2] = FloatingNumberTemplate(skill, 40);
    OB_DAMAGETEXT_LASTHIT[9] = FloatingNumberTemplate(ui_palette::kDanger, 40);
    OB_HEAL_TEXT = FloatingNumberTemplate(ui_palette::kPositive, 28, "+");
}

void EffectManager::Awake() {
    RegisterInstance(this);
    // A store assigned beforehand is kept; otherwise the one from GameServices is used.
    if (!Prefs) Prefs = engine().GetSystem<GameServices>().store;
    engine().GetSystem<WalletNoticeBoard>().notices = this;
}

void EffectManager::OnDestroy() {
    // A reference to the board's own pointer, so the assignment below really clears the entry. The
    // comparison keeps the entry of another manager that has registered since.
    WalletNotices*& notices = engine().GetSystem<WalletNoticeBoard>().notices;
    if (notices == this) notices = nullptr;
}

void EffectManager::ShowGain(Currency currency, int32_t amount) {
    switch (currency) {
        case Currency::kGold:
            return Make_Popup_Get_Gold_Line(amount);
        case Currency::kGem:
            return Make_Popup_Get_Gem_Line(amount);
        case Currency::kSilverKey:
            return Make_Popup_Get_Silver_Key_Line(amount);
        case Currency::kGoldKey:
            return Make_Popup_Get_G_Key_Line(amount);
        case Currency::kBossCoin:
            return Make_Popup_Get_Bcoin_Line(amount);
        // The subtraction needs the five scroll values to be consecutive in Currency and in this
        // order: kScrollNormal gives 0 + 1 = 1. Unlike the currency lines, scrolls open a pop-up
        // that has to be closed.
        case Currency::kScrollNormal:
        case Currency::kScrollMagic:
        case Currency::kScrollRare:
        case Currency::kScrollUnique:
        case Currency::kScrollLegend:
            // Scrolls are reward type 97 by grade, 1 for the normal one.
            return Make_Popup_Get_Items_Line(
                97, static_cast<int>(currency) - static_cast<int>(Currency::kScrollNormal) + 1,
                amount);
    }
}

void EffectManager::TellShortOf(Currency currency) {
    struct Words {
        int id;
        const char* english;
    };
    // The starting value is the scroll text. The default branch leaves it alone, so every scroll
    // grade shares it.
    Words w{3421, "Not enough scrolls."};
    switch (currency) {
        case Currency::kGold:
            w = {2600, "Not enough gold."};
            break;
        case Currency::kGem:
            w = {2030, "Not enough gems"};
            break;
        case Currency::kSilverKey:
            w = {2860, "Not enough silver keys."};
            break;
        case Currency::kGoldKey:
            w = {3420, "Not enough gold keys."};
            break;
        case Currency::kBossCoin:
            w = {2601, "Not enough boss coins."};
            break;
        default:
            break;
    }
    const std::string text = engine().GetSystem<Localization>().Text(w.id);
    // The localized text is preferred and the English one steps in when it is empty. Style 2 is
    // the failure look.
    SystemMessage(text.empty() ? std::string(w.english) : text, 2);
    AudioPlay_Error();
}

// Called by the display components without a manager object, so it must stay static and free of
// manager state.
std::string EffectManager::PlusAmount(long long n) {
    return "+" + FormatAmount(static_cast<double>(n));
}

// --- sounds

void EffectManager::Play(const std::vector<SoundId>& group, int entry) {
    // Read on every call, so switching the setting takes effect with the next sound. Without a
    // store the sounds stay on.
    if (Prefs && Prefs->GetInt("effectoff") != 0) return;
    if (group.empty()) return;
    // A number the list does not have plays its first sound rather than reading past it.
    const SoundId id = entry >= 0 && static_cast<size_t>(entry) < group.size()
                           ? group[static_cast<size_t>(entry)]
                           : group.front();
    engine().GetSystem<SoundPlayer>().PlaySound(id);
}

void EffectManager::AudioPlay(int AN) {
    Play(AudioSound_, AN);
}
void EffectManager::AudioPlay_Click(int AN) {
    Play(AudioSound_Click, AN);
}
void EffectManager::AudioPlay_Success(int AN) {
    Play(AudioSound_Success, AN);
}
void EffectManager::AudioPlay_Equip(int AN) {
    Play(AudioSound_Equip, AN);
}
void EffectManager::AudioPlay_Upgrade(int AN) {
    Play(AudioSound_Upgrade, AN);
}
void EffectManager::AudioPlay_Sell(int AN) {
    Play(AudioSound_Sell, AN);
}
void EffectManager::AudioPlay_Error() {
    // The error sound is a single id, not a group. Wrapping it in a one-element list sends it
    // through the same mute check as the others.
    Play({AudioSound_Error}, 0);
}

// --- messages

GameObject* EffectManager::Show(ObjectRef* slot, const Template& tmpl) {
    // Tested before the slot is touched, so an empty template leaves the object already on screen
    // in place.
    if (!tmpl) return nullptr;
    if (slot) {
        if (GameObject* old = slot->get(); old && !old->isDestroying()) {
            old->SetActive(false);  // gone from the screen now, from the scene at the frame end
            engine().Destroy(*old);
        }
    }
    // The new object becomes a child of the manager's object and so belongs to the overlay that
    // AddEffectManager sets up.
    GameObject& made = engine().Instantiate(tmpl, {}, 0.0f, &object());
    // Has to come after Instantiate, as the template has only then created the labels.
    ApplyLanguageFont(made);
    // Remembered so that the next call with this slot can replace the object. Callers that pass
    // nullptr let their objects coexist.
    if (slot) *slot = made.ref();
    return &made;
}

// Numbers get a position and no parent or slot, so several can be visible at once, and a new hit
// does not remove the last one.
GameObject* EffectManager::ShowNumber(const Template& tmpl, Vec3 position) {
    if (!tmpl) return nullptr;
    return &engine().Instantiate(tmpl, position, rotation, nullptr);
}

namespace {

void Deliver(GameObject* made, const std::string& text) {
    // The target is found by message name, so the template's root needs a component that registers
    // "SetLabelMessage" with a string argument, as MessageLabel does.
    if (made) made->SendMessage("SetLabelMessage", text);
}

const Template& At(const std::vector<Template>& list, int i) {
    // Gives an out-of-range index something to refer to after the function returns. Show and
    // ShowNumber treat the empty template as nothing to show, so style 9 in a list of nine has no
    // effect.
    static const Template kNone;
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : kNone;
}

}  // namespace

void EffectManager::SystemMessage(const std::string& S_M_String, int colornum) {
    // All styles share one slot, so a new system message replaces the previous one. Gain lines use
    // another slot and can be visible beside it.
    Deliver(Show(&OB_INS_TXT, At(SystemMessageOb, colornum)), S_M_String);
}
void EffectManager::SystemMessage_gem(const std::string& S_M_String) {
    Deliver(Show(&OB_INS_GET_ITEMS, SystemMessageOb_gem), S_M_String);
}
void EffectManager::SystemMessage_gold(const std::string& S_M_String) {
    Deliver(Show(&OB_INS_GET_ITEMS, SystemMessageOb_gold), S_M_String);
}
void EffectManager::Make_Popup_Get_Gem_Line(int n) {
    // Shares its slot with the other gain lines, so gold followed at once by gems leaves only the
    // gem line.
    Deliver(Show(&OB_INS_GET_ITEMS, MSG_GET_GEM_LINE), PlusAmount(n));
}
void EffectManager::Make_Popup_Get_Gold_Line(int n) {
    Deliver(Show(&OB_INS_GET_ITEMS, MSG_GET_GOLD_LINE), PlusAmount(n));
}
void EffectManager::Make_Popup_Get_Bcoin_Line(int n) {
    Deliver(Show(&OB_INS_GET_ITEMS, MSG_GET_BCOIN_LINE), PlusAmount(n));
}
void EffectManager::Make_Popup_Get_G_Key_Line(int n) {
    Deliver(Show(&OB_INS_GET_ITEMS, MSG_GET_GOLD_KEY_LINE), PlusAmount(n));
}
void EffectManager::Make_Popup_Get_Silver_Key_Line(int n) {
    Deliver(Show(&OB_INS_GET_ITEMS, MSG_GET_SILVER_KEY_LINE), PlusAmount(n));
}

void EffectManager::SystemMessage_KeyGet(int s_key, int g_key, int line) {
    if (GameObject* made = Show(&OB_INS_BREAK, At(UI_Message_KeyGet, line))) {
        // The argument must be exactly the three-element array that
        // KeyGainMessageLabel::SetLabelMessage takes. Only the first two numbers are used there.
        made->SendMessage("SetLabelMessage", std::array<int, 3>{s_key, g_key, 0});
    }
}

void EffectManager::Make_Popup_Text(const std::string& msg_string_, UiColor color_this_) {
    if (GameObject* made = Show(&Ob_Ins_Msg, Ob_SystemMsg)) {
        // Uses the component directly because the text message carries no colour. The given colour
        // replaces the one from the template.
        if (auto* m = made->GetComponent<MessageLabel>())
            m->SetText_with_Color(msg_string_, color_this_);
    }
}

void EffectManager::Make_Popup_Timeback() {
    std::string text = engine().GetSystem<Localization>().Text(2326);
    if (text.empty()) text = "The clock went back. Timers were kept as they were.";
    // No slot is passed, so later messages do not remove this warning before its time runs out.
    Deliver(Show(nullptr, SYSMSG_TIMEBACK), text);
}

void EffectManager::Make_Popup_Get_Items(int type, int index, int n) {
    if (GameObject* made = Show(nullptr, MSG_GET_ITEMS)) {
        // Only remembers the newest pop-up. Show got no slot, so an earlier one stays open beneath
        // it.
        OB_INS_GET_ITEMS_POP = made->ref();
        if (auto* u = made->GetComponent<GainedItemView>()) u->Set_Item(type, index, n);
    }
}

void EffectManager::Make_Popup_Get_Items_Line(int type, int index, int n) {
    if (GameObject* made = Show(nullptr, MSG_GET_ITEMS_LINE)) {
        OB_INS_GET_ITEMS_POP = made->ref();
        if (auto* u = made->GetComponent<GainedItemView>()) u->Set_Item(type, index, n);
    }
}

void EffectManager::Make_Popup_Get_Items_Array(const std::vector<int>& types,
                                               const std::vector<int>& indexes,
                                               const std::vector<int>& amounts,
                                               const Template& tmpl) {
    GameObject* made = Show(nullptr, tmpl);
    if (!made) return;
    OB_INS_GET_ITEM_Array = made->ref();
    auto* a = made->GetComponent<GainedItemsPopup>();
    if (!a) return;
    // The shortest list sets the count, so unequal lists cannot be read past their end. Entries
    // beyond the pop-up's cells are dropped by SetUI_Items: a third item in UI_GET_ITEM_2 is
    // ignored.
    const size_t n = std::min({types.size(), indexes.size(), amounts.size()});
    for (size_t i = 0; i < n; ++i)
        a->SetUI_Items(static_cast<int>(i), types[i], indexes[i], amounts[i]);
}

void EffectManager::Make_Popup_Get_Item_2_gem_gold(int gems, int gold) {
    // The lists are read by column: the left cell gets type 98, index 2 with the gems, the right
    // cell type 98, index 1 with the gold.
    Make_Popup_Get_Items_Array({98, 98}, {2, 1}, {gems, gold}, UI_GET_ITEM_2);
}

void EffectManager::Make_Popup_Get_Item_2_gem_key(int gems, int key_index, int keys) {
    // The right cell differs by type 99, with the key chosen by the caller's index.
    Make_Popup_Get_Items_Array({98, 99}, {2, key_index}, {gems, keys}, UI_GET_ITEM_2);
}

void EffectManager::Make_Popup_Get_Gold_BCoin(int gold, int bcoin) {
    if (GameObject* made = Show(nullptr, MSG_GET_GOLD_BCOIN)) {
        // Reuses the key pop-up with other icons. Gold goes to the first row and boss coins to the
        // second, which stays visible even for 0, as Set_Item_Numb does not hide it.
        if (auto* k = made->GetComponent<KeyGainMessageLabel>()) k->Set_Item_Numb(gold, bcoin);
    }
}

namespace {

template <class F>
void EachDrawResultView(GameObject* made, F&& call) {
    if (!made) return;
    for (const auto& c : made->components()) {
        // The cast also matches classes derived from TenDrawResults, and the call is made for each
        // matching component on the object, not just the first.
        if (auto* view = dynamic_cast<TenDrawResults*>(c.get())) call(*view);
    }
}

}  // namespace

void EffectManager::GET_WP_1X(int index) {
    // With an empty template Show returns null and nothing happens. The index travels by message
    // name, so this code needs no knowledge of the receiving class.
    if (GameObject* made = Show(nullptr, UI_GET_WP_1X)) made->SendMessage("SetWeapon", index);
}
void EffectManager::GET_WP_11X(const std::vector<int>& indexes) {
    // A list of results goes through the TenDrawResults interface, which hands over the whole
    // vector in one call.
    EachDrawResultView(Show(nullptr, UI_GET_WP_11X),
                       [&](TenDrawResults& v) { v.SetTenWeapons(indexes); });
}
void EffectManager::GET_ARTIFACT_1X(int index) {
    if (GameObject* made = Show(nullptr, UI_GET_ARTIFACT_1X))
        made->SendMessage("SetArtifact", index);
}
void EffectManager::GET_ARTIFACT_11X(const std::vector<int>& indexes) {
    EachDrawResultView(Show(nullptr, UI_GET_ARTIFACT_11X),
                       [&](TenDrawResults& v) { v.SetTenArtifacts(indexes); });
}
void EffectManager::ShowTotemDrawResult(int index) {
    if (GameObject* made = Show(nullptr, UI_GET_TOTEM_1X)) made->SendMessage("SetTb", index);
}
void EffectManager::ShowTotemDrawResults11x(const std::vector<int>& indexes) {
    EachDrawResultView(Show(nullptr, UI_GET_TOTEM_11X),
                       [&](TenDrawResults& v) { v.SetTenTotems(indexes); });
}

void EffectManager::SYSMSG_FULLINVEN() {
    // Style 6 gives the warning look. The message uses the common slot and so replaces any system
    // message still showing.
    SystemMessage(engine().GetSystem<Localization>().Text(294), 6);
}
void EffectManager::SYSMSG_UPGRADE_SUCCESS() {
    SystemMessage(engine().GetSystem<Localization>().Text(287), 7);
}
void EffectManager::SYSMSG_BUY_SUCCESS() {
    SystemMessage(engine().GetSystem<Localization>().Text(291), 7);
}
void EffectManager::SYS_MSG_NEED_LOGIN() {
    SystemMessage(engine().GetSystem<Localization>().Text(923), 6);
}

void EffectManager::Make_Popup_Notice(const std::string& title, const std::string& text) {
    // A notice replaced through the slot is destroyed without its Desob, so the replacement does
    // not open the input gate.
    if (GameObject* made = Show(&OB_INS_NOTICE, MSG_NOTICE)) {
        if (auto* n = made->GetComponent<NoticePopup>()) n->SetNotice(title, text);
    }
}

void EffectManager::Make_Damage_Txt(int dam, int type, Vec3 position) {
    // An unknown kind, such as 12 in a list of ten, shows no number at all.
    if (GameObject* made = ShowNumber(At(OB_DAMAGETEXT, type), position)) {
        // Refers to the newest number only; earlier ones carry on without being tracked here.
        IText_Damage = made->ref();
        made->SendMessage("SetTextData", dam);
    }
}

void EffectManager::Make_Damage_Txt_Last(int dam, int type, Vec3 position) {
    // Same path as a normal hit, but with the finishing-blow templates and its own reference, so
    // IText_Damage is left as it was.
    if (GameObject* made = ShowNumber(At(OB_DAMAGETEXT_LASTHIT, type), position)) {
        IText_Damage_Last = made->ref();
        made->SendMessage("SetTextData", dam);
    }
}

void EffectManager::Make_Heal_Txt(int heal, Vec3 position) {
    if (GameObject* made = ShowNumber(OB_HEAL_TEXT, position)) {
        IText_Damage_Heal = made->ref();
        made->SendMessage("SetTextData", heal);
    }
}

// --- display components

MessageLabel::MessageLabel() {
    OnMessage<&MessageLabel::SetLabelMessage>("SetLabelMessage");
}

void MessageLabel::Awake() {
    // A label that was already assigned is kept; the search is only a fallback.
    if (!Label_This) Label_This = object().GetComponentInChildren<Label>(true);
}

void MessageLabel::SetLabelMessage(const std::string& text) {
    if (Label_This) Label_This->SetText(text);
}

void MessageLabel::SetText_with_Color(const std::string& text, UiColor colour) {
    if (!Label_This) return;
    // Text and colour are set together, and both are skipped when no label was found.
    Label_This->SetText(text);
    Label_This->color = colour;
}

KeyGainMessageLabel::KeyGainMessageLabel() {
    OnMessage<&KeyGainMessageLabel::SetLabelMessage>("SetLabelMessage");
    OnMessage<&KeyGainMessageLabel::Desob>("Desob");
}

void KeyGainMessageLabel::Awake() {
    if (Bool_UIACTIVE) SetInputGate(*this, false);
}

void KeyGainMessageLabel::SetLabelMessage(std::array<int, 3> pair) {
    // Prints the plain number, whereas Set_Item_Numb goes through FormatAmount. With {3, 0, 0} the
    // first row reads "+3" and the second is hidden; with {3, 2, 0} both rows show.
    if (Label_S) Label_S->SetText("+" + std::to_string(pair[0]));
    if (Label_G) Label_G->SetText("+" + std::to_string(pair[1]));
    if (OB_GOLD_KEY) OB_GOLD_KEY->SetActive(pair[1] != 0);
}

void KeyGainMessageLabel::Set_Item_Numb(int a, int b) {
    if (Label_S) Label_S->SetText(EffectManager::PlusAmount(a));
    if (Label_G) Label_G->SetText(EffectManager::PlusAmount(b));
}

void KeyGainMessageLabel::Desob() {
    // Opens the gate only for the blocking kind, so a pop-up that does not block leaves the flag
    // as others set it.
    if (Bool_UIACTIVE) SetInputGate(*this, true);
    if (!object().isDestroying()) engine().Destroy(object());
}

void GainedItemView::Start() {
    if (Bool_UI_ACTIVE) SetInputGate(*this, false);
}

void GainedItemView::Set_Item(int type, int index, int n) {
    // Without rules the icon and glow stay as they are, but the amount is still written.
    const GameRules* rules = Service<GameRules>();
    if (Sprite_Item && rules) Sprite_Item->spriteName = rules->EquipmentSprite(type, index);
    if (rules) {
        const ColorRgba c = rules->EquipmentLabelColor(type, index);
        // Entries may be null, so a view with only one glow sprite works too.
        for (Sprite* glow : Sprite_Glow) {
            if (glow) glow->color = UiColor{c.r, c.g, c.b, c.a};
        }
    }
    if (Label_Numb) Label_Numb->SetText(EffectManager::PlusAmount(n));
}

void GainedItemView::DesThis() {
    if (Bool_UI_ACTIVE) SetInputGate(*this, true);
    // A second press before the frame ends finds the object already marked and does not destroy it
    // again.
    if (!object().isDestroying()) engine().Destroy(object());
}

void GainedItemsPopup::Start() {
    SetInputGate(*this, false);
}

void GainedItemsPopup::Update() {
    // The back key takes the same path as the OK button, so the input gate is opened again in both
    // cases.
    if (engine().GetSystem<InputState>().BackKeyDown()) DesThis();
}

void GainedItemsPopup::SetUI_Items(int slot, int type, int index, int n) {
    // Ignores a slot number outside the list or a cell that was not set, so callers may pass more
    // items than the pop-up can show.
    if (slot < 0 || static_cast<size_t>(slot) >= Invens_Item.size() ||
        !Invens_Item[static_cast<size_t>(slot)]) {
        return;
    }
    Invens_Item[static_cast<size_t>(slot)]->Set_Item(type, index, n);
}

void GainedItemsPopup::DesThis() {
    // Unconditional, to match the unconditional close in Start.
    SetInputGate(*this, true);
    if (!object().isDestroying()) engine().Destroy(object());
}

EffectManager& AddEffectManager(Engine& engine) {
    // Has no parent and stretches over its area, so the messages placed under it do not depend on
    // any one screen's panels.
    Panel& overlay = ui::AddPanel(engine, nullptr, "EffectManager", Panel::Style::kNone,
                                  Anchor::kStretch, {}, {});
    // Far above the currency bar's default depth of 9, so feedback is drawn over it.
    overlay.depth = 100;
    return overlay.object().AddComponent<EffectManager>();
}

void NoticePopup::Awake() {
    // Every notice blocks input from the moment it wakes. Desob is the matching step that opens
    // the gate again.
    SetInputGate(*this, false);
}

void NoticePopup::SetNotice(const std::string& title, const std::string& text) {
    if (Label_Title) Label_Title->SetText(title);
    if (message_label) message_label->SetText(text);
}

void NoticePopup::Desob() {
    SetInputGate(*this, true);
    if (!object().isDestroying()) engine().Destroy(object());
}

}  // namespace dawnforge
