/*
 * Lays out the weapon and artifact draw areas under a given parent object. Each Build function
 * creates a shop object, adds its page component and passes both to a local builder, whose methods
 * place the cards, rows and buttons and tie them to the page's handlers. Weapon prices must be on
 * the page before the cards are made, because the cards print them while being built. Key prices
 * stay blank until ArtifactDrawPage fills the labels stored for it. Both areas also install the
 * draw result templates in the effect manager.
 */
#include "equipment/draws/draw_pages.h"

#include <string>

#include "content/game_content.h"
#include "equipment/draws/artifact_draw_page.h"
#include "equipment/draws/draw_result_popup.h"
#include "equipment/draws/weapon_draw_page.h"
#include "platform/engine/engine.h"
#include "platform/ui/screen_builder.h"
#include "platform/ui/ui_builder.h"
#include "rules/game_rules/game_rules.h"
#include "services/effects/effect_manager.h"
#include "services/session/game_services.h"

namespace dawnforge {

namespace {

using ui::AddLabel;
using ui::AddPanel;
using ui::AddSprite;

// Null until the content has been loaded, so callers need their own fallback, such as the page's
// default prices.
const GameContent* Content(Engine& e) {
    auto& s = e.GetSystem<GameServices>();
    return s.content_loaded ? s.content : nullptr;
}

void InstallResults(Engine& e) {
    // When no effect manager is found as a service, the engine's objects are searched for one. If
    // that fails too, no templates are installed.
    if (EffectManager* fx = e.Service<EffectManager>()) {
        InstallDrawResultTemplates(*fx);
    } else if (auto* found = e.FindObjectOfType<EffectManager>()) {
        InstallDrawResultTemplates(*found);
    }
}

// A price under a caption: the currency's icon and the amount.
Label& PriceLine(Engine& e, GameObject* parent, const char* icon, const std::string& amount,
                 UiColor colour) {
    AddSprite(e, parent, "Icon_Price", icon, Anchor::kBottom, {-56.0f, -12.0f}, {40.0f, 40.0f});
    Label& l = AddLabel(e, parent, "Label_Price", amount, Anchor::kBottom, {20.0f, -12.0f},
                        {120.0f, 40.0f}, Label::kBody);
    l.bold = true;
    l.color = colour;
    l.alignment = TextAlign::kLeft;
    return l;
}

// Filled by aggregate initialisation in BuildWeaponDraws: the base comes first, then the members
// in this order, so reordering them means changing the braces there.
struct WeaponBuilder : ScreenBuilderBase<WeaponDrawPage> {
    GameObject* area;
    const GameContent* content;

