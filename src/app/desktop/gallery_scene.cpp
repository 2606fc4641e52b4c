/*
 * Fills an engine with a showroom of the game's art and widgets: a small battle strip in world
 * space with its own camera, and panels stacked down the canvas for currencies, sprites, widgets,
 * messages and languages. Positions are fixed numbers, with loops working out the columns and
 * rows. Once built, the figures are moved by GalleryWalker, which derives each pose from engine
 * time, and the language panel grows in through a tween.
 */
#include "app/desktop/gallery_scene.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite_renderer.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_builder.h"
#include "services/localization/localization.h"

namespace dawnforge {

namespace {

// Walks its figure back and forth along the strip, bobbing, swinging now and then.
class GalleryWalker : public Component {
  public:
    // World units per second to the right; at 0 the figure plays its poses on the spot.
    float speed = 0.3f;
    // Seconds added to the engine's time, so that figures using the same formulas do not move in
    // step.
    float phase = 0.0f;
    void Update() override {
        auto* s = object().GetComponent<SpriteRenderer>();
        // Without a sprite renderer on the same object nothing happens, not even the movement.
        if (!s) return;
        const float t = static_cast<float>(engine().time()) + phase;
        // fmod turns the running time into a repeating 0 to 1. The walk cycle takes half a second,
        // the swing cycle below two seconds.
        s->pose.walk = std::fmod(t * 2.0f, 1.0f);
        const float swing = std::fmod(t * 0.5f, 1.0f);
        // The last fifth of the cycle, 0.4 s, is the blow, stretched back to 0 to 1: at swing 0.9
        // the pose is (0.9 - 0.8) * 5 = 0.5.
        s->pose.attack = swing > 0.8f ? (swing - 0.8f) * 5.0f : 0.0f;
        // On for the last tenth of a cycle of about 2.7 s, so roughly 0.27 s. The different rate
        // keeps it from always meeting the swing at the same point.
        s->pose.hit = std::fmod(t * 0.37f + 0.5f, 1.0f) > 0.9f ? 1.0f : 0.0f;
        Vec3 p = transform().localPosition();
        p.x += speed * engine().deltaTime();
        // Past the right end the figure starts again from the left. Only this end is tested, so
        // speed has to be zero or positive.
        if (p.x > 1.1f) p.x = -1.1f;
        transform().SetLocalPosition(p);
    }
};

// `style` only goes into the object's name; the look of the message comes from `colour`.
struct MessageStyle {
    int style;
    const char* text;
    UiColor colour;
};

}  // namespace

// RunDesktop registers this as the builder of the gallery scene. The panels are placed by hand,
// each below the one before: the sprites start at 108 and are 412 high, so with a gap of 12 the
// widgets start at 532. Changing one height means moving the panels under it.
void BuildGalleryScene(Engine& engine) {
    using ui::AddLabel;
    using ui::AddPanel;
    using ui::AddSprite;

    // The battle strip under the widgets: sky, hills, floor, figures.
    GameObject& cam = engine.CreateObject("Main Camera");
    cam.AddComponent<Camera>().orthographicSize = 1.6f;
    cam.transform().SetPosition({0.0f, 0.0f, -10.0f});
    GameObject& world = engine.CreateObject("World");
    // Nine tiles set exactly one tile width apart, so they touch and cover -1.08 to 1.08.
    for (int i = -4; i <= 4; ++i) {
        GameObject& tile = engine.CreateObject("tile", &world);
        tile.transform().SetLocalPosition({0.24f * static_cast<float>(i), -1.52f, 0.0f});
        auto& s = tile.AddComponent<SpriteRenderer>();
        // Adding 4 keeps the remainder from going negative: i = -4 gives tile_1, where i % 3 alone
        // would give tile_0. The names then cycle through 1, 2 and 3.
        s.spriteName = "tile_" + std::to_string(1 + (i + 4) % 3);
        s.size = {0.24f, 0.24f};
    }
    for (int i = 0; i < 4; ++i) {
        GameObject& f = engine.CreateObject(i == 0 ? "hero" : "monster", &world);
        f.transform().SetLocalPosition({-0.9f + 0.55f * static_cast<float>(i), -0.91f, 0.0f});
        auto& s = f.AddComponent<SpriteRenderer>();
        s.drawFigure = true;
        s.figure.kind = i == 0 ? FigureKind::kHero : FigureKind::kMonster;
        s.figure.index = i;
        s.figure.weapon = i == 0 ? 3 : 0;
        // Rank and height rise together: monsters 1, 2 and 3 get ranks 0, 1 and 2 and heights
        // 0.28, 0.36 and 0.42.
        s.figure.rank = i == 3 ? 2 : (i == 2 ? 1 : 0);
        const float h = i == 3 ? 0.42f : (i == 2 ? 0.36f : 0.28f);
        s.size = {h, h};
        // Replaces the first position now that the height is known. The floor's top edge is at
        // -1.52 + 0.12 = -1.40, and half the height on top of that stands every figure on it: the
        // tallest is centred at -1.19.
        f.transform().SetLocalPosition(
            {-0.9f + 0.55f * static_cast<float>(i), -1.40f + h * 0.5f, 0.0f});
        s.flipX = i > 0;
        auto& w = f.AddComponent<GalleryWalker>();
        // Only the hero travels. The monsters stay in place, but their Update still plays the
        // poses.
        w.speed = i == 0 ? 0.25f : -0.0f;
        w.phase = 0.3f * static_cast<float>(i);
    }
    for (int i = 0; i < 6; ++i) {
        GameObject& coin = engine.CreateObject("pickup_coin", &world);
        coin.transform().SetLocalPosition({-0.3f + 0.12f * static_cast<float>(i), -1.36f, 0.0f});
        auto& s = coin.AddComponent<SpriteRenderer>();
        // Every third pickup is a gem, here i = 2 and i = 5.
        s.spriteName = i % 3 == 2 ? "pickup_gem" : "pickup_coin";
        s.size = {0.08f, 0.08f};
        s.sortingOrder = 5;
    }
    GameObject& dmg = engine.CreateObject("Text_Damage", &world);
    dmg.transform().SetLocalPosition({0.2f, -1.16f, 0.0f});
    auto& dt = dmg.AddComponent<WorldText>();
    dt.text = "[FF9A2E]1234K[-]";
    dt.fontSize = 34;

    // The widgets.
    Panel& root =
        AddPanel(engine, nullptr, "UI_GALLERY", Panel::Style::kNone, Anchor::kStretch, {}, {});
    GameObject* r = &root.object();

    // Top bar with the currencies.
    Panel& top =
        AddPanel(engine, r, "UI_TOPFORM", Panel::Style::kInset, Anchor::kTop, {}, {720, 96});
    top.radius = 0.0f;
    const char* icons[] = {"Icon_Gold", "Icon_Gem", "Icon_Bosscoin", "Key_Sliver", "Key_Gold"};
    const char* amounts[] = {"1,234,567", "8,800", "120", "35", "7"};
    for (int i = 0; i < 5; ++i) {
        // The step of 142 is the label's offset of 50 plus its width of 92, so each label ends
        // where the next icon begins.
        const float x = 12.0f + 142.0f * static_cast<float>(i);
        AddSprite(engine, &top.object(), icons[i], icons[i], Anchor::kLeft, {x, 0}, {48, 48});
        Label& l = AddLabel(engine, &top.object(), std::string("Label_") + icons[i], amounts[i],
                            Anchor::kLeft, {x + 50.0f, 0}, {92, 40}, Label::kSmall);
        l.bold = true;
        l.alignment = TextAlign::kLeft;
        l.wrap = false;
    }

    // Sprite families, one row of slots each.
    Panel& sprites =
        AddPanel(engine, r, "Sprites", Panel::Style::kPanel, Anchor::kTop, {0, 108}, {696, 412});
    const std::vector<std::vector<std::string>> rows = {
        {"WS001", "WS012", "WS025", "WS038", "WS051", "WS064", "AR1", "AR9", "AR17", "AR30"},
        {"C0", "C1", "C2", "C3", "C5", "S1", "S2", "S3", "S4", "S5"},
        {"eq_11_1", "eq_3_2", "eq_9_3", "eq_4_4", "sd_5", "PA6", "eq_13_2", "tb_3", "eq_17_4",
         "cs_3"},
        {"Icon_Ruby", "Icon_Blackgem", "Icon_Bcoin", "potion", "pot", "lantern", "flag",
         "pickup_coin", "pickup_bosscoin", "red_dot"},
        {"star_full", "star_empty", "BTN_ON", "BTN_OFF", "fx_hit", "fx_dust", "fx_ping", "bg_2",
         "hero_1", "boss_1"},
    };
    for (size_t row = 0; row < rows.size(); ++row) {
        for (size_t col = 0; col < rows[row].size(); ++col) {
            // Slots of 66 at a step of 68 leave a gap of 2; ten of them end at 10 + 9 * 68 + 66 =
            // 688, inside the panel's 696.
            const Vec2 at{10.0f + 68.0f * static_cast<float>(col),
                          12.0f + 80.0f * static_cast<float>(row)};
            // Grades run from 1 to 5 and start over. As row * 10 is a multiple of 5, a column has
            // the same grade in every row: columns 0 and 5 show grade 1.
            const int grade = 1 + static_cast<int>((row * 10 + col) % 5);
            AddSprite(engine, &sprites.object(), "slot", "ui_slot_" + std::to_string(grade),
                      Anchor::kTopLeft, at, {66, 66});
            // The offset of 7 centres the 52-unit picture in its 66-unit slot: (66 - 52) / 2.
            AddSprite(engine, &sprites.object(), rows[row][col], rows[row][col], Anchor::kTopLeft,
                      at + Vec2{7, 7}, {52, 52});
        }
    }

    // Widget kinds.
    Panel& widgets =
        AddPanel(engine, r, "Widgets", Panel::Style::kPanel, Anchor::kTop, {0, 532}, {696, 196});
    GameObject* w = &widgets.object();
    // Both buttons get an empty handler, so pressing them starts nothing.
    ui::AddButton(engine, w, ui::ButtonName("toplay"), "Play", Anchor::kTopLeft, {16, 16},
                  {200, 88}, [] {});
    ui::AddButton(
        engine, w, ui::ButtonName("tooption"), "Options", Anchor::kTopLeft, {228, 16}, {200, 88},
        [] {}, Panel::Style::kSecondary);
    Sprite& off = AddSprite(engine, w, "BTN_BGM", "BTN_ON", Anchor::kTopLeft, {440, 16}, {88, 88});
    (void)off;
    Sprite& cool = AddSprite(engine, w, "Skill_Cool", "S3", Anchor::kTopLeft, {540, 16}, {88, 88});
    // A part-way value, like the slider's and the bar's below, makes the fill visible; at 0 or 1
    // there would be no edge to see.
    cool.fillAmount = 0.6f;
    cool.fillDirection = FillDirection::kVertical;
    Slider& slider = ui::Add<Slider>(engine, w, "Slider_Hp_auto_portion", Anchor::kTopLeft,
                                     {16, 120}, {300, 32});
    slider.SetValue(0.35f);
    ProgressBar& bar =
        ui::Add<ProgressBar>(engine, w, "Loading_Bar", Anchor::kTopLeft, {16, 160}, {300, 20});
    bar.value = 0.7f;
    bar.fillColor = ui_palette::kGold;
    ui::Add<Joystick>(engine, w, "Joystick", Anchor::kTopLeft, {340, 112}, {240, 76}).knobSize = 72;
    Label& alpha = AddLabel(engine, w, "Label_Alpha", "0.35", Anchor::kTopLeft, {596, 120},
                            {88, 60}, Label::kBody);
    // The label's text states this same number, so change the two together.
    alpha.alpha = 0.35f;

    // Message styles 1, 2, 6, 7 and 8.
    Panel& msgs =
        AddPanel(engine, r, "Messages", Panel::Style::kPanel, Anchor::kTop, {0, 740}, {696, 150});
    const MessageStyle styles[] = {
        {1, "[99FF66]+500[-] gold", ui_palette::kText},
        {2, "Not enough gems", ui_palette::kDanger},
        {6, "Inventory full", ui_palette::kWarning},
        {7, "Upgrade success!", ui_palette::kPositive},
        {8, "The mine is full", ui_palette::kGem},
    };
    // The bound is written out and has to follow the number of entries in `styles`.
    for (int i = 0; i < 5; ++i) {
        const float x = 12.0f + 136.0f * static_cast<float>(i);
        Panel& pill =
            AddPanel(engine, &msgs.object(), "SystemMessage_" + std::to_string(styles[i].style),
                     Panel::Style::kInset, Anchor::kTopLeft, {x, 12}, {150, 126});
        pill.radius = 20.0f;
        Label& l = AddLabel(engine, &pill.object(), "Label_Message", styles[i].text,
                            Anchor::kStretch, {8, 8}, {}, Label::kSmall);
        l.color = styles[i].colour;
        l.bold = true;
    }

    // The ten languages, each in its own font.
    Panel& langs =
        AddPanel(engine, r, "Languages", Panel::Style::kPanel, Anchor::kTop, {0, 900}, {696, 196});
    // One line per language code, each in that language's font.
    const char* const lines[] = {
        "English: Sword",     "한국어: 전설의 검", "日本語: 伝説の剣", "简体中文: 传说之剑",
        "繁體中文: 傳說之劍", "Français: Épée",    "Español: Espada",  "Deutsch: Schwert",
        "Português: Espada",  "Русский: Меч",
    };
    // Fills two columns row by row: i = 5 is column 1, row 2, at x = 354 and y = 84. The bound has
    // to match the number of lines.
    for (int i = 0; i < 10; ++i) {
        const float x = 12.0f + 342.0f * static_cast<float>(i % 2);
        const float y = 10.0f + 37.0f * static_cast<float>(i / 2);
        Label& l = AddLabel(engine, &langs.object(), "Label_Lang_" + std::to_string(i), lines[i],
                            Anchor::kTopLeft, {x, y}, {330, 36}, Label::kBody);
        // The index chooses the font, so the lines must stay in the order of the language columns;
        // a swapped pair would be shown in each other's fonts.
        l.font = FontOnlyColumn(i);
        l.alignment = TextAlign::kLeft;
        l.wrap = false;
    }

    // A pop-up scale-in, as the house style wants, so motion shows in the gallery too.
    TweenScale& pop = langs.object().AddComponent<TweenScale>();
    pop.from = 0.9f;
    pop.to = 1.0f;
    pop.duration = 0.15f;
    // Comes last, so that the tween starts with the values just set: from 90% to full size in 0.15
    // s.
    pop.Restart();
}

}  // namespace dawnforge
