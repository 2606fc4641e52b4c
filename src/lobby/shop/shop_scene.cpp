/*
 * Builds the shop scene in code: the tabs, the pages under them, the coupon form and the loading
 * cover. Build first puts the logic components on one root object, then a Builder creates the
 * widgets and stores pointers to them in those components, which use them at run time. Buttons
 * call back either by handler name and number or through a lambda. Tab numbers, page indices and
 * handler arguments are the same numbers, so they have to change together. The weapon and artifact
 * draws come from callbacks and are wired up afterwards by object name.
 */
#include "lobby/shop/shop_scene.h"

#include <string>
#include <vector>

#include "content/game_content.h"
#include "lobby/coupons/coupon_manager.h"
#include "lobby/coupons/coupon_panel.h"
#include "lobby/currency_bar/lobby_currency_bar.h"
#include "lobby/navigation/scene_link_button.h"
#include "lobby/shop/affordability_button.h"
#include "lobby/shop/item_shop_panel.h"
#include "lobby/shop/scroll_exchange_panel.h"
#include "lobby/shop/shop_screen.h"
#include "lobby/totem_draw/totem_draw_panel.h"
#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/screen_builder.h"
#include "platform/ui/slider.h"
#include "platform/ui/sound_player.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_system.h"
#include "rules/game_rules/game_rules.h"
#include "services/effects/effect_manager.h"
#include "services/session/game_services.h"
#include "services/shop/potion_panel.h"
#include "services/shop/potion_shop.h"

namespace dawnforge {

namespace {

using ui::AddLabel;
using ui::AddPanel;
using ui::AddSprite;

// The second tab row starts at 200 and is 76 tall, so it ends at 276 and pages begin 20 below it.
constexpr float kPageTop = 296.0f;
// The tallest pages use 852 of the 856: the lower odds rows end at 792 + 60 and the totem odds box
// at 448 + 404.
constexpr Vec2 kPage{672.0f, 856.0f};
const UiColor kKeyColour = UiColor::Hex(0xc0c8d8);

// Falls back to plain digits when no GameRules instance exists, so the scene can be built without
// one.
std::string Num(int n) {
    const GameRules* rules = GameRules::instance;
    return rules != nullptr ? rules->FormatAmount(n) : std::to_string(n);
}

// Grades count from 1 here, so callers looping from 0 pass g + 1. Only red, green and blue are
// taken from the rules; alpha is fixed at 1. Without rules the normal text colour is used.
UiColor GradeColour(int g) {
    const GameRules* rules = GameRules::instance;
    if (rules == nullptr) return ui_palette::kText;
    const ColorRgba c = rules->GradeLabelColor(g);
    return {c.r, c.g, c.b, 1.0f};
}

// Builds the shop one group and one page at a time.
struct Builder : ScreenBuilderBase<ShopScreen> {
    // Build fills these fields by position, after the base's own braces, so reordering them means
    // reordering that list too.
    GameObject* root;
    ShopScreen& shop;
    ItemShopPanel& items;
    PotionShop& potions;
    // Null while the game content is not loaded; code that reads its settings has to check first.
    const GameContent* content;
    // Callbacks that fill the weapon and artifact pages. An empty one removes both the tab and the
    // page.
    const ShopDrawPages& draws;

    Label& Text(GameObject* p, const std::string& name, const std::string& s, Anchor a, Vec2 off,
                Vec2 size, int font = Label::kBody, TextAlign align = TextAlign::kLeft) {
        Label& l = AddLabel(e, p, name, s, a, off, size, font);
        l.alignment = align;
        return l;
    }
    // A row of tab buttons of one selector; the marks go into `marks`, by page number.
    void TabRow(GameObject* p, const char* handler, float y, const std::vector<int>& numbers,
                const std::vector<std::string>& captions, std::vector<Sprite*>& marks);
    // Creates a stretched container for one top tab and records it in `into` at index n, the
    // number its tab sends.
    GameObject* Group(GameObject* parent, std::vector<GameObject*>& into, int n, const char* name);
    // Creates one page below the tab rows and records it at index n in the same way as Group.
    GameObject* Page(GameObject* group, std::vector<GameObject*>& into, int n, const char* name);
    // Takes a callable, unlike Btn, which is used here with ShopScreen methods; this lets a button
    // call ItemShopPanel or CouponPanel directly.
    Button& Plain(GameObject* p, const char* handler, const std::string& caption, Anchor a,
                  Vec2 off, Vec2 size, std::function<void()> fn, bool primary);
    // Hands the countdown label back through `time`, which must not be null because it is written
    // without a check.
    GameObject& Locked(GameObject* p, const std::string& name, Anchor a, Vec2 off, Vec2 size,
                       const std::string& caption, Label** time);

