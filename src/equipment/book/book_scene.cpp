/*
 * Builds the collection book's object tree and gives BookScreen pointers to the parts it changes
 * later. BuildBookScene creates the screen, then one Builder lays out the header, the weapon tab
 * and the artifact tab. Tabs and pages are appended to lists on the screen that are later looked
 * up by position, so the build order fixes what each index means. Clicks come back to BookScreen
 * either as a message with a number or as a direct method call. Without game rules the counts are
 * 0 and each tab still gets one page.
 */
#include "equipment/book/book_scene.h"

#include <string>

#include "content/game_content.h"
#include "equipment/book/book_screen.h"
#include "equipment/item_slot/item_slot_button.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/screen_builder.h"
#include "platform/ui/sound_player.h"
#include "platform/ui/ui_builder.h"
#include "rules/game_rules/game_rules.h"
#include "services/effects/effect_manager.h"
#include "services/localization/localization.h"
#include "services/screen/screen_scene.h"
#include "services/session/game_services.h"

namespace dawnforge {

namespace {

using ui::AddLabel;
using ui::AddPanel;
using ui::AddSprite;

constexpr float kMargin = 24.0f;
constexpr float kSlot = 112.0f;
constexpr float kGap = 12.0f;
constexpr float kTop = 112.0f;
constexpr float kTabsTop = 212.0f;
// The detail box is 364 high, so it ends at 308 + 364 = 672 and leaves 12 units before the grid at
// 684. Change these tops together with the box height.
constexpr float kDetailTop = 308.0f;
constexpr float kGridTop = 684.0f;
constexpr int kColumns = 5;

// The row is 150 wide because it holds five 30-unit stars side by side. All five start empty;
// BookScreen calls SetStar on the returned component when it fills the detail panel.
GradeStars& Stars(Engine& e, GameObject* parent, Vec2 off) {
    GameObject& row = e.CreateObject("Stars", parent);
    row.AddComponent<Widget>().Place(Anchor::kTopLeft, off, {150.0f, 30.0f});
    auto& g = row.AddComponent<GradeStars>();
    for (int i = 0; i < 5; ++i) {
        g.Sprite_Star[static_cast<size_t>(i)] =
            &AddSprite(e, &row, "Star_" + std::to_string(i), "star_empty", Anchor::kLeft,
                       {30.0f * static_cast<float>(i), 0.0f}, {30.0f, 30.0f});
    }
    return g;
}

struct Builder : ScreenBuilderBase<BookScreen> {
    BookScreen& bs;

    Builder(Engine& engine, GameObject* object, BookScreen& c, const GameContent* content)
        : ScreenBuilderBase<BookScreen>{engine, object, c, InterfaceTexts(content)}, bs(c) {}

    // Returns only the value label, since the caption is not rewritten after building. In the
    // 672-wide detail box the caption spans 212 to 482 and the value, hung from the right edge,
    // 492 to 652, so the two do not meet.
    Label& Row(GameObject* parent, const std::string& name, const std::string& caption, float y) {
        Label& c = AddLabel(e, parent, name + "_Caption", caption, Anchor::kTopLeft, {212.0f, y},
                            {270.0f, 40.0f}, Label::kSmall + 2);
        c.alignment = TextAlign::kLeft;
        c.color = ui_palette::kTextSecondary;
        c.wrap = false;
        Label& v = AddLabel(e, parent, name, "", Anchor::kTopRight, {-20.0f, y}, {160.0f, 40.0f},
                            Label::kBody);
        v.alignment = TextAlign::kRight;
        v.bold = true;
        v.wrap = false;
        return v;
    }

