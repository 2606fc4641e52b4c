#include "equipment/artifact_screen/artifact_scene.h"

#include <string>

#include "content/game_content.h"
#include "equipment/artifact_screen/artifact_bag.h"
#include "equipment/artifact_screen/artifact_screen.h"
#include "equipment/bag/bag_scene_builder.h"
#include "equipment/item_slot/item_slot_button.h"
#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/screen_builder.h"
#include "platform/ui/sound_player.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_builder.h"
#include "rules/number_format.h"
#include "services/currency_bar/currency_bar.h"
#include "services/effects/effect_manager.h"
#include "services/effects/upgrade_effects.h"
#include "services/localization/localization.h"
#include "services/session/game_services.h"

namespace dawnforge {

namespace {

namespace bag = artifact_bag;
using bag_scene::Caption;
using bag_scene::Value;
using ui::AddLabel;
using ui::AddPanel;
using ui::AddSprite;

constexpr float kMargin = 24.0f;
constexpr float kSlot = 112.0f;
constexpr float kGap = 12.0f;
constexpr float kTop = 112.0f;  // under the currency bar
constexpr float kWornTop = 212.0f;
constexpr float kDetailTop = 372.0f;
constexpr float kBagTop = 812.0f;
constexpr int kColumns = 4;

GradeStars& Stars(Engine& e, GameObject* parent, Anchor a, Vec2 off, float star) {
    GameObject& row = e.CreateObject("Stars", parent);
    row.AddComponent<Widget>().Place(a, off, {5.0f * star, star});
    auto& g = row.AddComponent<GradeStars>();
    for (int i = 0; i < 5; ++i) {
        g.Sprite_Star[static_cast<size_t>(i)] =
            &AddSprite(e, &row, "Star_" + std::to_string(i), "star_empty", Anchor::kLeft,
                       {star * static_cast<float>(i), 0.0f}, {star, star});
    }
    return g;
}

struct Builder : BagSceneBuilder<ArtifactScreen> {
    ArtifactScreen& as;

    Builder(Engine& engine, GameObject* object, ArtifactScreen& c, const GameContent* content)
        : BagSceneBuilder<ArtifactScreen>{engine, object, c, InterfaceTexts(content)}, as(c) {}

    // A caption over a number, inside a primary button.
    Button& PricedButton(GameObject* parent, const char* handler, int text_id, const char* fallback,
                         Anchor a, Vec2 off, Vec2 size, void (ArtifactScreen::*fn)(),
                         const char* icon, Label** price,
                         Panel::Style style = Panel::Style::kPrimary) {
        Button& b = Btn(parent, handler, "", a, off, size, fn, style);
        Label& cap = AddLabel(e, &b.object(), "Label", T(text_id, fallback), Anchor::kTop,
                              {0.0f, 6.0f}, {size.x - 10.0f, 36.0f}, Label::kSmall + 2);
        cap.bold = true;
        cap.wrap = false;
        if (style == Panel::Style::kPrimary) cap.color = ui_palette::kPrimaryText;
        if (icon != nullptr) {
            *price = &PriceRow(&b.object(), icon, "Label_Price");
            (*price)->color = ui_palette::kPrimaryText;
        }
        return b;
    }

    Button& Action(GameObject* parent, const char* handler, int text_id, const char* fallback,
                   Vec2 off, Vec2 size, void (ArtifactScreen::*fn)()) {
        Button& b = Btn(parent, handler, T(text_id, fallback), Anchor::kTopLeft, off, size, fn);
        if (Label* cap = ui::CaptionOf(b.object())) cap->fontSize = Label::kSmall + 2;
        return b;
    }

    // An artifact picture in a grade-coloured ring, with its stars and level.
    void Picture(GameObject* parent, ArtifactScreen::ArtifactWidgets& w, Vec2 at, float size) {
        Panel& ring =
            AddPanel(e, parent, "Frame", Panel::Style::kSolid, Anchor::kTopLeft, at, {size, size});
        ring.radius = 20.0f;
        w.Frames.push_back(&ring);
        Panel& inner = AddPanel(e, &ring.object(), "Inner", Panel::Style::kInset, Anchor::kStretch,
                                {5.0f, 5.0f}, {});
        inner.radius = 16.0f;
        w.Picture = &AddSprite(e, &ring.object(), "Sprite_Artifact", "AR0", Anchor::kCenter,
                               {0.0f, -8.0f}, {size - 56.0f, size - 56.0f});
        w.Plus = &Value(e, &ring.object(), "Label_Plus", Anchor::kTopRight, {-12.0f, 8.0f},
                        {100.0f, 36.0f}, Label::kHeader);
        w.Plus->outline = true;
        w.Stars = &Stars(e, &ring.object(), Anchor::kBottom, {0.0f, -10.0f}, 28.0f);
    }

