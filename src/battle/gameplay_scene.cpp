/*
 * Assembles the battle scene and holds the small components that link world, controls and screen.
 * BuildGamePlayScene makes the world holder first, then camera, effects, hero, map, controller and
 * options, and builds the display last, because it wires itself to the hero, map, controller and
 * options. Controller and options write into HudSlot values, and callbacks added by the Bind
 * helpers carry each change to one or more widgets. Input runs the other way, from buttons, stick
 * and tap area to the hero and the controller. Plain pointers to the world are handed out, so its
 * holder has to outlive their users.
 */
#include "battle/gameplay_scene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_hud.h"
#include "battle/battle_options.h"
#include "battle/hero_builder.h"
#include "battle/battle_sprite.h"
#include "battle/battle_templates.h"
#include "battle/battle_world.h"
#include "battle/game_script.h"
#include "battle/gold_mag.h"
#include "battle/item_manager.h"
#include "battle/map_generate.h"
#include "battle/monster_generate.h"
#include "battle/player_move_script.h"
#include "services/session/game_services.h"
#include "services/session/state_manager.h"
#include "content/game_content.h"
#include "persistence/data_manager.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/input/input_state.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/prefs/preference_store.h"
#include "platform/sound/sound_synth.h"
#include "platform/ui/slider.h"
#include "platform/ui/sound_player.h"
#include "platform/ui/sprite_renderer.h"
#include "platform/ui/ui_builder.h"
#include "rules/data_base_script.h"

namespace dawnforge {

namespace {

using ui::AddButton;
using ui::AddLabel;
using ui::AddPanel;
using ui::AddSprite;
using ui::ButtonName;

constexpr float kFloorTop = -0.53f;  // the floor tiles' top edge (tiles sit at y -0.65)

UiColor ToUi(const ColorRgba& c) {
    return {c.r, c.g, c.b, c.a};
}

// Pairs the component with its object's reference, so a callback or a later frame can ask whether
// the target is still there instead of keeping a bare pointer.
template <class T>
ComponentRef<T> RefOf(T& c) {
    return ComponentRef<T>(c.object().ref(), &c);
}

// --- binding the controller's display slots to widgets (a slot may feed several)

void Chain(HudSlot& slot, std::function<void(const HudSlot&)> f) {
    // The earlier callback is moved into the new one and runs first, so widgets on one slot update
    // in the order they were bound. Assigning slot.changed directly would cut off the bindings
    // made before; Label_DungeonNum, for one, feeds both the top strip and the defeat panel.
    auto before = std::move(slot.changed);
    slot.changed = [before = std::move(before), f = std::move(f)](const HudSlot& s) {
        if (before) before(s);
        f(s);
    };
}

// With take_colour false the label keeps the colour its layout chose, as the gold counter does,
// while text and alpha still follow the slot.
void BindLabel(HudSlot& slot, Label& label, bool take_colour = true) {
    Chain(slot, [ref = RefOf(label), take_colour](const HudSlot& s) {
        Label* l = ref.get();
        if (!l) return;
        l->SetText(s.text);
        if (take_colour) l->color = ToUi(s.color);
        l->alpha = s.alpha;
    });
}

void BindSprite(HudSlot& slot, Sprite& sprite) {
    Chain(slot, [ref = RefOf(sprite)](const HudSlot& s) {
        Sprite* w = ref.get();
        if (!w) return;
        // An empty name leaves the present picture in place, so a slot can change colour or alpha
        // alone.
        if (!s.sprite.empty()) w->SetSprite(s.sprite);
        w->color = ToUi(s.color);
        w->alpha = s.alpha;
    });
}

// Copies the colour and nothing else, so an alpha set by the layout survives a change of the slot.
void BindColour(HudSlot& slot, Widget& widget) {
    Chain(slot, [ref = RefOf(widget)](const HudSlot& s) {
        if (Widget* w = ref.get()) w->color = ToUi(s.color);
    });
}

void BindBar(HudSlot& slot, ProgressBar& bar) {
    Chain(slot, [ref = RefOf(bar)](const HudSlot& s) {
        if (ProgressBar* b = ref.get()) b->value = s.value;
    });
}

// --- the world's owner

// Owns what the stage's pieces point at (the world, the templates) for the scene's life, and
// gives every world picture its view as it appears.
class GamePlayWorld : public Component {
  public:
    BattleWorld world;
    // Built from a reference to world and declared after it, so it is destroyed before the world
    // it refers to.
    std::unique_ptr<BattleTemplates> templates;
    // Sprites that have awoken since the last LateUpdate and still wait for a view.
    std::vector<ObjectRef> pending;
    ComponentRef<BattleBackdrop> sky, earth;
    std::vector<ComponentRef<BattleHills>> hills;

    // The hook only queues the object. Its look and scale are read in LateUpdate, so values set on
    // the sprite later in the same frame, after its awake call, still count.
    void Awake() override {
        ComponentRef<GamePlayWorld> self = RefOf(*this);
        engine().GetSystem<BattleSpriteHook>().on_awake = [self](BattleSprite& s) {
            if (GamePlayWorld* w = self.get()) w->pending.push_back(s.object().ref());
        };
    }
    // The hook lives in an engine system, not in this scene, so it is emptied when the holder
    // goes.
    void OnDestroy() override { engine().GetSystem<BattleSpriteHook>().on_awake = nullptr; }

    void LateUpdate() override {
        for (const ObjectRef& r : pending) {
            GameObject* o = r.get();
            // Objects destroyed since they were queued are passed over, and one that already has a
            // view does not get a second.
            if (!o || o->GetComponent<BattleSpriteView>()) continue;
            const BattleSprite* s = o->GetComponent<BattleSprite>();
            if (!s) continue;
            LookStyle style = StyleOfLook(s->look, s->scale);
            if (style.kind == LookStyle::Kind::kNone) continue;
            auto& view = o->AddComponent<BattleSpriteView>();
            view.style = style;
            view.sortingOrder = style.order;
        }
        pending.clear();
        // The background number is known only once the map has loaded; until then the backdrops
        // keep their own index. It is copied again each frame, so a later change in the map shows
        // up too.
        if (const Map_Generate* map = Map_Generate::instance; map && map->maploaded) {
            const int bg = map->Map_MapBg;
            if (BattleBackdrop* b = sky.get()) b->index = bg;
            if (BattleBackdrop* b = earth.get()) b->index = bg;
        }
    }
};

// --- the camera

// Follows the hero with the view ahead of him, never past the left end of the floor, and
// shakes on the controller's CAM_0..CAM_2 triggers.
class BattleCameraRig : public Component {
  public:
    ComponentRef<PlayerMoveScript> hero;
    ComponentRef<BattleAnimator> shaker;
    ComponentRef<Camera> camera;

