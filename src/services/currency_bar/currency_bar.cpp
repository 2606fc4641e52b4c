/*
 * Builds a strip of currency counters and keeps their amounts current. BuildCurrencyBar creates a
 * label for each slot of the layout and stores it with its counter in the CurrencyBar component,
 * and Update then writes the record's values into those labels every frame. Name, icon and colour
 * come from one switch over BarCounter and the text from another, so a new counter needs a case in
 * both. The component keeps bare label pointers, so the labels must live as long as the bar is
 * updated.
 */
#include "services/currency_bar/currency_bar.h"

#include <string>

#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "platform/ui/ui_builder.h"
#include "rules/game_rules/game_rules.h"
#include "rules/number_format.h"

namespace dawnforge {

namespace {

struct CounterLook {
    const char* name;
    const char* icon;
    UiColor color;
};

CounterLook LookOf(BarCounter c) {
    switch (c) {
        case BarCounter::kGold:
            return {"LABEL_GOLD", "Icon_Gold", ui_palette::kGold};
        case BarCounter::kGem:
            return {"LABEL_GEM", "Icon_Gem", ui_palette::kGem};
        case BarCounter::kSilverKey:
            return {"LABEL_S_KEY", "Key_Sliver", UiColor::Hex(0xc0c8d8)};
        case BarCounter::kGoldKey:
            return {"LABEL_G_KEY", "Key_Gold", UiColor::Hex(0xffb000)};
        case BarCounter::kBossCoin:
            return {"LABEL_Pupple", "Icon_Bosscoin", ui_palette::kBossCoin};
        case BarCounter::kPotions:
            return {"LABEL_POTION", "potion", ui_palette::kText};
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return {"", "", ui_palette::kText};
}

constexpr float kPlusRoom = 46.0f;  // kept free at a slot's right end for its "+"

// Decides both whether a slot gets a shortcut button and whether its label leaves room for one.
bool HasPlus(BarCounter c) {
    return c == BarCounter::kGold || c == BarCounter::kGem;
}

// A counter slot: icon at the left, the amount at the right, clear of the "+" button.
Label* Counter(Engine& e, GameObject* row, const BarSlot& s, float room, bool compact) {
    const CounterLook look = LookOf(s.counter);
    const float height = compact ? 52.0f : 56.0f, icon = compact ? 44.0f : 52.0f;
    Panel& slot = ui::AddPanel(e, row, std::string(look.name) + "_Slot", Panel::Style::kInset,
                               Anchor::kLeft, {s.x, 0.0f}, {s.width, height});
    // Half the height as radius gives fully round ends: 28 for the normal 56 px slot, 26 for the
    // compact one.
    slot.radius = height / 2.0f;
    ui::AddSprite(e, &slot.object(), "Icon", look.icon, Anchor::kLeft,
                  {compact ? -4.0f : -6.0f, 0.0f}, {icon, icon});
    const float inset = compact ? 12.0f : 10.0f;
    // The amount gets what the icon, inset and "+" leave over. A normal slot 200 wide with a
    // shortcut leaves 200 - 52 - 10 - 46 = 92. Nothing clamps this, so such a slot must be wider
    // than 108.
    Label& l =
        ui::AddLabel(e, &slot.object(), look.name, "0", Anchor::kRight, {-inset - room, 0.0f},
                     {s.width - icon - inset - room, compact ? 44.0f : 48.0f},
                     compact ? Label::kSmall : Label::kSmall + 2);
    l.bold = true;
    l.wrap = false;
    l.alignment = TextAlign::kRight;
    l.color = look.color;
    return &l;
}

std::string Shown(BarCounter c, const GameData& g) {
    switch (c) {
        case BarCounter::kGold:
            return FormatAmount(g.gold);
        case BarCounter::kGem:
            return FormatAmount(g.gem);
        case BarCounter::kSilverKey:
            return FormatAmount(g.s_key);
        case BarCounter::kGoldKey:
            return FormatAmount(g.g_key);
        case BarCounter::kBossCoin:
            return FormatAmount(g.coin_boss);
        case BarCounter::kPotions: {
            // Shows held over maximum, such as "3/10". The maximum falls back to 10 while no
            // GameRules instance exists.
            const int cap = GameRules::instance != nullptr ? GameRules::instance->MaxPotions() : 10;
            return std::to_string(g.player_potion) + "/" + std::to_string(cap);
        }
    }
    return "";
}

}  // namespace

void CurrencyBar::Update() {
    RecordService* data = engine().EnsureService<RecordService>();
    // Without a record the labels keep their last text, which is "0" right after building.
    if (data == nullptr) return;
    for (const auto& [counter, label] : counters_) label->SetText(Shown(counter, data->gameData));
}

// Finds counters of both rows, as both are appended to the same list. If a counter was laid out
// twice, the first label is returned.
Label* CurrencyBar::CounterLabel(BarCounter counter) const {
    for (const auto& [c, label] : counters_) {
        if (c == counter) return label;
    }
    return nullptr;
}

CurrencyBar& BuildCurrencyBar(Engine& e, GameObject* parent, const CurrencyBarLayout& layout) {
    Panel& panel = ui::AddPanel(e, parent, "UI_TOPFORM", Panel::Style::kSolid, Anchor::kTop, {},
                                {kCanvasWidth, 96.0f});
    panel.color = UiColor::Hex(0x10132b, 0.92f);
    panel.depth = layout.depth;
    GameObject* b = &panel.object();
    auto& bar = b->AddComponent<CurrencyBar>();
    for (const BarSlot& s : layout.row) {
        // link_plus decides whether a shortcut exists at all, plus_shown only whether it is
        // visible and takes room from the amount.
        const bool plus = layout.link_plus && HasPlus(s.counter);
        const float room = plus && layout.plus_shown ? kPlusRoom : 0.0f;
        bar.counters_.emplace_back(s.counter, Counter(e, b, s, room, layout.compact));
        if (!plus) continue;
        const char* name = s.counter == BarCounter::kGold ? "OB_PLUS_GOLD" : "OB_PLUS_GEM";
        // The button is a child of the bar, not of the slot, so the slot's x is added. For x 20
        // and width 200 it starts at 170 and ends at 214, inside the slot's end at 220. The normal
        // label stops at 220 - 56 = 164, clear of it.
        Button& p = ui::AddButton(e, b, name, "+", Anchor::kLeft, {s.x + s.width - 50.0f, 0.0f},
                                  {44.0f, 44.0f}, {}, Panel::Style::kPrimary);
        // The link is attached to a hidden shortcut too, so activating the object later is enough
        // to make it work.
        layout.link_plus(p.object(), s.counter);
        p.object().SetActive(layout.plus_shown);
    }
    if (!layout.second_row.empty()) {
        Panel& second = ui::AddPanel(e, b, "Row2", Panel::Style::kNone, Anchor::kBottomRight,
                                     {-24.0f, 64.0f}, {360.0f, 56.0f});
        // Slots here are placed from the left edge of Row2, not of the bar. They get no shortcut,
        // so they reserve no room, even for gold or gems.
        for (const BarSlot& s : layout.second_row) {
            bar.counters_.emplace_back(s.counter,
                                       Counter(e, &second.object(), s, 0.0f, layout.compact));
        }
    }
    return bar;
}

}  // namespace dawnforge