    void Cards();
    void Card(const char* handler, void (WeaponDrawPage::*fn)(), float x,
              const std::string& caption, const char* picture, const char* icon, int price,
              UiColor colour, bool primary);
    void ScrollRows();
    void ToInven();
};

void WeaponBuilder::Card(const char* handler, void (WeaponDrawPage::*fn)(), float x,
                         const std::string& caption, const char* picture, const char* icon,
                         int price, UiColor colour, bool primary) {
    // The button's own text stays empty; picture, caption and price are added as its children so
    // that each has its own place.
    Button& b = Btn(area, handler, "", Anchor::kTopLeft, {x, 0.0f}, {208.0f, 188.0f}, fn,
                    primary ? Panel::Style::kPrimary : Panel::Style::kSecondary);
    AddSprite(e, &b.object(), "Picture", picture, Anchor::kTop, {0.0f, 8.0f}, {72.0f, 72.0f});
    Label& c = AddLabel(e, &b.object(), "Caption", caption, Anchor::kTop, {0.0f, 82.0f},
                        {196.0f, 44.0f}, Label::kBody);
    c.bold = true;
    c.wrap = false;
    if (primary) c.color = ui_palette::kPrimaryText;
    Label& p = PriceLine(e, &b.object(), icon, std::to_string(price), colour);
    // The plain number set above stays when there are no rules to format it.
    if (GameRules* rules = GameRules::instance) {
        p.SetText(rules->FormatAmount(price));
    }
    // Replaces the currency colour that PriceLine has just given the amount.
    if (primary) p.color = ui_palette::kPrimaryText;
}

void WeaponBuilder::Cards() {
    const WeaponDrawPage& w = controller;
    // The cards are 208 wide and start at 12, 232 and 452, which leaves 12 between them and ends
    // the last at 660. Their height of 188 keeps them clear of the scroll rows, which start at
    // 200.
    Card("BUY_WEAPON_GOLD", &WeaponDrawPage::DrawWithGold, 12.0f, T(2700, "Draw"), "WS004",
         "Icon_Gold", w.Price_Gold, ui_palette::kGold, false);
    Card("BUY_WEAPON_GEM", &WeaponDrawPage::DrawWithGems, 232.0f, T(2700, "Draw"), "WS021",
         "Icon_Gem", w.Price_Gem, ui_palette::kGem, false);
    Card("BUY_WEAPON_GEM_10X", &WeaponDrawPage::DrawTenWithGems, 452.0f, T(2050, "Draw x10"),
         "WS033", "Icon_Gem", w.Price_Gem_10X, ui_palette::kGem, true);
}

// One row per scroll grade: the scroll, its name, how many, one draw and ten draws.
void WeaponBuilder::ScrollRows() {
    for (int n = 0; n < WeaponDrawPage::kScrollGrades; ++n) {
        // Row 0 starts at 200 and row 1 at 266, with a gap of 8 between rows. Row 4 ends at 522,
        // just above the button at 536, so a sixth row would run into it.
        const float y = 200.0f + 66.0f * static_cast<float>(n);
        Panel& row = AddPanel(e, area, "Scroll_Row_" + std::to_string(n), Panel::Style::kInset,
                              Anchor::kTop, {0.0f, y}, {672.0f, 58.0f});
        GameObject* R = &row.object();
        // Pictures and grades count from 1 but rows from 0: row 0 shows "cs_1" and the name of
        // grade 1, while its label name and its buttons carry 0.
        AddSprite(e, R, "Icon", "cs_" + std::to_string(n + 1), Anchor::kLeft, {10.0f, 0.0f},
                  {48.0f, 48.0f});
        const GameRules* rules = GameRules::instance;
        Label& name = AddLabel(e, R, "Label_Name", rules != nullptr ? rules->GradeName(n + 1) : "",
                               Anchor::kLeft, {66.0f, 0.0f}, {170.0f, 50.0f}, Label::kBody);
        name.alignment = TextAlign::kLeft;
        name.wrap = false;
        if (rules != nullptr) {
            // Only red, green and blue are taken from the grade's colour; the name is always
            // opaque.
            const ColorRgba c = rules->GradeLabelColor(n + 1);
            name.color = {c.r, c.g, c.b, 1.0f};
        }
        Label& count = AddLabel(e, R, "Label_Scroll_" + std::to_string(n), "0", Anchor::kLeft,
                                {240.0f, 0.0f}, {110.0f, 50.0f}, Label::kBody);
        count.bold = true;
        count.alignment = TextAlign::kLeft;
        // All rows share the same two messages, and the number n tells the page which scroll to
        // use.
        Int(R, "BUY_WEAPON_SCROLL", n, T(2700, "Draw"), Anchor::kRight, {-168.0f, 0.0f},
            {150.0f, 50.0f});
        Int(R, "BUY_WEAPON_SCROLL_10X", n, T(2050, "Draw x10"), Anchor::kRight, {-8.0f, 0.0f},
            {150.0f, 50.0f}, Panel::Style::kPrimary);
    }
}

void WeaponBuilder::ToInven() {
    Button& b = Btn(area, "toinven", T(2707, "To weapons"), Anchor::kTop, {0.0f, 536.0f},
                    {320.0f, 60.0f}, &WeaponDrawPage::OpenBag);
    // The weapon screen may not be part of this build yet.
    b.object().SetActive(e.HasScene("5_Weapon"));
}

// As with WeaponBuilder, the member order is fixed by the braces in BuildArtifactDraws.
struct ArtifactBuilder : ScreenBuilderBase<ArtifactDrawPage> {
    GameObject* area;

