/*
 * Builds the widgets of the potion panel under a page and stores pointers to them in the
 * PotionShop, which fills in texts, prices and visibility later. BuildPotionPanel makes a
 * temporary PotionBuilder; its Page lays out the header and two action rows, then Upgrades adds
 * two upgrade rows. Each button shares its place with a plate (Full or MAX), and
 * PotionShop::Refresh decides which of the two is seen. Numbers such as "0" and "LV.0" are
 * placeholders until that refresh.
 */
#include "services/shop/potion_panel.h"

#include <functional>
#include <string>

#include "content/game_content.h"
#include "platform/engine/engine.h"
#include "platform/ui/ui_builder.h"
#include "services/shop/potion_shop.h"

namespace dawnforge {

namespace {

using ui::AddLabel;
using ui::AddPanel;
using ui::AddSprite;

// Lives only for the one build call and holds references to the caller's objects. Button callbacks
// outlive it, so they must not capture the builder or its members by reference.
struct PotionBuilder {
    Engine& e;
    PotionShop& p;
    const GameContent* content;
    const TextLookup& text;

    // A lookup that is not set and a text that comes back empty both end in the fallback.
    std::string T(int id, const char* fallback) const {
        std::string s = text ? text(id) : std::string();
        return s.empty() ? std::string(fallback) : s;
    }
    Label& Text(GameObject* parent, const std::string& name, const std::string& s, Anchor a,
                Vec2 off, Vec2 size, int font = Label::kBody, TextAlign align = TextAlign::kLeft) {
        Label& l = AddLabel(e, parent, name, s, a, off, size, font);
        l.alignment = align;
        return l;
    }
    Button& Plain(GameObject* parent, const char* handler, const std::string& caption, Anchor a,
                  Vec2 off, Vec2 size, std::function<void()> fn, bool primary) {
        // The object's name is made from the handler's name, so renaming a handler string renames
        // the button as well.
        Button& b =
            ui::AddButton(e, parent, ui::ButtonName(handler), caption, a, off, size, std::move(fn),
                          primary ? Panel::Style::kPrimary : Panel::Style::kSecondary);
        if (Label* cap = ui::CaptionOf(b.object())) cap->wrap = false;
        return b;
    }

