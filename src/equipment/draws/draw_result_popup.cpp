/*
 * Builds the pop-ups that show freshly drawn weapons, artifacts and totems, and runs them until
 * they are closed. The templates are stored in the EffectManager; running one makes the modal
 * frame, attaches the controlling component to its root and hands it pointers to the widgets. A
 * setter then looks up grade, picture and name in GameRules and writes them into those widgets.
 * The setter has to come before Start, which decides from the stored scene name whether the button
 * to the inventory is shown. Start also shuts the shared input gate, and closing or destroying the
 * pop-up opens it again.
 */
#include "equipment/draws/draw_result_popup.h"

#include <string>

#include "platform/engine/engine.h"
#include "platform/input/input_state.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/widget.h"
#include "rules/game_rules/game_rules.h"
#include "services/localization/localization.h"
#include "services/session/game_services.h"

namespace dawnforge {

namespace {

constexpr int kBigGrade = 4;  // grade 4 and 5 results get the flash and their own sound

// An empty result from the localization is replaced by the English fallback, so the caption is
// still readable.
std::string Text(Engine& e, int id, const char* fallback) {
    std::string s = e.GetSystem<Localization>().Text(id);
    return s.empty() ? std::string(fallback) : s;
}

UiColor Grade(const ColorRgba& c) {
    return {c.r, c.g, c.b, 1.0f};
}

// The picture grows out of nothing, overshoots a little and settles.
AnimationClip RevealClip(float delay) {
    AnimationClip c;
    c.name = "Reveal";
    // The first two keys hold the picture small and invisible until the delay is over. At speed 1
    // a delay of 0.12 puts the overshoot at 0.48 s and the rest at 0.72 s; with no delay both keys
    // share time 0.
    c.keys = {{0.0f, {}, 0.2f, 0.0f},
              {delay, {}, 0.2f, 0.0f},
              {delay + kRevealSeconds * 0.6f, {}, 1.15f, 1.0f},
              {delay + kRevealSeconds, {}, 1.0f, 1.0f}};
    return c;
}

// A white burst that fades out behind a grade 4 or 5 item.
GameObject* AddFlash(Engine& e, GameObject* parent, Vec2 size) {
    Panel& f = ui::AddPanel(e, parent, "Flash", Panel::Style::kSolid, Anchor::kCenter, {}, size);
    f.color = UiColor::Hex(0xffffff, 0.9f);
    f.radius = 24.0f;
    auto& fade = f.object().AddComponent<TweenAlpha>();
    fade.from = 1.0f;
    fade.to = 0.0f;
    fade.duration = 0.45f;
    // Starts 0.3 s after the restart, halfway through an undelayed reveal, and has faded by 0.75
    // s.
    fade.delay = kRevealSeconds * 0.5f;
    f.object().SetActive(false);
    return &f.object();
}

void PlayFlash(GameObject* flash) {
    if (flash == nullptr) return;
    flash->SetActive(true);
    // Activated first, then restarted, so that the fade runs from its beginning.
    if (auto* fade = flash->GetComponent<TweenAlpha>()) fade->Restart();
    if (EffectManager* fx = EffectManager::instance) fx->AudioPlay_Success(2);
}

// Counterpart of the SetInputGate(false) in both Start methods. Callers test gate_closed_ first,
// so a pop-up that did not shut the gate does not open it either.
void OpenGate() {
    SetInputGate(true);
}

// One result cell: frame, glow, picture with its reveal, five stars and (optionally) a name.
void ResultCell(Engine& e, GameObject& cell, DrawResultPopup& d, float picture, bool ten,
                float delay) {
    // Set while the cell is being built, because Start, Update and the setters branch on it later.
    d.bool_10x = ten;
    const float frame = picture * 1.25f;
    // The ring is 1.2 frames wide and raised by a tenth of a frame, which keeps it centred: 300
    // around a frame of 250, raised by 25.
    d.Sprite_Glow[1] = &ui::AddSprite(e, &cell, "Sprite_Glow_Ring", "fx_ping", Anchor::kTop,
                                      {0.0f, -frame * 0.1f}, {frame * 1.2f, frame * 1.2f});
    d.Sprite_Glow[1]->alpha = 0.45f;
    d.Sprite_Glow[0] =
        &ui::AddSprite(e, &cell, "Sprite_Glow", "ui_slot_1", Anchor::kTop, {}, {frame, frame});
    // Show supplies the sprite later. The offset centres the picture in its frame, (250 - 200) / 2
    // = 25 for a single result.
    d.Sprite_Item = &ui::AddSprite(e, &cell, "Sprite_Item", "", Anchor::kTop,
                                   {0.0f, (frame - picture) / 2.0f}, {picture, picture});
    auto& move = d.Sprite_Item->object().AddComponent<DrawRevealMotion>();
    move.DRAW10X = ten;
    move.Animation_Move = RevealClip(delay);
    const float star = ten ? 22.0f : 40.0f;
    // Index 2 is the middle star, so the row is centred: 40 wide stars sit at -84, -42, 0, 42 and
    // 84.
    for (int i = 0; i < 5; ++i) {
        d.Sprite_Star[static_cast<size_t>(i)] = &ui::AddSprite(
            e, &cell, "Sprite_Star_" + std::to_string(i), "star_empty", Anchor::kTop,
            {(static_cast<float>(i) - 2.0f) * (star + 2.0f), frame + 6.0f}, {star, star});
    }
}

// Only artifacts get their own caption and button name; totems share those of weapons.
GameObject& GoButton(Engine& e, GameObject& box, std::function<void()> go, bool artifact) {
    const std::string caption =
        artifact ? Text(e, 2708, "To artifacts") : Text(e, 2707, "To weapons");
    Button& b =
        ui::AddButton(e, &box, ui::ButtonName(artifact ? "toartipack_inven_scene" : "toinven"),
                      caption, Anchor::kBottomLeft, {30.0f, -22.0f}, {260.0f, 88.0f}, std::move(go),
                      Panel::Style::kSecondary);
    return b.object();
}

ui::Modal ResultFrame(GameObject& root, const char* name, const std::string& title, Vec2 size,
                      std::function<void()> close) {
    Engine& e = root.engine();
    root.SetName(name);
    ui::ModalOptions o;
    o.title = title;
    o.size = size;
    o.shade_alpha = 0.7f;
    o.close_name = ui::ButtonName("DesThis");
    o.close_caption = Text(e, 2001, "OK");
    o.on_close = std::move(close);
    o.close_style = Panel::Style::kPrimary;
    o.pop_in = true;
    return ui::MakeModal(root, o);
}

// Chooses object names, titles and the inventory button only; which item is shown depends on the
// setter called afterwards.
enum class Kind { kWeapon, kArtifact, kTotem };

// The names ending in 11X belong to the pop-ups with ten cells.
const char* ResultName(Kind k, bool ten) {
    switch (k) {
        case Kind::kArtifact:
            return ten ? "UI_GET_ARTIFACT_11X" : "UI_GET_ARTIFACT_1X";
        case Kind::kTotem:
            return ten ? "UI_GET_TB_11X" : "UI_GET_TB_1X";
        default:
            return ten ? "UI_GET_WP_11X" : "UI_GET_WP_1X";
    }
}

std::string ResultTitle(Engine& e, Kind k) {
    switch (k) {
        case Kind::kArtifact:
            return Text(e, 2706, "New artifact!");
        case Kind::kTotem:
            return Text(e, 3111, "New totem!");
        default:
            return Text(e, 2705, "New weapon!");
    }
}

// The lambda keeps its own copy of kind, so the template can run long after this returns, once per
// pop-up. The button callbacks refer to the component on the same root and must not outlive it.
Template OneResult(Kind kind) {
    return [kind](GameObject& root) {
        Engine& e = root.engine();
        const bool artifact = kind == Kind::kArtifact;
        // The pop-up's root answers "SetWeapon"; its widgets sit in the box below.
        DrawResultPopup& d = root.AddComponent<DrawResultPopup>();
        ui::Modal m = ResultFrame(root, ResultName(kind, false), ResultTitle(e, kind),
                                  {600.0f, 700.0f}, [&d] { d.DesThis(); });
        d.Flash = AddFlash(e, m.box, {560.0f, 560.0f});
        GameObject& cell = e.CreateObject("Result", m.box);
        cell.AddComponent<Widget>().Place(Anchor::kTop, {0.0f, 110.0f}, {300.0f, 320.0f});
        ResultCell(e, cell, d, 200.0f, false, 0.0f);
        d.Label_Name = &ui::AddLabel(e, m.box, "Label_Name", "", Anchor::kTop, {0.0f, 440.0f},
                                     {540.0f, 100.0f}, Label::kHeader);
        d.Label_Name->bold = true;
        // Moved to the right to make room for GoButton: two 260 wide buttons with 30 margins leave
        // a gap of 20 in the 600 wide box.
        m.close->object().GetComponent<Widget>()->Place(Anchor::kBottomRight, {-30.0f, -22.0f},
                                                        {260.0f, 88.0f});
        d.BTN_TOINVEN = &GoButton(
            e, *m.box, [&d] { d.OpenBag(); }, artifact);
    };
}

// The root component owns the input gate, the back key, the flash and the inventory button. The
// cells reuse DrawResultPopup for display only, so their Flash and BTN_TOINVEN stay null.
Template TenResults(Kind kind) {
    return [kind](GameObject& root) {
        Engine& e = root.engine();
        const bool artifact = kind == Kind::kArtifact;
        TenDrawResultsPopup& ten = root.AddComponent<TenDrawResultsPopup>();
        ui::Modal m = ResultFrame(root, ResultName(kind, true), ResultTitle(e, kind),
                                  {680.0f, 760.0f}, [&ten] { ten.DesThis(); });
        ten.Flash = AddFlash(e, m.box, {660.0f, 560.0f});
        for (int k = 0; k < 10; ++k) {
            GameObject& cell = e.CreateObject("Cell_" + std::to_string(k), m.box);
            // Two rows of five. The integer division k / 5 picks the row: cell 7 is column 2 of
            // row 1, at x = 0 and y = 350.
            cell.AddComponent<Widget>().Place(
                Anchor::kTop,
                {-256.0f + 128.0f * static_cast<float>(k % 5), 100.0f + 250.0f * (k / 5)},
                {116.0f, 220.0f});
            DrawResultPopup& d = cell.AddComponent<DrawResultPopup>();
            // Cells open one after another, 0.12 s apart; the last one starts at 1.08 s and
            // settles at 1.68 s.
            ResultCell(e, cell, d, 88.0f, true, 0.12f * static_cast<float>(k));
            d.Label_Name = &ui::AddLabel(e, &cell, "Label_Name", "", Anchor::kTop, {0.0f, 168.0f},
                                         {120.0f, 52.0f}, Label::kSmall - 4);
            // The push order matters, because Fill gives result k to entry k.
            ten.OB_INVEN.push_back(&d);
        }
        m.close->object().GetComponent<Widget>()->Place(Anchor::kBottomRight, {-30.0f, -22.0f},
                                                        {260.0f, 88.0f});
        ten.BTN_TOINVEN = &GoButton(
            e, *m.box, [&ten] { ten.OpenBag(); }, artifact);
    };
}

}  // namespace

void DrawRevealMotion::OnEnable() {
    Play();
}

void DrawRevealMotion::Play() {
    // Cells keep the Animation_Speed they were given; a single result reads the option again at
    // every play.
    if (!DRAW10X) {
        const PreferenceStore* prefs = engine().GetSystem<GameServices>().store;
        Animation_Speed = prefs != nullptr && prefs->GetInt("ITEMFAST") == 1 ? 5.0f : 1.0f;
    }
    // At speed 0 the clip would stay on its first key, where the picture is invisible.
    if (Animation_Speed == 0.0f) Animation_Speed = 1.0f;
    // Reused when present, so that replaying does not stack up animation components.
    UiAnimation* a = object().GetComponent<UiAnimation>();
    if (a == nullptr) a = &object().AddComponent<UiAnimation>();
    a->Play(Animation_Move, Animation_Speed);
}

// Registered in the constructor so that a message sent before Start already finds its handler.
DrawResultPopup::DrawResultPopup() {
    OnMessage<&DrawResultPopup::SetWeapon>("SetWeapon");
    OnMessage<&DrawResultPopup::SetArtifact>("SetArtifact");
    OnMessage<&DrawResultPopup::SetTotem>("SetTb");
}

void DrawResultPopup::Start() {
    // A cell leaves the gate and the button to the ten-result pop-up around it.
    if (bool_10x) return;
    SetInputGate(false);
    gate_closed_ = true;
    if (BTN_TOINVEN != nullptr) BTN_TOINVEN->SetActive(engine().HasScene(inven_scene_));
}

void DrawResultPopup::Update() {
    if (!bool_10x && engine().GetSystem<InputState>().BackKeyDown()) DesThis();
}

// Gone without being closed (the scene changed under it): the next screen must not start
// with its input shut.
void DrawResultPopup::OnDestroy() {
    // DesThis clears the flag, so a pop-up closed the normal way does not open the gate a second
    // time under a screen that has shut it since.
    if (gate_closed_) OpenGate();
}

// Shared end of the three setters. Each widget pointer is checked, since single pop-ups and cells
// do not fill the same set.
void DrawResultPopup::Show(int rare, const std::string& sprite, const std::string& name,
                           bool stars) {
    // Kept for Fill, which reads it back to find the best grade of the ten.
    Rare_This = rare;
    const GameRules* rules = Service<GameRules>();
    const UiColor colour = rules != nullptr ? Grade(rules->GradeLabelColor(rare)) : UiColor{};
    if (Sprite_Item != nullptr) Sprite_Item->SetSprite(sprite);
    if (Sprite_Glow[0] != nullptr) {
        Sprite_Glow[0]->SetSprite("ui_slot_" + std::to_string(rare));
        Sprite_Glow[0]->color = colour;
    }
    if (Sprite_Glow[1] != nullptr) Sprite_Glow[1]->color = colour;
    for (int i = 0; i < 5; ++i) {
        Sprite* s = Sprite_Star[static_cast<size_t>(i)];
        if (s == nullptr) continue;
        // Grade 3 fills stars 0 to 2 and leaves 3 and 4 empty.
        s->SetSprite(i < rare ? "star_full" : "star_empty");
        s->object().SetActive(stars);
    }
    if (Label_Name != nullptr) {
        Label_Name->SetText(name);
        Label_Name->color = colour;
    }
    // Cells do not flash on their own; Fill plays one flash for the whole set.
    if (!bool_10x && rare >= kBigGrade) PlayFlash(Flash);
}

// The scene is stored before the rules are checked, so the button works even if nothing can be
// displayed. A cell shows the grade's name in place of the weapon's.
void DrawResultPopup::SetWeapon(int i) {
    inven_scene_ = "5_Weapon";
    const GameRules* rules = Service<GameRules>();
    if (rules == nullptr) return;
    Show(rules->WeaponGrade(i), rules->WeaponSprite(i),
         bool_10x ? rules->GradeName(rules->WeaponGrade(i)) : rules->WeaponDisplayName(i), true);
}

void DrawResultPopup::SetArtifact(int i) {
    inven_scene_ = "12_Artifact";
    const GameRules* rules = Service<GameRules>();
    if (rules == nullptr) return;
    // The sprite name is built from the index: artifact 12 uses "AR12".
    Show(rules->ArtifactGrade(i), "AR" + std::to_string(i),
         bool_10x ? rules->GradeName(rules->ArtifactGrade(i)) : rules->ArtifactName(i), true);
}

void DrawResultPopup::SetTotem(int i) {
    // Drawn totems are looked at on the weapon screen's equipment tab, not its weapon list.
    inven_scene_ = "";
    const GameRules* rules = Service<GameRules>();
    if (rules == nullptr) return;
    Show(rules->EquipmentGrade(18, i), rules->EquipmentSprite(18, i), rules->EquipmentName(18, i),
         false);
    if (Label_No != nullptr) Label_No->SetText("no." + std::to_string(i));
}

// Can be called twice, for example by the button and the back key: the flag and the isDestroying
// test make the second call do nothing.
void DrawResultPopup::DesThis() {
    if (gate_closed_) OpenGate();
    gate_closed_ = false;
    if (!object().isDestroying()) engine().Destroy(object());
}

void DrawResultPopup::OpenBag() {
    if (!engine().HasScene(inven_scene_)) return;
    if (EffectManager* fx = Service<EffectManager>()) fx->AudioPlay(0);
    // Closing first opens the gate before the scene changes. The component is still used on the
    // next line, so Destroy must not free it at once.
    DesThis();
    engine().LoadScene(inven_scene_);
}

// Shuts the gate once for all ten cells, whose own Start returns early.
void TenDrawResultsPopup::Start() {
    SetInputGate(false);
    gate_closed_ = true;
    if (BTN_TOINVEN != nullptr) BTN_TOINVEN->SetActive(engine().HasScene(inven_scene_));
}

void TenDrawResultsPopup::Update() {
    if (engine().GetSystem<InputState>().BackKeyDown()) DesThis();
}

void TenDrawResultsPopup::OnDestroy() {
    if (gate_closed_) OpenGate();
}

// Passes each result to its cell through the given setter, then reacts to the best grade among
// them.
void TenDrawResultsPopup::Fill(const std::vector<int>& a, void (DrawResultPopup::*set)(int),
                               const char* scene) {
    inven_scene_ = scene;
    int best = 0;
    // Stops at the shorter of the two lists, so surplus results are ignored.
    for (size_t k = 0; k < OB_INVEN.size() && k < a.size(); ++k) {
        (OB_INVEN[k]->*set)(a[k]);
        best = std::max(best, OB_INVEN[k]->Rare_This);
    }
    // With 7 results, cells 7 to 9 are hidden.
    for (size_t k = a.size(); k < OB_INVEN.size(); ++k) OB_INVEN[k]->object().SetActive(false);
    if (best >= kBigGrade) PlayFlash(Flash);
}

// The scene is passed separately because this pop-up's button uses its own copy, not the ones the
// setters store in the cells.
void TenDrawResultsPopup::SetTenWeapons(const std::vector<int>& a) {
    Fill(a, &DrawResultPopup::SetWeapon, "5_Weapon");
}
void TenDrawResultsPopup::SetTenArtifacts(const std::vector<int>& a) {
    Fill(a, &DrawResultPopup::SetArtifact, "12_Artifact");
}
void TenDrawResultsPopup::SetTenTotems(const std::vector<int>& a) {
    Fill(a, &DrawResultPopup::SetTotem, "");
}

void TenDrawResultsPopup::DesThis() {
    if (gate_closed_) OpenGate();
    gate_closed_ = false;
    if (!object().isDestroying()) engine().Destroy(object());
}

// Without a matching scene the pop-up stays open and nothing else happens.
void TenDrawResultsPopup::OpenBag() {
    if (!engine().HasScene(inven_scene_)) return;
    if (EffectManager* fx = Service<EffectManager>()) fx->AudioPlay(0);
    DesThis();
    engine().LoadScene(inven_scene_);
}

// Has to run before a result is shown; running it again replaces the six templates with equal
// ones.
void InstallDrawResultTemplates(EffectManager& fx) {
    fx.UI_GET_WP_1X = OneResult(Kind::kWeapon);
    fx.UI_GET_WP_11X = TenResults(Kind::kWeapon);
    fx.UI_GET_ARTIFACT_1X = OneResult(Kind::kArtifact);
    fx.UI_GET_ARTIFACT_11X = TenResults(Kind::kArtifact);
    fx.UI_GET_TOTEM_1X = OneResult(Kind::kTotem);
    fx.UI_GET_TOTEM_11X = TenResults(Kind::kTotem);
}

}  // namespace dawnforge