    // Makes the parts both tabs share and writes their addresses through the double pointers,
    // straight into the screen's Weapon or Artifact struct. The box object is returned so that the
    // caller can add its own rows.
    GameObject* DetailBox(GameObject* tab, Sprite** picture, Label** name, Label** max_lv,
                          GradeStars** stars) {
        Panel& box = AddPanel(e, tab, "UI_DETAIL", Panel::Style::kPanel, Anchor::kTop,
                              {0.0f, kDetailTop}, {672.0f, 364.0f});
        GameObject* B = &box.object();
        // The frame spans 20 to 192. The 150-wide star row below it starts at 20 + (172 - 150) / 2
        // = 31, so both share one centre line.
        Panel& ring = AddPanel(e, B, "Frame", Panel::Style::kInset, Anchor::kTopLeft,
                               {20.0f, 20.0f}, {172.0f, 172.0f});
        ring.radius = 20.0f;
        *picture = &AddSprite(e, &ring.object(), "Sprite_Item", "AR0", Anchor::kCenter, {},
                              {132.0f, 132.0f});
        *stars = &Stars(e, B, {31.0f, 200.0f});
        Label& n = AddLabel(e, B, "Label_Name", "", Anchor::kTopLeft, {212.0f, 16.0f},
                            {440.0f, 48.0f}, Label::kHeader);
        n.bold = true;
        n.alignment = TextAlign::kLeft;
        n.wrap = false;
        *name = &n;
        Label& m = AddLabel(e, B, "Label_MaxLv", "", Anchor::kTopLeft, {20.0f, 240.0f},
                            {172.0f, 36.0f}, Label::kSmall);
        m.color = ui_palette::kWarning;
        *max_lv = &m;
        return B;
    }

    // Slot is the button class, so both tabs share one layout and differ in what their slots read.
    // Pages are appended to the given list, and the page label goes back through page_label for
    // ShowPages to rewrite.
    template <class Slot>
    void Grid(GameObject* tab, std::vector<GameObject*>& pages, int count, const char* left,
              const char* right, void (BookScreen::*on_left)(), void (BookScreen::*on_right)(),
              Label** page_label) {
        Panel& inv = AddPanel(e, tab, "UI_INVEN", Panel::Style::kInset, Anchor::kTop,
                              {0.0f, kGridTop}, {672.0f, 500.0f});
        // Centres the columns: (672 - 5 * 112 - 4 * 12) / 2 = 32 units on each side.
        const float left_x = (672.0f - kColumns * kSlot - (kColumns - 1) * kGap) * 0.5f;
        const int n_pages = book_rules::Pages(count);
        for (int p = 0; p < n_pages; ++p) {
            Panel& page = AddPanel(e, &inv.object(), "Page_" + std::to_string(p),
                                   Panel::Style::kNone, Anchor::kStretch, {}, {});
            pages.push_back(&page.object());
            // The last page also gets its full 20 slots. With 45 entries there are three pages,
            // and slots 46 to 60 lie past the catalogue and draw themselves as empty.
            for (int i = 0; i < book_rules::kSlotsPerPage; ++i) {
                // Catalogue numbers start at 1: the first slot of the second page is 1 * 20 + 0 +
                // 1 = 21.
                const int index = p * book_rules::kSlotsPerPage + i + 1;
                // Slot i = 7 falls in column 2, row 1: x = 32 + 124 * 2 = 280 and y = 16 + 124 =
                // 140. The fourth row ends at 16 + 3 * 124 + 112 = 500, the full panel height, so
                // larger slots need a taller panel.
                const float x = left_x + (kSlot + kGap) * static_cast<float>(i % kColumns);
                const float y = 16.0f + (kSlot + kGap) * static_cast<float>(i / kColumns);
                // Both grids use the same message name; BookScreen::ClickSlot tells them apart by
                // the open tab.
                Slot& b = AddSlotButton<Slot>(e, &page.object(), target, "SelectSword_Btn", index,
                                              Anchor::kTopLeft, {x, y});
                b.Label_Num->Place(Anchor::kTop, {0.0f, 2.0f}, {104.0f, 24.0f});
                b.Label_Num->alignment = TextAlign::kCenter;
                b.Label_Num->fontSize = Label::kSmall - 4;
                // A small green dot for obtained, a grey question mark for not yet.
                Panel& have = AddPanel(e, &b.object(), "OB_HAVE", Panel::Style::kSolid,
                                       Anchor::kBottomRight, {-6.0f, -24.0f}, {16.0f, 16.0f});
                have.color = ui_palette::kPositive;
                have.radius = 8.0f;
                // Each slot owns both marks, and Dress shows one of them, or neither past the
                // catalogue.
                b.OB_HAVE = &have.object();
                Label& dont = AddLabel(e, &b.object(), "OB_DONTHAVE", "?", Anchor::kCenter,
                                       {0.0f, -6.0f}, {60.0f, 60.0f}, Label::kTitle);
                dont.bold = true;
                dont.color = ui_palette::kTextSecondary;
                b.OB_DONTHAVE = &dont.object();
            }
        }
        // The paging row starts 8 units below the 500-high grid panel. Its "1/1" only stands until
        // ShowPages writes the real numbers.
        Panel& nav = AddPanel(e, tab, "Paging", Panel::Style::kNone, Anchor::kTop,
                              {0.0f, kGridTop + 508.0f}, {672.0f, 80.0f});
        Btn(&nav.object(), left, "<", Anchor::kCenter, {-150.0f, 0.0f}, {80.0f, 80.0f}, on_left);
        Label& l = AddLabel(e, &nav.object(), "Label_Page", "1/1", Anchor::kCenter, {},
                            {180.0f, 60.0f}, Label::kHeader);
        l.bold = true;
        *page_label = &l;
        Btn(&nav.object(), right, ">", Anchor::kCenter, {150.0f, 0.0f}, {80.0f, 80.0f}, on_right);
    }

