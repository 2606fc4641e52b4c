#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "equipment/bag/bag_screen.h"
#include "equipment/item_slot/item_slot_button.h"
#include "platform/ui/screen_builder.h"
#include "platform/ui/ui_builder.h"

namespace dawnforge {

struct GameData;

namespace bag_scene {

// A bold amount, right-aligned on one line.
Label& Value(Engine& e, GameObject* parent, const std::string& name, Anchor a, Vec2 off, Vec2 size,
             int font = Label::kBody);
// A caption in the secondary colour, left-aligned.
Label& Caption(Engine& e, GameObject* parent, const std::string& name, const std::string& text,
               Anchor a, Vec2 off, Vec2 size, int font = Label::kBody);
// The last steps of a bag scene: the message service, the player's font, the lobby music.
void Finish(Engine& e, GameObject& root);

}  // namespace bag_scene

// Where a bag screen puts its slot grid and under what names.
struct SlotGridLayout {
    const char* name;  // the grid's box
    float top;         // of the box
    float height;      // of the box
    int columns;
    float column_gap;
    const char* handler;  // the cells' handler; a cell is named handler + ":" + slot
    int pages;
    int per_page;
    float nav_top;  // the paging row under the grid
    float nav_height;
    const char* previous;  // the paging buttons' handlers
    const char* next;
    const char* first_page;  // the page label before the screen draws it
};

// The parts both bag screens build alike: the paged slot grid with its paging row, and the
// bulk row of the sell/break pop-up. S is the screen (a BagScreen), Cell its slot button.
template <class S>
struct BagSceneBuilder : ScreenBuilderBase<S> {
    using Base = ScreenBuilderBase<S>;
    using Base::Btn;
    using Base::e;
    using Base::T;
    using Base::target;

    BagSceneBuilder(Engine& engine, GameObject* object, S& screen, TextLookup texts)
        : Base{engine, object, screen, std::move(texts)} {}

    // A currency icon and an amount along the bottom of a button.
    Label& PriceRow(GameObject* button, const char* icon, const char* name, float y = -6.0f) {
        Panel& row = ui::AddPanel(e, button, "PriceRow", Panel::Style::kNone, Anchor::kBottom,
                                  {0.0f, y}, {150.0f, 36.0f});
        ui::AddSprite(e, &row.object(), "Icon", icon, Anchor::kLeft, {0.0f, 0.0f}, {32.0f, 32.0f});
        Label& price = ui::AddLabel(e, &row.object(), name, "0", Anchor::kLeft, {36.0f, 0.0f},
                                    {114.0f, 34.0f}, Label::kSmall);
        price.bold = true;
        price.wrap = false;
        price.alignment = TextAlign::kLeft;
        return price;
    }

    // A button with a caption along its top.
    Button& CaptionedButton(GameObject* parent, const char* handler, const std::string& caption,
                            Anchor a, Vec2 off, Vec2 size, void (S::*fn)(), Panel::Style style) {
        Button& b = Btn(parent, handler, "", a, off, size, fn, style);
        Label& cap = ui::AddLabel(e, &b.object(), "Label", caption, Anchor::kTop, {0.0f, 6.0f},
                                  {size.x - 8.0f, 40.0f}, Label::kBody);
        cap.bold = true;
        if (style == Panel::Style::kPrimary) cap.color = ui_palette::kPrimaryText;
        return b;
    }

    // The grid's pages of slot buttons, the first shown; and the paging row under it, returned
    // so the screen can add its own pieces. The pages and the page label go to screen.Grid.
    template <class Cell>
    GameObject& SlotGrid(GameObject* parent, const SlotGridLayout& l, Button** previous,
                         Button** next) {
        S& screen = this->controller;
        constexpr float kSlot = 112.0f;
        constexpr float kRowGap = 12.0f;
        constexpr float kWidth = 672.0f;
        Panel& box = ui::AddPanel(e, parent, l.name, Panel::Style::kInset, Anchor::kTop,
                                  {0.0f, l.top}, {kWidth, l.height});
        const float left = (kWidth - static_cast<float>(l.columns) * kSlot -
                            static_cast<float>(l.columns - 1) * l.column_gap) *
                           0.5f;
        for (int p = 0; p < l.pages; ++p) {
            Panel& page = ui::AddPanel(e, &box.object(), "Page_" + std::to_string(p),
                                       Panel::Style::kNone, Anchor::kStretch, {}, {});
            screen.Grid.pages.push_back(&page.object());
            for (int i = 0; i < l.per_page; ++i) {
                const float x = left + (kSlot + l.column_gap) * static_cast<float>(i % l.columns);
                const float y = 16.0f + (kSlot + kRowGap) * static_cast<float>(i / l.columns);
                AddSlotButton<Cell>(e, &page.object(), target, l.handler, p * l.per_page + i,
                                    Anchor::kTopLeft, {x, y});
            }
        }
        Panel& nav = ui::AddPanel(e, parent, "Paging", Panel::Style::kNone, Anchor::kTop,
                                  {0.0f, l.nav_top}, {kWidth, l.nav_height});
        const Vec2 button{l.nav_height, l.nav_height};
        Button& left_b = Btn(&nav.object(), l.previous, "<", Anchor::kCenter, {-150.0f, 0.0f},
                             button, &S::PreviousPage);
        Label& label = ui::AddLabel(e, &nav.object(), "Label_Page", l.first_page, Anchor::kCenter,
                                    {}, {180.0f, 60.0f}, Label::kHeader);
        label.bold = true;
        screen.Grid.label = &label;
        Button& right_b =
            Btn(&nav.object(), l.next, ">", Anchor::kCenter, {150.0f, 0.0f}, button, &S::NextPage);
        if (previous != nullptr) *previous = &left_b;
        if (next != nullptr) *next = &right_b;
        return nav.object();
    }