    void Header(GameObject* all) {
        Btn(all, "toback", "<", Anchor::kTopLeft, {kMargin, kTop}, {88.0f, 88.0f},
            &ArtifactScreen::GoBack);
        Label& title = AddLabel(e, all, "Label_Title", T(2015, "Artifacts"), Anchor::kTop,
                                {0.0f, kTop + 14.0f}, {320.0f, 60.0f}, Label::kTitle);
        title.bold = true;
        Button& book = Btn(all, "tobook", "", Anchor::kTopRight, {-kMargin, kTop}, {176.0f, 88.0f},
                           &ArtifactScreen::tobook);
        AddSprite(e, &book.object(), "Icon", "cs_3", Anchor::kLeft, {8.0f, 0.0f}, {56.0f, 56.0f});
        Label& cap = AddLabel(e, &book.object(), "Label", T(2020, "Collection"), Anchor::kRight,
                              {-6.0f, 0.0f}, {106.0f, 60.0f}, Label::kSmall);
        cap.bold = true;
    }

    void WornRow(GameObject* all);
    void DetailPanel(GameObject* all);
    void DetailButtons(GameObject* box);
    void Bag(GameObject* all);
    void SellPopup(GameObject* root);
};

// The three worn slots as tabs, and the focused one as a slot button beside them.
void Builder::WornRow(GameObject* all) {
    Panel& row = AddPanel(e, all, "UI_WORN", Panel::Style::kInset, Anchor::kTop, {0.0f, kWornTop},
                          {672.0f, 148.0f});
    GameObject* R = &row.object();
    GameObject& strip_object = e.CreateObject("PlayerArtifact", R);
    auto& strip = strip_object.AddComponent<WornArtifactsStrip>();
    as.Strip = &strip;
    constexpr float w = 132.0f;
    for (int j = 0; j < bag::kWorn; ++j) {
        auto& t = Int(R, "tochangetop", j, "", Anchor::kTopLeft,
                      {16.0f + (w + kGap) * static_cast<float>(j), 8.0f}, {w, 132.0f});
        strip.Sprite_Artifact[static_cast<size_t>(j)] = &AddSprite(
            e, &t.object(), "Icon", "AR0", Anchor::kCenter, {0.0f, -8.0f}, {80.0f, 80.0f});
        Label& lv = AddLabel(e, &t.object(), "Level", "", Anchor::kTopRight, {-8.0f, 4.0f},
                             {72.0f, 28.0f}, Label::kSmall);
        lv.bold = true;
        lv.outline = true;
        lv.alignment = TextAlign::kRight;
        strip.Label_Artifact[static_cast<size_t>(j)] = &lv;
        Sprite& mark = AddSprite(e, &t.object(), "Tab", "ui_button", Anchor::kBottom, {0.0f, -4.0f},
                                 {w - 24.0f, 8.0f});
        mark.preserveAspect = false;
        as.Sprite_Tops.push_back(&mark);
    }
    Label& cap = AddLabel(e, R, "Label_Focused", T(2619, "Equipped"), Anchor::kTopRight,
                          {-16.0f, 4.0f}, {200.0f, 28.0f}, Label::kSmall - 2);
    cap.color = ui_palette::kTextSecondary;
    cap.wrap = false;
    as.Selected_Slot = &AddSlotButton<WornArtifactSlotButton>(
        e, R, target, "SelectArti", bag::kWornFocus, Anchor::kTopRight, {-60.0f, 32.0f});
}

void Builder::DetailPanel(GameObject* all) {
    Panel& box = AddPanel(e, all, "UI_DETAIL", Panel::Style::kPanel, Anchor::kTop,
                          {0.0f, kDetailTop}, {672.0f, 428.0f});
    GameObject* B = &box.object();
    Picture(B, as.Detail, {20.0f, 20.0f}, 200.0f);
    auto& fx = as.Detail.Frames.front()->object().AddComponent<ShowAnimator>();
    fx.restartWhenShown = false;
    SetPickClip(fx);
    as.FX_UPGRADE = &fx;
    Label& name = AddLabel(e, B, "Label_Name", "", Anchor::kTopLeft, {236.0f, 20.0f},
                           {416.0f, 84.0f}, Label::kBody + 2);
    name.bold = true;
    name.alignment = TextAlign::kLeft;
    as.Detail.Name = &name;
    as.Detail.Effect =
        &Caption(e, B, "Label_Effect", "", Anchor::kTopLeft, {236.0f, 112.0f}, {260.0f, 40.0f});
    as.Detail.Value =
        &Value(e, B, "Label_Value", Anchor::kTopRight, {-20.0f, 112.0f}, {140.0f, 40.0f});
    as.Detail.Value->color = ui_palette::kPositive;
    as.Label_Next_Caption = &Caption(e, B, "Label_Next_Caption", T(2620, "Next"), Anchor::kTopLeft,
                                     {236.0f, 156.0f}, {260.0f, 40.0f})
                                 .object();
    Label& empty = AddLabel(e, B, "Label_Empty", "", Anchor::kTopLeft, {236.0f, 112.0f},
                            {416.0f, 180.0f}, Label::kSmall + 2);
    empty.alignment = TextAlign::kLeft;
    empty.color = ui_palette::kTextSecondary;
    as.Label_Empty = &empty;
    as.Label_Next =
        &Value(e, B, "Label_Next", Anchor::kTopRight, {-20.0f, 156.0f}, {140.0f, 40.0f});
    as.Label_Next->color = ui_palette::kWarning;
    as.Label_MaxLv = &Caption(e, B, "Label_MaxLv", "", Anchor::kTopLeft, {236.0f, 204.0f},
                              {416.0f, 36.0f}, Label::kSmall);
    DetailButtons(B);
}

void Builder::DetailButtons(GameObject* box) {
    constexpr float y = 316.0f;
    constexpr float h = 92.0f;
    as.BTN_EQUIP =
        &Action(box, "toequip", 2008, "Equip", {16.0f, y}, {148.0f, h}, &ArtifactScreen::toequip)
             .object();
    if (auto* p = as.BTN_EQUIP->GetComponent<Panel>()) p->style = Panel::Style::kPrimary;
    if (Label* cap = ui::CaptionOf(*as.BTN_EQUIP)) cap->color = ui_palette::kPrimaryText;
    Panel& equipped = AddPanel(e, box, "OB_EQUIPED", Panel::Style::kInset, Anchor::kTopLeft,
                               {16.0f, y}, {148.0f, h});
    Label& eq = AddLabel(e, &equipped.object(), "Label", T(2619, "Equipped"), Anchor::kStretch,
                         {6.0f, 4.0f}, {}, Label::kSmall + 2);
    eq.color = ui_palette::kPositive;
    eq.bold = true;
    as.OB_EQUIPED = &equipped.object();

    as.BTN_UPGRADE =
        &PricedButton(box, "toupgrade", 2009, "Upgrade", Anchor::kTopLeft, {176.0f, y}, {196.0f, h},
                      &ArtifactScreen::toupgrade, "Key_Sliver", &as.Label_Price_Upgrade)
             .object();
    Panel& max = AddPanel(e, box, "OB_MAX", Panel::Style::kInset, Anchor::kTopLeft, {176.0f, y},
                          {196.0f, h});
    Label& max_l =
        AddLabel(e, &max.object(), "Label", "MAX", Anchor::kStretch, {}, {}, Label::kHeader);
    max_l.bold = true;
    max_l.color = ui_palette::kWarning;
    as.OB_MAX = &max.object();

    as.BTN_LOCK = &Action(box, "tolock", 2012, "Lock", {384.0f, y}, {140.0f, h},
                          &ArtifactScreen::LockSelected)
                       .object();
    as.BTN_UNLOCK = &Action(box, "tounlock", 2013, "Unlock", {384.0f, y}, {140.0f, h},
                            &ArtifactScreen::UnlockSelected)
                         .object();
    as.BTN_SELL = &Action(box, "tosell", 2010, "Sell", {536.0f, y}, {120.0f, h},
                          &ArtifactScreen::OpenSellPopup)
                       .object();
}

void Builder::Bag(GameObject* all) {
    const SlotGridLayout layout{.name = "UI_INVEN",
                                .top = kBagTop,
                                .height = 376.0f,
                                .columns = kColumns,
                                .column_gap = 28.0f,
                                .handler = "SelectArti",
                                .pages = bag::kPages,
                                .per_page = bag::kSlotsPerPage,
                                .nav_top = kBagTop + 384.0f,
                                .nav_height = 80.0f,
                                .previous = "toleft",
                                .next = "toright",
                                .first_page = "(1/5)"};
    Button* left = nullptr;
    Button* right = nullptr;
    SlotGrid<ArtifactSlotButton>(all, layout, &left, &right);
    as.BTN_LEFT = &left->object();
    as.BTN_RIGHT = &right->object();
}

void Builder::SellPopup(GameObject* root) {
    ui::Modal m = SellModal(root);
    as.UI_ALL[1] = m.shade;
    GameObject* B = m.box;
    Picture(B, as.Popup, {32.0f, 88.0f}, 176.0f);
    Label& name = AddLabel(e, B, "Label_Name", "", Anchor::kTopLeft, {228.0f, 92.0f},
                           {380.0f, 84.0f}, Label::kBody);
    name.bold = true;
    name.alignment = TextAlign::kLeft;
    as.Popup.Name = &name;
    as.Popup.Effect =
        &Caption(e, B, "Label_Effect", "", Anchor::kTopLeft, {228.0f, 184.0f}, {240.0f, 40.0f});
    as.Popup.Value =
        &Value(e, B, "Label_Value", Anchor::kTopRight, {-32.0f, 184.0f}, {120.0f, 40.0f});
    as.Popup.Value->color = ui_palette::kPositive;

    // One artifact: sell for gold or break for keys drawn at that moment, as on the weapons.
    Button& sell =
        CaptionedButton(B, "tosell_end", T(2010, "Sell"), Anchor::kTopLeft, {32.0f, 296.0f},
                        {280.0f, 96.0f}, &ArtifactScreen::SellSelected, Panel::Style::kPrimary);
    as.Label_Pop_Sell = &PriceRow(&sell.object(), "Icon_Gold", "Label_Price");
    as.Label_Pop_Sell->color = ui_palette::kPrimaryText;
    Btn(B, "tobreak", T(2011, "Break"), Anchor::kTopRight, {-32.0f, 296.0f}, {280.0f, 96.0f},
        &ArtifactScreen::BreakSelected);
    as.Popup.Frames.push_back(&BulkRow(B, "tosell_end_All"));
}

}  // namespace

void BuildArtifactScene(Engine& e) {
    auto& services = e.GetSystem<GameServices>();
    const GameContent* content = services.content_loaded ? services.content : nullptr;

    Panel& bg =
        AddPanel(e, nullptr, "Background", Panel::Style::kBackdrop, Anchor::kStretch, {}, {});
    bg.depth = -10;
    GameObject& root = e.CreateObject("Artifact");
    Panel& canvas = root.AddComponent<Panel>();
    canvas.anchor = Anchor::kStretch;
    auto& as = root.AddComponent<ArtifactScreen>();
    auto& fx = root.AddComponent<UpgradeEffects>();
    Builder b{e, &root, as, content};

    Panel& all = AddPanel(e, &root, "UI_ALL", Panel::Style::kNone, Anchor::kStretch, {}, {});
    as.UI_ALL[0] = &all.object();
    b.Header(&all.object());
    b.WornRow(&all.object());
    b.DetailPanel(&all.object());
    b.Bag(&all.object());
    fx.Ani_Artifact_Item = as.FX_UPGRADE;
    b.SellPopup(&root);
    CurrencyBarLayout bar;
    bar.compact = true;
    bar.row = {{BarCounter::kGold, 16.0f, 240.0f},
               {BarCounter::kSilverKey, 272.0f, 200.0f},
               {BarCounter::kGoldKey, 488.0f, 200.0f}};
    BuildCurrencyBar(e, &root, bar);
    // Built as the screen starts, so a click in the very first frame meets the same screen.
    as.UI_ALL[1]->SetActive(false);
    for (size_t p = 1; p < as.Grid.pages.size(); ++p) as.Grid.pages[p]->SetActive(false);

    bag_scene::Finish(e, root);
}

}  // namespace dawnforge
