/*
 * Builds the object tree of the hero screen in code: a currency bar, a header with three tabs, and
 * for heroes, skills and pets a detail panel above a list. BuildCharacterScene creates the two
 * components, CharacterScreen and BattleSkillsPanel, and a short-lived Builder then adds the
 * widgets and stores pointers to them in those components. Button clicks go back to the
 * components, so the Builder is not needed once the scene stands. The order of the calls matters:
 * panels are collected by tab order, prices and names must be copied before the cards are made,
 * and fonts are set after the labels exist.
 */
#include "equipment/character_screen/character_scene.h"

#include <string>

#include "content/game_content.h"
#include "equipment/character_screen/battle_skills_panel.h"
#include "equipment/character_screen/character_roster.h"
#include "equipment/character_screen/character_screen.h"
#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/screen_builder.h"
#include "platform/ui/sound_player.h"
#include "platform/ui/ui_builder.h"
#include "rules/game_rules/game_rules.h"
#include "rules/number_format.h"
#include "services/effects/effect_manager.h"
#include "services/effects/hero_figure.h"
#include "services/localization/localization.h"
#include "services/session/game_services.h"

namespace dawnforge {

namespace {

namespace roster = character_roster;
using ui::AddLabel;
using ui::AddPanel;
using ui::AddSprite;

// The blocks are stacked by hand, so moving one means checking its neighbours. Tabs run from 212
// to 292, the detail panel from 308 to 828, and the list from 840 to 1256.
constexpr float kMargin = 24.0f;
constexpr float kTop = 112.0f;  // under the currency bar
constexpr float kTabsTop = 212.0f;
constexpr float kDetailTop = 308.0f;
constexpr float kDetailHeight = 520.0f;
constexpr float kListTop = 840.0f;
constexpr float kListHeight = 416.0f;
constexpr float kWidth = 672.0f;
constexpr float kSlot = 112.0f;
constexpr int kColumns = 5;
// Two full rows of kColumns. A third row would run into the paging buttons at the bottom of the
// list.
constexpr int kSkillsPerPage = 10;
constexpr float kCardW = 120.0f;
constexpr float kCardH = 184.0f;
// Measured from the top of the detail panel: an 88 high button ends at 512, just inside
// kDetailHeight.
constexpr float kButtonsTop = 424.0f;  // the action buttons of a detail panel

// The gems this screen spends and the gold beside them, every frame.
class CharacterCurrencyBar : public Component {
  public:
    Label* Gold = nullptr;
    Label* Gem = nullptr;
    void Update() override {
        // Reading the record each frame lets a changed amount show up without any handler having
        // to notify the bar. Without a record service the labels keep the text they have.
        RecordService* data = engine().EnsureService<RecordService>();
        if (data == nullptr) return;
        if (Gold != nullptr) Gold->SetText(FormatAmount(data->gameData.gold));
        if (Gem != nullptr) Gem->SetText(FormatAmount(data->gameData.gem));
    }
};

// Recurses through the subtree and overwrites the font of the labels it meets. It reaches just
// those that exist at the time of the call, so anything added under the root later needs its font
// set separately.
void SetFonts(GameObject& root, int font) {
    if (Label* l = root.GetComponent<Label>()) l->font = font;
    for (GameObject* child : root.transform().children()) {
        if (child != nullptr) SetFonts(*child, font);
    }
}

// Starts with empty text. Callers keep a pointer to the label so its content can be set later.
Label& Text(Engine& e, GameObject* parent, const char* name, Anchor a, Vec2 off, Vec2 size,
            int font, TextAlign align = TextAlign::kLeft) {
    Label& l = AddLabel(e, parent, name, "", a, off, size, font);
    l.alignment = align;
    return l;
}

// A gold ring behind a card or slot: the one in view.
GameObject* Ring(Engine& e, GameObject* parent, const char* name) {
    // The negative offset makes the stretched panel larger than its parent, so a rim stays visible
    // around the card although depth -1 draws the panel behind it.
    Panel& p =
        AddPanel(e, parent, name, Panel::Style::kSolid, Anchor::kStretch, {-5.0f, -5.0f}, {});
    p.color = ui_palette::kGold.WithAlpha(0.45f);
    p.radius = 20.0f;
    p.depth = -1;
    return &p.object();
}

// A padlock: shackle over a body.
GameObject* Padlock(Engine& e, GameObject* parent, Anchor a, Vec2 off) {
    // The outer panel has no look of its own. It is the single object to switch on or off, which
    // takes all the parts with it. In the 32 high box the 20 high shackle and the 18 high body
    // overlap by 6, so the two look joined.
    Panel& lock = AddPanel(e, parent, "OB_LOCK", Panel::Style::kNone, a, off, {30.0f, 32.0f});
    Panel& shackle = AddPanel(e, &lock.object(), "Shackle", Panel::Style::kSolid, Anchor::kTop, {},
                              {18.0f, 20.0f});
    shackle.color = UiColor::Hex(0xc0c8d8);
    shackle.radius = 9.0f;
    Panel& hole = AddPanel(e, &shackle.object(), "Hole", Panel::Style::kInset, Anchor::kTop,
                           {0.0f, 4.0f}, {8.0f, 12.0f});
    hole.radius = 4.0f;
    Panel& body = AddPanel(e, &lock.object(), "Body", Panel::Style::kSolid, Anchor::kBottom, {},
                           {30.0f, 18.0f});
    body.color = ui_palette::kWarning;
    body.radius = 4.0f;
    return &lock.object();
}

// A small green badge with a word ("Chosen", "Equipped").
GameObject* Badge(Engine& e, GameObject* parent, const char* name, const std::string& word,
                  Anchor a, Vec2 off, Vec2 size) {
    Panel& b = AddPanel(e, parent, name, Panel::Style::kSolid, a, off, size);
    b.color = UiColor::Hex(0x2f7d3a);
    // Half the height rounds the ends fully: the 108 by 28 badge becomes a pill and the 30 by 30
    // one a circle.
    b.radius = size.y * 0.5f;
    Label& l = AddLabel(e, &b.object(), "Label", word, Anchor::kStretch, {4.0f, 0.0f}, {},
                        Label::kSmall - 4);
    l.bold = true;
    l.wrap = false;
    return &b.object();
}

// Carries the engine, both components and the interface texts through the building steps. It holds
// references, so both components must exist before it is made, and it lives on the stack of
// BuildCharacterScene, so no click handler may keep a pointer to it.
struct Builder : ScreenBuilderBase<CharacterScreen> {
    CharacterScreen& cs;
    BattleSkillsPanel& ss;

