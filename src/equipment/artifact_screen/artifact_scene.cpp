/*
 * Builds the artifact screen in code: header, worn row, detail panel, paged bag, sell pop-up and
 * currency bar. BuildArtifactScene creates the ArtifactScreen component first, then a Builder
 * whose methods create the widgets and store pointers to them in that component, which is how the
 * screen later reaches them. Order matters, because some steps use pointers stored by earlier
 * ones, and hiding pages and setting fonts must follow the creation of the widgets they touch.
 * Only the currency bar has per-frame code here; button clicks are bound to ArtifactScreen
 * methods.
 */
#include "equipment/artifact_screen/artifact_scene.h"

#include <string>

#include "content/game_content.h"
#include "equipment/artifact_screen/artifact_bag.h"
#include "equipment/artifact_screen/artifact_screen.h"
#include "equipment/item_slot/item_slot_button.h"
#include "equipment/upgrade_effects/upgrade_effects.h"
#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/screen_builder.h"
#include "platform/ui/sound_player.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_builder.h"
#include "rules/number_format.h"
#include "services/effects/effect_manager.h"
#include "services/localization/localization.h"
#include "services/session/game_services.h"

namespace dawnforge {

namespace {

namespace bag = artifact_bag;
using ui::AddLabel;
using ui::AddPanel;
using ui::AddSprite;

constexpr float kMargin = 24.0f;
// Used only to space the bag grid. It is not passed to AddSlotButton, so changing it moves the
// buttons without resizing them.
constexpr float kSlot = 112.0f;
constexpr float kGap = 12.0f;
constexpr float kTop = 112.0f;  // under the currency bar
// The blocks are stacked by hand with 12 between them. The header buttons end at 112 + 88 = 200,
// the worn row at 212 + 148 = 360 and the detail panel at 372 + 428 = 800. Making one block taller
// means moving the tops below it.
constexpr float kWornTop = 212.0f;
constexpr float kDetailTop = 372.0f;
constexpr float kBagTop = 812.0f;
constexpr int kColumns = 4;

// The keys and gold this screen spends and earns, every frame.
class ArtifactCurrencyBar : public Component {
  public:
    Label* Gold = nullptr;
    Label* SilverKey = nullptr;
    Label* GoldKey = nullptr;
    void Update() override {
        RecordService* data = engine().EnsureService<RecordService>();
        // Without a record service the counters keep their last text.
        if (data == nullptr) return;
        // Reading the live record each frame means that code which spends or grants currency does
        // not have to notify the bar.
        const GameData& g = data->gameData;
        if (Gold != nullptr) Gold->SetText(FormatAmount(g.gold));
        if (SilverKey != nullptr) SilverKey->SetText(FormatAmount(g.s_key));
        if (GoldKey != nullptr) GoldKey->SetText(FormatAmount(g.g_key));
    }
};

// Walks the whole subtree and replaces the font of each label it meets. It works once, on what
// exists at that moment, so labels created afterwards need their font set separately.
void SetFonts(GameObject& root, int font) {
    if (Label* l = root.GetComponent<Label>()) l->font = font;
    for (GameObject* child : root.transform().children()) {
        if (child != nullptr) SetFonts(*child, font);
    }
}

Label& Value(Engine& e, GameObject* parent, const char* name, Anchor a, Vec2 off, Vec2 size,
             int font = Label::kBody) {
    Label& l = AddLabel(e, parent, name, "", a, off, size, font);
    l.alignment = TextAlign::kRight;
    l.bold = true;
    // Keeps a long amount on one line instead of breaking it inside the narrow boxes used here.
    l.wrap = false;
    return l;
}

Label& Caption(Engine& e, GameObject* parent, const std::string& name, const std::string& text,
               Anchor a, Vec2 off, Vec2 size, int font = Label::kBody) {
    Label& l = AddLabel(e, parent, name, text, a, off, size, font);
    l.alignment = TextAlign::kLeft;
    l.color = ui_palette::kTextSecondary;
    return l;
}

// Lays five square pictures side by side in a row exactly as wide as they need. With a star size
// of 28 the row is 140 wide and the stars start at 0, 28, 56, 84 and 112. They all begin as empty
// stars, and GradeStars receives a pointer to each, in order from the left.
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

// Carries what the building steps share, with `as` as the component they fill in. DetailPanel
// calls DetailButtons and SellPopup calls BulkRow, so neither of those two should be called
// separately.
struct Builder : ScreenBuilderBase<ArtifactScreen> {
    ArtifactScreen& as;