    void KeyRow(bool gold, float y);
    void Videos(float y);
    void ToInven(float y);
};

void ArtifactBuilder::KeyRow(bool gold, float y) {
    ArtifactDrawPage& a = controller;
    // Must match the strings registered in the ArtifactDrawPage constructor, or the buttons do
    // nothing.
    const char* handler = gold ? "BUY_ARTIPACT_GOLD" : "BUY_ARTIPACT_SLIVER";
    const char* icon = gold ? "Key_Gold" : "Key_Sliver";
    const UiColor colour = gold ? UiColor::Hex(0xffb000) : UiColor::Hex(0xc0c8d8);
    Label& title = AddLabel(e, area, std::string(handler) + "_Title",
                            gold ? T(2035, "Gold Key") : T(2034, "Silver Key"), Anchor::kTopLeft,
                            {16.0f, y}, {640.0f, 44.0f}, Label::kHeader);
    title.alignment = TextAlign::kLeft;
    title.color = colour;
    for (int n = 0; n < 2; ++n) {
        // The number sent is 0 for one draw and 1 for ten. The buttons start at 12 and 348 and are
        // 312 wide, so 24 lies between them.
        auto& b = Int(area, handler, n, "", Anchor::kTopLeft, {12.0f + 336.0f * n, y + 50.0f},
                      {312.0f, 150.0f}, n == 1 ? Panel::Style::kPrimary : Panel::Style::kSecondary);
        GameObject* B = &b.object();
        AddSprite(e, B, "Picture", gold ? "AR40" : "AR7", Anchor::kLeft, {16.0f, -16.0f},
                  {72.0f, 72.0f});
        Label& c = AddLabel(e, B, "Caption", n == 0 ? T(2700, "Draw") : T(2050, "Draw x10"),
                            Anchor::kTop, {40.0f, 16.0f}, {220.0f, 44.0f}, Label::kBody);
        c.bold = true;
        if (n == 1) c.color = ui_palette::kPrimaryText;
        // The amount is empty here. The label is stored in the page below, and SetPrice_Check_Btns
        // writes the price into it when the page starts.
        Label& p = PriceLine(e, B, icon, "", n == 1 ? ui_palette::kPrimaryText : colour);
        (gold ? a.Label_Price_GK : a.Label_Price_SK)[static_cast<size_t>(n)] = &p;
        // The whole button dims while the keys fall short.
        (gold ? a.Sprite_Btn_Gold : a.Sprite_Btn_Sliver)[static_cast<size_t>(n)] =
            B->GetComponent<Widget>();
    }
}

// The two video draws, each with its locked look and the time left.
void ArtifactBuilder::Videos(float y) {
    for (int n = 0; n < 2; ++n) {
        const std::string k = std::to_string(n + 1);
        // The button and its waiting panel share this place and size, so one covers the other when
        // both are active.
        const Vec2 at{12.0f + 336.0f * n, y};
        auto& on = Int(area, "Buy_Sliver_Video", n, "", Anchor::kTopLeft, at, {312.0f, 110.0f},
                       Panel::Style::kPrimary);
        // Both buttons send the same message, so each gets a name of its own, counted from 1: n 0
        // becomes "BTN_VIDEO_1", beside "BTN_VIDEO_END_1".
        on.object().SetName("BTN_VIDEO_" + k);
        AddSprite(e, &on.object(), "Icon", "Key_Sliver", Anchor::kLeft, {14.0f, 0.0f},
                  {56.0f, 56.0f});
        Label& c = AddLabel(e, &on.object(), "Caption", T(2043, "Free") + (n == 1 ? " x10" : ""),
                            Anchor::kLeft, {80.0f, -18.0f}, {220.0f, 40.0f}, Label::kBody);
        c.bold = true;
        c.color = ui_palette::kPrimaryText;
        Label& w = AddLabel(e, &on.object(), "Label_Watch", T(2044, "Watch a video"), Anchor::kLeft,
                            {80.0f, 20.0f}, {220.0f, 36.0f}, Label::kSmall);
        w.color = ui_palette::kPrimaryText;
        Panel& off = AddPanel(e, area, "BTN_VIDEO_END_" + k, Panel::Style::kInset, Anchor::kTopLeft,
                              at, {312.0f, 110.0f});
        Label& left = AddLabel(e, &off.object(), "Caption", T(2057, "Time left"), Anchor::kTop,
                               {0.0f, 10.0f}, {290.0f, 40.0f}, Label::kSmall);
        left.color = ui_palette::kTextSecondary;
        Label& t = AddLabel(e, &off.object(), "Label_Time_" + k, "0:00", Anchor::kBottom,
                            {0.0f, -12.0f}, {290.0f, 48.0f}, Label::kHeader);
        t.bold = true;
        // The waiting panel starts hidden, so at first the button is what the player sees.
        off.object().SetActive(false);
    }
}

void ArtifactBuilder::ToInven(float y) {
    Button& b = Btn(area, "toartipack_inven_scene", T(2708, "To artifacts"), Anchor::kTop,
                    {0.0f, y}, {320.0f, 60.0f}, &ArtifactDrawPage::OpenArtifactScreen);
    // Hidden when the engine has no such scene, as OpenArtifactScreen would load it without
    // checking.
    b.object().SetActive(e.HasScene("12_Artifact"));
}

}  // namespace

void BuildWeaponDraws(Engine& e, GameObject* area) {
    GameObject& o = e.CreateObject("Weapon_Shop", area);
    auto& shop = o.AddComponent<WeaponDrawPage>();
    // Must come before Cards, which prints these prices once. Without content the page keeps its
    // own defaults.
    if (const GameContent* c = Content(e)) {
        shop.Price_Gold = c->settings.Price_Gold;
        shop.Price_Gem = c->settings.Price_Gem;
        shop.Price_Gem_10X = c->settings.Price_Gem_10X;
    }
    WeaponBuilder b{{e, &o, shop, InterfaceTexts(Content(e))}, area, Content(e)};
    b.Cards();
    b.ScrollRows();
    b.ToInven();
    InstallResults(e);
}

void BuildArtifactDraws(Engine& e, GameObject* area) {
    GameObject& o = e.CreateObject("Artipact_Shop", area);
    auto& shop = o.AddComponent<ArtifactDrawPage>();
    ArtifactBuilder b{{e, &o, shop, InterfaceTexts(Content(e))}, area};
    // A key row is 200 high, 50 for the title and 150 for the buttons. The rows therefore end at
    // 200 and 414, the videos run from 434 to 544, and the last button starts at 560. A taller row
    // means moving everything below it.
    b.KeyRow(false, 0.0f);
    b.KeyRow(true, 214.0f);
    b.Videos(434.0f);
    b.ToInven(560.0f);
    InstallResults(e);
}

}  // namespace dawnforge