    Builder(Engine& engine, GameObject* object, CharacterScreen& c, BattleSkillsPanel& s,
            const GameContent* content)
        : ScreenBuilderBase<CharacterScreen>{engine, object, c, InterfaceTexts(content)},
          cs(c),
          ss(s) {}

    Button& SkillBtn(GameObject* parent, const char* handler, const std::string& caption, Anchor a,
                     Vec2 off, Vec2 size, void (BattleSkillsPanel::*fn)(),
                     Panel::Style style = Panel::Style::kSecondary) {
        // The lambda copies this local pointer. Capturing `this` instead would leave the button
        // pointing at the Builder, which is gone by the time anyone clicks.
        BattleSkillsPanel* s = &ss;
        return ui::AddButton(
            e, parent, ui::ButtonName(handler), caption, a, off, size, [s, fn] { (s->*fn)(); },
            style);
    }

    // A primary button with a caption over a gem price.
    GameObject* BuyButton(GameObject* parent, const char* handler, void (CharacterScreen::*fn)(),
                          Label** price) {
        // The button gets an empty caption because the word is placed by hand in the upper half,
        // leaving room for the price below. Caption and price row take 42 units each of the 88,
        // margins included.
        Button& b = Btn(parent, handler, "", Anchor::kTopRight, {-16.0f, kButtonsTop},
                        {300.0f, 88.0f}, fn, Panel::Style::kPrimary);
        Label& cap = AddLabel(e, &b.object(), "Label", T(2045, "Buy"), Anchor::kTop, {0.0f, 4.0f},
                              {280.0f, 38.0f}, Label::kBody);
        cap.bold = true;
        cap.wrap = false;
        cap.color = ui_palette::kPrimaryText;
        Panel& row = AddPanel(e, &b.object(), "PriceRow", Panel::Style::kNone, Anchor::kBottom,
                              {0.0f, -6.0f}, {160.0f, 36.0f});
        AddSprite(e, &row.object(), "Icon", "Icon_Gem", Anchor::kLeft, {}, {32.0f, 32.0f});
        Label& l = Text(e, &row.object(), "Label_Price", Anchor::kLeft, {38.0f, 0.0f},
                        {122.0f, 34.0f}, Label::kSmall);
        l.bold = true;
        l.wrap = false;
        l.color = ui_palette::kPrimaryText;
        *price = &l;
        return &b.object();
    }

