// Weapons, artifacts and armor: grades and their colours, level caps, prices, draws, the
// keys gained by breaking, and the character, gem and boss-coin upgrade tracks.
#include <algorithm>

#include "content/tables/data_table_manager.h"
#include "persistence/game_data.h"
#include "platform/log/log.h"
#include "rules/game_rules/game_rules.h"
#include "rules/record_read.h"
#include "rules/rules_math.h"

namespace dawnforge {

using record_read::At;
using record_read::Row;
using namespace rules_math;

namespace {

// HasRoomForArtifacts spells out slots 50 and 59 for this size, so a change here has to be made
// there too.
constexpr int32_t kBagSlots = 60;
// Bounds the search in PickOfGrade, which would otherwise never end for a grade that no item has.
constexpr int32_t kGradePickTries = 1000;

}  // namespace

// Channels are fractions of one, so 0.627451 is 160 of 255. The grades needn't be consecutive: 11
// has a colour although 8 to 10 fall through to white.
ColorRgba GameRules::GradeLabelColor(int32_t star) const {
    switch (star) {
        case 2:
            return {0.0f, 1.0f, 0.0f, 1.0f};
        case 3:
            return {0.0f, 0.627451f, 1.0f, 1.0f};
        case 4:
            return {1.0f, 0.0f, 0.0f, 1.0f};
        case 5:
            return {1.0f, 0.0f, 1.0f, 1.0f};
        case 6:
            return {1.0f, 0.92156863f, 0.015686275f, 1.0f};
        case 7:
            return {0.78039217f, 0.46666667f, 0.0f, 1.0f};
        case 11:
            return {1.0f, 0.6431373f, 0.0f, 1.0f};
        default:
            return {1.0f, 1.0f, 1.0f, 1.0f};  // 1 and every unknown grade
    }
}

// Delegates so that both names give the same colour for a grade; change the colours in
// GradeLabelColor only.
ColorRgba GameRules::Get_Color_Star(int32_t rare) const {
    return GradeLabelColor(rare);
}

// Text ids 420 to 424 name grades 1 to 5, while grade 6 sits apart at 710. Grades 7 and 11 have a
// colour but get an empty name here.
std::string GameRules::GradeName(int32_t rare) const {
    if (rare >= 1 && rare <= 5) return Text(419 + rare);
    if (rare == 6) return Text(710);
    return "";
}

// Grade 1 has no case of its own and shares the cap of 10 with unknown grades.
int32_t GameRules::WeaponLevelCap(int32_t star) const {
    switch (star) {
        case 2:
            return 12;
        case 3:
            return 15;
        case 4:
            return 20;
        case 5:
            return 25;
        default:
            return 10;
    }
}

// Price of a weapon at its current level, by grade. Grades 1 to 3 grow with the square of the
// level: grade 2 at level 5 costs 30 * 25 + 30 = 780. Index 0 returns a flat 100 before the table
// is read.
int32_t GameRules::WeaponUpgradePrice(int32_t w_index, int32_t w_lv) const {
    if (w_index == 0) return 100;
    const int32_t R = Row(tables().weapon_rows, w_index).ITEM_RARITY;
    const int32_t L = w_lv;
    const int32_t A = Mul(L, L);
    switch (R) {
        case 1:
            return Add(Mul(10, A), 20);
        case 2:
            return Add(Mul(30, A), 30);
        case 3:
            return Add(Mul(60, A), 60);
        case 4:
            // Grade 4 changes from a square to a cube after level 6, so the price jumps at each
            // bound: level 6 costs 180 * 36 + 180 = 6660 and level 7 costs 30 * 343 = 10290.
            if (L <= 6) return Add(Mul(180, A), 180);
            if (L <= 10) return Mul(Mul(30, A), L);
            if (L <= 15) return Mul(Mul(50, A), L);
            return Mul(Mul(100, A), L);
        case 5:
            // Grade 5 turns cubic sooner: 8500 at level 4, then 300 * 125 = 37500 at level 5. At
            // level 16 the factor 2500 gives 10240000.
            if (L <= 4) return Add(Mul(500, A), 500);
            if (L <= 10) return Mul(Mul(300, A), L);
            if (L <= 15) return Mul(Mul(1000, A), L);
            return Mul(Mul(2500, A), L);
        default:
            return Mul(Add(Mul(20, A), 100), R);
    }
}

// The level doesn't count, so gold spent on upgrades isn't returned. The grade less one is
// squared: grade 1 sells for 30, grade 3 for 4 * 200 + 30 = 830 and grade 5 for 3230.
int32_t GameRules::WeaponSellPrice(int32_t w_index, int32_t /*w_lv*/) const {
    if (w_index == 0) return 100;
    const int32_t g = Sub(Row(tables().weapon_rows, w_index).ITEM_RARITY, 1);
    return Add(Mul(Mul(g, g), 200), 30);
}

std::string GameRules::WeaponDisplayName(int32_t index) const {
    return "(no." + std::to_string(index) + ") " +
           Name(Row(tables().weapon_rows, index).ITEM_NAME_int);
}

// Indices below 2 read row 1, so an empty index of 0 is reported with the first weapon's grade.
int32_t GameRules::WeaponGrade(int32_t index) const {
    return Row(tables().weapon_rows, index < 2 ? 1 : index).ITEM_RARITY;
}

// Pads the number to three digits to match the sprite names: 7 gives WS007 and 42 gives WS042.
// From 1000 on there is no name, and the result is empty.
std::string GameRules::WeaponIconSprite(int32_t index) const {
    if (index < 10) return "WS00" + std::to_string(index);
    if (index < 100) return "WS0" + std::to_string(index);
    if (index < 1000) return "WS" + std::to_string(index);
    return "";
}

std::string GameRules::WeaponSprite(int32_t index) const {
    return WeaponIconSprite(index);
}

std::string GameRules::WeaponSkillText(int32_t sp_num) const {
    // Numbers below 2 mean no skill, the same bound as in WeaponSkillValues; keep the two in step
    // so that text and effect agree.
    if (sp_num < 2) return Text(49);
    const RefWeaponSkill& s = Row(tables().weapon_skill_rows, sp_num);
    return Text(237) + " " + Text(s.WS_CSV) + " " + Text(238) + " " + std::to_string(s.WS_PERSENT) +
           "%";
}

std::array<int32_t, 3> GameRules::WeaponSkillValues(int32_t weapontype) const {
    if (weapontype < 2) return {0, 0, 0};
    const RefWeaponSkill& s = Row(tables().weapon_skill_rows, weapontype);
    return {s.WS_SKILLNUM, s.WS_PERSENT, s.WS_DAMAGE};
}

template <class Map>
int32_t GameRules::PickOfGrade(const Map& table, int32_t max_index, int32_t grade) const {
    // Drawing among all indices and keeping the first of the asked grade makes every item
    // of that grade equally likely. No index to draw from is a grade with no item.
    if (max_index >= 1) {
        for (int i = 0; i < kGradePickTries; ++i) {
            // Misses use up random numbers too, so the count consumed by one pick varies. With one
            // match among 100 items, a try succeeds once in 100 on average.
            const int32_t k = random().Range(1, max_index);
            if (Row(table, k).ITEM_RARITY == grade) return k;
        }
    }
    LogDebug("Unlimit Bug");
    // Item 1 is the fallback whatever its grade, so a caller always gets an index but can't rely
    // on the grade it asked for.
    return 1;
}

int32_t GameRules::PickWeaponOfGrade(int32_t Grade_Num) const {
    return PickOfGrade(tables().weapon_rows, MaxWeaponNumber, Grade_Num);
}

// Bounds are tested from the top down, and each is the lowest number of its grade: 9989 is still
// grade 4 and 9990 is grade 5. Reordering the tests would hide the rarer grades.
int32_t GameRules::GemDrawGrade(int32_t n) {
    if (n >= 9990) return 5;
    if (n >= 9690) return 4;
    if (n >= 6040) return 3;
    return 2;
}

int32_t GameRules::DrawGemWeaponGrade() const {
    // Drawn before the flag is checked, so the guaranteed first draw consumes one number as well
    // and later draws see the same sequence.
    const int32_t n = random().Range(1, 10000);
    if (!record().First_Draw_Wp_Rare) {
        // The very first gem draw is always grade 4; the caller saves the flag.
        record().First_Draw_Wp_Rare = true;
        return 4;
    }
    return GemDrawGrade(n);
}

// Despite the name, the unit is a hundredth of a percent: 3650 stands for 36.5% and 300 for 3%.
// The four values add up to 10000.
int32_t GameRules::WeaponDrawPercent(int32_t star_g) const {
    switch (star_g) {
        case 2:
            return 6040;
        case 3:
            return 3650;
        case 4:
            return 300;
        case 5:
            return 10;
        default:
            return 0;
    }
}

// Strength of one artifact: the table's base plus growth by level, where the growth rule depends
// on the effect type. Index 0 or below is no artifact and gives 0.
int32_t GameRules::ArtifactEffectValue(int32_t arti_index, int32_t artilv) const {
    if (arti_index <= 0) return 0;
    const RefArtifact& a = Row(tables().artifact_rows, arti_index);
    const int32_t P = a.ITEM_PERSENT;
    const int32_t L = artilv;
    switch (a.ITME_TYPE) {
        case 4:
            return Add(P, L);
        case 8:
            // Half a point per level with the fraction dropped, so level 5 adds 2 and level 1 adds
            // nothing.
            return Add(P, Trunc(0.5f * static_cast<float>(L)));
        case 1:
        case 2:
        case 3:
        case 5:
        case 6:
        case 7: {
            // Each level adds a tenth of the base, and only the final product is cut to a whole
            // number: base 25 at level 3 adds 7.5, cut to 7, for 32 in total.
            const float step = static_cast<float>(P) * 0.1f;
            return Add(P, Trunc(static_cast<float>(L) * step));
        }
        default:
            return 0;
    }
}

std::array<float, 10> GameRules::ArtifactEffects(int32_t Artipact_Index,
                                                 int32_t Artipact_Lv) const {
    std::array<float, 10> v{};
    if (Artipact_Index <= 0) return v;
    const int32_t T = Row(tables().artifact_rows, Artipact_Index).ITME_TYPE;
    // The type is used as an array position, so a type of 10 or more has to be dropped here to
    // stay within the ten entries.
    if (T < 10)
        v[static_cast<size_t>(T)] =
            static_cast<float>(ArtifactEffectValue(Artipact_Index, Artipact_Lv));
    return v;
}

// Adds up the three equipped slots, whose indices and levels sit in parallel arrays. Two artifacts
// of one type stack in the same entry, and an empty slot is skipped before its table row is read.
std::array<float, 10> GameRules::EquippedArtifactEffects() const {
    const GameData& d = record();
    std::array<float, 10> sum{};
    for (int32_t s = 0; s < 3; ++s) {
        const int32_t index = At(d.Artifact_Inven, s);
        if (index <= 0) continue;
        const int32_t T = Row(tables().artifact_rows, index).ITME_TYPE;
        if (T >= 10) continue;
        sum[static_cast<size_t>(T)] +=
            ArtifactEffects(index, At(d.Artifact_Inven_Lv, s))[static_cast<size_t>(T)];
    }
    return sum;
}

int32_t GameRules::ArtifactLevelCap(int32_t star) const {
    switch (star) {
        case 2:
            return 7;
        case 3:
            return 10;
        case 4:
            return 20;
        case 5:
            return 25;
        default:
            return 5;
    }
}

// The base is 5 * grade * (level + 1) squared, multiplied by level band. For grade 3, level 9
// costs 1500.
int32_t GameRules::ArtifactUpgradePrice(int32_t UgNum, int32_t UgLv) const {
    const int32_t R = Row(tables().artifact_rows, UgNum).ITEM_RARITY;
    const int32_t next = Add(UgLv, 1);
    const int32_t base = Mul(Mul(5, R), Mul(next, next));
    if (UgLv < 10) return base;
    // Level 10 is a band of its own, dearer than the levels after it: grade 3 costs 15 * 121 * 10
    // = 18150 there, but 15 * 144 * 2 = 4320 at level 11.
    if (UgLv == 10 || UgLv >= 16) return Mul(base, 10);
    return Mul(base, 2);
}

// Same curve as WeaponSellPrice with half the factor: grade 5 gives 16 * 100 + 30 = 1630, whatever
// the level.
int32_t GameRules::ArtifactSellPrice(int32_t w_index, int32_t /*w_lv*/) const {
    if (w_index == 0) return 100;
    const int32_t g = Sub(Row(tables().artifact_rows, w_index).ITEM_RARITY, 1);
    return Add(Mul(Mul(g, g), 100), 30);
}

std::string GameRules::ArtifactName(int32_t index) const {
    return "(no." + std::to_string(index) + ") " +
           Name(Row(tables().artifact_rows, index).ITEM_NAME_int);
}

int32_t GameRules::ArtifactGrade(int32_t index) const {
    return Row(tables().artifact_rows, index < 2 ? 1 : index).ITEM_RARITY;
}

std::string GameRules::ArtifactSprite(int32_t index) const {
    return "AR" + std::to_string(index);
}

std::string GameRules::ArtifactEffectName(int32_t Artifact_Type) const {
    // Types 0 to 10 map to the consecutive text ids 49 to 59. Type 0 shares id 49 with the text
    // for a weapon without a skill.
    if (Artifact_Type < 0 || Artifact_Type > 10) return "";
    return Text(49 + Artifact_Type);
}

int32_t GameRules::FirstFreeArtifactSlot() const {
    const auto& bag = record().Artifact_Index;
    // Only slots the record has can take an item.
    const int32_t slots = std::min<int32_t>(kBagSlots, static_cast<int32_t>(bag.size()));
    for (int32_t i = 0; i < slots; ++i) {
        if (bag[static_cast<size_t>(i)] == 0) return i;
    }
    // A full bag also answers 0, which looks the same as a free slot 0, so ask HasRoomForArtifacts
    // before storing anything.
    return 0;
}

bool GameRules::HasRoomForArtifacts(bool bool_10x) const {
    // The bag stays packed from slot 0, so an empty slot 50 means ten free slots. A slot
    // the record lacks is no room: the new item would have nowhere to go.
    const size_t slot = bool_10x ? 50 : 59;
    const auto& bag = record().Artifact_Index;
    return slot < bag.size() && bag[slot] == 0;
}

// Out of 100 equally likely numbers, 70 give grade 1, 25 give grade 2 and 5 give grade 3.
int32_t GameRules::SilverKeyGrade(int32_t n) {
    if (n < 70) return 1;
    if (n < 95) return 2;
    return 3;
}

// A gold key starts at grade 3: 72 numbers give grade 3, 25 give grade 4 and 3 give grade 5.
int32_t GameRules::GoldKeyGrade(int32_t n) {
    if (n < 72) return 3;
    if (n < 97) return 4;
    return 5;
}

int32_t GameRules::DrawArtifactForSilverKey() const {
    // The grade is rolled first, then an item within it, so the number of artifacts in a grade
    // doesn't alter that grade's chance.
    return PickArtifactOfGrade(SilverKeyGrade(random().Range(0, 99)));
}

int32_t GameRules::DrawArtifactForGoldKey() const {
    return PickArtifactOfGrade(GoldKeyGrade(random().Range(0, 99)));
}

int32_t GameRules::PickArtifactOfGrade(int32_t Grade_Num) const {
    return PickOfGrade(tables().artifact_rows, MaxArtifactNumber, Grade_Num);
}

// Stats grow with level + 1, so a piece at level 0 already counts, while the price grows with the
// square of the level. Piece 1 at level 10 gives 88 defence and 33 hit points, and its next level
// costs 130 + 3500 = 3630. An unknown piece gives four zeros.
std::array<float, 4> GameRules::ArmorValues(int32_t Ammonum, int32_t AmmoLv) const {
    const int32_t L = AmmoLv;
    const int32_t n1 = Add(L, 1);
    const int32_t L2 = Mul(L, L);
    int32_t def = 0, hp = 0, magic = 0, price = 0;
    switch (Ammonum) {
        case 0:
            magic = Mul(3, n1);
            price = Add(100, Mul(30, L2));
            break;
        case 1:
            def = Mul(8, n1);
            hp = Mul(3, n1);
            price = Add(130, Mul(35, L2));
            break;
        case 2:
            magic = Mul(5, n1);
            price = Add(130, Mul(35, L2));
            break;
        case 3:
            def = Mul(6, n1);
            hp = n1;
            price = Add(130, Mul(35, L2));
            break;
        case 4:
            def = Mul(10, n1);
            hp = Mul(10, n1);
            price = Add(200, Mul(80, L2));
            break;
        case 5:
            def = Mul(10, n1);
            hp = Mul(4, n1);
            price = Add(130, Mul(35, L2));
            break;
        case 6:
            def = Mul(8, n1);
            hp = Mul(3, n1);
            price = Add(130, Mul(35, L2));
            break;
        case 7:
            def = Mul(8, n1);
            hp = Mul(2, n1);
            price = Add(130, Mul(35, L2));
            break;
        default:
            break;
    }
    // The multiplier applies to the whole price, tested from the highest band down. Piece 1 costs
    // 121965 at level 59, but 126130 * 2 = 252260 at level 60.
    int32_t factor = 1;
    if (L >= 100)
        factor = 20;
    else if (L >= 90)
        factor = 10;
    else if (L >= 80)
        factor = 5;
    else if (L >= 70)
        factor = 3;
    else if (L >= 60)
        factor = 2;
    return {static_cast<float>(def), static_cast<float>(hp), static_cast<float>(magic),
            static_cast<float>(Mul(price, factor))};
}

std::string GameRules::ArmorName(int32_t AmmoNum) const {
    if (AmmoNum < 0 || AmmoNum > 7) return "";
    return Text(179 + AmmoNum);
}

// Grades 0 to 3 yield silver keys only. Each call rolls anew, so keep the result to show and grant
// the same amounts.
std::array<int32_t, 2> GameRules::KeysFromBreaking(int32_t itemgrade) const {
    switch (itemgrade) {
        case 0:
            return {random().Range(1, 2), 0};
        case 1:
            return {random().Range(2, 5), 0};
        case 2:
            return {random().Range(3, 11), 0};
        case 3:
            return {random().Range(5, 15), 0};
        case 4: {
            // Silver is rolled before gold; swapping them would change the outcome for a given
            // random sequence.
            const int32_t silver = random().Range(7, 19);
            return {silver, random().Range(0, 3)};
        }
        case 5: {
            const int32_t silver = random().Range(10, 29);
            return {silver, random().Range(3, 9)};
        }
        default:
            return {0, 0};
    }
}

int32_t GameRules::UpgradePrice(int32_t UpgradeNum, int32_t UpgradeLv) const {
    static constexpr int32_t kBase[] = {500, 500, 100, 100};
    static constexpr int32_t kStep[] = {250, 250, 150, 150};
    // This check also guards the two arrays, which have exactly four entries.
    if (UpgradeNum < 0 || UpgradeNum > 3) return 0;
    // Track 0 at level 10 costs 500 + 100 * 250 = 25500, and track 2 costs 100 + 100 * 150 =
    // 15100.
    return Add(kBase[UpgradeNum], Mul(Mul(UpgradeLv, UpgradeLv), kStep[UpgradeNum]));
}

int32_t GameRules::MaxPotions() const {
    // Character upgrade track 0 adds 4 potions per level to a base of 20, so level 5 allows 40.
    return Add(Mul(4, At(record().UpgradeLv, 0)), 20);
}

// The value is positive even for index 4, a reduction whose minus sign comes from
// GemUpgradeTextParts: level 10 gives 50 and reads as -50%.
float GameRules::GemUpgradeValue(int32_t index, int32_t lv) const {
    switch (index) {
        case 0:
        case 1:
        case 2:
        case 4:
            return static_cast<float>(Mul(5, lv));
        case 3:
            return static_cast<float>(lv);
        default:
            return 0.0f;
    }
}

float GameRules::BossCoinUpgradeValue(int32_t index, int32_t lv) const {
    // Boss-coin upgrades are numbered 20 to 22; their value, text, price and cap methods all
    // repeat this range, so extend them together.
    if (index < 20 || index > 22) return 0.0f;
    return static_cast<float>(Mul(3, lv));
}

std::array<std::string, 2> GameRules::GemUpgradeTextParts(int32_t index) const {
    switch (index) {
        case 0:
        case 1:
        case 2:
            return {"+", "%"};
        case 3:
            return {"+", ""};
        case 4:
            return {"-", "%"};
        default:
            return {"", ""};
    }
}

std::array<std::string, 2> GameRules::BossCoinUpgradeTextParts(int32_t index) const {
    if (index < 20 || index > 22) return {"", ""};
    return {"+", "%"};
}

// Takes the current level, so level 0 gives the first purchase: 50 for indices 0 to 2, 500 for
// index 3 and 250 for index 4. Index 3 then rises to 2000 at level 1.
int32_t GameRules::GemUpgradePrice(int32_t index, int32_t lv) const {
    switch (index) {
        case 0:
        case 1:
        case 2:
            return Add(Mul(75, lv), 50);
        case 3:
            return Add(Mul(1500, Mul(lv, lv)), 500);
        case 4:
            return Add(Mul(250, lv), 250);
        default:
            return 0;
    }
}

int32_t GameRules::BossCoinUpgradePrice(int32_t index, int32_t lv) const {
    if (index < 20 || index > 22) return 0;
    const int32_t L = lv;
    // The tiers are the balance as shipped, dips at 80 included.
    if (L <= 9) return Add(Mul(2, L), 1);
    // The subtracted constants keep the early tiers close at their joins: level 9 costs 19, level
    // 10 costs 20, level 19 costs 56 and level 20 costs 60.
    if (L <= 19) return Sub(Mul(4, L), 20);
    if (L <= 29) return Sub(Mul(10, L), 140);
    if (L <= 39) return Sub(Mul(20, L), 440);
    if (L <= 49) return Sub(Mul(40, L), 1240);
    if (L <= 59) return Sub(Mul(80, L), 3240);
    if (L <= 69) return Sub(Mul(100, L), 4440);
    // From here the tiers no longer join smoothly: level 69 costs 2460 and level 70 costs 16000.
    // Level 79 costs 18700, level 80 drops to 7000, and level 90 is back up at 22000.
    if (L <= 79) return Sub(Mul(300, L), 5000);
    if (L <= 89) return Sub(Mul(150, L), 5000);
    return Sub(Mul(300, L), 5000);
}

int32_t GameRules::GemUpgradeLevelCap(int32_t index) const {
    switch (index) {
        case 0:
        case 1:
        case 2:
            return 100;
        case 3:
            return 2;
        case 4:
            return 10;
        default:
            // A cap of 0 leaves an unknown index with no level to buy, in line with its zero price
            // and value.
            return 0;
    }
}

int32_t GameRules::BossCoinUpgradeLevelCap(int32_t index) const {
    return index >= 20 && index <= 22 ? 100 : 0;
}

std::string GameRules::FormatAmount(double gold_numb) const {
    // The namespace is spelled out because the member hides the free function of the same name.
    // The default culture is a temporary that lasts until the call returns.
    return dawnforge::FormatAmount(gold_numb,
                                   context_.culture ? *context_.culture : NumberCulture{});
}

std::string GameRules::FormatMinutesSeconds(int32_t getsec) const {
    // Without the qualifier this would call the member itself and recurse without end; the same
    // holds for the hours version below.
    return dawnforge::FormatMinutesSeconds(getsec);
}

std::string GameRules::FormatHoursMinutesSeconds(int32_t getsec) const {
    return dawnforge::FormatHoursMinutesSeconds(getsec);
}

std::string GameRules::Get_String_Sec() const {
    return Text(621);
}

std::string GameRules::HeroSprite(int32_t index) const {
    return "C" + std::to_string(index);
}

}  // namespace dawnforge