    void Row(GameObject* page, float y, const std::string& title, Label** text_out, Label** level);
    void Page(GameObject* page);
    void Upgrades(GameObject* page);
};

// One potion action row: what it does on the left, the level and the button on the right.
void PotionBuilder::Row(GameObject* page, float y, const std::string& title, Label** text_out,
                        Label** level) {
    // The name carries the row's y cut to a whole number: 100.0f gives "Row_100". Callers find the
    // row again by that name, so two rows on one page need different whole y values.
    Panel& row = AddPanel(e, page, "Row_" + std::to_string(static_cast<int>(y)),
                          Panel::Style::kInset, Anchor::kTop, {0.0f, y}, {672.0f, 150.0f});
    Label& t = Text(&row.object(), "Label_Text", title, Anchor::kTopLeft, {20.0f, 14.0f},
                    {360.0f, 80.0f}, Label::kBody);
    t.bold = true;
    // Both outputs are optional. The action rows pass null for both: their title is fixed, and
    // without a level pointer no level label is made.
    if (text_out != nullptr) *text_out = &t;
    if (level != nullptr) {
        *level = &Text(&row.object(), "Label_Level", "LV.0", Anchor::kBottomLeft, {20.0f, -14.0f},
                       {200.0f, 40.0f}, Label::kBody);
        (*level)->color = ui_palette::kTextSecondary;
    }
}

void PotionBuilder::Page(GameObject* page) {
    // The cap from the content replaces the shop's default; without content the default stays.
    // Refresh and Upgrade both compare levels with it.
    if (content != nullptr) p.MaxUpgradeLv_Potion = content->settings.MaxUpgradeLv_Potion;
    AddSprite(e, page, "Icon", "potion", Anchor::kTopLeft, {20.0f, 0.0f}, {80.0f, 80.0f});
    Text(page, "Title", T(2064, "Potions"), Anchor::kTopLeft, {116.0f, 0.0f}, {300.0f, 40.0f},
         Label::kHeader);
    p.Label_Potion_Num = &Text(page, "Label_Potion_Num", "0", Anchor::kTopLeft, {116.0f, 40.0f},
                               {300.0f, 44.0f}, Label::kHeader);
    p.Label_Potion_Num->bold = true;
    const Vec2 btn{232.0f, 96.0f};
    const Vec2 at{-20.0f, 0.0f};
    // Builds one action row and hands its button, plate and labels back through the pointers. The
    // price pointer also picks the caption: when given, the button gets a large "0" for the shop
    // to overwrite; when null, a small fixed text about the video.
    auto action = [&](float y, const std::string& title, const char* handler,
                      void (PotionShop::*fn)(), GameObject** buy, GameObject** full, Label** price,
                      Widget** look, const char* icon) {
        Row(page, y, title, nullptr, nullptr);
        GameObject* row = page->transform().Find("Row_" + std::to_string(static_cast<int>(y)));
        // The callback copies this pointer and the method pointer, so it still works after the
        // builder is gone. The shop itself has to live as long as the button can be pressed.
        PotionShop* ps = &p;
        Button& b = Plain(
            row, handler, "", Anchor::kRight, at, btn, [ps, fn] { (ps->*fn)(); }, true);
        AddSprite(e, &b.object(), "Icon", icon, Anchor::kLeft, {20.0f, 0.0f}, {52.0f, 52.0f});
        Label& l =
            Text(&b.object(), "Label_Price", price != nullptr ? "0" : T(2044, "Watch a video"),
                 Anchor::kLeft, {80.0f, 0.0f}, {140.0f, 80.0f},
                 price != nullptr ? Label::kHeader : Label::kSmall);
        l.bold = true;
        l.color = ui_palette::kPrimaryText;
        if (price != nullptr) *price = &l;
        if (look != nullptr) *look = b.object().GetComponent<Widget>();
        *buy = &b.object();
        // Same anchor, offset and size as the button, so the plate takes exactly its place when
        // the shop swaps them.
        Panel& f = AddPanel(e, row, std::string(handler) + "_Full", Panel::Style::kSolid,
                            Anchor::kRight, at, btn);
        f.color = UiColor::Hex(0x3b4386, 0.6f);
        Text(&f.object(), "Label", T(2703, "Full"), Anchor::kStretch, {}, {}, Label::kHeader,
             TextAlign::kCenter);
        *full = &f.object();
    };
    action(100.0f, T(2709, "Buy a potion"), "Potion_Buy", &PotionShop::Potion_Buy, &p.BTN_POTIONBUY,
           &p.BTN_POTIONFULL, &p.Label_Potion_Price, &p.Sprite_Btn_P_Buy, "Icon_Gold");
    // The refill has no price in gold, so there is no price label to fill and no widget to dim.
    action(266.0f, T(2710, "Refill to full"), "buy_potion_video", &PotionShop::buy_potion_video,
           &p.BTN_POTIONBUY_VIDEO, &p.BTN_POTIONFULL_VIDEO, nullptr, nullptr, "Icon_Gem");
    Upgrades(page);
}

void PotionBuilder::Upgrades(GameObject* page) {
    // One line of the upgrade table. The double pointers are addresses of the shop's own members,
    // which lets a single loop fill the fields of both upgrades.
    struct Up {
        float y;
        const char* handler;
        void (PotionShop::*fn)();
        Label** text;
        Label** level;
        Label** price;
        GameObject** btn;
        GameObject** max;
        Widget** look;
    };
    // Rows are 150 high and start 166 apart, which leaves gaps of 16: 100, 266, 432, 598. The last
    // one ends at 748, just inside the page's 750, so a further row needs a taller page.
    const Up ups[] = {
        {432.0f, "Potion_Upgrade1", &PotionShop::Potion_Upgrade1, &p.Label_Potion_U1_TEXT,
         &p.Label_Potion_U1_Num, &p.Label_Potion_U1_Price, &p.BTN_POTIONUP1, &p.BTN_POTIONUP1_MAX,
         &p.Sprite_Btn_U_1},
        {598.0f, "Potion_Upgrade2", &PotionShop::Potion_Upgrade2, &p.Label_Potion_U2_TEXT,
         &p.Label_Potion_U2_Num, &p.Label_Potion_U2_Price, &p.BTN_POTIONUP2, &p.BTN_POTIONUP2_MAX,
         &p.Sprite_Btn_U_2},
    };
    for (const Up& u : ups) {
        // The title is left empty and its label handed to the shop, because the text contains a
        // value that Refresh writes anew.
        Row(page, u.y, "", u.text, u.level);
        GameObject* row = page->transform().Find("Row_" + std::to_string(static_cast<int>(u.y)));
        PotionShop* ps = &p;
        // Copied out of the table because the array ends with this function while the callback
        // stays with the button.
        auto fn = u.fn;
        Button& b = Plain(
            row, u.handler, "", Anchor::kRight, {-20.0f, 0.0f}, {232.0f, 96.0f},
            [ps, fn] { (ps->*fn)(); }, false);
        AddSprite(e, &b.object(), "Icon", "Icon_Gold", Anchor::kLeft, {16.0f, 0.0f},
                  {48.0f, 48.0f});
        Label& l = Text(&b.object(), "Label_Price", "0", Anchor::kLeft, {72.0f, 0.0f},
                        {150.0f, 60.0f}, Label::kHeader);
        l.bold = true;
        l.color = ui_palette::kGold;
        *u.price = &l;
        *u.look = b.object().GetComponent<Widget>();
        *u.btn = &b.object();
        Panel& m = AddPanel(e, row, std::string(u.handler) + "_Max", Panel::Style::kSolid,
                            Anchor::kRight, {-20.0f, 0.0f}, {232.0f, 96.0f});
        m.color = UiColor::Hex(0x3b4386, 0.6f);
        Label& ml = Text(&m.object(), "Label", T(2042, "MAX"), Anchor::kStretch, {}, {},
                         Label::kHeader, TextAlign::kCenter);
        ml.color = ui_palette::kWarning;
        *u.max = &m.object();
    }
}

}  // namespace

void BuildPotionPanel(Engine& e, GameObject* page, PotionShop& potions, const GameContent* content,
                      const TextLookup& text) {
    PotionBuilder{e, potions, content, text}.Page(page);
}

}  // namespace dawnforge