    // Takes the same rectangle as the buy and select buttons of a detail panel. The three are
    // alternatives, and showing two at once would draw one over the other.
    GameObject* ChosenMarker(GameObject* parent, const char* name) {
        Panel& p = AddPanel(e, parent, name, Panel::Style::kInset, Anchor::kTopRight,
                            {-16.0f, kButtonsTop}, {300.0f, 88.0f});
        Label& l = AddLabel(e, &p.object(), "Label", T(3150, "Chosen"), Anchor::kStretch,
                            {6.0f, 4.0f}, {}, Label::kBody);
        l.bold = true;
        l.color = ui_palette::kPositive;
        return &p.object();
    }

    GameObject* Detail(GameObject* all, const char* name) {
        Panel& p = AddPanel(e, all, name, Panel::Style::kPanel, Anchor::kTop, {0.0f, kDetailTop},
                            {kWidth, kDetailHeight});
        // The position in this vector is the tab number: hero 0, skill 1, pet 2. The order in
        // which the Detail methods are called therefore has to match the order of the tabs in
        // Header.
        cs.UI_INVEN_RIGHT.push_back(&p.object());
        return &p.object();
    }

    GameObject* List(GameObject* all, const char* name) {
        Panel& p = AddPanel(e, all, name, Panel::Style::kInset, Anchor::kTop, {0.0f, kListTop},
                            {kWidth, kListHeight});
        // Follows the same tab order as UI_INVEN_RIGHT, so the two vectors can be switched with
        // one index.
        cs.UI_INVEN_BOT.push_back(&p.object());
        return &p.object();
    }

    void CurrencyBar(GameObject* root) {
        Panel& bar = AddPanel(e, root, "UI_TOPFORM", Panel::Style::kSolid, Anchor::kTop, {},
                              {kCanvasWidth, 96.0f});
        bar.color = UiColor::Hex(0x10132b, 0.92f);
        bar.depth = 20;
        auto& form = bar.object().AddComponent<CharacterCurrencyBar>();
        // Makes one counter and returns its label, which the bar component then refreshes. The
        // label is 200 wide and ends 12 before the right edge of the 260 wide slot, so it starts
        // at 48 and clears the icon, which ends at 40.
        auto counter = [&](const char* name, const char* icon, float x, UiColor c) {
            Panel& slot = AddPanel(e, &bar.object(), std::string(name) + "_Slot",
                                   Panel::Style::kInset, Anchor::kLeft, {x, 0.0f}, {260.0f, 52.0f});
            slot.radius = 26.0f;
            AddSprite(e, &slot.object(), "Icon", icon, Anchor::kLeft, {-4.0f, 0.0f},
                      {44.0f, 44.0f});
            Label& l = Text(e, &slot.object(), name, Anchor::kRight, {-12.0f, 0.0f},
                            {200.0f, 44.0f}, Label::kSmall, TextAlign::kRight);
            l.bold = true;
            l.wrap = false;
            l.color = c;
            return &l;
        };
        form.Gold = counter("LABEL_GOLD", "Icon_Gold", 16.0f, ui_palette::kGold);
        form.Gem = counter("LABEL_GEM", "Icon_Gem", 292.0f, ui_palette::kGem);
    }