    // All of the grade at the amounts shown: the count and stars, a sale for gold and a break
    // for keys. The row's box is returned to be tinted with the pop-up's grade.
    Panel& BulkRow(GameObject* box, const char* sell_all_handler) {
        S& screen = this->controller;
        Panel& bulk = ui::AddPanel(e, box, "Bulk", Panel::Style::kInset, Anchor::kTop,
                                   {0.0f, 420.0f}, {576.0f, 240.0f});
        GameObject* K = &bulk.object();
        Label& count = ui::AddLabel(e, K, "Label_Count", "", Anchor::kTop, {0.0f, 16.0f},
                                    {540.0f, 44.0f}, Label::kBody);
        count.bold = true;
        screen.Bulk.count = &count;
        GameObject& stars = e.CreateObject("Stars", K);
        stars.AddComponent<Widget>().Place(Anchor::kTop, {0.0f, 64.0f}, {150.0f, 30.0f});
        auto& grade = stars.AddComponent<GradeStars>();
        for (int i = 0; i < 5; ++i) {
            grade.Sprite_Star[static_cast<size_t>(i)] =
                &ui::AddSprite(e, &stars, "Star_" + std::to_string(i), "star_empty", Anchor::kLeft,
                               {30.0f * static_cast<float>(i), 0.0f}, {30.0f, 30.0f});
        }
        screen.Bulk.stars = &grade;
        Button& all = CaptionedButton(K, sell_all_handler, T(2610, "Sell all"), Anchor::kTopLeft,
                                      {16.0f, 120.0f}, {264.0f, 96.0f}, &S::SellAllOfGrade,
                                      Panel::Style::kPrimary);
        screen.Bulk.sell_all = &PriceRow(&all.object(), "Icon_Gold", "Label_Price");
        screen.Bulk.sell_all->color = ui_palette::kPrimaryText;
        Button& brk = CaptionedButton(K, "tobreak_All", T(2611, "Break all"), Anchor::kTopRight,
                                      {-16.0f, 120.0f}, {264.0f, 96.0f}, &S::BreakAllOfGrade,
                                      Panel::Style::kSecondary);
        Panel& keys = ui::AddPanel(e, &brk.object(), "Keys", Panel::Style::kNone, Anchor::kBottom,
                                   {0.0f, -6.0f}, {240.0f, 36.0f});
        ui::AddSprite(e, &keys.object(), "Icon_S", "Key_Sliver", Anchor::kLeft, {8.0f, 0.0f},
                      {32.0f, 32.0f});
        screen.Bulk.break_all_silver = &KeyAmount(&keys.object(), "Label_S", {40.0f, 0.0f}, 72.0f);
        Panel& gold = ui::AddPanel(e, &keys.object(), "OB_GOLD_KEY", Panel::Style::kNone,
                                   Anchor::kRight, {}, {116.0f, 36.0f});
        ui::AddSprite(e, &gold.object(), "Icon_G", "Key_Gold", Anchor::kLeft, {0.0f, 0.0f},
                      {32.0f, 32.0f});
        screen.Bulk.break_all_gold = &KeyAmount(&gold.object(), "Label_G", {34.0f, 0.0f}, 80.0f);
        screen.Bulk.gold_keys = &gold.object();
        return bulk;
    }

    // The sell/break pop-up's frame; closing it is the screen's tox.
    ui::Modal SellModal(GameObject* root) {
        ui::ModalOptions o;
        o.title = T(2622, "Sell or break");
        o.size = {640.0f, 820.0f};
        o.offset = {0.0f, 40.0f};
        o.close_name = ui::ButtonName("tox");
        o.close_caption = T(2214, "Close");
        S* c = &this->controller;
        o.on_close = [c] { c->tox(); };
        o.pop_in = true;
        return ui::AddModal(e, root, "UI_POPUP_SELL", o);
    }

  private:
    Label& KeyAmount(GameObject* parent, const char* name, Vec2 at, float width) {
        Label& l =
            ui::AddLabel(e, parent, name, "", Anchor::kLeft, at, {width, 34.0f}, Label::kSmall);
        l.alignment = TextAlign::kLeft;
        l.bold = true;
        l.wrap = false;
        return l;
    }
};

}  // namespace dawnforge