    // Works out a target x, glides towards it, then lays the shake on top. The shake goes into the
    // final position and not into x_, so it cannot build up or drag the camera away from the hero.
    void LateUpdate() override {
        Camera* cam = camera.get();
        if (!cam) return;
        const float size = cam->orthographicSize;
        const float half_width = size * Camera::kCanvasWidth / Camera::kCanvasHeight;
        // The floor line at 62 % of the screen's height leaves the top for the hills and the
        // bottom for the thumbs.
        const float y = kFloorTop + 0.24f * size;
        // Without a hero the target is the present position, so the camera rests where it is.
        float target = x_;
        if (const PlayerMoveScript* p = hero.get()) {
            // Leading by 0.4 of the half width puts the hero at (1 - 0.4) / 2 = 30 % of the
            // screen's width from the left.
            target = p->transform().position().x + 0.4f * half_width;
        }
        // The view's left edge is the centre minus half_width, so this bound holds that edge at
        // -1.36 or further right.
        target = std::max(target, -1.36f + half_width);
        // Unscaled time keeps the glide and the fading of the shake at one pace, whatever the
        // game's time scale is.
        const float dt = engine().unscaledDeltaTime();
        // The first frame jumps straight to the target, so the scene does not open with a long
        // pan. After that each frame closes dt * 6 of the gap, a tenth of it at 60 frames per
        // second; the cap at 1 stops a slow frame from overshooting.
        x_ = started_ ? x_ + (target - x_) * std::min(1.0f, dt * 6.0f) : target;
        started_ = true;

        if (const BattleAnimator* a = shaker.get()) {
            static constexpr float kStrength[3] = {0.012f, 0.025f, 0.045f};
            for (int i = 0; i < 3; ++i) {
                // Triggered is read as a running count and compared with the last one seen, so a
                // trigger starts its shake once. Two of the same kind between frames make one
                // shake.
                const int n = a->Triggered("CAM_" + std::to_string(i));
                if (n != seen_[i]) {
                    seen_[i] = n;
                    // Taking the larger value keeps a weak shake from cutting a strong one short.
                    amplitude_ = std::max(amplitude_, kStrength[i]);
                }
            }
        }
        // Falls by 0.15 per second, so the strongest shake (0.045) lasts 0.3 seconds and the
        // weakest (0.012) 0.08.
        amplitude_ = std::max(0.0f, amplitude_ - dt * 0.15f);
        const float t = static_cast<float>(engine().unscaledTime());
        // The unequal rates, 83 and 67, keep the motion from tracing a plain circle.
        const Vec3 shake{amplitude_ * std::sin(t * 83.0f), amplitude_ * std::cos(t * 67.0f), 0};
        cam->transform().SetPosition(Vec3{x_, y, -10.0f} + shake);
    }

  private:
    float x_ = 0.0f;
    bool started_ = false;
    // The trigger count last handled for CAM_0, CAM_1 and CAM_2.
    int seen_[3] = {0, 0, 0};
    float amplitude_ = 0.0f;
};

// The small bar over the hero's head.
class HeroHpBar : public WorldDrawable {
  public:
    ComponentRef<PlayerMoveScript> hero;
    HeroHpBar() { sortingOrder = 9; }
    // Returns false when there is nothing to draw: no hero, or one no longer alive.
    bool MakeCommand(const WorldPlacement& where, DrawCommand& cmd) const override {
        const PlayerMoveScript* p = hero.get();
        if (!p || !p->ALIVE) return false;
        const float w = 0.22f * where.pixels_per_unit;
        const float h = 0.024f * where.pixels_per_unit;
        const float fill = std::clamp(p->value_hp, 0.0f, 1.0f);
        cmd.kind = DrawKind::kRect;
        // The left edge stays put, so the bar shrinks from the right. At 200 pixels per unit it is
        // 44 wide when full and 22 at half health. The width never drops below the height, which
        // leaves a round dot instead of a sliver narrower than its rounded corners.
        cmd.rect = {where.at.x - w * 0.5f, where.at.y - h * 0.5f, std::max(h, w * fill), h};
        cmd.color = fill > 0.3f ? ui_palette::kPositive : ui_palette::kDanger;
        cmd.border = ui_palette::kOutline;
        cmd.border_width = 1.5f;
        cmd.radius = h * 0.5f;
        return true;
    }
};

// Keeps the coins' collection box under the screen's gold counter, wherever the camera is,
// so a coin is seen flying into the number it raises.
class CollectionPoint : public Component {
  public:
    ComponentRef<Widget> counter;
    ComponentRef<Camera> camera;

    void LateUpdate() override {
        const Widget* w = counter.get();
        const Camera* cam = camera.get();
        if (!w || !cam) return;
        // The widget's centre is in screen units; the camera turns it into the world point that
        // lies under it this frame.
        const Vec2 at = cam->ScreenToWorld(w->rect().center());
        // BuildHud puts this on a child of the hero, so the position is set anew each frame to
        // undo what the hero's own movement added.
        transform().SetPosition({at.x, at.y, 0.0f});
    }
};

// --- controls

// The joystick and the keyboard stick turned into walk commands (while playing).
class MobileControll_Move : public Component {
  public:
    ComponentRef<Joystick> Joystick_Controller;
    ComponentRef<PlayerMoveScript> player;
    BattleWorld* world = nullptr;
    float Posx = 0.0f;

    void Update() override {
        PlayerMoveScript* p = player.get();
        // In any state but 0 nothing is sent at all, not even moveout.
        if (!p || !world || !world->context || world->context->Game_State() != 0) return;
        const Joystick* stick = Joystick_Controller.get();
        // A present stick decides alone; the input system's axis is read only when there is none.
        Posx = stick ? stick->Horizontal() : engine().GetSystem<InputState>().axis();
        // Values between -0.1 and 0.1 count as rest, so a thumb lying slightly off centre does not
        // make the hero creep.
        if (Posx >= 0.1f) {
            p->Bool_Use_Joystick = true;
            p->rightmove();
        } else if (Posx <= -0.1f) {
            p->Bool_Use_Joystick = true;
            p->leftmove();
        } else {
            p->Bool_Use_Joystick = false;
            // At rest this is sent each frame, so it has to be held back during automatic play,
            // where it would work against the hero's own walking.
            if (!p->AutoMove) p->moveout();
        }
    }
};

// The skill and potion buttons: cool-down fill, greyed icon, ready glow; and the speed and
// automatic-play buttons.
class BattleButtons : public Component {
  public:
    ComponentRef<PlayerMoveScript> player;
    BattleWorld* world = nullptr;
    PreferenceStore* Prefs = nullptr;
    std::array<ComponentRef<Sprite>, 4> SkillSprite_Gray;
    std::array<ObjectRef, 4> SkillEFOb;
    std::array<ComponentRef<Sprite>, 4> SkillIcon;
    ComponentRef<Label> PotionCount;

    void Start() override {
        PlayerMoveScript* p = player.get();
        if (!p) return;
        // Stops at three because the fourth button is the potion, which keeps the picture given by
        // BuildHud. Icon and grey cover get the same name, so the cover darkens exactly the shape
        // below it.
        for (size_t i = 0; i < 3; ++i) {
            Sprite* icon = SkillIcon[i].get();
            const int n = p->stats.Skill_Num[i];
            if (icon) icon->SetSprite("S" + std::to_string(n));
            if (Sprite* gray = SkillSprite_Gray[i].get()) gray->SetSprite("S" + std::to_string(n));
        }
    }

    void Update() override {
        PlayerMoveScript* p = player.get();
        if (!p) return;
        for (size_t i = 0; i < 4; ++i) {
            const float cold = p->ColdTime[i];
            // ColdTime_Stream counts up towards ColdTime: 4 of 10 leaves 0.6 of the icon covered.
            // A ColdTime of 0 counts as ready, which also avoids dividing by zero.
            const float left =
                cold > 0.0f ? 1.0f - std::min(1.0f, p->ColdTime_Stream[i] / cold) : 0.0f;
            // The potion depends on the stock left, the other three on a skill sitting in the
            // slot.
            const bool usable = i == 3 ? p->POTION > 0 : p->Skill_Num[i] != 0;
            if (Sprite* gray = SkillSprite_Gray[i].get()) {
                // A button that cannot be used stays fully covered, whatever its cool-down says.
                gray->fillAmount = usable ? left : 1.0f;
            }
            if (GameObject* glow = SkillEFOb[i].get()) glow->SetActive(usable && left <= 0.0f);
        }
    }