    void Header(GameObject* all) {
        Btn(all, "toback", "<", Anchor::kTopLeft, {kMargin, kTop}, {88.0f, 88.0f},
            &CharacterScreen::GoBack);
        Label& title = AddLabel(e, all, "Label_Title", T(2019, "Heroes"), Anchor::kTop,
                                {0.0f, kTop + 14.0f}, {400.0f, 60.0f}, Label::kTitle);
        title.bold = true;
        const int captions[] = {2019, 2058, 2059};
        const char* fallbacks[] = {"Heroes", "Skills", "Pets"};
        // Three tabs of 208 with gaps of 24 add up to 672, which is kWidth, so the row lines up
        // with the panels below. The tabs start at 24, 256 and 488.
        constexpr float w = 208.0f;
        for (int i = 0; i < 3; ++i) {
            auto& tab = Int(all, "Selectbot", i, T(captions[i], fallbacks[i]), Anchor::kTopLeft,
                            {kMargin + (w + 24.0f) * static_cast<float>(i), kTabsTop}, {w, 80.0f});
            if (Label* cap = ui::CaptionOf(tab.object())) cap->bold = true;
            Sprite& mark = AddSprite(e, &tab.object(), "Tab", "ui_button", Anchor::kBottom,
                                     {0.0f, -4.0f}, {w - 24.0f, 8.0f});
            // The button picture is squeezed into a bar of 184 by 8 under the tab. Keeping its
            // proportions would shrink it to far less than the tab's width.
            mark.preserveAspect = false;
            // Pushed in tab order, so the index in Sprite_Tabs equals the number the tab button
            // passes on.
            cs.Sprite_Tabs.push_back(&mark);
        }
    }