    // The content pointer may be null, which is why each text lookup in this builder also passes
    // an English fallback.
    Builder(Engine& engine, GameObject* object, ArtifactScreen& c, const GameContent* content)
        : ScreenBuilderBase<ArtifactScreen>{engine, object, c, InterfaceTexts(content)}, as(c) {}

    // Puts an icon and an amount along the bottom edge of a button. The label starts at 36, just
    // past the 32 wide icon, and reads 0 until the screen writes a price.
    Label& PriceRow(GameObject* button, const char* icon, const char* name) {
        Panel& row = AddPanel(e, button, "PriceRow", Panel::Style::kNone, Anchor::kBottom,
                              {0.0f, -6.0f}, {150.0f, 36.0f});
        AddSprite(e, &row.object(), "Icon", icon, Anchor::kLeft, {0.0f, 0.0f}, {32.0f, 32.0f});
        Label& price = AddLabel(e, &row.object(), name, "0", Anchor::kLeft, {36.0f, 0.0f},
                                {114.0f, 34.0f}, Label::kSmall);
        price.bold = true;
        price.wrap = false;
        price.alignment = TextAlign::kLeft;
        price.color = ui_palette::kPrimaryText;
        return price;
    }

    // A caption over a number, inside a primary button.
    Button& PricedButton(GameObject* parent, const char* handler, int text_id, const char* fallback,
                         Anchor a, Vec2 off, Vec2 size, void (ArtifactScreen::*fn)(),
                         const char* icon, Label** price,
                         Panel::Style style = Panel::Style::kPrimary) {
        // The button gets no caption of its own; a separate label is pinned to the top so that the
        // lower part stays free for the price.
        Button& b = Btn(parent, handler, "", a, off, size, fn, style);
        Label& cap = AddLabel(e, &b.object(), "Label", T(text_id, fallback), Anchor::kTop,
                              {0.0f, 6.0f}, {size.x - 10.0f, 36.0f}, Label::kSmall + 2);
        cap.bold = true;
        cap.wrap = false;
        if (style == Panel::Style::kPrimary) cap.color = ui_palette::kPrimaryText;
        // With a null icon the price pointer is never written, so a caller that adds its own
        // amounts may pass null for both.
        if (icon != nullptr) *price = &PriceRow(&b.object(), icon, "Label_Price");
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
        // DetailPanel takes the front entry of this list as the picture's ring, so the ring must
        // be the first frame added to a widget set.
        w.Frames.push_back(&ring);
        Panel& inner = AddPanel(e, &ring.object(), "Inner", Panel::Style::kInset, Anchor::kStretch,
                                {5.0f, 5.0f}, {});
        inner.radius = 16.0f;
        // The picture is 56 smaller than its ring, 144 in the 200 wide detail ring, and sits 8
        // above the centre to leave room for the stars.
        w.Picture = &AddSprite(e, &ring.object(), "Sprite_Artifact", "AR0", Anchor::kCenter,
                               {0.0f, -8.0f}, {size - 56.0f, size - 56.0f});
        w.Plus = &Value(e, &ring.object(), "Label_Plus", Anchor::kTopRight, {-12.0f, 8.0f},
                        {100.0f, 36.0f}, Label::kHeader);
        w.Plus->outline = true;
        w.Stars = &Stars(e, &ring.object(), Anchor::kBottom, {0.0f, -10.0f}, 28.0f);
    }