    // Steps the stored speed 0, 1, 2 and back to 0. The store and the world's settings both hold
    // the new value before SetTime_Scale and SetUI are called, so keep that order.
    void to2x() {
        Click();
        PreferenceStore* s = Store();
        if (!s) return;
        const int now = s->GetInt("fastplay");
        // A stored value outside 0 to 2 is left as it is.
        if (now >= 0 && now <= 2) s->SetInt("fastplay", (now + 1) % 3);
        if (world) world->settings.fastplay = s->GetInt("fastplay");
        if (PlayerMoveScript* p = player.get()) p->SetTime_Scale();
        if (Option_InGame* o = Option_InGame::instance) o->SetUI();
    }

    // The stored flag runs backwards: 0 means automatic play is on and 1 means it is off. The
    // preference and the world's copy have to be written the same way round.
    void toauto() {
        Click();
        PlayerMoveScript* p = player.get();
        if (!p) return;
        p->AutoMove = !p->AutoMove;
        // Switching off sends moveout at once, just as a resting stick does.
        if (!p->AutoMove) p->moveout();
        if (PreferenceStore* s = Store()) s->SetInt("autoplay", p->AutoMove ? 0 : 1);
        if (world) world->settings.autoplay = p->AutoMove ? 0 : 1;
        if (Option_InGame* o = Option_InGame::instance) o->SetUI();
    }

  private:
    // An explicitly set store wins over the one in the persistence services. The result can be
    // null, and the callers here test for it.
    PreferenceStore* Store() const {
        return Prefs ? Prefs : engine().GetSystem<PersistenceServices>().context.store;
    }
    void Click() {
        PreferenceStore* s = Store();
        // Without a store the click is heard, since only a non-zero effectoff mutes it.
        if (s && s->GetInt("effectoff") != 0) return;
        engine().GetSystem<SoundPlayer>().PlaySound(SoundForGroup(SoundGroup::kGeneral, 0));
    }
};

// A press anywhere on the battlefield (not on a button) is the controller's tap.
class TapForwarder : public Component {
  public:
    TapForwarder() { OnMessage<&TapForwarder::OnPress>("OnPress"); }
    void OnPress(bool down) {
        // The message comes with the button's state, and only the press counts as a tap, not the
        // release.
        if (!down) return;
        if (GameScript* g = GameScript::instance) {
            g->PointerDown(engine().GetSystem<UiSystem>().pointer());
        }
    }
};

// Moves the progress marker widget with the x that the map builder gives its transform.
class ProgressMarker : public Component {
  public:
    float base = 0.0f;
    void LateUpdate() override {
        if (auto* w = object().GetComponent<Widget>()) {
            // The map builder moves the transform, but a widget is placed by its offset, so the x
            // is carried over once per frame.
            w->offset.x = base + transform().localPosition().x;
        }
    }
};

// Lays out the shown reward icons left to right, centred, in a row.
class RewardRow : public Component {
  public:
    float step = 112.0f;
    // Collects the active children anew each frame, so icons that appear or vanish later close up
    // without a gap and nobody has to ask for a new layout.
    void LateUpdate() override {
        std::vector<Widget*> shown;
        for (GameObject* c : transform().children()) {
            if (!c->activeSelf()) continue;
            if (auto* w = c->GetComponent<Widget>()) shown.push_back(w);
        }
        const float width = step * static_cast<float>(shown.size());
        for (size_t i = 0; i < shown.size(); ++i) {
            shown[i]->anchor = Anchor::kCenter;
            // Three icons at step 112 make a row 336 wide, with centres at -112, 0 and 112; a
            // single icon lands at 0.
            shown[i]->offset = {-width * 0.5f + step * (static_cast<float>(i) + 0.5f), 0.0f};
        }
    }
};

// What a lost run still pays (its gold and gems), shown on the defeat panel when it opens.
class DefeatSummary : public Component {
  public:
    std::array<ObjectRef, 2> icons;  // gold, gem

    // Runs as the panel is switched on, so the run's gold and gems have to be final before the
    // controller shows it.
    void OnEnable() override {
        const GameScript* g = GameScript::instance;
        if (!g) return;
        // The order has to match icons: gold first, then gem.
        const int amounts[2] = {g->GETGOLD, g->GETGEM};
        for (size_t i = 0; i < 2; ++i) {
            GameObject* icon = icons[i].get();
            if (!icon) continue;
            // An amount of zero hides its icon, and RewardRow then closes the gap.
            icon->SetActive(amounts[i] > 0);
            for (GameObject* c : icon->transform().children()) {
                if (auto* l = c->GetComponent<Label>())
                    l->SetText("+" + std::to_string(amounts[i]));
            }
        }
    }
};

// --- the builder

struct Hud {
    Engine& e;
    GameScript& g;
    // Null when there are no rules; T then gives its fallback text.
    const DataTableManager* tables;

    // Falls back to the given text both when there is no table and when the table has an empty
    // entry for the id.
    std::string T(int id, const char* fallback) const {
        if (!tables) return fallback;
        std::string s = tables->GetLanguageData(id);
        return s.empty() ? std::string(fallback) : s;
    }

    Button& Btn(GameObject* parent, const char* handler, std::string caption, Anchor a, Vec2 off,
                Vec2 size, void (GameScript::*fn)(),
                Panel::Style style = Panel::Style::kSecondary) {
        // The handler copies the controller's address and not this, because the Hud is a local of
        // BuildGamePlayScene and is gone by the time a button is pressed.
        GameScript* gs = &g;
        return AddButton(
            e, parent, ButtonName(handler), std::move(caption), a, off, size,
            [gs, fn] { (gs->*fn)(); }, style);
    }

    Label& Text(GameObject* parent, std::string name, std::string text, Anchor a, Vec2 off,
                Vec2 size, int font = Label::kBody, bool outline = true) {
        Label& l = AddLabel(e, parent, std::move(name), std::move(text), a, off, size, font);
        l.outline = outline;
        l.wrap = false;
        return l;
    }

    // A shade over the battle with a framed box in the middle.
    GameObject* Popup(const char* name, float h, GameObject** shade_out) {
        Panel& shade = AddPanel(e, nullptr, name, Panel::Style::kSolid, Anchor::kStretch, {}, {});
        shade.color = UiColor::Hex(0x070914, 0.7f);
        // Catches presses on the dark area, so they do not fall through to the tap area and
        // buttons of the battle below.
        shade.raycastTarget = true;
        shade.depth = 20;
        Panel& box = AddPanel(e, &shade.object(), "Box", Panel::Style::kPanel, Anchor::kCenter,
                              {0.0f, -40.0f}, {640.0f, h});
        *shade_out = &shade.object();
        // The caller gets the box to fill, while shade_out is the root to show or hide; switching
        // the box alone would leave the screen dark and blocked.
        return &box.object();
    }

    // One option row of the pause panel: caption and an on/off switch.
    void Toggle(GameObject* box, float y, const char* handler, std::string caption,
                void (GameScript::*fn)(), HudSlot& slot) {
        Panel& row = AddPanel(e, box, std::string("Row_") + handler, Panel::Style::kInset,
                              Anchor::kTop, {0.0f, y}, {560.0f, 84.0f});
        Label& l = Text(&row.object(), "Label", std::move(caption), Anchor::kLeft, {24.0f, 0.0f},
                        {340.0f, 60.0f}, Label::kBody, false);
        l.alignment = TextAlign::kLeft;
        // The button has no face or caption of its own: the stretched sprite inside it is what the
        // player sees, and the slot changes that picture between the states.
        Button& b = Btn(&row.object(), handler, "", Anchor::kRight, {-16.0f, 0.0f}, {150.0f, 64.0f},
                        fn, Panel::Style::kNone);
        Sprite& s = AddSprite(e, &b.object(), "Sprite", "BTN_ON", Anchor::kStretch, {}, {});
        s.preserveAspect = false;
        BindSprite(slot, s);
    }