    void Header(GameObject* root) {
        Btn(root, "toback", "<", Anchor::kTopLeft, {kMargin, kTop - 88.0f}, {88.0f, 88.0f},
            &BookScreen::GoBack);
        Label& title = AddLabel(e, root, "Label_Title", T(2020, "Collection"), Anchor::kTop,
                                {0.0f, kTop - 74.0f}, {400.0f, 60.0f}, Label::kTitle);
        title.bold = true;
        const std::string names[2] = {T(2014, "Weapons"), T(2015, "Artifacts")};
        // Two tabs share the width: (672 - 12) / 2 = 330 each, starting at x = 24 and x = 24 + 342
        // = 366.
        const float w = (672.0f - kGap) * 0.5f;
        // The number i is what SelectTab receives, so it must agree with the Tab enum and with the
        // order of UI_Tabs.
        for (int i = 0; i < 2; ++i) {
            auto& t =
                Int(root, "Btn_T", i, names[i], Anchor::kTopLeft,
                    {kMargin + (w + kGap) * static_cast<float>(i), kTabsTop - 80.0f}, {w, 80.0f});
            Sprite& mark = AddSprite(e, &t.object(), "Tab", "ui_button", Anchor::kBottom,
                                     {0.0f, 0.0f}, {w - 16.0f, 6.0f});
            // The mark is a thin strip 6 units high, a shape the picture could not take with its
            // aspect kept.
            mark.preserveAspect = false;
            bs.Sprite_Tabs.push_back(&mark);
        }
    }

    // Must run before ArtifactTab: each pushes its panel onto UI_Tabs, and SetTabs compares that
    // position with the Tab value, 0 for weapons.
    void WeaponTab(GameObject* root, int count) {
        Panel& tab = AddPanel(e, root, "UI_WEAPON", Panel::Style::kNone, Anchor::kStretch, {}, {});
        GameObject* B = DetailBox(&tab.object(), &bs.Weapon.Picture, &bs.Weapon.Name,
                                  &bs.Weapon.MaxLv, &bs.Weapon.Stars);
        // The five rows step by 40 units from 68 to 228. The last one ends at 268, just above the
        // skill text at 284.
        bs.Weapon.Damage = &Row(B, "Label_Damage", T(526, "Damage"), 68.0f);
        bs.Weapon.MaxDamage = &Row(B, "Label_MaxDamage", T(2868, "Max damage"), 108.0f);
        bs.Weapon.Speed = &Row(B, "Label_Speed", T(2869, "Attack interval"), 148.0f);
        bs.Weapon.Dps = &Row(B, "Label_Dps", T(2870, "Base DPS"), 188.0f);
        bs.Weapon.MaxDps = &Row(B, "Label_MaxDps", T(2871, "Max DPS"), 228.0f);
        Label& skill = AddLabel(e, B, "Label_Skill", "", Anchor::kTopLeft, {20.0f, 284.0f},
                                {632.0f, 64.0f}, Label::kSmall);
        skill.alignment = TextAlign::kLeft;
        bs.Weapon.Skill = &skill;
        Grid<BookWeaponSlotButton>(&tab.object(), bs.UI_INVEN_WEAPON, count, "Btn_Left",
                                   "Btn_Right", &BookScreen::PreviousPage, &BookScreen::NextPage,
                                   &bs.Label_Page_Weapon);
        bs.UI_Tabs.push_back(&tab.object());
    }

