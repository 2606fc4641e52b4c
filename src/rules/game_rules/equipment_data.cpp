// Skins, charms, totems and adventurer gear: names, pictures, colours, caps and prices,
// the TB draw ladder, special-ability texts and totals, and the better-item tests. The
// naming also covers scrolls, currencies and keys so one reward list can show any item.
#include "content/tables/data_table_manager.h"
#include "persistence/game_data.h"
#include "rules/game_rules/game_rules.h"
#include "rules/record_read.h"
#include "rules/rules_math.h"
#include "rules/stage_progress.h"

namespace dawnforge {

using record_read::At;
using record_read::Row;
using namespace rules_math;

namespace {

constexpr ColorRgba kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr ColorRgba kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
constexpr ColorRgba kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr ColorRgba kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr ColorRgba kCyan{0.0f, 1.0f, 1.0f, 1.0f};
constexpr ColorRgba kMagenta{1.0f, 0.0f, 1.0f, 1.0f};

// The base grade of an adventurer gear index, which is also an adventure stage number:
// the eleven grades repeat once per difficulty.
int32_t AdventurerBaseGrade(int32_t i) {
    // Indices up to 11 pass through unchanged, 0 and negatives included, so callers turn negatives
    // away first. Above that 12 gives 1, 22 gives 11 and 23 starts again at 1.
    if (i < 12) return i;
    const int32_t g = i % 11;
    return g == 0 ? 11 : g;
}

// One row per ability index: the id of its name text, and whether its value is shown with a
// percent sign.
struct SpecialAbility {
    int32_t text;
    bool percent;
};
// Indices 1 to 26; 1/2, 3/4 and 5/6 are the flat and percent forms of one stat.
constexpr SpecialAbility kSpecialAbilities[27] = {
    {1, false},  // 0: none
    {829, false}, {829, true},  {527, false}, {527, true}, {528, false}, {528, true},  {301, true},
    {711, true},  {718, false}, {55, true},   {56, true},  {719, false}, {715, false}, {508, true},
    {717, true},  {883, true},  {16, true},   {529, true}, {530, true},  {299, true},  {870, false},
    {871, false}, {872, false}, {873, false}, {344, true}, {931, false},
};

// The highest owned index 1 to 99 of an owned-flags array, 0 when none is owned.
int32_t HighestOwned(const std::vector<bool>& owned) {
    // Scans downwards so the first hit is the highest. Index 0 is not looked at, which leaves 0
    // free to mean that nothing is owned.
    for (int32_t i = 99; i >= 1; --i) {
        if (At(owned, i)) return i;
    }
    return 0;
}

}  // namespace

// Indices below 2 read row 1, so an empty slot still gets a grade. Types without a table, such as
// 97 to 99, count as grade 1, and EquipmentLabelColor relies on that for its fallback.
int32_t GameRules::EquipmentGrade(int32_t eq_type, int32_t eq_index) const {
    const int32_t i = eq_index < 2 ? 1 : eq_index;
    switch (eq_type) {
        case 2:
            return Row(tables().skin_rows, i).S_STAR;
        case 13:
            return Row(tables().charm_rows, i).ITEM_RARE;
        case 18:
            return Row(tables().totem_rows, i).ITEM_RARE;
        case 19:
            return Row(tables().adventurer_gear_rows, i).EQ_RARE;
        default:
            return 1;
    }
}

// Unlike EquipmentGrade this does not raise low indices to 1: the index goes to the row lookup,
// the number or the grade name as given.
std::string GameRules::EquipmentName(int32_t eq_type, int32_t eq_index) const {
    const std::string number = "(no." + std::to_string(eq_index) + ") ";
    switch (eq_type) {
        case 2:
            return Name(Row(tables().skin_rows, eq_index).S_NAME);
        case 13:
            return number + Text(876);  // charms share one word and differ by number
        case 18:
            return number + Text(857);
        case 19:
            return AdventurerGradeName(eq_index);
        default:
            return "";
    }
}

std::string GameRules::EquipmentSprite(int32_t type, int32_t index) const {
    const std::string i = std::to_string(index);
    const std::string fallback = "eq_" + std::to_string(type) + "_" + i;
    switch (type) {
        case 2:
            return "C" + i;
        case 13:
            // Charms share one picture per grade, so the name carries the grade and not the index.
            return "eq_13_" + std::to_string(EquipmentGrade(13, index));
        case 18:
            return "tb_" + i;
        case 19:
            // Type 19 pictures carry the eq_17_ prefix; the general fallback would ask for eq_19_
            // instead.
            return "eq_17_" + i;
        case 97:
            return "cs_" + i;
        case 98:
            switch (index) {
                case 1:
                    return "Icon_Gold";
                case 2:
                    return "Icon_Gem";
                case 3:
                    return "Icon_Ruby";
                case 4:
                    return "Icon_Bosscoin";
                default:
                    return fallback;
            }
        case 99:
            switch (index) {
                case 1:
                    return "Key_Sliver";
                case 2:
                    return "Key_Gold";
                default:
                    return fallback;
            }
        default:
            return fallback;
    }
}

// The colour normally follows the item's grade. Types 97 to 99 have no grade table, so they choose
// by index, and an index they don't list falls back to the colour of grade 1.
ColorRgba GameRules::EquipmentLabelColor(int32_t eq_type, int32_t eq_index) const {
    const int32_t j = eq_index < 1 ? 1 : eq_index;
    const ColorRgba fallback = GradeLabelColor(EquipmentGrade(eq_type, j));
    switch (eq_type) {
        case 19:
            return AdventurerGradeLabelColor(j);
        case 97:
            // For type 97 the index is itself the grade.
            return GradeLabelColor(j);
        case 98:
            switch (j) {
                case 1:
                    return kYellow;
                case 2:
                    return kCyan;
                case 3:
                    return kRed;
                case 4:
                    return kMagenta;
                default:
                    return fallback;
            }
        case 99:
            if (eq_index <= 1) return kGreen;
            if (eq_index == 2) return kMagenta;
            return fallback;
        default:
            return fallback;
    }
}

std::string GameRules::AdventurerGradeName(int32_t index) const {
    // This must come before the array lookup, because AdventurerBaseGrade hands negatives back
    // unchanged.
    if (index < 0) return Text(41);
    static constexpr int32_t kNames[12] = {41,   1020, 1021, 1022, 1023, 1024,
                                           1025, 1026, 1027, 424,  710,  709};
    // Base grades run from 0 to 11, which is exactly the size of kNames. Index 25 gives 25 % 11 =
    // 3, so text 1022, followed by text 47 in brackets.
    std::string name = Text(kNames[AdventurerBaseGrade(index)]);
    // The suffixes are the texts DifficultyName gives for 1 and 2. The first eleven grades carry
    // none, and neither does an index above 33, although its base grade still wraps.
    if (index >= 12 && index <= 22) name += "(" + Text(46) + ")";
    if (index >= 23 && index <= 33) name += "(" + Text(47) + ")";
    return name;
}

// Uses the same base grade as the name, so stages 3, 14 and 25 share one colour. Grades 9 to 11
// borrow the item colours of grades 5 to 7, and index 0 ends up white.
ColorRgba GameRules::AdventurerGradeLabelColor(int32_t index) const {
    if (index < 0) return kWhite;
    switch (AdventurerBaseGrade(index)) {
        case 1:
            return {0.8509804f, 0.5647059f, 0.49803922f, 1.0f};
        case 2:
            return {0.4509804f, 0.4509804f, 0.4509804f, 1.0f};
        case 3:
            return {0.54901963f, 0.54901963f, 0.5803922f, 1.0f};
        case 4:
            return {0.8509804f, 0.72156864f, 0.54901963f, 1.0f};
        case 5:
            return {0.6039216f, 0.7019608f, 0.76862746f, 1.0f};
        case 6:
            return {0.40392157f, 0.6901961f, 0.5294118f, 1.0f};
        case 7:
            return {0.80784315f, 0.80784315f, 0.80784315f, 1.0f};
        case 8:
            return {0.4745098f, 0.6039216f, 0.70980394f, 1.0f};
        case 9:
            return GradeLabelColor(5);
        case 10:
            return GradeLabelColor(6);
        case 11:
            return GradeLabelColor(7);
        default:
            return kWhite;
    }
}

std::string GameRules::DifficultyName(int32_t diff) const {
    // Texts 45 to 47 are consecutive, so the difficulty is simply added to the first id.
    if (diff >= 0 && diff <= 2) return Text(45 + diff);
    return "";
}

ColorRgba GameRules::DifficultyLabelColor(int32_t diff) const {
    return DifficultyColour(diff);
}

std::string GameRules::StageDisplayName(int32_t mode, int32_t stage, bool with_stage) const {
    const std::string s = std::to_string(stage);
    switch (mode) {
        case 0:
            return Text(58) + (with_stage ? " " + s + "F" : "");
        case 1:
            return Text(345) + (with_stage ? " " + s : "");
        case 2:
            // In mode 2 the stage number doubles as an adventurer gear index, so the grade name,
            // with its difficulty suffix, stands in for the number.
            return Text(1019) + (with_stage ? " (" + AdventurerGradeName(stage) + ")" : "");
        default:
            return "";
    }
}

int32_t GameRules::MaxTotemDrawLevel() const {
    return 8;
}

int32_t GameRules::TotemDrawExpNeeded(int32_t lv_now) const {
    const int32_t next = Add(lv_now, 1);
    // Fifty times the square of the next level: level 0 needs 50, level 3 needs 4 * 4 * 50 = 800.
    return Mul(Mul(next, next), 50);
}

// The chances shown for each draw step; step 1 is the default with 40. They add up to 100 and must
// match the widths of the bands in TotemDrawStep, so change both together.
float GameRules::TotemDrawPercent(int32_t index) const {
    switch (index) {
        case 2:
            return 27.0f;
        case 3:
            return 15.0f;
        case 4:
            return 9.0f;
        case 5:
            return 6.0f;
        case 6:
            return 3.0f;
        default:
            return 40.0f;
    }
}

int32_t GameRules::TotemOfGrade(int32_t rare, int32_t draw_lv) const {
    // The same sum as RollTotemDraw, so a list of possible draws names the items a roll can give:
    // at draw level 2, steps 1 to 6 are items 3 to 8.
    return Add(rare, draw_lv);
}

// The bounds are running totals from the rarest step: 3, then 3 + 6 = 9, 18, 33 and 60. The tests
// must stay in rising order. A roll exactly on a bound goes to the commoner step, so 3.0 gives
// step 5, and 100 gives step 1.
int32_t GameRules::TotemDrawStep(float r) {
    if (r < 3.0f) return 6;
    if (r < 9.0f) return 5;
    if (r < 18.0f) return 4;
    if (r < 33.0f) return 3;
    if (r < 60.0f) return 2;
    return 1;
}

int32_t GameRules::RollTotemDraw() const {
    // The catalogue is laid out so that draw level + step is the item of that step.
    const int32_t step = TotemDrawStep(random().Range(0.0f, 100.0f));
    // Only reads the draw level; marking the item as owned and adding draw experience are left to
    // the caller.
    return Add(record().TB_DRAW_LV, step);
}

// An unknown grade gets the cap of grade 3.
int32_t GameRules::TotemLevelCap(int32_t rare) const {
    switch (rare) {
        case 1:
            return 25;
        case 2:
            return 35;
        case 3:
            return 50;
        case 4:
            return 65;
        case 5:
            return 80;
        case 6:
            return 100;
        default:
            return 50;
    }
}

int32_t GameRules::TotemUpgradePrice(int32_t lv, int32_t rare) const {
    // Grows with the square of the level and linearly with the grade: level 10 at grade 3 costs 10
    // * 10 * 3 * 1500 + 1000 = 451000.
    return Add(Mul(Mul(Mul(lv, lv), rare), 1500), 1000);
}

int32_t GameRules::TotemsPerMerge() const {
    return 5;
}

int32_t GameRules::Get_Max_Lv_EQ(int32_t rare) const {
    // Grades 1 to 6 give caps of 10 to 60; anything else gets 5, below every real grade.
    return rare >= 1 && rare <= 6 ? rare * 10 : 5;
}

int32_t GameRules::Get_Price_Upgrade_EQ(int32_t lv) const {
    // The added 1 keeps level 0 from being free; level 10 costs 101.
    return Add(Mul(lv, lv), 1);
}

// The first count follows the grade up to 5. Grade 6 keeps that 5 and raises the second count
// instead, and an unknown grade is treated like grade 2.
std::array<int32_t, 2> GameRules::SkinBreakMaterials(int32_t rare) const {
    switch (rare) {
        case 1:
            return {1, 1};
        case 2:
            return {2, 1};
        case 3:
            return {3, 1};
        case 4:
            return {4, 1};
        case 5:
            return {5, 1};
        case 6:
            return {5, 5};
        default:
            return {2, 1};
    }
}

std::array<std::string, 3> GameRules::AbilityTextParts(int32_t index_sp) const {
    // Keeps the lookup inside the table. Index 0 and unknown indices get text 1 with no sign or
    // suffix.
    if (index_sp < 1 || index_sp > 26) return {Text(1), "", ""};
    const SpecialAbility& a = kSpecialAbilities[index_sp];
    return {Text(a.text), "+", a.percent ? "%" : ""};
}

std::string GameRules::AbilityText(int32_t sp_index, int32_t sp_value) const {
    const auto parts = AbilityTextParts(sp_index);
    // The bracketed codes are label colour mark-up, and [-] ends the colour. Index 2 with value 15
    // gives text 829 followed by a coloured +15%.
    return parts[0] + " [99FF66]" + parts[1] + std::to_string(sp_value) + parts[2] + "[-]";
}

// Walks the whole catalogue on each call and keeps no running total, so a newly set flag counts at
// once. Charms above max_charm_index add nothing.
int32_t GameRules::CharmAbilityTotal(int32_t sp_index_numb) const {
    const GameData& d = record();
    int32_t sum = 0;
    for (int32_t i = 1; i <= max_charm_index; ++i) {
        if (!At(d.EQ_Charm_Bool, i)) continue;
        const RefCharm& c = Row(tables().charm_rows, i);
        // Both abilities count, even when a charm carries the same one twice.
        if (c.ITME_SP_1_INDEX == sp_index_numb) sum = Add(sum, c.ITME_SP_1_VAL);
        // A separate test, not an else: a charm with 5 and 7 of the same ability adds 12.
        if (c.ITME_SP_2_INDEX == sp_index_numb) sum = Add(sum, c.ITME_SP_2_VAL);
    }
    return sum;
}

bool GameRules::BetterAdventurerGearOwned() const {
    const int32_t best = HighestOwned(record().Bool_Advanturer);
    // A higher index counts as better. With nothing owned the answer is false whatever the record
    // says is worn; with index 4 owned and 3 worn it is true.
    return best > 0 && record().Now_Advanturer < best;
}

// The same test for totems, so it compares catalogue positions and does not look at upgrade
// levels.
bool GameRules::BetterTotemOwned() const {
    const int32_t best = HighestOwned(record().Eq_13_Tb_Bool);
    return best > 0 && record().Equiped_13_Tb < best;
}

}  // namespace dawnforge