    void HeroDetail(GameObject* all);
    void HeroList(GameObject* all);
    void SkillDetail(GameObject* all);
    void SkillList(GameObject* all);
    void PetDetail(GameObject* all);
    void PetList(GameObject* all);
    // A card of the hero or pet list: picture, name, markers.
    GameObject& Card(GameObject* parent, const char* handler, int n, int index,
                     const std::string& picture, const std::string& name);
};

// `n` is the number the button hands to its handler, while `index` is the place in the grid. Both
// callers pass the same value for the two, but only `index` affects the layout.
GameObject& Builder::Card(GameObject* parent, const char* handler, int n, int index,
                          const std::string& picture, const std::string& name) {
    // The space left over is shared by the gaps between columns and at both edges: (672 - 5 * 120)
    // / 6 = 12. Index 6 lands in column 1 of row 1, at x = 12 + 132 = 144 and y = 16 + 200 = 216,
    // and ends at 400 within the 416 high list.
    const float gap = (kWidth - kColumns * kCardW) / (kColumns + 1);
    const float x = gap + (kCardW + gap) * static_cast<float>(index % kColumns);
    const float y = 16.0f + (kCardH + 16.0f) * static_cast<float>(index / kColumns);
    auto& b = Int(parent, handler, n, "", Anchor::kTopLeft, {x, y}, {kCardW, kCardH});
    GameObject* B = &b.object();
    // The picture has to stay the first child added here, because PetList picks it up as child 0
    // of the card.
    AddSprite(e, B, "Icon", picture, Anchor::kTop, {0.0f, 10.0f}, {100.0f, 100.0f});
    // Pet cards pass an empty name and get no label, which leaves the lower part of the card free
    // for their badge.
    if (!name.empty()) {
        Label& l = AddLabel(e, B, "Label_Name", name, Anchor::kBottom, {0.0f, -10.0f},
                            {kCardW - 8.0f, 56.0f}, Label::kSmall);
        l.bold = true;
    }
    return *B;
}

void Builder::HeroDetail(GameObject* all) {
    GameObject* D = Detail(all, "UI_HERO");
    Panel& stand = AddPanel(e, D, "Stand", Panel::Style::kInset, Anchor::kTopLeft, {16.0f, 16.0f},
                            {200.0f, 392.0f});
    Sprite& figure = AddSprite(e, &stand.object(), "Hero_Figure", HeroFigureName(0),
                               Anchor::kCenter, {}, {190.0f, 220.0f});
    cs.Hero_Figure = &figure.object().AddComponent<HeroFigure>();
    // The figure component sits on the same object as the sprite but is handed the pointer
    // explicitly. PetDetail links its figure in the same way.
    cs.Hero_Figure->Figure = &figure;
    Label& name = Text(e, D, "Label_Name", Anchor::kTopLeft, {232.0f, 16.0f}, {424.0f, 56.0f},
                       Label::kTitle - 4);
    name.bold = true;
    name.color = ui_palette::kGold;
    cs.Label_Name = &name;
    for (int i = 0; i < roster::kSlots; ++i) {
        // The rows start at 84, 196 and 308, and the last one ends at 412, just above the buttons
        // at kButtonsTop. A taller row or a fourth slot would run into them.
        const float y = 84.0f + 112.0f * static_cast<float>(i);
        Panel& row = AddPanel(e, D, "Skill_" + std::to_string(i), Panel::Style::kInset,
                              Anchor::kTopLeft, {232.0f, y}, {424.0f, 104.0f});
        auto& r = cs.Hero_Skills[static_cast<size_t>(i)];
        // S0 is a starting picture. The pointer kept here lets the row be given another skill's
        // picture later, as with the texts beside it.
        r.Picture = &AddSprite(e, &row.object(), "Sprite_Skill", "S0", Anchor::kLeft, {8.0f, 0.0f},
                               {72.0f, 72.0f});
        r.Name = &Text(e, &row.object(), "Label_Skill", Anchor::kTopLeft, {92.0f, 4.0f},
                       {324.0f, 32.0f}, Label::kSmall + 2);
        r.Name->bold = true;
        r.Name->wrap = false;
        r.Description = &Text(e, &row.object(), "Label_Desc", Anchor::kTopLeft, {92.0f, 36.0f},
                              {324.0f, 64.0f}, Label::kSmall - 4);
        r.Description->color = ui_palette::kTextSecondary;
    }
    cs.BTN_BUY = BuyButton(D, "tobuy", &CharacterScreen::BuyHero, &cs.Label_Price);
    cs.BTN_SELECT = &Btn(D, "Select", T(2046, "Select"), Anchor::kTopRight, {-16.0f, kButtonsTop},
                         {300.0f, 88.0f}, &CharacterScreen::Select)
                         .object();
    cs.OB_CHOSEN = ChosenMarker(D, "OB_CHOSEN");
}

void Builder::HeroList(GameObject* all) {
    GameObject* L = List(all, "UI_HEROES");
    for (int h = 0; h < roster::kHeroes; ++h) {
        GameObject& card =
            Card(L, "SetChar", h, h, "C" + std::to_string(h), cs.HeroName[static_cast<size_t>(h)]);
        // The entry index is the hero number, the same number the card's button passes on, so a
        // click and the markers refer to the same hero.
        auto& b = cs.Hero_Buttons[static_cast<size_t>(h)];
        b.Button = &card;
        b.OB_SELECTED = Ring(e, &card, "OB_SELECTED");
        b.OB_LOCK = Padlock(e, &card, Anchor::kTopLeft, {6.0f, 6.0f});
        // At 84 to 112 the badge covers the lower edge of the picture, which runs from 10 to 110,
        // and stays clear of the name at the bottom.
        b.OB_CHOSEN = Badge(e, &card, "OB_CHOSEN", T(3150, "Chosen"), Anchor::kTop, {0.0f, 84.0f},
                            {108.0f, 28.0f});
    }
}

void Builder::SkillDetail(GameObject* all) {
    GameObject* D = Detail(all, "UI_SKILL");
    Panel& slots = AddPanel(e, D, "UI_SLOTS", Panel::Style::kNone, Anchor::kTop, {0.0f, 8.0f},
                            {kWidth, 176.0f});
    // Entry 0 is the slot row and entry 1, set in SkillList, is the container of the list pages.
    // Both have to be filled before the panel uses the array.
    ss.UI_ONOFF[0] = &slots.object();
    Label& cap = AddLabel(e, &slots.object(), "Label_Slots", T(3151, "Battle skills"), Anchor::kTop,
                          {0.0f, 4.0f}, {600.0f, 36.0f}, Label::kBody);
    cap.color = ui_palette::kTextSecondary;
    for (int t = 0; t < roster::kSlots; ++t) {
        // Subtracting 1 from `t` centres the row on the middle slot: with a step of 112 + 36 the
        // offsets are -148, 0 and 148. This holds for three slots and would need changing along
        // with kSlots.
        auto& b =
            ui::AddIntButton(e, &slots.object(), target, "SetSkill_Tap", t, "", Anchor::kTop,
                             {(kSlot + 36.0f) * static_cast<float>(t - 1), 48.0f}, {kSlot, kSlot});
        auto& tab = ss.Slot_Tabs[static_cast<size_t>(t)];
        tab.Picture = &AddSprite(e, &b.object(), "Icon", "S0", Anchor::kCenter, {}, {92.0f, 92.0f});
        tab.OB_SELECTED = Ring(e, &b.object(), "OB_SELECTED");
    }
    Panel& pic = AddPanel(e, D, "Picture", Panel::Style::kInset, Anchor::kTopLeft, {16.0f, 196.0f},
                          {132.0f, 132.0f});
    ss.Sprite_Skill =
        &AddSprite(e, &pic.object(), "Sprite_Skill", "S0", Anchor::kCenter, {}, {112.0f, 112.0f});
    ss.OB_LOCK = Padlock(e, &pic.object(), Anchor::kTopLeft, {6.0f, 6.0f});
    ss.Label_Name = &Text(e, D, "Label_Name", Anchor::kTopLeft, {164.0f, 196.0f}, {492.0f, 44.0f},
                          Label::kHeader);
    ss.Label_Name->bold = true;
    ss.Label_Name->wrap = false;
    ss.Label_Desc = &Text(e, D, "Label_Desc", Anchor::kTopLeft, {164.0f, 244.0f}, {492.0f, 96.0f},
                          Label::kBody - 2);
    ss.Label_Cooldown = &Text(e, D, "Label_Cooldown", Anchor::kTopLeft, {164.0f, 348.0f},
                              {492.0f, 36.0f}, Label::kSmall + 2);
    ss.Label_Cooldown->color = ui_palette::kTextSecondary;
    // Wired to the skills panel through SkillBtn, because putting a skill in a slot is a method of
    // BattleSkillsPanel and Btn takes methods of CharacterScreen.
    ss.BTN_SELECT =
        &SkillBtn(D, "Select_Skill", T(2046, "Select"), Anchor::kTopRight, {-16.0f, kButtonsTop},
                  {300.0f, 88.0f}, &BattleSkillsPanel::PutSkillInSlot, Panel::Style::kPrimary)
             .object();
    if (Label* l = ui::CaptionOf(*ss.BTN_SELECT)) l->color = ui_palette::kPrimaryText;
    ss.OB_CHOSEN = ChosenMarker(D, "OB_CHOSEN");
}

void Builder::SkillList(GameObject* all) {
    GameObject* L = List(all, "UI_SKILLS");
    Panel& pages = AddPanel(e, L, "UI_INVEN_SKILLS", Panel::Style::kNone, Anchor::kStretch, {}, {});
    ss.UI_ONOFF[1] = &pages.object();
    // Without the game rules the list is empty: no page and no skill button is made, but the
    // paging row below still is, so its pointers are set in either case.
    const std::vector<int> skills = GameRules::instance != nullptr
                                        ? roster::SkillList(*GameRules::instance)
                                        : std::vector<int>{};
    const float gap = (kWidth - kColumns * kSlot) / (kColumns + 1);
    for (size_t i = 0; i < skills.size(); ++i) {
        const size_t page = i / kSkillsPerPage;
        // Pages are made on demand. Since `i` rises by one, `page` is at most one past the last
        // existing page, so the new page lands at exactly that index. Skill 10 in the list,
        // counted from 0, opens page 1.
        if (page >= ss.UI_INVEN_SKILLS.size()) {
            Panel& p = AddPanel(e, &pages.object(), "Page_" + std::to_string(page),
                                Panel::Style::kNone, Anchor::kStretch, {}, {});
            ss.UI_INVEN_SKILLS.push_back(&p.object());
        }
        // Place within the page. Entry 17 is place 7 on page 1, so column 2 of row 1: with a gap
        // of 112 / 6, about 18.7, x comes to 280 and y to 20 + 132 = 152.
        const int k = static_cast<int>(i % kSkillsPerPage);
        const float x = gap + (kSlot + gap) * static_cast<float>(k % kColumns);
        const float y = 20.0f + (kSlot + 20.0f) * static_cast<float>(k / kColumns);
        auto& b = ui::AddIntButton(e, ss.UI_INVEN_SKILLS[page], target, "SetSkin", skills[i], "",
                                   Anchor::kTopLeft, {x, y}, {kSlot, kSlot});
        auto& s = b.object().AddComponent<SkillListButton>();
        // The skill's own number, not its place in the list. The button above passes the same
        // number on, so marking and clicking agree even where the list order differs from the
        // numbering.
        s.Skill_Index = skills[i];
        s.Sprite_Skill = &AddSprite(e, &b.object(), "Icon", "S" + std::to_string(skills[i]),
                                    Anchor::kCenter, {}, {92.0f, 92.0f});
        s.OB_SELECTED = Ring(e, &b.object(), "OB_SELECTED");
        s.OB_EQUIPED = Badge(e, &b.object(), "OB_EQUIPED", "E", Anchor::kTopRight, {-4.0f, 4.0f},
                             {30.0f, 30.0f});
        s.OB_LOCK = Padlock(e, &b.object(), Anchor::kTopLeft, {4.0f, 4.0f});
    }
    // Sits beside the page container rather than inside it, so hiding a page leaves the arrows and
    // the page number in view. The second row of skills ends at 264 and this row starts at 312.
    Panel& nav = AddPanel(e, L, "Paging", Panel::Style::kNone, Anchor::kBottom, {0.0f, -16.0f},
                          {kWidth, 88.0f});
    ss.BTN_LEFT = &SkillBtn(&nav.object(), "toleft", "<", Anchor::kCenter, {-160.0f, 0.0f},
                            {88.0f, 88.0f}, &BattleSkillsPanel::PreviousPage)
                       .object();
    // The text is a placeholder that fits a list with a single page. The real count is known from
    // the size of UI_INVEN_SKILLS.
    Label& page = AddLabel(e, &nav.object(), "Label_Page", "1 / 1", Anchor::kCenter, {},
                           {200.0f, 60.0f}, Label::kHeader);
    page.bold = true;
    ss.Label_Page = &page;
    ss.BTN_RIGHT = &SkillBtn(&nav.object(), "toright", ">", Anchor::kCenter, {160.0f, 0.0f},
                             {88.0f, 88.0f}, &BattleSkillsPanel::NextPage)
                        .object();
}

void Builder::PetDetail(GameObject* all) {
    GameObject* D = Detail(all, "UI_SOUL");
    Panel& stand = AddPanel(e, D, "Stand", Panel::Style::kInset, Anchor::kTopLeft, {16.0f, 16.0f},
                            {200.0f, 392.0f});
    Sprite& figure =
        AddSprite(e, &stand.object(), "Pet_Figure", "pet_0", Anchor::kCenter, {}, {170.0f, 170.0f});
    cs.Pet_Ob = &figure.object().AddComponent<PetFigure>();
    cs.Pet_Ob->Figure = &figure;
    cs.Label_Pet_Name = &Text(e, D, "Label_Pet_Name", Anchor::kTopLeft, {232.0f, 16.0f},
                              {424.0f, 56.0f}, Label::kTitle - 4);
    cs.Label_Pet_Name->bold = true;
    cs.Label_Pet_Name->color = ui_palette::kGold;
    cs.Label_Pet_Desc = &Text(e, D, "Label_Pet_Desc", Anchor::kTopLeft, {232.0f, 84.0f},
                              {424.0f, 120.0f}, Label::kBody);
    cs.Label_Pet_Desc->color = ui_palette::kPositive;
    // The pet tab has its own buy button, price label, select button and marker, apart from those
    // of the hero tab, so each tab can show its own state.
    cs.BTN_BUY_SOUL = BuyButton(D, "tobuy_Soul", &CharacterScreen::BuyPet, &cs.Label_Price_Soul);
    cs.BTN_SELECT_SOUL = &Btn(D, "Select_Soul", T(2046, "Select"), Anchor::kTopRight,
                              {-16.0f, kButtonsTop}, {300.0f, 88.0f}, &CharacterScreen::ChoosePet)
                              .object();
    cs.OB_CHOSEN_SOUL = ChosenMarker(D, "OB_CHOSEN_SOUL");
}

void Builder::PetList(GameObject* all) {
    GameObject* L = List(all, "UI_PETS");
    Panel& pets = AddPanel(e, L, "UI_PET", Panel::Style::kNone, Anchor::kStretch, {}, {});
    cs.UI_PET = &pets.object();
    // Starts at 0, the entry for no pet, so going without one is offered as a card like the
    // others.
    for (int p = 0; p < roster::kPets; ++p) {
        GameObject& card = Card(&pets.object(), "SetSoul", p, p, "pet_" + std::to_string(p), "");
        auto& b = card.AddComponent<PetSlotButton>();
        b.Pet_num = p;
        // Card returns just the object, so the picture is looked up as its first child. This must
        // run before code that could put another child in front; the ring and padlock are added
        // after it.
        b.Sprite_Pet = card.transform().children().empty()
                           ? nullptr
                           : card.transform().children()[0]->GetComponent<Sprite>();
        b.OB_SELECTED = Ring(e, &card, "OB_SELECTED");
        b.OB_LOCK = Padlock(e, &card, Anchor::kTopLeft, {6.0f, 6.0f});
        // Runs from 142 to 170 on the 184 high card, well below the picture, in the space a hero
        // card uses for the name.
        b.OB_CHOSEN = Badge(e, &card, "OB_CHOSEN", T(3150, "Chosen"), Anchor::kBottom,
                            {0.0f, -14.0f}, {108.0f, 28.0f});
    }
}

}  // namespace

void BuildCharacterScene(Engine& e) {
    auto& services = e.GetSystem<GameServices>();
    // Null while the content is not loaded. The prices and names then keep the defaults of
    // CharacterScreen, and the scene is still built in full.
    const GameContent* content = services.content_loaded ? services.content : nullptr;

    // Has no parent, so it is not part of the root's tree, and SetFonts below does not visit it.
    // Depth -10 keeps it behind the screen.
    Panel& bg =
        AddPanel(e, nullptr, "Background", Panel::Style::kBackdrop, Anchor::kStretch, {}, {});
    bg.depth = -10;
    GameObject& root = e.CreateObject("Character");
    Panel& canvas = root.AddComponent<Panel>();
    canvas.anchor = Anchor::kStretch;
    auto& cs = root.AddComponent<CharacterScreen>();
    auto& ss = root.AddComponent<BattleSkillsPanel>();
    // Has to come before HeroList, which reads HeroName while making the cards. Names copied later
    // would not reach the labels.
    if (content != nullptr) {
        cs.Char_Price = content->settings.Char_Price;
        cs.HeroName = content->settings.HeroName;
    }
    Builder b{e, &root, cs, ss, content};

    Panel& all = AddPanel(e, &root, "UI_ALL", Panel::Style::kNone, Anchor::kStretch, {}, {});
    GameObject* A = &all.object();
    // The three detail calls and the three list calls both go hero, skill, pet, because each call
    // appends to a vector indexed by tab. Swapping two of them would open the wrong panel for a
    // tab.
    b.Header(A);
    b.HeroDetail(A);
    b.SkillDetail(A);
    b.PetDetail(A);
    b.HeroList(A);
    b.SkillList(A);
    b.PetList(A);
    // Added to the root rather than to UI_ALL, so hiding the screen's content as a whole would
    // leave the currency bar in view.
    b.CurrencyBar(&root);
    // Built as the screen starts (hero tab, first skill page), so a click in the very first
    // frame meets the same screen.
    for (size_t i = 1; i < cs.UI_INVEN_RIGHT.size(); ++i) cs.UI_INVEN_RIGHT[i]->SetActive(false);
    for (size_t i = 1; i < cs.UI_INVEN_BOT.size(); ++i) cs.UI_INVEN_BOT[i]->SetActive(false);
    // Starting at 1 keeps the first page visible. With no pages the loop does not run.
    for (size_t i = 1; i < ss.UI_INVEN_SKILLS.size(); ++i) ss.UI_INVEN_SKILLS[i]->SetActive(false);

    AddEffectManager(e);

    const int language = services.store != nullptr ? services.store->GetInt("Language") : 0;
    // Runs once the whole tree is in place, since the labels were created without regard to the
    // language. Without a preference store, language 0 decides the font.
    SetFonts(root, FontManager::FontFor(language));
    SoundPlayer& sound = e.GetSystem<SoundPlayer>();
    // Set before the music starts, so a player who turned it off does not hear the first moment of
    // the track. Without a store the current setting stays.
    if (services.store != nullptr) sound.SetMusicMuted(services.store->GetInt("bgmoff") != 0);
    // Starts the track only if nothing or something else is playing, so lobby music that is
    // already running goes on instead of jumping back to its beginning.
    if (!sound.musicPlaying() || sound.music() != MusicId::kLobby) sound.PlayMusic(MusicId::kLobby);
}

}  // namespace dawnforge