    void ArtifactTab(GameObject* root, int count) {
        Panel& tab =
            AddPanel(e, root, "UI_ARTIFACT", Panel::Style::kNone, Anchor::kStretch, {}, {});
        GameObject* B = DetailBox(&tab.object(), &bs.Artifact.Picture, &bs.Artifact.Name,
                                  &bs.Artifact.MaxLv, &bs.Artifact.Stars);
        Label& base = AddLabel(e, B, "Label_Base_Caption", T(2872, "At level 0"), Anchor::kTopLeft,
                               {212.0f, 76.0f}, {440.0f, 32.0f}, Label::kSmall);
        base.alignment = TextAlign::kLeft;
        base.color = ui_palette::kTextSecondary;
        // The caption is empty because the effect's name depends on the chosen artifact. The
        // Effect label lies over the same spot and is filled by SetArtifact; the Max row below
        // repeats this.
        bs.Artifact.Base = &Row(B, "Label_Base", "", 112.0f);
        bs.Artifact.Effect = &AddLabel(e, B, "Label_Effect", "", Anchor::kTopLeft, {212.0f, 112.0f},
                                       {270.0f, 40.0f}, Label::kSmall + 2);
        bs.Artifact.Effect->alignment = TextAlign::kLeft;
        Label& top = AddLabel(e, B, "Label_Max_Caption", T(2873, "At the highest level"),
                              Anchor::kTopLeft, {212.0f, 172.0f}, {440.0f, 32.0f}, Label::kSmall);
        top.alignment = TextAlign::kLeft;
        top.color = ui_palette::kTextSecondary;
        bs.Artifact.Max = &Row(B, "Label_Max", "", 208.0f);
        bs.Artifact.Max->color = ui_palette::kPositive;
        bs.Artifact.EffectMax = &AddLabel(e, B, "Label_EffectMax", "", Anchor::kTopLeft,
                                          {212.0f, 208.0f}, {270.0f, 40.0f}, Label::kSmall + 2);
        bs.Artifact.EffectMax->alignment = TextAlign::kLeft;
        Grid<BookArtifactSlotButton>(&tab.object(), bs.UI_INVEN_ARTIFACT, count, "Btn_Left_arti",
                                     "Btn_Right_arti", &BookScreen::PreviousArtifactPage,
                                     &BookScreen::NextArtifactPage, &bs.Label_Page_Artifact);
        bs.UI_Tabs.push_back(&tab.object());
    }
};

}  // namespace

void BuildBookScene(Engine& e) {
    auto& services = e.GetSystem<GameServices>();
    const GameContent* content = services.content_loaded ? services.content : nullptr;
    const GameRules* rules = e.Service<GameRules>();

    GameObject& root = BeginScreenScene(e, "Book");
    auto& bs = root.AddComponent<BookScreen>();
    // The Builder is gone when this function returns; what the screen needs later is held by the
    // pointers stored in bs.
    Builder b{e, &root, bs, content};
    b.Header(&root);
    b.WeaponTab(&root, rules != nullptr ? rules->MaxWeaponNumber : 0);
    b.ArtifactTab(&root, rules != nullptr ? rules->MaxArtifactNumber : 0);
    // Built as the screen starts, so a click in the very first frame meets the same screen.
    bs.UI_Tabs[1]->SetActive(false);
    // Page 0 of each list stays visible, matching the page state of 0 that BookScreen starts with.
    for (auto* pages : {&bs.UI_INVEN_WEAPON, &bs.UI_INVEN_ARTIFACT}) {
        for (size_t p = 1; p < pages->size(); ++p) (*pages)[p]->SetActive(false);
    }

    FinishScreenScene(e, root);
}

}  // namespace dawnforge