    void CurrencyBar(GameObject* root) {
        Panel& bar = AddPanel(e, root, "UI_TOPFORM", Panel::Style::kSolid, Anchor::kTop, {},
                              {kCanvasWidth, 96.0f});
        bar.color = UiColor::Hex(0x10132b, 0.92f);
        bar.depth = 9;  // over the screen, under every pop-up (10 and up)
        auto& form = bar.object().AddComponent<ArtifactCurrencyBar>();
        // Builds one rounded counter and returns its label for the bar to update. The label is 52
        // narrower than its slot, so amounts stay clear of the icon at the left end.
        auto counter = [&](const char* name, const char* icon, float x, float w, UiColor c) {
            Panel& slot = AddPanel(e, &bar.object(), std::string(name) + "_Slot",
                                   Panel::Style::kInset, Anchor::kLeft, {x, 0.0f}, {w, 52.0f});
            slot.radius = 26.0f;
            AddSprite(e, &slot.object(), "Icon", icon, Anchor::kLeft, {-4.0f, 0.0f},
                      {44.0f, 44.0f});
            Label& l = Value(e, &slot.object(), name, Anchor::kRight, {-12.0f, 0.0f},
                             {w - 52.0f, 44.0f}, Label::kSmall);
            l.color = c;
            return &l;
        };
        form.Gold = counter("LABEL_GOLD", "Icon_Gold", 16.0f, 240.0f, ui_palette::kGold);
        // Positions leave 16 between counters: the gold one ends at 16 + 240 = 256 and this one
        // starts at 272, ends at 472, and the next starts at 488. A wider counter has to push the
        // later ones along.
        form.SilverKey =
            counter("LABEL_S_KEY", "Key_Sliver", 272.0f, 200.0f, UiColor::Hex(0xc0c8d8));
        form.GoldKey = counter("LABEL_G_KEY", "Key_Gold", 488.0f, 200.0f, UiColor::Hex(0xffb000));
    }

