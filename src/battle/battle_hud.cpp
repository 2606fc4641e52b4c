/*
 * Decides how battle objects look and move on screen: a look name becomes a style, and the
 * drawables turn style and placement into one draw command. Update methods advance the pose,
 * position or fading state, while the const MakeCommand methods only read it, so animation belongs
 * in Update. Monsters are driven by their animator's triggers, the hero by fields of his move
 * script. Floating numbers and fading effects age by themselves and destroy their objects when
 * their life ends.
 */
#include "battle/battle_hud.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "battle/player_move_script.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider_2d.h"

namespace dawnforge {

namespace {

bool StartsWith(const std::string& s, const char* prefix) {
    // Searching backwards from position 0 can match only at the very start, so the rest of the
    // string is not scanned.
    return s.rfind(prefix, 0) == 0;
}

// Parsing stops at the first character that is not a digit: "monster_12" read from 8 gives 12. A
// name that ends at the prefix, or has no number there, gives 0.
int NumberAfter(const std::string& s, size_t at) {
    return at < s.size() ? std::atoi(s.c_str() + at) : 0;
}

UiColor FromRgb(uint32_t rgb) {
    return UiColor::Hex(rgb);
}

float Fade(float age, float life) {
    // Full for the first half, then out.
    const float t = std::clamp(age / life, 0.0f, 1.0f);
    // With a life of 1, an age of 0.75 gives 1 - 0.25 * 2 = 0.5.
    return t < 0.5f ? 1.0f : 1.0f - (t - 0.5f) * 2.0f;
}

}  // namespace

// The tests run from specific names to general ones, and the last branch takes whatever is left,
// so a new look needs its own test above that branch or it is drawn as a glow. Branches that set
// no kind keep the default of LookStyle.
LookStyle StyleOfLook(const std::string& look, float scale) {
    LookStyle s;
    if (look.empty() || StartsWith(look, "bg_")) {
        // Backdrops are drawn by the sky and hills layers, not as pictures.
        s.kind = LookStyle::Kind::kNone;
    } else if (StartsWith(look, "tile_")) {
        // A hair wider than the step, so no seam shows between blocks.
        s.size = {0.245f, 0.245f};
        s.order = 0;
    } else if (StartsWith(look, "monster_") || StartsWith(look, "boss_")) {
        const bool boss = StartsWith(look, "boss_");
        s.kind = LookStyle::Kind::kFigure;
        s.figure.kind = FigureKind::kMonster;
        // 5 and 8 are the lengths of "boss_" and "monster_", so "boss_3" gives index 3.
        s.figure.index = NumberAfter(look, boss ? 5 : 8);
        // Rank 2 is for bosses, 1 for monsters scaled to 1.3 or more, and 0 for the rest.
        s.figure.rank = boss ? 2 : (scale >= 1.3f ? 1 : 0);
        const float h = 0.3f * scale;
        s.size = {h, h};
        s.order = 5;
    } else if (look == "flag") {
        s.size = {0.3f, 0.3f};
        s.order = 1;
    } else if (look == "lantern" || StartsWith(look, "lantern")) {
        s.size = {0.14f, 0.22f};
        s.order = -2;
    } else if (look == "pot" || StartsWith(look, "pot")) {
        s.size = {0.16f, 0.16f};
        s.order = 2;
    } else if (StartsWith(look, "pickup_")) {
        s.size = {0.07f, 0.07f};
        s.order = 8;
    } else if (look == "potion" || StartsWith(look, "cs_") || StartsWith(look, "eq_")) {
        s.size = {0.1f, 0.1f};
        s.order = 8;
    } else if (look == "hp_bar_enemy") {
        s.kind = LookStyle::Kind::kBar;
        s.size = {0.2f, 0.022f};
        s.glow = ui_palette::kDanger;
        s.order = 9;
    } else if (SpriteFactory::Knows(look)) {
        s.size = {0.2f, 0.2f};
        s.order = 7;
    } else {
        // Swings, missiles and skills: a soft glow the size of their hit box.
        s.kind = LookStyle::Kind::kGlow;
        s.order = 7;
        // Only the colour is settled here for most glows; their size is taken from the box
        // collider when the command is made. The thin slashes below set a size because MakeCommand
        // exempts them from that.
        const bool hostile = look == "claw" || look == "smash" || look == "arrow" ||
                             look == "dark_bolt" || look == "fireball";
        if (look == "swing_arc") {
            // A thin bright arc in front of the blade rather than the whole hit box.
            s.glow = UiColor::Hex(0xfff2b0, 0.45f);
            s.size = {0.07f, 0.2f};
        } else if (look == "claw" || look == "smash") {
            // Melee blows: a thin red slash, not the whole hit box.
            s.glow = UiColor::Hex(0xff4d6a, 0.5f);
            s.size = {0.06f, 0.18f};
        } else if (hostile) {
            s.glow =
                look == "fireball" ? UiColor::Hex(0xff7a2e, 0.8f) : UiColor::Hex(0xb06bff, 0.7f);
        } else if (look == "heal_glow") {
            s.glow = UiColor::Hex(0x99ff66, 0.45f);
        } else {
            s.glow = UiColor::Hex(0x6fd8ff, 0.6f);
        }
    }
    return s;
}

// --- BattleSpriteView

void BattleSpriteView::Awake() {
    WorldDrawable::Awake();
    if (auto* s = object().GetComponent<BattleSprite>()) sprite_ = {object().ref(), s};
    if (auto* a = object().GetComponent<BattleAnimator>()) animator_ = {object().ref(), a};
}

// Only figures have a pose, so other kinds leave at once. All state here is kept in timers that
// MakeCommand turns into pose values.
void BattleSpriteView::Update() {
    if (style.kind != LookStyle::Kind::kFigure) return;
    const float dt = engine().deltaTime();
    BattleAnimator* a = animator_.get();
    if (!a) return;
    const int attacks = a->Triggered("attack");
    // Comparing with the last number seen, instead of testing for nonzero, starts the pose once
    // per new trigger and restarts it if another attack comes while the pose is still running.
    if (attacks != attacks_seen_) {
        attacks_seen_ = attacks;
        attack_ = 0.4f;
    }
    attack_ = std::max(0.0f, attack_ - dt);
    // A negative death_ means the monster is not dying. Once set to 0 it only grows, so the death
    // pose plays a single time.
    if (death_ < 0.0f && a->Triggered("death") > 0) death_ = 0.0f;
    if (death_ >= 0.0f) death_ += dt;
    // The walk phase runs from 0 up to 1 and wraps, two cycles per second. It keeps its place when
    // walking stops.
    if (a->GetBool("walk")) walk_ = std::fmod(walk_ + dt * 2.0f, 1.0f);
}

// Returns false, with cmd untouched, when the sprite component is gone or the look has no picture
// of its own.
bool BattleSpriteView::MakeCommand(const WorldPlacement& where, DrawCommand& cmd) const {
    const BattleSprite* s = sprite_.get();
    if (!s || style.kind == LookStyle::Kind::kNone) return false;
    Vec2 size = style.size;
    const bool fixed = s->look == "swing_arc" || s->look == "claw" || s->look == "smash";
    // Glows follow the real hit box, with a minimum of 0.08 by 0.06 before scaling so that a very
    // thin box still shows.
    if (style.kind == LookStyle::Kind::kGlow && !fixed) {
        if (const auto* box = object().GetComponent<BoxCollider2D>()) size = box->size();
        size.x = std::max(size.x, 0.08f);
        size.y = std::max(size.y, 0.06f);
    }
    // A mirrored object has a negative scale. The rectangle needs a positive size, so the sign is
    // dropped here and mirroring goes through flip_x.
    const float w = size.x * std::fabs(where.sx) * where.pixels_per_unit;
    const float h = size.y * std::fabs(where.sy) * where.pixels_per_unit;
    cmd.rect = {where.at.x - w * 0.5f, where.at.y - h * 0.5f, w, h};
    cmd.rotation = where.rotation;
    const bool flashing = s->color == BattleSprite::kRed;
    switch (style.kind) {
        case LookStyle::Kind::kFigure:
            cmd.kind = DrawKind::kFigure;
            cmd.figure = style.figure;
            // Monsters face the hero, who comes from the left.
            cmd.flip_x = where.sx >= 0.0f;
            cmd.pose.walk = walk_;
            // attack_ counts down from 0.4 while the pose counts up: with 0.1 s left the pose
            // stands at 0.75. The divisor must match the value set in Update.
            cmd.pose.attack = attack_ > 0.0f ? 1.0f - attack_ / 0.4f : 0.0f;
            cmd.pose.hit = flashing ? 1.0f : 0.0f;
            // Reaches the full death pose 0.6 s after the trigger and stays there.
            cmd.pose.death = death_ >= 0.0f ? std::min(1.0f, death_ / 0.6f) : 0.0f;
            cmd.color = UiColor{};
            return true;
        case LookStyle::Kind::kBar:
            cmd.kind = DrawKind::kRect;
            cmd.color = style.glow;
            cmd.border = ui_palette::kOutline;
            cmd.border_width = 1.5f;
            cmd.radius = h * 0.5f;
            return true;
        case LookStyle::Kind::kGlow:
            cmd.kind = DrawKind::kRect;
            cmd.color = style.glow;
            cmd.gradient = true;
            cmd.gradient_bottom = style.glow.WithAlpha(style.glow.a * 0.3f);
            cmd.radius = std::min(w, h) * 0.5f;
            return true;
        default:
            break;
    }
    cmd.kind = DrawKind::kSprite;
    cmd.sprite = s->look;
    cmd.preserve_aspect = false;
    // The opposite sign test from figures: a plain picture is flipped only when its object is
    // mirrored.
    cmd.flip_x = where.sx < 0.0f;
    cmd.color = flashing ? ui_palette::kDanger : FromRgb(s->color);
    return true;
}

// --- HeroFigureView

void HeroFigureView::Update() {
    const PlayerMoveScript* p = hero.get();
    if (!p) return;
    const float dt = engine().deltaTime();
    // A negative last_hp_ counts as not known yet, so the first reading causes no flash. Healing
    // raises HP and causes none either.
    if (last_hp_ >= 0 && p->HP < last_hp_) hit_ = 0.18f;
    last_hp_ = p->HP;
    hit_ = std::max(0.0f, hit_ - dt);
    if (p->Attacking) {
        // A swing lasts half of AT_SPEED but never under 0.2 s, which also keeps the divisor above
        // zero: AT_SPEED 1.0 gives 0.5 s, 0.3 gives 0.2 s. The pose holds at 1 until Attacking is
        // cleared.
        swing_ = std::min(1.0f, swing_ + dt / std::max(0.2f, p->AT_SPEED * 0.5f));
    } else {
        swing_ = 0.0f;
    }
    if (p->MOVE_ != 0.0f && p->ALIVE) pose_.walk = std::fmod(pose_.walk + dt * 2.2f, 1.0f);
    pose_.attack = swing_;
    pose_.hit = hit_ > 0.0f ? 1.0f : 0.0f;
    // Fills over 0.8 s, and nothing in this method lowers it again.
    if (!p->ALIVE) pose_.death = std::min(1.0f, pose_.death + dt / 0.8f);
}

bool HeroFigureView::MakeCommand(const WorldPlacement& where, DrawCommand& cmd) const {
    // The figure is a square whose side comes from height alone; the object's scale matters only
    // through its sign, which flips the picture.
    const float px = height * where.pixels_per_unit;
    cmd.kind = DrawKind::kFigure;
    cmd.rect = {where.at.x - px * 0.5f, where.at.y - px * 0.5f, px, px};
    cmd.figure = figure;
    cmd.pose = pose_;
    cmd.flip_x = where.sx < 0.0f;
    // Invulnerable: a pale shimmer.
    const PlayerMoveScript* p = hero.get();
    cmd.color = p && p->UNDEAD ? UiColor::Hex(0xd8f4ff, 0.8f) : UiColor{};
    return true;
}

// --- backdrop

namespace {

struct SkyColours {
    uint32_t top, bottom, earth, far_hill, near_hill;
};

// One palette per backdrop: dawn, day, dusk, cave, night.
constexpr SkyColours kSkies[] = {
    {0x3a6fb8, 0xf2c58a, 0x3b2a22, 0x6d7fb0, 0x4d6b7a},
    {0x58a8e8, 0xcdeafc, 0x43341f, 0x7fa8c9, 0x5a8a62},
    {0x3b2a6b, 0xf08a5d, 0x2b1f2a, 0x6b4a7a, 0x4a3350},
    {0x1a1a2a, 0x3a3550, 0x1b1720, 0x2f2a40, 0x26222f},
    {0x0d1433, 0x2b3a6e, 0x141326, 0x26305c, 0x1d2444},
};

const SkyColours& SkyOf(int index) {
    constexpr int n = static_cast<int>(sizeof(kSkies) / sizeof(kSkies[0]));
    // Wraps any index into the table, negative ones included. With five palettes, 7 gives 2, and
    // -1 gives (-1 + 5) % 5 = 4.
    return kSkies[((index % n) + n) % n];
}

}  // namespace

bool BattleBackdrop::MakeCommand(const WorldPlacement& where, DrawCommand& cmd) const {
    const SkyColours& sky = SkyOf(index);
    cmd.kind = DrawKind::kRect;
    if (earth) {
        // The earth fills the canvas from the object's height downwards. A top above the canvas is
        // clamped to 0, and the height stays at least 1 when the top lies below the lower edge.
        const float top = std::max(0.0f, where.at.y);
        cmd.rect = {0.0f, top, kCanvasWidth, std::max(1.0f, kCanvasHeight - top)};
        cmd.color = FromRgb(sky.earth);
        cmd.gradient = true;
        cmd.gradient_bottom = ui_palette::kOutline;
        return true;
    }
    cmd.rect = {0.0f, 0.0f, kCanvasWidth, kCanvasHeight};
    cmd.color = FromRgb(sky.top);
    cmd.gradient = true;
    cmd.gradient_bottom = FromRgb(sky.bottom);
    return true;
}

void BattleHills::Update() {
    const Camera* camera = engine().FindObjectOfType<Camera>();
    if (!camera) return;
    const float cam_x = camera->transform().position().x;
    // The length of the whole row, used as the wrapping period below; it must not be zero, as fmod
    // has no result for a zero divisor.
    const float row = spacing * static_cast<float>(hills);
    // The row moves by `parallax` of the camera and wraps, so hills never run out.
    float x = static_cast<float>(hill) * spacing + cam_x * parallax;
    const float left = cam_x - row * 0.5f;
    // The inner fmod can be negative, so adding row and taking it again gives a value from 0 up to
    // row. With row 8, camera at 10 and x 5, left is 6, x - left is -1, that becomes 7, and the
    // hill lands at 13, inside the span from 6 to 14.
    x = left + std::fmod(std::fmod(x - left, row) + row, row);
    // The centre sits 0.35 of the hill's height above the floor, so the lowest 0.15 of it reaches
    // below the floor line.
    transform().SetPosition({x, floor_top + size.y * 0.35f, 0.0f});
}

bool BattleHills::MakeCommand(const WorldPlacement& where, DrawCommand& cmd) const {
    const float w = size.x * where.pixels_per_unit;
    const float h = size.y * where.pixels_per_unit;
    cmd.kind = DrawKind::kRect;
    cmd.rect = {where.at.x - w * 0.5f, where.at.y - h * 0.5f, w, h};
    cmd.color = colour;
    cmd.gradient = true;
    cmd.gradient_bottom = UiColor{colour.r * 0.7f, colour.g * 0.7f, colour.b * 0.7f, colour.a};
    cmd.radius = std::min(w, h) * 0.5f;
    return true;
}

// --- numbers and effects

UiColor NumberColour(int kind) {
    switch (kind) {
        case 1:
        case 3:
            return UiColor::Hex(0xff9a2e);
        case 2:
            return UiColor::Hex(0x6fc8ff);
        case 9:
            return ui_palette::kDanger;
        case -1:
            return ui_palette::kPositive;
        default:
            return ui_palette::kText;
    }
}

void FloatingNumber::Start() {
    // Taken in Start and not on creation, so the spawner can place the object first. Update
    // computes each position from this point and does not add up small steps.
    start = transform().position();
}

void FloatingNumber::Update() {
    age += engine().deltaTime();
    // At half its life t is 0.5 and the number has already risen 1 - 0.25 = 0.75 of kRise. The
    // clamp stops a long last frame from overshooting.
    const float t = std::clamp(age / kLife, 0.0f, 1.0f);
    // Eases out: quick pop, slow drift.
    const float rise = kRise * (1.0f - (1.0f - t) * (1.0f - t));
    transform().SetPosition(start + Vec3{0.0f, rise, 0.0f});
    if (auto* text = object().GetComponent<WorldText>()) {
        text->color = colour.WithAlpha(Fade(age, kLife));
    }
    if (age >= kLife) engine().Destroy(object());
}

GameObject& SpawnBattleNumber(Engine& engine, int amount, int kind, Vec3 at, bool last) {
    GameObject& o = engine.CreateObject("Text_Damage");
    // A little spread, so a flurry of hits does not print on one spot.
    const float jitter = engine.random().Range(-0.04f, 0.04f);
    o.transform().SetPosition(at + Vec3{jitter, 0.18f, 0.0f});
    auto& text = o.AddComponent<WorldText>();
    // The last flag wins over the kind: kind 9 normally prints at 30, but at 40 when last is set.
    const bool big = kind == 1 || kind == 3 || last;
    text.fontSize = big ? 40 : (kind == 9 ? 30 : 28);
    text.text = (kind == -1 ? "+" : "") + std::to_string(amount);
    auto& f = o.AddComponent<FloatingNumber>();
    // The colour is kept on the FloatingNumber because its Update rewrites the text colour from it
    // with a new alpha. The text also gets it directly, so it is right before the first Update.
    f.colour = NumberColour(kind);
    text.color = f.colour;
    return o;
}

void FadingEffect::Update() {
    age += engine().deltaTime();
    const float t = std::clamp(age / life, 0.0f, 1.0f);
    // With grow 0.5, the effect at half its life is scaled 1.25 and half transparent. This
    // replaces the object's own scale, so its base size must come from the renderer.
    const float s = 1.0f + grow * t;
    transform().SetLocalScale({s, s, 1.0f});
    if (auto* r = object().GetComponent<SpriteRenderer>()) r->color = UiColor{}.WithAlpha(1.0f - t);
    if (age >= life) engine().Destroy(object());
}

Template FadingEffectTemplate(std::string sprite, float size, float life, int order) {
    // The values are captured by copy, so the template outlives this call and can build many
    // objects. The sprite name is copied into each one and stays intact for the next.
    return [sprite = std::move(sprite), size, life, order](GameObject& o) {
        o.SetName("FX");
        auto& r = o.AddComponent<SpriteRenderer>();
        r.spriteName = sprite;
        r.size = {size, size};
        r.sortingOrder = order;
        o.AddComponent<FadingEffect>().life = life;
    };
}

}  // namespace dawnforge
