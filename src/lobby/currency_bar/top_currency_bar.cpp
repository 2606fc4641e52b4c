/*
 * Builds the top currency bar and keeps its amounts in step with the save record.
 * BuildTopCurrencyBar creates the slots and buttons and stores them, with their flags, in the
 * component; Start then applies the "+" flags once, and Update rewrites the texts each frame.
 * Labels that were not built stay null and are skipped, so the second row is optional.
 */
#include "lobby/currency_bar/top_currency_bar.h"

#include <string>

#include "lobby/navigation/scene_link_button.h"
#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/ui/ui_builder.h"
#include "rules/game_rules/game_rules.h"
#include "rules/number_format.h"

namespace dawnforge {

void TopCurrencyBar::Awake() {
    if (Data == nullptr) Data = engine().EnsureService<RecordService>();
}

void TopCurrencyBar::Start() {
    // The flags are read just this once, so the builder must set them before Start runs; a later
    // change to them does not show or hide the buttons.
    if (OB_PLUS_GOLD != nullptr) OB_PLUS_GOLD->SetActive(Bool_Plus_Gold);
    if (OB_PLUS_GEM != nullptr) OB_PLUS_GEM->SetActive(Bool_Plus_Gem);
}

void TopCurrencyBar::Update() {
    if (Data == nullptr) return;
    const GameData& g = Data->gameData;
    if (LABEL_GOLD) LABEL_GOLD->SetText(FormatAmount(g.gold));
    if (LABEL_GEM) LABEL_GEM->SetText(FormatAmount(g.gem));
    if (LABEL_S_KEY) LABEL_S_KEY->SetText(FormatAmount(g.s_key));
    if (LABEL_G_KEY) LABEL_G_KEY->SetText(FormatAmount(g.g_key));
    if (Active_Potion && LABEL_POTION) {
        // Without the rules the last known maximum stays, at first 10, so three potions read
        // "3/10".
        if (Service<GameRules>() != nullptr) {
            Max_Potion = Service<GameRules>()->MaxPotions();
        }
        LABEL_POTION->SetText(std::to_string(g.player_potion) + "/" + std::to_string(Max_Potion));
    }
    if (Active_Pupple && LABEL_Pupple) LABEL_Pupple->SetText(FormatAmount(g.coin_boss));
}

namespace {

// A counter slot: icon at the left, the amount at the right. `room` is kept free at the right
// end for the slot's "+" button, so the amount never runs under it.
Label* Counter(Engine& e, GameObject* bar, const char* name, const char* icon, float x, float w,
               UiColor color, float room = 0.0f) {
    // The slot takes the "_Slot" suffix so that the label inside can keep the plain name.
    Panel& slot = ui::AddPanel(e, bar, std::string(name) + "_Slot", Panel::Style::kInset,
                               Anchor::kLeft, {x, 0.0f}, {w, 56.0f});
    slot.radius = 28.0f;
    ui::AddSprite(e, &slot.object(), "Icon", icon, Anchor::kLeft, {-6.0f, 0.0f}, {52.0f, 52.0f});
    // The 62 is 52 on the icon's side plus the 10 margin at the right. Gold with its button has
    // 214 - 62 - 46 = 106 for the amount, a key slot without one 130 - 62 = 68.
    Label& l = ui::AddLabel(e, &slot.object(), name, "0", Anchor::kRight, {-10.0f - room, 0.0f},
                            {w - 62.0f - room, 48.0f}, Label::kSmall + 2);
    l.bold = true;
    l.wrap = false;
    l.alignment = TextAlign::kRight;
    l.color = color;
    return &l;
}

// The button hangs on the bar and not on the slot, so x counts from the bar's left edge.
GameObject* PlusButton(Engine& e, GameObject* bar, const char* name, float x,
                       ShopLinkButton::ShopTab tab) {
    Button& b = ui::AddButton(e, bar, name, "+", Anchor::kLeft, {x, 0.0f}, {44.0f, 44.0f}, {},
                              Panel::Style::kPrimary);
    b.object().AddComponent<ShopLinkButton>().target_tab = tab;
    return &b.object();
}

}  // namespace

TopCurrencyBar& BuildTopCurrencyBar(Engine& e, GameObject* parent, bool potion, bool boss_coins) {
    Panel& bar = ui::AddPanel(e, parent, "UI_TOPFORM", Panel::Style::kSolid, Anchor::kTop, {},
                              {kCanvasWidth, 96.0f});
    bar.color = UiColor::Hex(0x10132b, 0.92f);
    bar.depth = 9;  // over the screen, under every pop-up (10 and up)
    GameObject* b = &bar.object();
    auto& form = b->AddComponent<TopCurrencyBar>();
    // The shop is a later screen: its shortcuts only show once it exists.
    const bool shop = e.HasScene("4_Shop");
    // Without a shop no room is kept, and the amounts use the slot's full width.
    const float plus_room = shop ? 46.0f : 0.0f;
    form.LABEL_GOLD =
        Counter(e, b, "LABEL_GOLD", "Icon_Gold", 16.0f, 214.0f, ui_palette::kGold, plus_room);
    form.LABEL_GEM =
        Counter(e, b, "LABEL_GEM", "Icon_Gem", 244.0f, 176.0f, ui_palette::kGem, plus_room);
    form.LABEL_S_KEY =
        Counter(e, b, "LABEL_S_KEY", "Key_Sliver", 434.0f, 130.0f, UiColor::Hex(0xc0c8d8));
    form.LABEL_G_KEY =
        Counter(e, b, "LABEL_G_KEY", "Key_Gold", 578.0f, 130.0f, UiColor::Hex(0xffb000));
    // Slot start plus width minus 50 puts the 44 wide button 6 inside the slot's right end: 180 to
    // 224 in a slot ending at 230. Both buttons are made even without a shop; the flags below let
    // Start hide them.
    form.OB_PLUS_GOLD =
        PlusButton(e, b, "OB_PLUS_GOLD", 16.0f + 214.0f - 50.0f, ShopLinkButton::ShopTab::GOLD);
    form.OB_PLUS_GEM =
        PlusButton(e, b, "OB_PLUS_GEM", 244.0f + 176.0f - 50.0f, ShopLinkButton::ShopTab::GEM);
    form.Bool_Plus_Gold = shop;
    form.Bool_Plus_Gem = shop;
    // The row is made only when one of its counters is wanted. Potions take 0 to 160 and boss
    // coins 184 to 354 of its 360, and the coins keep that place when they stand alone.
    if (potion || boss_coins) {
        Panel& second = ui::AddPanel(e, b, "Row2", Panel::Style::kNone, Anchor::kBottomRight,
                                     {-24.0f, 64.0f}, {360.0f, 56.0f});
        if (potion) {
            form.LABEL_POTION = Counter(e, &second.object(), "LABEL_POTION", "potion", 0.0f, 160.0f,
                                        ui_palette::kText);
            // Update needs this flag as well as the label before it writes the potion count.
            form.Active_Potion = true;
        }
        if (boss_coins) {
            form.LABEL_Pupple = Counter(e, &second.object(), "LABEL_Pupple", "Icon_Bosscoin",
                                        184.0f, 170.0f, ui_palette::kBossCoin);
            form.Active_Pupple = true;
        }
    }
    return form;
}

}  // namespace dawnforge