    void Header(GameObject* all) {
        Btn(all, "toback", "<", Anchor::kTopLeft, {kMargin, kTop}, {88.0f, 88.0f},
            &ArtifactScreen::GoBack);
        Label& title = AddLabel(e, all, "Label_Title", T(2015, "Artifacts"), Anchor::kTop,
                                {0.0f, kTop + 14.0f}, {320.0f, 60.0f}, Label::kTitle);
        title.bold = true;
        // Created without a caption because the icon takes the left side and the label added below
        // takes the right.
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
    void BulkRow(GameObject* box);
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
        // The tabs share one handler name and differ in the index j. They start at 16, 160 and
        // 304, and the last ends at 436, leaving the right side for the focused slot.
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
        // Lets the button sprite stretch into a flat bar, 108 wide and 8 high, under the tab.
        mark.preserveAspect = false;
        // Added in slot order, so an index into Sprite_Tops is also the worn slot number.
        as.Sprite_Tops.push_back(&mark);
    }
    Label& cap = AddLabel(e, R, "Label_Focused", T(2619, "Equipped"), Anchor::kTopRight,
                          {-16.0f, 4.0f}, {200.0f, 28.0f}, Label::kSmall - 2);
    cap.color = ui_palette::kTextSecondary;
    cap.wrap = false;
    // Uses the same handler name as the bag buttons. The focus value 999 lies outside the bag's 0
    // to 59, so it cannot be mistaken for a bag slot.
    as.Selected_Slot = &AddSlotButton<WornArtifactSlotButton>(
        e, R, target, "SelectArti", bag::kWornFocus, Anchor::kTopRight, {-60.0f, 32.0f});
}

void Builder::DetailPanel(GameObject* all) {
    Panel& box = AddPanel(e, all, "UI_DETAIL", Panel::Style::kPanel, Anchor::kTop,
                          {0.0f, kDetailTop}, {672.0f, 428.0f});
    GameObject* B = &box.object();
    // Must run before the next line, which takes the front of a list that is empty until the
    // picture's ring has been added.
    Picture(B, as.Detail, {20.0f, 20.0f}, 200.0f);
    auto& fx = as.Detail.Frames.front()->object().AddComponent<ShowAnimator>();
    fx.restartWhenShown = false;
    SetPickClip(fx);
    // BuildArtifactScene later hands this animator to UpgradeEffects, so it has to be stored
    // before that point.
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
    Caption(e, B, "Label_Next_Caption", T(2620, "Next"), Anchor::kTopLeft, {236.0f, 156.0f},
            {260.0f, 40.0f});
    as.Label_Next =
        &Value(e, B, "Label_Next", Anchor::kTopRight, {-20.0f, 156.0f}, {140.0f, 40.0f});
    as.Label_Next->color = ui_palette::kWarning;
    as.Label_MaxLv = &Caption(e, B, "Label_MaxLv", "", Anchor::kTopLeft, {236.0f, 204.0f},
                              {416.0f, 36.0f}, Label::kSmall);
    DetailButtons(B);
}

// Three places in this row hold two objects on the same rectangle: equip button and equipped mark,
// upgrade button and MAX mark, lock and unlock. Only one of each pair should be active at a time,
// and the stored pointers allow the screen to switch them. The places run from 16 to 164, 176 to
// 372, 384 to 524 and 536 to 656, so a wider button needs the others shifted.
void Builder::DetailButtons(GameObject* box) {
    constexpr float y = 316.0f;
    constexpr float h = 92.0f;
    as.BTN_EQUIP =
        &Action(box, "toequip", 2008, "Equip", {16.0f, y}, {148.0f, h}, &ArtifactScreen::toequip)
             .object();
    // Action offers no style argument, so this button is made primary afterwards, and its caption
    // colour has to change with it to match.
    if (auto* p = as.BTN_EQUIP->GetComponent<Panel>()) p->style = Panel::Style::kPrimary;
    if (Label* cap = ui::CaptionOf(*as.BTN_EQUIP)) cap->color = ui_palette::kPrimaryText;
    Panel& equipped = AddPanel(e, box, "OB_EQUIPED", Panel::Style::kInset, Anchor::kTopLeft,
                               {16.0f, y}, {148.0f, h});
    Label& eq = AddLabel(e, &equipped.object(), "Label", T(2619, "Equipped"), Anchor::kStretch,
                         {6.0f, 4.0f}, {}, Label::kSmall + 2);
    eq.color = ui_palette::kPositive;
    eq.bold = true;
    as.OB_EQUIPED = &equipped.object();

    // The call also fills Label_Price_Upgrade through its pointer argument, while the button's
    // object is what gets stored here.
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
    Panel& inv = AddPanel(e, all, "UI_INVEN", Panel::Style::kInset, Anchor::kTop, {0.0f, kBagTop},
                          {672.0f, 376.0f});
    // Centres the grid: four slots of 112 and three gaps of 28 take 532 of the 672, which leaves
    // 70 on each side. The columns start at 70, 210, 350 and 490.
    const float left = (672.0f - kColumns * kSlot - (kColumns - 1) * 28.0f) * 0.5f;
    for (int p = 0; p < bag::kPages; ++p) {
        Panel& page = AddPanel(e, &inv.object(), "Page_" + std::to_string(p), Panel::Style::kNone,
                               Anchor::kStretch, {}, {});
        // All pages cover the same area and are stored in page order, so showing a page means
        // activating the entry with its index and hiding the others.
        as.Ob_UI_Inventory.push_back(&page.object());
        for (int i = 0; i < bag::kSlotsPerPage; ++i) {
            // Turns a page and a place on it into a bag slot: page 2, place 5 gives 2 * 12 + 5 =
            // 29.
            const int slot = p * bag::kSlotsPerPage + i;
            const float x = left + (kSlot + 28.0f) * static_cast<float>(i % kColumns);
            // Place 5 is in row 1 and starts at 16 + 124 = 140. The third row starts at 264 and
            // ends at 376, exactly the panel's height, so a fourth row would need a taller panel.
            const float y = 16.0f + (kSlot + kGap) * static_cast<float>(i / kColumns);
            AddSlotButton<ArtifactSlotButton>(e, &page.object(), target, "SelectArti", slot,
                                              Anchor::kTopLeft, {x, y});
        }
    }
    Panel& nav = AddPanel(e, all, "Paging", Panel::Style::kNone, Anchor::kTop,
                          {0.0f, kBagTop + 384.0f}, {672.0f, 80.0f});
    as.BTN_LEFT = &Btn(&nav.object(), "toleft", "<", Anchor::kCenter, {-150.0f, 0.0f},
                       {80.0f, 80.0f}, &ArtifactScreen::PreviousPage)
                       .object();
    // The starting text fits the first page, the one left visible after building. The 5 is written
    // out here, so it must follow any change of kPages.
    Label& page = AddLabel(e, &nav.object(), "Label_Page", "(1/5)", Anchor::kCenter, {},
                           {180.0f, 60.0f}, Label::kHeader);
    page.bold = true;
    as.Label_Page = &page;
    as.BTN_RIGHT = &Btn(&nav.object(), "toright", ">", Anchor::kCenter, {150.0f, 0.0f},
                        {80.0f, 80.0f}, &ArtifactScreen::NextPage)
                        .object();
}

void Builder::SellPopup(GameObject* root) {
    ui::ModalOptions o;
    o.title = T(2622, "Sell or break");
    o.size = {640.0f, 820.0f};
    o.offset = {0.0f, 40.0f};
    o.close_name = ui::ButtonName("tox");
    o.close_caption = T(2214, "Close");
    ArtifactScreen* c = &as;
    // Captures the screen by pointer rather than the builder, which is a local of
    // BuildArtifactScene and is gone by the time the pop-up is closed.
    o.on_close = [c] { c->tox(); };
    o.pop_in = true;
    ui::Modal m = ui::AddModal(e, root, "UI_POPUP_SELL", o);
    // Entry 1 is the pop-up's outermost object, and entry 0 is the main screen. The pop-up is
    // built active and hidden at the end of BuildArtifactScene.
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

    PricedButton(B, "tosell_end", 2010, "Sell", Anchor::kTopLeft, {32.0f, 296.0f}, {280.0f, 96.0f},
                 &ArtifactScreen::SellSelected, "Icon_Gold", &as.Label_Pop_Sell);
    // A plain button without a price row, unlike the sell button beside it.
    Btn(B, "tobreak", T(2011, "Break"), Anchor::kTopRight, {-32.0f, 296.0f}, {280.0f, 96.0f},
        &ArtifactScreen::BreakSelected);
    // Comes after Picture so that the ring stays the first entry in the pop-up's frame list and
    // the bulk panel becomes the second.
    BulkRow(B);
}

// All unlocked bag artifacts of the grade, at the amounts shown.
void Builder::BulkRow(GameObject* box) {
    Panel& bulk = AddPanel(e, box, "Bulk", Panel::Style::kInset, Anchor::kTop, {0.0f, 420.0f},
                           {576.0f, 240.0f});
    GameObject* K = &bulk.object();
    Label& count = AddLabel(e, K, "Label_Count", "", Anchor::kTop, {0.0f, 16.0f}, {540.0f, 44.0f},
                            Label::kBody);
    count.bold = true;
    as.Label_Pop_Count = &count;
    as.Star_Bulk = &Stars(e, K, Anchor::kTop, {0.0f, 64.0f}, 30.0f);
    PricedButton(K, "tosell_end_All", 2610, "Sell all", Anchor::kTopLeft, {16.0f, 120.0f},
                 {264.0f, 96.0f}, &ArtifactScreen::SellAllOfGrade, "Icon_Gold",
                 &as.Label_Pop_Sell_All);
    // Both icon and price are null because breaking shows two amounts; the panel below takes the
    // place of the single price row.
    Button& brk = PricedButton(K, "tobreak_All", 2611, "Break all", Anchor::kTopRight,
                               {-16.0f, 120.0f}, {264.0f, 96.0f}, &ArtifactScreen::BreakAllOfGrade,
                               nullptr, nullptr, Panel::Style::kSecondary);
    Panel& keys = AddPanel(e, &brk.object(), "Keys", Panel::Style::kNone, Anchor::kBottom,
                           {0.0f, -6.0f}, {240.0f, 36.0f});
    AddSprite(e, &keys.object(), "Icon_S", "Key_Sliver", Anchor::kLeft, {8.0f, 0.0f},
              {32.0f, 32.0f});
    as.Label_Pop_Break_All_S = &Value(e, &keys.object(), "Label_S", Anchor::kLeft, {40.0f, 0.0f},
                                      {72.0f, 34.0f}, Label::kSmall);
    // Value aligns to the right, so this is set back to the left to keep the amount next to its
    // key icon. The gold amount below needs the same.
    as.Label_Pop_Break_All_S->alignment = TextAlign::kLeft;
    // The gold key icon and its amount share a parent of their own, so both can be hidden together
    // without touching the silver ones.
    Panel& gold = AddPanel(e, &keys.object(), "OB_GOLD_KEY", Panel::Style::kNone, Anchor::kRight,
                           {}, {116.0f, 36.0f});
    AddSprite(e, &gold.object(), "Icon_G", "Key_Gold", Anchor::kLeft, {0.0f, 0.0f}, {32.0f, 32.0f});
    as.Label_Pop_Break_All_G = &Value(e, &gold.object(), "Label_G", Anchor::kLeft, {34.0f, 0.0f},
                                      {80.0f, 34.0f}, Label::kSmall);
    as.Label_Pop_Break_All_G->alignment = TextAlign::kLeft;
    as.OB_POP_BREAK_ALL_G = &gold.object();
    // Joins the pop-up's frames, so whatever the screen applies to that list reaches this panel as
    // well as the picture's ring.
    as.Popup.Frames.push_back(&bulk);
}

}  // namespace

void BuildArtifactScene(Engine& e) {
    auto& services = e.GetSystem<GameServices>();
    // Null until the content has loaded; the builder then falls back to the English captions.
    const GameContent* content = services.content_loaded ? services.content : nullptr;

    Panel& bg =
        AddPanel(e, nullptr, "Background", Panel::Style::kBackdrop, Anchor::kStretch, {}, {});
    // Behind the rest of the screen. The backdrop has no parent, so it lies outside the root that
    // carries the screen.
    bg.depth = -10;
    GameObject& root = e.CreateObject("Artifact");
    Panel& canvas = root.AddComponent<Panel>();
    canvas.anchor = Anchor::kStretch;
    // Added before the builder, which keeps a reference to this component and fills its fields.
    auto& as = root.AddComponent<ArtifactScreen>();
    auto& fx = root.AddComponent<UpgradeEffects>();
    Builder b{e, &root, as, content};

    Panel& all = AddPanel(e, &root, "UI_ALL", Panel::Style::kNone, Anchor::kStretch, {}, {});
    as.UI_ALL[0] = &all.object();
    b.Header(&all.object());
    b.WornRow(&all.object());
    b.DetailPanel(&all.object());
    b.Bag(&all.object());
    // Has to follow DetailPanel, which creates the animator; earlier the pointer would not yet be
    // set.
    fx.Ani_Artifact_Item = as.FX_UPGRADE;
    b.SellPopup(&root);
    b.CurrencyBar(&root);
    // Built as the screen starts, so a click in the very first frame meets the same screen.
    as.UI_ALL[1]->SetActive(false);
    // Leaves page 0 visible, in step with the starting page label. The stacked pages would
    // otherwise all show at once.
    for (size_t p = 1; p < as.Ob_UI_Inventory.size(); ++p) as.Ob_UI_Inventory[p]->SetActive(false);

    AddEffectManager(e);

    const int language = services.store != nullptr ? services.store->GetInt("Language") : 0;
    // Runs after all the builder's sections so that their labels, including those in hidden pages
    // and the pop-up, are already in the tree.
    SetFonts(root, FontManager::FontFor(language));
    SoundPlayer& sound = e.GetSystem<SoundPlayer>();
    // Applied before any music is started below, so the stored setting is in place first. Without
    // a store the current mute state is left as it is.
    if (services.store != nullptr) sound.SetMusicMuted(services.store->GetInt("bgmoff") != 0);
    // Starts the lobby track only if it is not already playing, so arriving from a screen with the
    // same music does not restart it.
    if (!sound.musicPlaying() || sound.music() != MusicId::kLobby) sound.PlayMusic(MusicId::kLobby);
}

}  // namespace dawnforge