    GameObject* ResultIcon(GameObject* row, const char* name, const char* sprite, HudSlot& slot,
                           UiColor colour) {
        // The centre anchor with no offset is only a start, as RewardRow places the shown cells in
        // each LateUpdate.
        Panel& cell =
            AddPanel(e, row, name, Panel::Style::kInset, Anchor::kCenter, {}, {100.0f, 120.0f});
        AddSprite(e, &cell.object(), "Icon", sprite, Anchor::kTop, {0.0f, 8.0f}, {64.0f, 64.0f});
        Label& l = Text(&cell.object(), "Label", "", Anchor::kBottom, {0.0f, -6.0f}, {96.0f, 36.0f},
                        Label::kSmall);
        l.color = colour;
        // Both result panels bind to the same slots, so one write by the controller fills the
        // victory and the defeat label alike.
        BindLabel(slot, l, false);
        return &cell.object();
    }

    // What a run brought: stars (clear only), time, the reward icons, potions left.
    void Result(GameObject* box, bool cleared) {
        if (cleared) {
            for (size_t i = 0; i < 3; ++i) {
                // Gives x -120, 0 and 120. The middle star is larger and sits 20 higher.
                const float x = (static_cast<float>(i) - 1.0f) * 120.0f;
                const float y = i == 1 ? 96.0f : 116.0f;
                Sprite& star = AddSprite(e, box, "Sprite_Star_" + std::to_string(i), "star_empty",
                                         Anchor::kTop, {x, y},
                                         i == 1 ? Vec2{120.0f, 120.0f} : Vec2{96.0f, 96.0f});
                BindSprite(g.Sprite_Star[i], star);
            }
            Label& time = Text(box, "Label_Time_Clear", "", Anchor::kTop, {0.0f, 240.0f},
                               {400.0f, 44.0f}, Label::kBody);
            BindLabel(g.Label_Time_Clear, time, false);
        }
        // The defeat panel has no stars and no time, so its rows move up by 100.
        const float row_y = cleared ? 300.0f : 200.0f;
        Panel& row = AddPanel(e, box, cleared ? "UI_ITEM_ACTIVE_ONOFF" : "Rewards",
                              Panel::Style::kNone, Anchor::kTop, {0.0f, row_y}, {600.0f, 124.0f});
        row.object().AddComponent<RewardRow>();
        GameObject* r = &row.object();
        GameObject* gold =
            ResultIcon(r, "OB_REWARD_GOLD", "Icon_Gold", g.Label_GetGold, ui_palette::kGold);
        GameObject* gem =
            ResultIcon(r, "OB_REWARD_GEM", "Icon_Gem", g.Label_GetGem, ui_palette::kGem);
        GameObject* purple = ResultIcon(r, "OB_REWARD_PUPPLE", "Icon_Bosscoin", g.Label_GetPupple,
                                        ui_palette::kBossCoin);
        std::array<GameObject*, 4> scrolls{};
        for (size_t k = 0; k < 4; ++k) {
            // The pictures are numbered from 1, the slots and object names from 0.
            const std::string sprite = "cs_" + std::to_string(k + 1);
            scrolls[k] = ResultIcon(r, ("OB_REWARD_ITEM_" + std::to_string(k)).c_str(),
                                    sprite.c_str(), g.Label_GetScroll[k], ui_palette::kText);
        }
        // Only the victory panel's icons are given to the controller to switch on and off; the
        // defeat panel runs its own by the callbacks further down.
        if (cleared) {
            g.OB_REWARD_GOLD = gold->ref();
            g.OB_REWARD_GEM = gem->ref();
            g.OB_REWARD_PUPPLE = purple->ref();
            for (size_t k = 0; k < 4; ++k) g.OB_REWARD_ITEM[k] = scrolls[k]->ref();
            g.UI_ITEM_ACTIVE_ONOFF = r->ref();
            // The charm that dropped this run.
            Panel& charm = AddPanel(e, r, "OB_REWARD_CHARM", Panel::Style::kInset, Anchor::kCenter,
                                    {}, {100.0f, 120.0f});
            Sprite& glow = AddSprite(e, &charm.object(), "Sprite_Frame_Charm_Glow", "ui_slot_6",
                                     Anchor::kTop, {0.0f, 2.0f}, {84.0f, 84.0f});
            // Stays at one half for good, since BindColour below passes on the colour but no
            // alpha.
            glow.alpha = 0.5f;
            Sprite& frame = AddSprite(e, &charm.object(), "Sprite_Frame_Charm", "ui_slot_1",
                                      Anchor::kTop, {0.0f, 6.0f}, {76.0f, 76.0f});
            Sprite& icon = AddSprite(e, &charm.object(), "Sprite_Icon_Charm", "eq_13_1",
                                     Anchor::kTop, {0.0f, 12.0f}, {64.0f, 64.0f});
            Label& no = Text(&charm.object(), "Label_Charm_no", "", Anchor::kBottom, {0.0f, -6.0f},
                             {96.0f, 32.0f}, Label::kSmall);
            BindColour(g.Sprite_Frame_Charm, frame);
            BindColour(g.Sprite_Frame_Charm_Glow, glow);
            BindSprite(g.Sprite_Icon_Charm, icon);
            BindLabel(g.Label_Charm_no, no, false);
            g.OB_REWARD_CHARM = charm.object().ref();
            charm.object().SetActive(false);
        }
        // Hidden until a settlement shows what the run brought.
        for (GameObject* c : {gold, gem, purple}) c->SetActive(false);
        for (GameObject* c : scrolls) c->SetActive(false);
        if (!cleared) {
            // The defeat panel has no icon list of its own: an icon shows when its line
            // has something to say.
            auto show_when_some = [](HudSlot& slot, GameObject* icon) {
                Chain(slot, [ob = icon->ref()](const HudSlot& s) {
                    // "+3" shows the icon, while an empty text, "0" and "+0" hide it. Chained
                    // after the label's own binding, so text and visibility change together.
                    const bool some = !s.text.empty() && s.text != "0" && s.text != "+0";
                    if (GameObject* o = ob.get()) o->SetActive(some);
                });
            };
            // The defeat settlement writes no currency lines: the panel reads the run's
            // counters itself when it shows.
            auto& summary = row.object().AddComponent<DefeatSummary>();
            // Gold before gem, the order DefeatSummary expects. It looks for the amount's label
            // among the direct children of each icon, which is where ResultIcon puts it.
            summary.icons = {gold->ref(), gem->ref()};
            for (size_t k = 0; k < 4; ++k) show_when_some(g.Label_GetScroll[k], scrolls[k]);
        }
        AddSprite(e, box, "Icon_Potion", "potion", Anchor::kTop, {-56.0f, row_y + 134.0f},
                  {44.0f, 44.0f});
        Label& potion = Text(box, "Label_Potion_Result", "", Anchor::kTop, {24.0f, row_y + 136.0f},
                             {120.0f, 40.0f}, Label::kBody);
        potion.color = ui_palette::kTextSecondary;
        BindLabel(g.Label_Potion_Result, potion, false);
    }
};

// Makes the hero, then hangs on the figure and the health bar, and attaches the remaining parts
// last, when PlayerOb already points at the figure.
PlayerMoveScript& BuildHero(Engine& e, BattleWorld& world, const BattleTemplates& templates,
                            const HeroStats& stats, const FigureSpec& figure) {
    PlayerMoveScript& p = CreateHero(e, world, stats);
    GameObject& hero = p.object();
    const ComponentRef<PlayerMoveScript> self(hero.ref(), &p);

    GameObject& sprite = hero.CreateChild("PlayerOb");
    sprite.transform().SetLocalPosition({0.0f, 0.03f, 0.0f});
    auto& view = sprite.AddComponent<HeroFigureView>();
    view.hero = self;
    view.figure = figure;
    p.PlayerOb = sprite.ref();

    // BuildGamePlayScene searches the hero's children for this exact name to give the bar to the
    // controller.
    GameObject& bar = hero.CreateChild("Hpbar_P");
    bar.transform().SetLocalPosition({0.0f, 0.23f, 0.0f});
    bar.AddComponent<HeroHpBar>().hero = self;

    AttachHeroParts(p, world, templates);
    return p;
}

void BuildBackdrop(Engine& e, GamePlayWorld& gw) {
    GameObject& sky = e.CreateObject("Sky");
    gw.sky = RefOf(sky.AddComponent<BattleBackdrop>());
    GameObject& earth = e.CreateObject("Earth");
    earth.transform().SetPosition({0.0f, kFloorTop, 0.0f});
    auto& under = earth.AddComponent<BattleBackdrop>();
    under.earth = true;
    // Over the hills at -60 and -50, but under anything drawn at 0 or above.
    under.sortingOrder = -1;
    gw.earth = RefOf(under);
    // Two rows of hills: far ones slow and pale, near ones faster and darker.
    struct Layer {
        float parallax, w, h, spacing;
        UiColor colour;
        int order;
    };
    const Layer layers[] = {
        {0.8f, 1.4f, 0.9f, 0.8f, UiColor::Hex(0x8fa3c9, 0.85f), -60},
        {0.5f, 1.1f, 0.55f, 0.7f, UiColor::Hex(0x4e7a63), -50},
    };
    for (const Layer& l : layers) {
        for (int i = 0; i < 6; ++i) {
            GameObject& o = e.CreateObject("Hill");
            auto& h = o.AddComponent<BattleHills>();
            h.parallax = l.parallax;
            // (i * 7) % 4 runs 0, 3, 2, 1, 0, 3, so the widths vary between 0.8 and 1.1 of the
            // layer's own without any random numbers.
            h.size = {l.w * (0.8f + 0.1f * static_cast<float>((i * 7) % 4)), l.h};
            h.colour = l.colour;
            h.hill = i;
            // The same 6 as the loop's bound; change the two together.
            h.hills = 6;
            h.spacing = l.spacing;
            h.sortingOrder = l.order;
            h.floor_top = kFloorTop;
            gw.hills.push_back(RefOf(h));
        }
    }
}

void BuildEffects(Engine& e, BattleWorld& world) {
    GameObject& o = e.CreateObject("EffectManager_Game");
    auto& fx = o.AddComponent<EffectManager_Game>();
    fx.FX_HIT_ENEMY = FadingEffectTemplate("fx_hit", 0.16f, 0.25f);
    fx.FX_HIT_PLAYER = FadingEffectTemplate("fx_hit_player", 0.16f, 0.25f);
    fx.FX_GET_POTION = FadingEffectTemplate("fx_heal", 0.24f, 0.5f);
    fx.FX_HIT_ETC_Ob = {FadingEffectTemplate("fx_hit", 0.2f, 0.3f)};
    // The place in the list is the index Enemy sends with its death: 0 for an ordinary monster, 1
    // for MID_THIS and 2 for BOSS_THIS, so the clouds grow in that order.
    fx.FX_DUST_DEATH_Ob = {FadingEffectTemplate("fx_dust", 0.26f, 0.5f),
                           FadingEffectTemplate("fx_dust", 0.42f, 0.6f),
                           FadingEffectTemplate("fx_dust", 0.64f, 0.8f)};
    // Eight equal entries, so that ping numbers 0 to 7 each find a template.
    for (int i = 0; i < 8; ++i) fx.FX_PING.push_back(FadingEffectTemplate("fx_ping", 0.3f, 0.4f));
    Engine* engine = &e;
    fx.numbers = [engine](int amount, int kind, Vec3 at, bool last) {
        SpawnBattleNumber(*engine, amount, kind, at, last);
    };
    // Enemy calls through this pointer without a null test, so it has to be set before the first
    // monster can be hit.
    world.effects = &fx;
}

// Expects a finished hero with his child objects, a controller whose Cam_Lobby is already set, and
// the map and options components in place. It fills in their references and slots but does not
// start the stage.
void BuildHud(Hud& h, PlayerMoveScript& hero, BattleWorld& world, Option_InGame& options,
              Map_Generate& map) {
    Engine& e = h.e;
    GameScript& g = h.g;
    const ComponentRef<PlayerMoveScript> hero_ref(hero.object().ref(), &hero);

    // --- playing
    Panel& normal =
        AddPanel(e, nullptr, "UI_NORMAL", Panel::Style::kNone, Anchor::kStretch, {}, {});
    GameObject* N = &normal.object();
    g.UI_NORMAL = N->ref();
    Panel& tap = AddPanel(e, N, "TapArea", Panel::Style::kNone, Anchor::kStretch, {}, {});
    tap.raycastTarget = true;
    // Lies behind the rest of the panel, so a button gets its press first and only touches on open
    // ground become taps.
    tap.depth = -10;
    tap.object().AddComponent<TapForwarder>();

    // Top strip: health, counters, stage name, progress, pause.
    Panel& top = AddPanel(e, N, "Top", Panel::Style::kInset, Anchor::kTop, {0.0f, 0.0f},
                          {kCanvasWidth, 196.0f});
    top.radius = 0.0f;
    top.alpha = 0.85f;
    GameObject* Tp = &top.object();

    Panel& hp = AddPanel(e, Tp, "Hp", Panel::Style::kNone, Anchor::kTopLeft, {20.0f, 24.0f},
                         {310.0f, 46.0f});
    auto& slow = ui::Add<ProgressBar>(e, &hp.object(), "Bar_Hp_Slow", Anchor::kStretch, {}, {});
    slow.fillColor = UiColor::Hex(0xffe0a0);
    slow.value = 1.0f;
    slow.radius = 12.0f;
    auto& bar = ui::Add<ProgressBar>(e, &hp.object(), "Bar_Hp", Anchor::kStretch, {}, {});
    bar.fillColor = UiColor::Hex(0xe8413c);
    // A clear background lets the pale slow bar, added before this one, show through where the red
    // bar has shrunk.
    bar.backColor = UiColor::Hex(0x000000, 0.0f);
    bar.value = 1.0f;
    bar.radius = 12.0f;
    Label& hp_text = h.Text(&hp.object(), "Label_Hp", "", Anchor::kStretch, {}, {}, Label::kSmall);
    hp_text.bold = true;
    BindBar(g.Bar_Hp, bar);
    BindBar(g.Bar_Hp_Slow, slow);
    BindLabel(g.Label_Hp, hp_text, false);

    Panel& gold = AddPanel(e, Tp, "Gold", Panel::Style::kPanel, Anchor::kTopLeft, {20.0f, 84.0f},
                           {200.0f, 52.0f});
    gold.radius = 26.0f;
    AddSprite(e, &gold.object(), "Icon_Gold", "Icon_Gold", Anchor::kLeft, {4.0f, 0.0f},
              {44.0f, 44.0f});
    Label& gold_text = h.Text(&gold.object(), "Label_GOLD", "0", Anchor::kRight, {-16.0f, 0.0f},
                              {130.0f, 44.0f}, Label::kBody);
    gold_text.alignment = TextAlign::kRight;
    gold_text.color = ui_palette::kGold;
    gold_text.bold = true;
    BindLabel(g.Label_GOLD, gold_text, false);
    for (GameObject* child : hero.object().transform().children()) {
        if (child->name() != "GoldFormPos") continue;
        auto& point = child->AddComponent<CollectionPoint>();
        // The type is named because the reference is to be held as a plain Widget, while gold is a
        // Panel.
        point.counter = RefOf<Widget>(gold);
        point.camera = g.Cam_Lobby;
    }

    Label& name = h.Text(Tp, "Label_DungeonNum", "", Anchor::kTopRight, {-124.0f, 20.0f},
                         {250.0f, 48.0f}, Label::kHeader);
    name.bold = true;
    BindLabel(g.Label_DungeonNum, name);
    Panel& accent = AddPanel(e, Tp, "Sprite_Dungeon_Color", Panel::Style::kSolid, Anchor::kTopRight,
                             {-149.0f, 68.0f}, {200.0f, 4.0f});
    accent.radius = 2.0f;
    BindColour(g.Sprite_Dungeon_Color, accent);
    Label& diff = h.Text(Tp, "Label_Difficult", "", Anchor::kTopRight, {-124.0f, 78.0f},
                         {250.0f, 36.0f}, Label::kSmall);
    BindLabel(g.Label_Difficult, diff);
    Label& repeat = h.Text(Tp, "Label_10x", "", Anchor::kTopRight, {-116.0f, 90.0f},
                           {140.0f, 36.0f}, Label::kSmall);
    repeat.color = ui_palette::kWarning;
    BindLabel(g.Label_10x, repeat, false);

    h.Btn(Tp, "topause", "II", Anchor::kTopRight, {-20.0f, 24.0f}, {88.0f, 88.0f},
          &GameScript::topause);

    // How far along the stage the hero is: a bar with his head on it.
    Panel& track = AddPanel(e, Tp, "Progress", Panel::Style::kSolid, Anchor::kTop, {0.0f, 150.0f},
                            {Map_Generate::kBarLength + 40.0f, 10.0f});
    track.color = UiColor::Hex(0x0d0f1f, 0.8f);
    track.radius = 5.0f;
    AddSprite(e, &track.object(), "Flag", "flag", Anchor::kRight, {24.0f, -10.0f}, {36.0f, 36.0f});
    // The track is kBarLength plus 40 long, which leaves room for this 40 wide head at full
    // progress.
    Sprite& head = AddSprite(e, &track.object(), "Sprite_Head", "hero_1", Anchor::kLeft,
                             {0.0f, -4.0f}, {40.0f, 40.0f});
    head.object().AddComponent<ProgressMarker>().base = 0.0f;
    // The map builder moves this object's transform, and the ProgressMarker on it turns that into
    // a widget offset.
    map.Sprite_Head = head.object().ref();

    // Bottom: the stick on the left, skills and potion under the right thumb.
    auto& stick =
        ui::Add<Joystick>(e, N, "Joystick", Anchor::kBottomLeft, {36.0f, -96.0f}, {300.0f, 130.0f});
    // Created outside UI_NORMAL, so hiding that panel does not stop it; the state test in its
    // Update does.
    GameObject& mover = e.CreateObject("MobileControll_Move");
    auto& move = mover.AddComponent<MobileControll_Move>();
    move.Joystick_Controller = RefOf(stick);
    move.player = hero_ref;
    move.world = &world;

    GameObject& buttons_ob = e.CreateObject("BattleButtons");
    auto& buttons = buttons_ob.AddComponent<BattleButtons>();
    buttons.player = hero_ref;
    buttons.world = &world;
    // Offsets from the bottom right corner. The index is the slot number throughout: in ColdTime,
    // in the icon arrays and in the press handler, with 3 being the potion.
    const Vec2 slots[4] = {
        {-200.0f, -250.0f}, {-60.0f, -290.0f}, {-330.0f, -130.0f}, {-60.0f, -150.0f}};
    const char* handlers[4] = {"skill1", "skill2", "skill3", "skill4"};
    for (size_t i = 0; i < 4; ++i) {
        // The handler keeps this plain pointer, so the hero has to stay alive as long as the
        // buttons can be pressed.
        PlayerMoveScript* p = &hero;
        const int slot = static_cast<int>(i);
        Button& b = AddButton(
            e, N, ButtonName(handlers[i]), "", Anchor::kBottomRight, slots[i], {120.0f, 120.0f},
            [p, slot] {
                if (slot == 0) p->skill1();
                if (slot == 1) p->skill2();
                if (slot == 2) p->skill3();
                if (slot == 3) p->skill4();
            },
            Panel::Style::kSecondary);
        // Half of the 120 wide button, which makes it a circle.
        if (auto* panel = b.object().GetComponent<Panel>()) panel->radius = 60.0f;
        GameObject* B = &b.object();
        Panel& glow =
            AddPanel(e, B, "SkillEFOb", Panel::Style::kSolid, Anchor::kStretch, {-6.0f, -6.0f}, {});
        glow.color = UiColor::Hex(0xffdf70, 0.35f);
        // The button's radius of 60 plus the 6 by which the glow sticks out, so the rim is even
        // all round.
        glow.radius = 66.0f;
        glow.depth = -1;
        // S0 only fills the place until BattleButtons::Start puts in the pictures of the hero's
        // skills.
        const std::string icon_name = i == 3 ? "potion" : "S0";
        Sprite& icon =
            AddSprite(e, B, "SkillSprite", icon_name, Anchor::kCenter, {}, {92.0f, 92.0f});
        Sprite& gray =
            AddSprite(e, B, "SkillSprite_Gray", icon_name, Anchor::kCenter, {}, {92.0f, 92.0f});
        // A dark copy of the icon laid over it; BattleButtons::Update sets how much of the circle
        // it covers as the cool-down runs.
        gray.color = UiColor::Hex(0x101020, 0.75f);
        gray.fillDirection = FillDirection::kRadial;
        gray.fillAmount = 0.0f;
        buttons.SkillIcon[i] = RefOf(icon);
        buttons.SkillSprite_Gray[i] = RefOf(gray);
        buttons.SkillEFOb[i] = glow.object().ref();
        if (i == 3) {
            Label& count = h.Text(B, "Label_Potion", "0", Anchor::kBottomRight, {-4.0f, -2.0f},
                                  {60.0f, 36.0f}, Label::kBody);
            count.bold = true;
            count.alignment = TextAlign::kRight;
            BindLabel(g.Label_Potion, count, false);
            Label& auto_p = h.Text(B, "Label_AUTO_POTION", "AUTO", Anchor::kTopLeft, {0.0f, -6.0f},
                                   {70.0f, 28.0f}, Label::kSmall);
            BindLabel(options.Label_AUTO_POTION, auto_p);
            // The slot needs the caption as well, because the binding copies the slot's text with
            // each change and would otherwise blank the label.
            options.Label_AUTO_POTION.text = "AUTO";
        }
    }
    // Speed and automatic play, above the skills.
    Button& speed = AddButton(
        e, N, ButtonName("to2x"), "1.0X", Anchor::kTopRight, {-20.0f, 212.0f}, {120.0f, 64.0f},
        [b = &buttons] { b->to2x(); }, Panel::Style::kSecondary);
    Button& autob = AddButton(
        e, N, ButtonName("toauto"), "AUTO", Anchor::kTopRight, {-150.0f, 212.0f}, {120.0f, 64.0f},
        [b = &buttons] { b->toauto(); }, Panel::Style::kSecondary);
    // The caption is a separate label inside the button and may be missing, so it is bound only
    // when found.
    if (Label* l = ui::CaptionOf(speed.object())) {
        l->outline = true;
        BindLabel(options.Label_2X, *l);
    }
    if (Label* l = ui::CaptionOf(autob.object())) {
        l->outline = true;
        options.Label_AUTO.text = "AUTO";
        BindLabel(options.Label_AUTO, *l);
    }
    // Tints the button's face, while the caption's colour comes from its own slot.
    if (auto* w = speed.object().GetComponent<Widget>()) BindColour(options.Sprite_Btn_2x, *w);
    if (auto* w = autob.object().GetComponent<Widget>()) BindColour(options.Sprite_Btn_auto, *w);
    // Automatic play on: a lit lamp on the button's corner.
    Panel& lamp = AddPanel(e, &autob.object(), "UI_AUTOUI", Panel::Style::kSolid, Anchor::kTopRight,
                           {6.0f, -6.0f}, {20.0f, 20.0f});
    lamp.color = ui_palette::kPositive;
    lamp.radius = 10.0f;
    options.UI_AUTOUI = lamp.object().ref();

    // --- paused
    GameObject* pause_shade = nullptr;
    GameObject* P = h.Popup("UI_PAUSE", 900.0f, &pause_shade);
    // The controller gets the shade and not the box, so that one switch shows or hides the whole
    // popup. The other two popups are handed over the same way.
    g.UI_PAUSE = pause_shade->ref();
    Label& pt = h.Text(P, "Title", h.T(2022, "Pause"), Anchor::kTop, {0.0f, 24.0f}, {560.0f, 60.0f},
                       Label::kTitle);
    pt.bold = true;
    h.Toggle(P, 110.0f, "toauto_potion", h.T(2079, "Auto Potion"), &GameScript::toauto_potion,
             g.Sprite_Btn_auto_potion_inpause);
    auto& potion_bar = ui::Add<Slider>(e, P, "Slider_Hp_auto_portion", Anchor::kTop,
                                       {-50.0f, 210.0f}, {420.0f, 40.0f});
    // The health below which a potion is drunk, in percent beside the slider.
    Label& percent = h.Text(P, "Label_Potion_Float", "", Anchor::kTop, {230.0f, 206.0f},
                            {110.0f, 48.0f}, Label::kBody, false);
    {
        GameScript* gs = &g;
        auto show = [ref = RefOf(percent)](float v) {
            if (Label* l = ref.get()) {
                // Rounded rather than cut off: 0.357 reads 36 %, where a plain cast would give 35
                // %.
                l->SetText(std::to_string(static_cast<int>(std::lround(v * 100.0f))) + "%");
            }
        };
        potion_bar.onChange = [gs, show](float v) {
            // The slot has to hold the new value before the controller is told, as the call passes
            // no argument. The label then reads the slot again, so it shows whatever value the
            // controller left there.
            gs->Slider_Hp_auto_portion.value = v;
            gs->Change_Auto_Portion_Bar();
            show(gs->Slider_Hp_auto_portion.value);
        };
        // The other direction: a value set by the controller moves the slider and its percent
        // text.
        Chain(g.Slider_Hp_auto_portion, [ref = RefOf(potion_bar), show](const HudSlot& s) {
            if (Slider* sl = ref.get()) sl->SetValue(s.value);
            show(s.value);
        });
    }
    h.Toggle(P, 270.0f, "toacamshake_btn", h.T(2080, "Screen Shake"), &GameScript::toacamshake_btn,
             g.Sprite_Btn_Cam_Shake);
    h.Toggle(P, 370.0f, "tohpbarview_btn", h.T(2081, "Health Bar"), &GameScript::tohpbarview_btn,
             g.Sprite_Btn_playerhpbar);
    h.Toggle(P, 470.0f, "toquality_btn", h.T(2082, "High Quality"), &GameScript::toquality_btn,
             g.Sprite_Btn_h_quality);
    {
        // Built by hand and not with Toggle, because this button shows a changing label instead of
        // an on/off picture.
        Panel& row = AddPanel(e, P, "Row_toawidecam_btn", Panel::Style::kInset, Anchor::kTop,
                              {0.0f, 570.0f}, {560.0f, 84.0f});
        Label& l = h.Text(&row.object(), "Label", h.T(2078, "Camera"), Anchor::kLeft, {24.0f, 0.0f},
                          {340.0f, 60.0f}, Label::kBody, false);
        l.alignment = TextAlign::kLeft;
        Button& b = h.Btn(&row.object(), "toawidecam_btn", "", Anchor::kRight, {-16.0f, 0.0f},
                          {150.0f, 64.0f}, &GameScript::toawidecam_btn);
        Label& cam =
            h.Text(&b.object(), "Label_Cam", "1", Anchor::kStretch, {}, {}, Label::kHeader);
        BindLabel(g.Label_Cam, cam);
    }
    h.Btn(P, "tomain", h.T(2025, "Lobby"), Anchor::kBottomLeft, {30.0f, -30.0f}, {180.0f, 96.0f},
          &GameScript::tomain);
    h.Btn(P, "torestart", h.T(2024, "Restart"), Anchor::kBottom, {0.0f, -30.0f}, {180.0f, 96.0f},
          &GameScript::torestart);
    h.Btn(P, "toresume", h.T(2023, "Resume"), Anchor::kBottomRight, {-30.0f, -30.0f},
          {180.0f, 96.0f}, &GameScript::toresume, Panel::Style::kPrimary);

    // --- lost
    GameObject* over_shade = nullptr;
    GameObject* O = h.Popup("UI_OVER", 640.0f, &over_shade);
    g.UI_OVER = over_shade->ref();
    Label& ot = h.Text(O, "Title", h.T(2027, "Stage Failed"), Anchor::kTop, {0.0f, 40.0f},
                       {560.0f, 70.0f}, Label::kTitle);
    ot.bold = true;
    ot.color = ui_palette::kDanger;
    Label& on = h.Text(O, "Stage", "", Anchor::kTop, {0.0f, 120.0f}, {560.0f, 44.0f}, Label::kBody);
    on.color = ui_palette::kTextSecondary;
    // The second widget on this slot. The top strip stays bound, and leaving the colour out keeps
    // this line in the quieter tone set above.
    BindLabel(g.Label_DungeonNum, on, false);
    h.Result(O, false);
    h.Btn(O, "tomain", h.T(2025, "Lobby"), Anchor::kBottomLeft, {60.0f, -40.0f}, {240.0f, 100.0f},
          &GameScript::tomain);
    h.Btn(O, "torestart", h.T(2024, "Restart"), Anchor::kBottomRight, {-60.0f, -40.0f},
          {240.0f, 100.0f}, &GameScript::torestart, Panel::Style::kPrimary);

    // --- cleared
    GameObject* clear_shade = nullptr;
    GameObject* C = h.Popup("UI_CLEAR", 900.0f, &clear_shade);
    g.UI_CLEAR = clear_shade->ref();
    Label& ct = h.Text(C, "Label_ClearStage", "", Anchor::kTop, {0.0f, 24.0f}, {600.0f, 64.0f},
                       Label::kHeader);
    ct.bold = true;
    BindLabel(g.Label_ClearStage, ct);
    h.Result(C, true);
    Panel& event = AddPanel(e, C, "Ob_Event", Panel::Style::kInset, Anchor::kTop, {0.0f, 480.0f},
                            {420.0f, 48.0f});
    Label& event_gold =
        h.Text(&event.object(), "Label_GetGold_Event", "", Anchor::kStretch, {}, {}, Label::kSmall);
    event_gold.color = ui_palette::kGold;
    BindLabel(g.Label_GetGold_Event, event_gold, false);
    g.Ob_Event = event.object().ref();
    // Hidden at first; the controller holds the reference needed to show it.
    event.object().SetActive(false);
    Label& plus = h.Text(C, "Label_GetGold_Plus", "", Anchor::kTop, {0.0f, 536.0f}, {420.0f, 36.0f},
                         Label::kSmall);
    plus.color = ui_palette::kGold;
    BindLabel(g.Label_GetGold_Plus, plus, false);

    Button& x3 = h.Btn(C, "reward3x", h.T(2028, "Triple Reward"), Anchor::kTop, {0.0f, 590.0f},
                       {300.0f, 84.0f}, &GameScript::reward3x, Panel::Style::kPrimary);
    g.Btn_reward3x = x3.object().ref();
    Label& x3_done = h.Text(C, "Btn_reward3x_end", h.T(2028, "Triple Reward") + " x3", Anchor::kTop,
                            {0.0f, 600.0f}, {420.0f, 60.0f}, Label::kHeader);
    x3_done.color = ui_palette::kPositive;
    g.Btn_reward3x_end = x3_done.object().ref();
    // Takes nearly the same place as the button above, so it starts hidden and the controller has
    // a reference to each of the two.
    x3_done.object().SetActive(false);

    // The way on, by mode: normal, boss raid, adventure.
    for (int mode = 0; mode < 3; ++mode) {
        Panel& group =
            AddPanel(e, C, "UI_MODE_CLEAR_BTN_" + std::to_string(mode), Panel::Style::kNone,
                     Anchor::kBottom, {0.0f, -24.0f}, {620.0f, 200.0f});
        GameObject* G = &group.object();
        // Added in loop order, so the index in this list is the mode number.
        g.UI_MODE_CLEAR_BTN.push_back(G->ref());
        h.Btn(G, "tomain", h.T(2025, "Lobby"), Anchor::kBottomLeft, {10.0f, 0.0f}, {190.0f, 96.0f},
              &GameScript::tomain);
        // The boss raid has its own restart handler with a picture for it, and no way on to a next
        // stage.
        if (mode == 1) {
            Button& again = h.Btn(G, "torestart_bossraid", h.T(2024, "Restart"), Anchor::kBottom,
                                  {0.0f, 0.0f}, {190.0f, 96.0f}, &GameScript::torestart_bossraid);
            Sprite& replay = AddSprite(e, &again.object(), "Sprite_REPLAY_BR", "Icon_Bosscoin",
                                       Anchor::kLeft, {6.0f, 0.0f}, {40.0f, 40.0f});
            BindSprite(g.Sprite_REPLAY_BR, replay);
        } else {
            h.Btn(G, "torestart", h.T(2024, "Restart"), Anchor::kBottom, {0.0f, 0.0f},
                  {190.0f, 96.0f}, &GameScript::torestart);
            Button& next = h.Btn(G, "tonext", h.T(37, "Next"), Anchor::kBottomRight, {-10.0f, 0.0f},
                                 {190.0f, 96.0f}, &GameScript::tonext, Panel::Style::kPrimary);
            // Filled by modes 0 and 2 only, so the adventure button is entry 1 here, not 2.
            g.Btns_Next.push_back(next.object().ref());
        }
        // Repeated runs are offered for the normal mode alone.
        if (mode == 0) {
            h.Btn(G, "torestart_10x", h.T(2084, "Repeat x10"), Anchor::kTopLeft, {110.0f, 0.0f},
                  {190.0f, 80.0f}, &GameScript::torestart_10x);
            h.Btn(G, "torestart_30x", "x30", Anchor::kTopRight, {-110.0f, 0.0f}, {190.0f, 80.0f},
                  &GameScript::torestart_30x);
        }
    }
    // Only the playing panel shows until the controller's first frame says otherwise.
    for (GameObject* panel : {pause_shade, over_shade, clear_shade}) panel->SetActive(false);
}

}  // namespace

// The order matters: the world gets its content before templates are made from it, effects and
// items exist before any monster can need them, and BuildHud comes last because it reaches into
// what the other steps made.
void BuildGamePlayScene(Engine& e) {
    auto& services = e.GetSystem<GameServices>();
    // Without content nothing is built at all, so the scene stays empty apart from the log line.
    if (!services.content) {
        e.Log("GamePlay: the battle content is not loaded");
        return;
    }
    if (State_Manager* state = State_Manager::instance) {
        state->State_Scene_This = STATE_SCENE::GAME_BATTLE;
    }

    GameObject& holder = e.CreateObject("GamePlayWorld");
    auto& gw = holder.AddComponent<GamePlayWorld>();
    BattleWorld& world = gw.world;
    // Set before BattleTemplates is constructed, since that takes the world.
    world.content = services.content;
    gw.templates = std::make_unique<BattleTemplates>(world);
    const BattleTemplates& templates = *gw.templates;

    GameObject& cam_ob = e.CreateObject("Main Camera");
    auto& camera = cam_ob.AddComponent<Camera>();
    cam_ob.transform().SetPosition({-0.46f, -0.15f, -10.0f});
    GameObject& shake_ob = e.CreateObject("CamShake");
    // Draws nothing itself: the controller and the camera rig share it, and the rig reads its
    // trigger counts to shake the view.
    auto& shake = shake_ob.AddComponent<BattleAnimator>();
    BuildBackdrop(e, gw);
    BuildEffects(e, world);

    DataBaseScript* rules = DataBaseScript::instance;
    DataManager* data = Singleton<DataManager>::Instance(e);
    HeroStats stats;
    FigureSpec figure;
    figure.kind = FigureKind::kHero;
    // If either is missing, the hero is built with the default stats and figure instead of
    // failing.
    if (rules && data) {
        stats = LoadHeroStats(*rules, data->gameData);
        figure.index = data->gameData.Equiped_Skin;
        const auto& swords = data->gameData.Sword_Index;
        // The first entry is the weapon drawn; an empty list falls back to 0.
        figure.weapon = swords.empty() ? 0 : swords[0];
    }

    GameObject& items = e.CreateObject("ItemManager");
    templates.Fill(items.AddComponent<ItemManager>());
    PlayerMoveScript& hero = BuildHero(e, world, templates, stats, figure);
    GameObject& map_root = e.CreateObject("Map");
    GameObject& map_object = e.CreateObject("Map_Generate");
    auto& map = map_object.AddComponent<Map_Generate>();
    templates.Fill(map);
    map.ParentsOb = map_root.ref();
    templates.Fill(e.CreateObject("Monster_Generate").AddComponent<Monster_Generate>());

    GameObject& rig_ob = e.CreateObject("CameraRig");
    auto& rig = rig_ob.AddComponent<BattleCameraRig>();
    rig.hero = ComponentRef<PlayerMoveScript>(hero.object().ref(), &hero);
    rig.shaker = RefOf(shake);
    rig.camera = RefOf(camera);

    GameObject& controller = e.CreateObject("GameScript");
    auto& g = controller.AddComponent<GameScript>();
    g.world = &world;
    g.Player = ComponentRef<PlayerMoveScript>(hero.object().ref(), &hero);
    // BuildHud copies this reference into the coins' collection point, so it has to be set before
    // that call.
    g.Cam_Lobby = RefOf(camera);
    g.ANI_CAM_SHAKE = RefOf(shake);
    g.PLAYEROB = hero.object().ref();
    g.EF_PLAYER_CLEAR = FadingEffectTemplate("fx_heal", 0.6f, 1.4f, 30);
    for (GameObject* child : hero.object().transform().children()) {
        if (child->name() == "Hpbar_P") g.Player_Hp_Bar_Sprite = child->ref();
    }

    GameObject& opt = e.CreateObject("Option_InGame");
    auto& options = opt.AddComponent<Option_InGame>();
    e.CreateObject("InGameBgm").AddComponent<InGameBgm>();
    e.CreateObject("BGM_SET").AddComponent<BGM_SET>().STATE_BGM_ = BGM_SET::State_BGM::TOGAME;

    // Needed only while the display is being built; without rules the captions use their English
    // fallbacks.
    Hud hud{e, g, rules ? &rules->Tables() : nullptr};
    BuildHud(hud, hero, world, options, map);
}

}  // namespace dawnforge