    void TopTabs(GameObject* normal);
    void ShopGroup(GameObject* normal);
    void GoldPage(GameObject* page);
    void FreePage(GameObject* page);
    void ItemGroup(GameObject* normal);
    void TicketPage(GameObject* page);
    void WeaponPage(GameObject* page);
    void ArtifactPage(GameObject* page);
    void TotemPage(GameObject* page);
    void TotemVideo(GameObject* page, int slot, Vec2 at, const std::string& caption);
    void TotemOdds(GameObject* page, TotemDrawPanel& tb, float top);
    void OddsRow(GameObject* p, const std::string& name, float y, const char* icon, int type,
                 std::array<float, 5> values);
    void BoxGroup(GameObject* normal);
    void ExchangeRow(GameObject* page, int S, float y, bool keys);
    void CouponGroup(GameObject* normal);
    void Foot(GameObject* normal);
    void Loading();
};

// Numbers and captions are read in step and must have the same length. Each mark is stored under
// its page number, not its position in the row: with tabs 0, 1, 3 the third mark goes to index 3
// and index 2 is left null if nothing else filled it.
void Builder::TabRow(GameObject* p, const char* handler, float y, const std::vector<int>& numbers,
                     const std::vector<std::string>& captions, std::vector<Sprite*>& marks) {
    const int n = static_cast<int>(numbers.size());
    // A full row of five item-shop tabs closes up to leave its longest captions room.
    const float gap = n >= 5 ? 6.0f : 12.0f;
    // Tabs share what the gaps leave. Four tabs get (672 - 36) / 4 = 159 each, five get (672 - 24)
    // / 5 = 129.6. Starting from 24, the row ends at 696 in both cases.
    const float w = (kPage.x - gap * static_cast<float>(n - 1)) / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        auto& t = Int(p, handler, numbers[static_cast<size_t>(i)], captions[static_cast<size_t>(i)],
                      Anchor::kTopLeft, {24.0f + (w + gap) * static_cast<float>(i), y}, {w, 76.0f});
        // Captions are kept on one line and set slightly smaller, since a tab can be under 130
        // wide.
        if (Label* cap = ui::CaptionOf(t.object())) {
            cap->fontSize = Label::kBody - 2;
            cap->wrap = false;
        }
        // A thin strip along the tab's bottom edge, 12 short of the tab on each side.
        auto& mark = AddSprite(e, &t.object(), "Tab", "ui_button", Anchor::kBottom, {0.0f, -4.0f},
                               {w - 24.0f, 6.0f});
        // The strip has to stretch to its own width and height, so the picture's proportions are
        // given up.
        mark.preserveAspect = false;
        const auto k = static_cast<size_t>(numbers[static_cast<size_t>(i)]);
        // Growing with nullptr means a skipped page number leaves an empty entry, so code walking
        // the list must accept null.
        if (marks.size() <= k) marks.resize(k + 1, nullptr);
        marks[k] = &mark;
    }
}

// The container has no look of its own and fills its parent, so the tab rows and pages inside are
// placed in the parent's coordinates.
GameObject* Builder::Group(GameObject* parent, std::vector<GameObject*>& into, int n,
                           const char* name) {
    Panel& g = AddPanel(e, parent, name, Panel::Style::kNone, Anchor::kStretch, {}, {});
    // Groups may be added in any order, because the list grows to n + 1 only when it is too short.
    if (into.size() <= static_cast<size_t>(n)) into.resize(static_cast<size_t>(n) + 1, nullptr);
    into[static_cast<size_t>(n)] = &g.object();
    return &g.object();
}

// Pages of one group share the same rectangle and therefore overlap; they are meant to be shown
// one at a time through the pointers in `into`.
GameObject* Builder::Page(GameObject* group, std::vector<GameObject*>& into, int n,
                          const char* name) {
    Panel& p = AddPanel(e, group, name, Panel::Style::kNone, Anchor::kTop, {0.0f, kPageTop}, kPage);
    if (into.size() <= static_cast<size_t>(n)) into.resize(static_cast<size_t>(n) + 1, nullptr);
    into[static_cast<size_t>(n)] = &p.object();
    return &p.object();
}

// The handler string only names the object here, through ButtonName; the click runs `fn`. That
// name still matters to code that looks buttons up by name.
Button& Builder::Plain(GameObject* p, const char* handler, const std::string& caption, Anchor a,
                       Vec2 off, Vec2 size, std::function<void()> fn, bool primary) {
    Button& b = ui::AddButton(e, p, ui::ButtonName(handler), caption, a, off, size, std::move(fn),
                              primary ? Panel::Style::kPrimary : Panel::Style::kSecondary);
    if (Label* cap = ui::CaptionOf(b.object())) cap->wrap = false;
    return b;
}

// The look of an offer that is waiting: its caption and the time left.
GameObject& Builder::Locked(GameObject* p, const std::string& name, Anchor a, Vec2 off, Vec2 size,
                            const std::string& caption, Label** time) {
    // Usually placed exactly over the matching video button, so that swapping the two does not
    // move the layout.
    Panel& l = AddPanel(e, p, name, Panel::Style::kInset, a, off, size);
    // Caption and time need 6 + 34 + 44 + 6 = 90 of height, which fits the lowest box used here,
    // 96. Widths come from size.x, so a real size is needed even with a stretched anchor.
    Label& c = Text(&l.object(), "Caption", caption, Anchor::kTop, {0.0f, 6.0f},
                    {size.x - 20.0f, 34.0f}, Label::kSmall, TextAlign::kCenter);
    c.color = ui_palette::kTextSecondary;
    // The text is a placeholder; the component that receives the label writes the remaining time
    // into it.
    Label& t = Text(&l.object(), "Label_Time", "0:00", Anchor::kBottom, {0.0f, -6.0f},
                    {size.x - 20.0f, 44.0f}, Label::kHeader, TextAlign::kCenter);
    t.bold = true;
    *time = &t;
    return l.object();
}

// The numbers 0 to 3 are the indices under which ShopGroup, ItemGroup, BoxGroup and CouponGroup
// register their containers in UI_INVEN_SHOP_ALL. Moving a group to another index means changing
// its tab as well.
void Builder::TopTabs(GameObject* normal) {
    TabRow(normal, "SelectTopBtn", 108.0f, {0, 1, 2, 3},
           {T(2016, "Shop"), T(2701, "Items"), T(2702, "Exchange"), T(2950, "Coupon")},
           shop.Sprite_Inven_Shop_All);
}

// Pages in this group count from 1, in the tabs as well as in UI_SHOP, so index 0 of both lists is
// not filled here.
void Builder::ShopGroup(GameObject* normal) {
    GameObject* g = Group(normal, shop.UI_INVEN_SHOP_ALL, 0, "UI_SHOP");
    TabRow(g, "SelectBtn", 200.0f, {1, 2}, {T(2031, "Gold"), T(2043, "Free")}, shop.SPRITE_BTN);
    GoldPage(Page(g, shop.UI_SHOP, 1, "Page_Gold"));
    FreePage(Page(g, shop.UI_SHOP, 2, "Page_Free"));
}

// Gold for gems: four offers, bright once the player holds their gems.
void Builder::GoldPage(GameObject* page) {
    Text(page, "Title", T(2713, "Gold for gems"), Anchor::kTop, {0.0f, 0.0f}, {640.0f, 48.0f},
         Label::kHeader, TextAlign::kCenter);
    // Two columns and two rows: offer 3 lands at x = 344, y = 64 + 300 = 364. A column step of 344
    // is the 328 button plus a gap of 16, and 344 + 328 fills the 672 page.
    for (int i = 0; i < 4; ++i) {
        auto& b = Int(page, "GetGold", i, "", Anchor::kTopLeft,
                      {(i % 2) * 344.0f, 64.0f + (i / 2) * 300.0f}, {328.0f, 284.0f});
        GameObject* B = &b.object();
        // The icon gets wider with each offer, from 96 to 144, while its height stays 96.
        AddSprite(e, B, "Icon", "Icon_Gold", Anchor::kTop, {0.0f, 20.0f},
                  {96.0f + 16.0f * i, 96.0f});
        // Left empty because the amount is not worked out here; ShopScreen receives the label
        // below and fills it.
        Label& amount = Text(B, "Label_GoldBuy", "", Anchor::kTop, {0.0f, 140.0f}, {300.0f, 52.0f},
                             Label::kHeader, TextAlign::kCenter);
        amount.bold = true;
        amount.color = ui_palette::kGold;
        AddSprite(e, B, "Icon_Price", "Icon_Gem", Anchor::kBottom, {-40.0f, -24.0f},
                  {44.0f, 44.0f});
        // The price is written once at build time from the table in ShopScreen, indexed by the
        // same i that the button sends to GetGold.
        Label& price =
            Text(B, "Label_Price", Num(ShopScreen::kGoldOfferGems[static_cast<size_t>(i)]),
                 Anchor::kBottom, {30.0f, -24.0f}, {100.0f, 44.0f});
        price.bold = true;
        price.color = ui_palette::kGem;
        shop.Label_GoldBuy[static_cast<size_t>(i)] = &amount;
        // The button's widget is handed over so that the screen can brighten or dim the whole
        // offer.
        shop.Sprite_GoldBuy[static_cast<size_t>(i)] = B->GetComponent<Widget>();
    }
}

// Free gems for a video, and the channel link when one is configured.
void Builder::FreePage(GameObject* page) {
    Text(page, "Title", T(2712, "Free gems"), Anchor::kTop, {0.0f, 0.0f}, {640.0f, 48.0f},
         Label::kHeader, TextAlign::kCenter);
    // The button has no caption of its own, as the icon, gem count and watch line are separate
    // children laid out by hand.
    Button& on = Btn(page, "ViewViedeo_gem", "", Anchor::kTop, {0.0f, 80.0f}, {480.0f, 300.0f},
                     &ShopScreen::ViewViedeo_gem, Panel::Style::kPrimary);
    AddSprite(e, &on.object(), "Icon", "Icon_Gem", Anchor::kTop, {0.0f, 24.0f}, {120.0f, 120.0f});
    Label& gems =
        Text(&on.object(), "Label_Gem", "+" + std::to_string(ShopScreen::kFreeGems), Anchor::kTop,
             {0.0f, 150.0f}, {400.0f, 60.0f}, Label::kTitle, TextAlign::kCenter);
    gems.bold = true;
    gems.color = ui_palette::kPrimaryText;
    Label& watch = Text(&on.object(), "Label_Watch", T(2044, "Watch a video"), Anchor::kBottom,
                        {0.0f, -20.0f}, {440.0f, 44.0f}, Label::kBody, TextAlign::kCenter);
    watch.color = ui_palette::kPrimaryText;
    Label* time = nullptr;
    // Same anchor, offset and size as the button above, so the waiting look takes its exact place.
    GameObject& off = Locked(page, "BTN_VIDEO_END", Anchor::kTop, {0.0f, 80.0f}, {480.0f, 300.0f},
                             T(2057, "Time left"), &time);
    // The button, its waiting look and the time label must share one index across the three lists,
    // since together they describe one video offer.
    shop.BTN_VIDEO = {&on.object()};
    shop.BTN_VIDEO_END = {&off};
    shop.Label_Time = {time};
    // The button is created whether or not a channel is configured; ShopScreen gets the pointer so
    // that it can be hidden there.
    shop.BTN_YOUTUBE = &Btn(page, "toyoutube", T(2325, "Video channel"), Anchor::kTop,
                            {0.0f, 420.0f}, {480.0f, 88.0f}, &ShopScreen::toyoutube)
                            .object();
}

void Builder::ItemGroup(GameObject* normal) {
    GameObject* g = Group(normal, shop.UI_INVEN_SHOP_ALL, 1, "UI_1_ITEMSHOP");
    // Page numbers are fixed and are not closed up when a page is left out. Without weapons the
    // tabs are 0, 1, 3, 4, so number 3 still means totems for the handler and the page list.
    std::vector<int> tabs{0, 1};
    std::vector<std::string> names{T(2064, "Potions"), T(2037, "Tickets")};
    // This test and the one that builds the page must stay alike, or a tab would lead to an index
    // with no page.
    if (draws.weapons) {
        tabs.push_back(2);
        names.push_back(T(2014, "Weapons"));
    }
    // Totems are added between the two optional tabs to keep the row in page order; number and
    // name are pushed in pairs.
    tabs.push_back(3);
    names.push_back(T(2061, "Totems"));
    if (draws.artifacts) {
        tabs.push_back(4);
        names.push_back(T(2015, "Artifacts"));
    }
    TabRow(g, "totap_1_itemshop", 200.0f, tabs, names, shop.SPRITE_1_ITEMSHOP_BTN);
    BuildPotionPanel(e, Page(g, shop.UI_1_ITEMSHOP, 0, "Page_Potion"), potions, content, text);
    TicketPage(Page(g, shop.UI_1_ITEMSHOP, 1, "Page_Ticket"));
    // When the page is left out, the ItemShopPanel pointers it would have filled stay null.
    if (draws.weapons) WeaponPage(Page(g, shop.UI_1_ITEMSHOP, 2, "Page_Weapon"));
    TotemPage(Page(g, shop.UI_1_ITEMSHOP, 3, "Page_Tb"));
    if (draws.artifacts) ArtifactPage(Page(g, shop.UI_1_ITEMSHOP, 4, "Page_Artifact"));
}

// Boss-raid tickets: one for gems, one for a video, each with the count and the cap.
void Builder::TicketPage(GameObject* page) {
    Text(page, "Title", T(2711, "Boss raid tickets"), Anchor::kTop, {0.0f, 0.0f}, {640.0f, 48.0f},
         Label::kHeader, TextAlign::kCenter);
    // Row 0 sells for gems and row 1 for a video. The rows start at 70 and 250, and at 164 tall
    // they leave 16 between them.
    for (int k = 0; k < 2; ++k) {
        Panel& row = AddPanel(e, page, "Row_" + std::to_string(k), Panel::Style::kInset,
                              Anchor::kTop, {0.0f, 70.0f + 180.0f * k}, {672.0f, 164.0f});
        GameObject* R = &row.object();
        AddSprite(e, R, "Icon", "boss_1", Anchor::kLeft, {16.0f, 0.0f}, {96.0f, 96.0f});
        Label& count = Text(R, k == 0 ? "Label_Ticket" : "Label_Ticket_Ads", "0 / 0", Anchor::kLeft,
                            {128.0f, 0.0f}, {200.0f, 60.0f}, Label::kHeader);
        count.bold = true;
        (k == 0 ? items.Label_Ticket : items.Label_Ticket_Ads) = &count;
        // An invisible holder for whatever the row offers, so one pointer covers the button and,
        // in the video row, its waiting look too.
        Panel& buy = AddPanel(e, R, "Btn_Ticket_1_Buy", Panel::Style::kNone, Anchor::kRight,
                              {-20.0f, 0.0f}, {280.0f, 120.0f});
        items.Btn_Ticket_1_Buy[static_cast<size_t>(k)] = &buy.object();
        if (k == 0) {
            // The lambda lives as long as the button, while the Builder is gone once Build
            // returns, so it copies the component pointer and captures nothing of the Builder.
            ItemShopPanel* is = &items;
            Button& b = Plain(
                &buy.object(), "BUY_TICKET_GEM", "", Anchor::kStretch, {}, {},
                [is] { is->BUY_TICKET_GEM(); }, true);
            AddSprite(e, &b.object(), "Icon", "Icon_Gem", Anchor::kLeft, {24.0f, 0.0f},
                      {56.0f, 56.0f});
            Label& l = Text(&b.object(), "Label_Price", std::to_string(ItemShopPanel::kTicketGems),
                            Anchor::kLeft, {96.0f, 0.0f}, {160.0f, 60.0f}, Label::kHeader);
            l.bold = true;
            l.color = ui_palette::kPrimaryText;
            auto& check = b.object().AddComponent<GemAffordabilityButton>();
            // Uses the same constant as the price label, so the shown price and the affordability
            // check agree.
            check.NeedGem = ItemShopPanel::kTicketGems;
        } else {
            // kTicketVideo is at once the number sent to toview_ads and the index in the Btn_Ads
            // and Label_Ads_Time arrays; the three pointers below must sit at that index.
            auto& on =
                Int(&buy.object(), "toview_ads", ItemShopPanel::kTicketVideo,
                    T(2044, "Watch a video"), Anchor::kStretch, {}, {}, Panel::Style::kPrimary);
            items.Btn_Ads_On[ItemShopPanel::kTicketVideo] = &on.object();
            Label* time = nullptr;
            // The anchor stretches the box over the holder, yet the holder's 280 by 120 is passed
            // again because Locked derives its label widths from it; an empty size would give a
            // width of -20.
            items.Btn_Ads_Locked[ItemShopPanel::kTicketVideo] =
                &Locked(&buy.object(), "Btn_Ads_Locked", Anchor::kStretch, {}, {280.0f, 120.0f},
                        T(2057, "Time left"), &time);
            items.Label_Ads_Time[ItemShopPanel::kTicketVideo] = time;
        }
        // Covers the same rectangle as the holder above, as the two are alternatives:
        // ItemShopPanel gets both pointers per row to show the one that applies.
        Panel& max = AddPanel(e, R, "Btn_Ticket_1_Max", Panel::Style::kSolid, Anchor::kRight,
                              {-20.0f, 0.0f}, {280.0f, 120.0f});
        max.color = UiColor::Hex(0x3b4386, 0.6f);
        Label& ml = Text(&max.object(), "Label", T(2042, "MAX"), Anchor::kStretch, {}, {},
                         Label::kHeader, TextAlign::kCenter);
        ml.color = ui_palette::kWarning;
        items.Btn_Ticket_1_Max[static_cast<size_t>(k)] = &max.object();
    }
}

// A draw's odds: its currency, then each grade's chance in the grade's colour.
void Builder::OddsRow(GameObject* p, const std::string& name, float y, const char* icon, int type,
                      std::array<float, 5> values) {
    Panel& row =
        AddPanel(e, p, name, Panel::Style::kInset, Anchor::kTop, {0.0f, y}, {672.0f, 60.0f});
    GameObject* R = &row.object();
    // The component gets the draw type, the fixed chances and the five labels. The label texts are
    // left empty here for it to fill.
    auto& odds = R->AddComponent<DrawOddsLabels>();
    odds.type_persent = type;
    odds.Persent_Items = values;
    AddSprite(e, R, "Icon", icon, Anchor::kLeft, {10.0f, 0.0f}, {40.0f, 40.0f});
    Text(R, "Caption", T(2704, "Odds"), Anchor::kLeft, {56.0f, 0.0f}, {96.0f, 50.0f},
         Label::kSmall);
    // Column g shows grade g + 1. The last column starts at 152 + 408 = 560 and ends at 658,
    // inside the 672 row.
    for (int g = 0; g < 5; ++g) {
        Label& l =
            Text(R, "Label_Persent_" + std::to_string(g), "", Anchor::kLeft,
                 {152.0f + 102.0f * g, 0.0f}, {98.0f, 50.0f}, Label::kSmall, TextAlign::kCenter);
        l.bold = true;
        l.color = GradeColour(g + 1);
        odds.Label_Persent[static_cast<size_t>(g)] = &l;
    }
}

// The weapon draws: the free video ten-draw on top, the draws, then their odds.
void Builder::WeaponPage(GameObject* page) {
    // A local pointer for the lambda to copy, since the button outlives this Builder.
    ItemShopPanel* is = &items;
    Button& on = Plain(
        page, "ViewViedeo_wp", "", Anchor::kTop, {0.0f, 0.0f}, {672.0f, 96.0f},
        [is] { is->ViewViedeo_wp(); }, true);
    AddSprite(e, &on.object(), "Icon", "WS012", Anchor::kLeft, {20.0f, 0.0f}, {64.0f, 64.0f});
    Label& c = Text(&on.object(), "Caption", T(2043, "Free") + " " + T(2050, "Draw x10"),
                    Anchor::kLeft, {100.0f, -16.0f}, {540.0f, 44.0f}, Label::kHeader);
    c.bold = true;
    c.color = ui_palette::kPrimaryText;
    Label& w = Text(&on.object(), "Label_Watch", T(2044, "Watch a video"), Anchor::kLeft,
                    {100.0f, 22.0f}, {540.0f, 34.0f}, Label::kSmall);
    w.color = ui_palette::kPrimaryText;
    Label* time = nullptr;
    // Lies exactly over the video button, so only one of the two should be visible at a time.
    GameObject& off = Locked(page, "BTN_VIDEO_END", Anchor::kTop, {0.0f, 0.0f}, {672.0f, 96.0f},
                             T(2057, "Time left"), &time);
    // Index 0 of these three-entry arrays is the weapon video; ArtifactPage fills 1 and 2.
    items.BTN_VIDEO[0] = &on.object();
    items.BTN_VIDEO_END[0] = &off;
    items.Label_Time[0] = time;

    // From 108, under the 96 tall video button, to 708, which leaves 16 before the first odds row
    // at 724.
    Panel& area = AddPanel(e, page, "Draws", Panel::Style::kNone, Anchor::kTop, {0.0f, 108.0f},
                           {672.0f, 600.0f});
    // Must run before the lookups below, which search for the objects this callback creates. Their
    // names are the only link: a renamed row or button is skipped silently and ends up without its
    // label pointer or affordability check.
    draws.weapons(e, &area.object());
    for (int n = 0; n < 5; ++n) {
        GameObject* row = area.object().transform().Find("Scroll_Row_" + std::to_string(n));
        if (row == nullptr) continue;
        if (GameObject* l = row->transform().Find("Label_Scroll_" + std::to_string(n))) {
            items.Label_Scroll[static_cast<size_t>(n)] = l->GetComponent<Label>();
        }
        for (int ten = 0; ten < 2; ++ten) {
            // Buttons are looked up as handler, colon, number. For n = 2 the ten-draw is
            // "BUY_WEAPON_SCROLL_10X:2", which then asks for 10 scrolls of star 3.
            const std::string b = ten ? "BUY_WEAPON_SCROLL_10X:" : "BUY_WEAPON_SCROLL:";
            if (GameObject* btn = row->transform().Find(b + std::to_string(n))) {
                auto& check = btn->AddComponent<ScrollAffordabilityButton>();
                // Rows count from 0 and stars from 1.
                check.star = n + 1;
                check.NeedGem = ten ? 10 : 1;
            }
        }
    }
    // Prices exist only in the loaded content. Without it the buttons stay as the callback made
    // them, with no affordability check added.
    if (content != nullptr) {
        if (GameObject* b = area.object().transform().Find("BUY_WEAPON_GOLD")) {
            b->AddComponent<GoldAffordabilityButton>().NeedGem = content->settings.Price_Gold;
        }
        if (GameObject* b = area.object().transform().Find("BUY_WEAPON_GEM")) {
            b->AddComponent<GemAffordabilityButton>().NeedGem = content->settings.Price_Gem;
        }
        if (GameObject* b = area.object().transform().Find("BUY_WEAPON_GEM_10X")) {
            b->AddComponent<GemAffordabilityButton>().NeedGem = content->settings.Price_Gem_10X;
        }
    }
    // This row passes zeros for its chances and is told apart by type 0, whereas the other odds
    // rows state their numbers here.
    OddsRow(page, "Odds_Gem", 724.0f, "Icon_Gem", 0, {});
    // Positions stand for grades 1 to 5, so this is 90 for grade 2 and 10 for grade 3; a row's
    // stated chances add up to 100.
    OddsRow(page, "Odds_Gold", 792.0f, "Icon_Gold", 1, {0.0f, 90.0f, 10.0f, 0.0f, 0.0f});
}

void Builder::ArtifactPage(GameObject* page) {
    Panel& area = AddPanel(e, page, "Draws", Panel::Style::kNone, Anchor::kTop, {0.0f, 0.0f},
                           {672.0f, 640.0f});
    // As with the weapons, the callback has to create its objects before they can be found by
    // name.
    draws.artifacts(e, &area.object());
    // k is both the suffix in the object names and the array index; index 0 belongs to the weapon
    // video.
    for (int k = 1; k <= 2; ++k) {
        const std::string n = std::to_string(k);
        // A button that is not found is stored as null, so users of the array must check it.
        items.BTN_VIDEO[static_cast<size_t>(k)] = area.object().transform().Find("BTN_VIDEO_" + n);
        GameObject* off = area.object().transform().Find("BTN_VIDEO_END_" + n);
        items.BTN_VIDEO_END[static_cast<size_t>(k)] = off;
        // The time label is a child of the waiting look, so it can only be searched for when that
        // was found.
        if (off != nullptr) {
            if (GameObject* t = off->transform().Find("Label_Time_" + n)) {
                items.Label_Time[static_cast<size_t>(k)] = t->GetComponent<Label>();
            }
        }
    }
    OddsRow(page, "Odds_Silver", 724.0f, "Key_Sliver", 2, {70.0f, 25.0f, 5.0f, 0.0f, 0.0f});
    OddsRow(page, "Odds_GoldKey", 792.0f, "Key_Gold", 3, {0.0f, 0.0f, 72.0f, 25.0f, 3.0f});
}

// A free TB draw for a video, or the time left until the next one.
void Builder::TotemVideo(GameObject* page, int slot, Vec2 at, const std::string& caption) {
    // Shared by the button and its waiting look to keep the two the same size.
    const Vec2 size{328.0f, 96.0f};
    auto& on =
        Int(page, "toview_ads", slot, "", Anchor::kTopLeft, at, size, Panel::Style::kPrimary);
    AddSprite(e, &on.object(), "Icon", "tb_1", Anchor::kLeft, {12.0f, 0.0f}, {60.0f, 60.0f});
    Label& c = Text(&on.object(), "Caption", caption, Anchor::kLeft, {80.0f, -16.0f},
                    {236.0f, 40.0f}, Label::kBody);
    c.bold = true;
    c.wrap = false;
    c.color = ui_palette::kPrimaryText;
    Label& w = Text(&on.object(), "Label_Watch", T(2044, "Watch a video"), Anchor::kLeft,
                    {80.0f, 20.0f}, {236.0f, 32.0f}, Label::kSmall);
    w.wrap = false;
    w.color = ui_palette::kPrimaryText;
    Label* time = nullptr;
    // The slot is part of the name because two of these stand on the same page.
    GameObject& off = Locked(page, "Btn_Ads_Locked_" + std::to_string(slot), Anchor::kTopLeft, at,
                             size, T(2057, "Time left"), &time);
    // The slot sent by the button is also the index here, so ItemShopPanel can go from the clicked
    // number straight to the widgets to switch.
    items.Btn_Ads_On[static_cast<size_t>(slot)] = &on.object();
    items.Btn_Ads_Locked[static_cast<size_t>(slot)] = &off;
    items.Label_Ads_Time[static_cast<size_t>(slot)] = time;
}

// The TB draws: the two video draws, one and ten for gems or boss coins, then the odds of this
// draw level with its experience.
void Builder::TotemPage(GameObject* page) {
    // On the shop's root, awake from the start: the video rewards reach it even when the
    // page was never opened.
    auto& tb = root->AddComponent<TotemDrawPanel>();
    Text(page, "Title", T(3112, "Totem draw"), Anchor::kTop, {0.0f, 0.0f}, {640.0f, 48.0f},
         Label::kHeader, TextAlign::kCenter);
    TotemVideo(page, ItemShopPanel::kTotemVideo, {0.0f, 56.0f}, T(3113, "Free draw"));
    TotemVideo(page, ItemShopPanel::kTotemVideoTen, {344.0f, 56.0f}, T(3114, "Free draw x10"));
    // `t` is the size of the draw as the handlers know it, 1 for one and 2 for ten. It also
    // indexes the price and button arrays of the TotemDrawPanel.
    struct Buy {
        const char* handler;
        int t;
        bool gems;
    };
    // The order sets the grid: k / 2 is the row and k % 2 the column, so gems fill the upper row
    // and boss coins the lower, with the single draw on the left.
    const Buy buys[] = {{"tobuy_tb_gem", 1, true},
                        {"tobuy_tb_gem", 2, true},
                        {"tobuy_tb_mat", 1, false},
                        {"tobuy_tb_mat", 2, false}};
    for (int k = 0; k < 4; ++k) {
        const Buy& b = buys[k];
        const Vec2 at{(k % 2) * 344.0f, 168.0f + (k / 2) * 108.0f};
        // Passes root along with the handler name because the TotemDrawPanel that handles it was
        // added to root, not to the page.
        auto& btn = ui::AddIntButton(e, page, root, b.handler, b.t, "", Anchor::kTopLeft, at,
                                     {328.0f, 96.0f},
                                     b.gems ? Panel::Style::kPrimary : Panel::Style::kSecondary);
        GameObject* B = &btn.object();
        Label& cap =
            Text(B, "Caption", b.t == 1 ? T(3115, "Draw x1") : T(2050, "Draw x10"), Anchor::kTop,
                 {0.0f, 6.0f}, {310.0f, 40.0f}, Label::kBody, TextAlign::kCenter);
        cap.bold = true;
        cap.wrap = false;
        if (b.gems) cap.color = ui_palette::kPrimaryText;
        AddSprite(e, B, "Icon", b.gems ? "Icon_Gem" : "Icon_Bosscoin", Anchor::kBottom,
                  {-44.0f, -8.0f}, {36.0f, 36.0f});
        // Left empty; the panel receives the label below and writes the price itself.
        Label& price = Text(B, "Label_Price", "", Anchor::kBottom, {30.0f, -8.0f}, {110.0f, 36.0f},
                            Label::kBody);
        price.bold = true;
        price.wrap = false;
        price.color = b.gems ? ui_palette::kPrimaryText : ui_palette::kBossCoin;
        (b.gems ? tb.Label_Price_Gem : tb.Label_Price_Mat)[static_cast<size_t>(b.t)] = &price;
        (b.gems ? tb.Btn_Gem : tb.Btn_Mat)[static_cast<size_t>(b.t)] = B;
    }
    // The lower buttons end at 276 + 96 = 372, so the coin counter fits from 388 to 436, above the
    // odds box at 448.
    Panel& coins = AddPanel(e, page, "BossCoins", Panel::Style::kInset, Anchor::kTopRight,
                            {0.0f, 388.0f}, {240.0f, 48.0f});
    coins.radius = 24.0f;
    AddSprite(e, &coins.object(), "Icon", "Icon_Bosscoin", Anchor::kLeft, {6.0f, 0.0f},
              {40.0f, 40.0f});
    tb.Label_BCoin = &Text(&coins.object(), "Label_BCoin", "0", Anchor::kRight, {-14.0f, 0.0f},
                           {170.0f, 44.0f}, Label::kBody, TextAlign::kRight);
    tb.Label_BCoin->bold = true;
    tb.Label_BCoin->color = ui_palette::kBossCoin;
    TotemOdds(page, tb, 448.0f);
}

// Lays out the odds box and connects two components: the view sits on the box and holds the
// labels, bar and cells, while the draw panel keeps a pointer to the view.
void Builder::TotemOdds(GameObject* page, TotemDrawPanel& tb, float top) {
    Panel& box = AddPanel(e, page, "UI_TB_VIEW", Panel::Style::kPanel, Anchor::kTop, {0.0f, top},
                          {672.0f, 404.0f});
    GameObject* V = &box.object();
    auto& view = V->AddComponent<TotemOddsPanel>();
    // Without this link the draw panel could not reach the odds display, as the view sits on
    // another object.
    tb.odds_view = &view;
    Text(V, "Caption", T(2704, "Odds"), Anchor::kTopLeft, {20.0f, 12.0f}, {200.0f, 40.0f},
         Label::kBody)
        .bold = true;
    view.Label_Draw_Lv = &Text(V, "Label_Draw_Lv", "", Anchor::kTopLeft, {230.0f, 12.0f},
                               {200.0f, 40.0f}, Label::kBody, TextAlign::kCenter);
    view.Label_Draw_Lv->bold = true;
    view.Label_Draw_Lv->color = ui_palette::kWarning;
    view.Label_Draw_Exp = &Text(V, "Label_Draw_Exp", "", Anchor::kTopRight, {-20.0f, 12.0f},
                                {200.0f, 40.0f}, Label::kSmall + 2, TextAlign::kRight);
    // 632 wide, which leaves 20 on each side of the 672 box.
    auto& bar = ui::Add<ProgressBar>(e, V, "Bar_Exp", Anchor::kTop, {0.0f, 58.0f}, {632.0f, 18.0f});
    view.Bar_Exp = &bar;
    // Three columns by two rows: s = 4 gives x = 20 + 216 = 236 and y = 92 + 154 = 246. The lower
    // row ends at 246 + 142 = 388, inside the box's 404.
    for (int s = 0; s < 6; ++s) {
        const Vec2 at{20.0f + 216.0f * static_cast<float>(s % 3),
                      92.0f + 154.0f * static_cast<float>(s / 3)};
        Panel& cell = AddPanel(e, V, "Row_" + std::to_string(s), Panel::Style::kSolid,
                               Anchor::kTopLeft, at, {200.0f, 142.0f});
        cell.radius = 14.0f;
        Panel& ring = AddPanel(e, &cell.object(), "Ring", Panel::Style::kSolid, Anchor::kLeft,
                               {10.0f, 0.0f}, {84.0f, 84.0f});
        // Half of 84, which turns the square into a circle.
        ring.radius = 42.0f;
        // Inset by 5 on each side, the inner panel is 74 wide, and its radius of 37 is again half
        // of that. What stays visible of the outer panel is a ring 5 thick.
        Panel& hole = AddPanel(e, &ring.object(), "Inner", Panel::Style::kInset, Anchor::kStretch,
                               {5.0f, 5.0f}, {});
        hole.radius = 37.0f;
        // The view gets each cell's parts through its row, so it can recolour and refill them
        // without searching by name.
        TotemOddsPanel::Row& row = view.Rows[static_cast<size_t>(s)];
        row.Background = &cell;
        row.Ring = &ring;
        row.Picture =
            &AddSprite(e, &ring.object(), "Sprite_Tb", "", Anchor::kCenter, {}, {60.0f, 60.0f});
        row.Label_No = &Text(&cell.object(), "Label_No", "", Anchor::kTopRight, {-10.0f, 22.0f},
                             {96.0f, 40.0f}, Label::kBody, TextAlign::kRight);
        row.Label_No->bold = true;
        row.Label_No->wrap = false;
        row.Label_Persent =
            &Text(&cell.object(), "Label_Persent", "", Anchor::kBottomRight, {-10.0f, -22.0f},
                  {96.0f, 40.0f}, Label::kHeader, TextAlign::kRight);
        row.Label_Persent->bold = true;
        row.Label_Persent->wrap = false;
    }
}

// Pages are numbered from 0 here, matching the arguments of totap_2_box.
void Builder::BoxGroup(GameObject* normal) {
    GameObject* g = Group(normal, shop.UI_INVEN_SHOP_ALL, 2, "UI_2_BOX");
    TabRow(g, "totap_2_box", 200.0f, {0, 1}, {T(2714, "Keys"), T(2715, "Scrolls")},
           shop.SPRITE_2_BOX_BTN);
    GameObject* keys = Page(g, shop.UI_2_BOX, 0, "Page_Keys");
    GameObject* scrolls = Page(g, shop.UI_2_BOX, 1, "Page_Scrolls");
    // Three key rows and four scroll rows match the grades that KeyRow and ScrollRow accept; a
    // further S would return an empty row and show zeros. The step of 150 leaves 12 between rows
    // 138 tall.
    for (int S = 1; S <= 3; ++S) ExchangeRow(keys, S, 150.0f * static_cast<float>(S - 1), true);
    for (int S = 1; S <= 4; ++S) ExchangeRow(scrolls, S, 150.0f * static_cast<float>(S - 1), false);
}

// One exchange: what ten (or twenty-five) scrolls give, then the three multiples.
void Builder::ExchangeRow(GameObject* page, int S, float y, bool keys) {
    // Reads the same functions that carry out the exchange, so the amounts on screen cannot drift
    // from the amounts taken and given.
    const ScrollExchangePanel::Row one =
        keys ? ScrollExchangePanel::KeyRow(S, 1) : ScrollExchangePanel::ScrollRow(S, 1);
    Panel& row = AddPanel(e, page, "Row_" + std::to_string(S), Panel::Style::kInset, Anchor::kTop,
                          {0.0f, y}, {672.0f, 138.0f});
    GameObject* R = &row.object();
    AddSprite(e, R, "From", "cs_" + std::to_string(S), Anchor::kTopLeft, {16.0f, 10.0f},
              {56.0f, 56.0f});
    Label& from = Text(R, "Label_From", std::to_string(one.takes), Anchor::kTopLeft, {76.0f, 14.0f},
                       {80.0f, 48.0f}, Label::kHeader);
    from.color = GradeColour(S);
    from.bold = true;
    Text(R, "Arrow", "→", Anchor::kTopLeft, {160.0f, 14.0f}, {48.0f, 48.0f}, Label::kHeader,
         TextAlign::kCenter);
    // A scroll exchange always gives the next grade, hence S + 1; with S at most 4 the highest
    // picture asked for is 5.
    AddSprite(e, R, "To", keys ? "Key_Sliver" : "cs_" + std::to_string(S + 1), Anchor::kTopLeft,
              {214.0f, 10.0f}, {56.0f, 56.0f});
    Label& to = Text(R, "Label_To", std::to_string(one.gives), Anchor::kTopLeft, {276.0f, 14.0f},
                     {120.0f, 48.0f}, Label::kHeader);
    to.color = keys ? kKeyColour : GradeColour(S + 1);
    to.bold = true;
    // One line per multiple, with the key handler first and the scroll handler second. The strings
    // must match the names ScrollExchangePanel registers in its constructor.
    const char* handlers[3][2] = {{"BUY_KEY", "BUY_SCROLL"},
                                  {"BUY_KEY_10", "BUY_SCROLL_10"},
                                  {"BUY_KEY_100", "BUY_SCROLL_100"}};
    const char* names[3] = {"x1", "x10", "x100"};
    for (int m = 0; m < 3; ++m) {
        auto& b = Int(R, handlers[m][keys ? 0 : 1], S, names[m], Anchor::kBottomLeft,
                      {16.0f + 216.0f * m, -10.0f}, {204.0f, 56.0f},
                      m == 0 ? Panel::Style::kSecondary : Panel::Style::kPrimary);
        // The check watches scrolls of the grade being spent, not what the exchange gives.
        auto& check = b.object().AddComponent<ScrollAffordabilityButton>();
        check.star = S;
        // The amount for one exchange times the button's multiple: the grade 4 scroll row at x100
        // needs 25 * 100 = 2500, the same as ScrollRow(4, 100) takes.
        check.NeedGem = one.takes * (m == 0 ? 1 : m == 1 ? 10 : 100);
    }
}

// This group has a single page, so it makes its own shorter panel at the usual page position and
// registers no page list or second tab row.
void Builder::CouponGroup(GameObject* normal) {
    GameObject* g = Group(normal, shop.UI_INVEN_SHOP_ALL, 3, "UI_COUPON");
    // Added to the group and not to root; the prompt and the text field are handed to it directly.
    auto& panel = g->AddComponent<CouponPanel>();
    Panel& page = AddPanel(e, g, "Page_Coupon", Panel::Style::kPanel, Anchor::kTop,
                           {0.0f, kPageTop}, {kPage.x, 420.0f});
    GameObject* p = &page.object();
    panel.Label_Text_Coupon =
        &Text(p, "Label_Text_Coupon", T(2951, "Enter a coupon code"), Anchor::kTop, {0.0f, 40.0f},
              {kPage.x - 64.0f, 48.0f}, Label::kHeader, TextAlign::kCenter);
    // The field gets its length limit from CouponManager, which keeps the two in agreement.
    panel.Input_UIINPUT =
        &ui::AddTextField(e, p, "Input_UIINPUT", T(2953, "Tap here to type"), Anchor::kTop,
                          {0.0f, 120.0f}, {kPage.x - 96.0f, 96.0f}, CouponManager::kMaxCodeChars);
    // Copied into the lambda, because the Builder will be gone when the button is pressed.
    CouponPanel* c = &panel;
    Plain(
        p, "toinput_coupon", T(2952, "Redeem"), Anchor::kTop, {0.0f, 260.0f}, {320.0f, 96.0f},
        [c] { c->toinput_coupon(); }, true);
}

// Offers two ways back: the button goes through ShopScreen::tomain, and BackKeyLink on root
// carries the scene name for the back key.
void Builder::Foot(GameObject* normal) {
    Btn(normal, "tomain", T(2003, "Back"), Anchor::kBottomLeft, {24.0f, -24.0f}, {220.0f, 96.0f},
        &ShopScreen::tomain);
    root->AddComponent<BackKeyLink>().BackScene = "3_Lobby";
}

// Hangs on root beside UI_ALL_NORMAL, not inside it, so the cover can be shown independently of
// the normal screen.
void Builder::Loading() {
    ui::ModalOptions o;
    o.title = T(2039, "Loading...");
    o.size = {560.0f, 240.0f};
    ui::Modal m = ui::AddModal(e, root, "UI_ALL_LOADING", o);
    // Starts hidden. The shade is the object the screen keeps, so switching it switches the modal
    // as a whole.
    m.shade->SetActive(false);
    shop.UI_ALL_LOADING = m.shade;
}

// Sets the mute state before starting the track. Lobby music that is already playing is left
// alone, so entering the shop does not restart it. Without a store the current mute state stays.
void StartShopMusic(Engine& e, const PreferenceStore* store) {
    SoundPlayer& sound = e.GetSystem<SoundPlayer>();
    if (store != nullptr) sound.SetMusicMuted(store->GetInt("bgmoff") != 0);
    if (!sound.musicPlaying() || sound.music() != MusicId::kLobby) sound.PlayMusic(MusicId::kLobby);
}

void Build(Engine& e, const ShopDrawPages& pages, int fixed_top) {
    auto& services = e.GetSystem<GameServices>();
    // Taken only once loading has finished; until then the builders see null even if the service
    // already holds a pointer.
    const GameContent* content = services.content_loaded ? services.content : nullptr;
    Panel& bg =
        AddPanel(e, nullptr, "Background", Panel::Style::kBackdrop, Anchor::kStretch, {}, {});
    bg.depth = -10;
    // The message service first: the draw pages give it their result pop-ups.
    AddEffectManager(e);

    // The logic components share this one object, so messages sent to root by name can reach
    // whichever of them registered the handler.
    GameObject& root = e.CreateObject("Shop");
    Panel& canvas = root.AddComponent<Panel>();
    canvas.anchor = Anchor::kStretch;
    auto& shop = root.AddComponent<ShopScreen>();
    // The tab to hold the screen to, or -1, which matches none of the tab numbers 0 to 3.
    shop.Fixed_Top_Tab = fixed_top;
    // Without content the screen keeps its own initial BUYGOLD.
    if (content != nullptr) shop.BUYGOLD = content->settings.BUYGOLD;
    auto& items = root.AddComponent<ItemShopPanel>();
    auto& potions = root.AddComponent<PotionShop>();
    // No reference is kept, since the exchange buttons reach it by message name.
    root.AddComponent<ScrollExchangePanel>();

    // The inner braces fill the base and the rest follows the field order of Builder. The
    // components must exist by now, because the Builder holds references to them.
    Builder b{
        {e, &root, shop, InterfaceTexts(content)}, &root, shop, items, potions, content, pages};
    Panel& normal =
        AddPanel(e, &root, "UI_ALL_NORMAL", Panel::Style::kNone, Anchor::kStretch, {}, {});
    shop.UI_ALL_NORMAL = &normal.object();
    b.TopTabs(&normal.object());
    b.ShopGroup(&normal.object());
    b.ItemGroup(&normal.object());
    b.BoxGroup(&normal.object());
    root.AddComponent<CouponManager>();
    b.CouponGroup(&normal.object());
    b.Foot(&normal.object());
    b.Loading();

    BuildLobbyCurrencyBar(e, nullptr, false);
    StartShopMusic(e, services.store);
}

}  // namespace

void BuildShopScene(Engine& engine, const ShopDrawPages& pages) {
    Build(engine, pages, -1);
}

// The same scene with the top tab fixed to 1, the number under which ItemGroup registers itself.
void BuildItemShopScene(Engine& engine, const ShopDrawPages& pages) {
    Build(engine, pages, 1);
}

}  // namespace dawnforge
