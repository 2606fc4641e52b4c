/*
 * Sells weapon draws for gold, gems, scrolls or a watched video and puts the results into the
 * player's bag. Each handler first checks for free slots and then, except for the video, for the
 * price, and takes the payment before it calls DrawInto. That method rolls a grade, picks a weapon
 * and writes it to the first empty slot, once per draw. Finish then updates the weapon book and
 * quest counter, saves, and asks the EffectManager for the result pop-up. The room check must stay
 * ahead of the payment, or a full bag would cost the player something.
 */
#include "equipment/draws/weapon_draw_page.h"

#include "persistence/game_data.h"
#include "persistence/record_service.h"
#include "platform/engine/engine.h"
#include "platform/engine/singleton.h"
#include "rules/game_rules/game_rules.h"
#include "services/effects/effect_manager.h"
#include "services/localization/localization.h"
#include "services/session/session_state.h"
#include "services/social/social_manager.h"

namespace dawnforge {

namespace {

constexpr int kTenDrawSlot = 50;  // empty in a packed bag means ten free slots
// An index into Fast_Quest_Now_Value, not a number of draws.
constexpr int kQuickQuestDraws = 3;

}  // namespace

// A value of 0 marks an empty slot. Looks at the first 60 slots at most and returns -1 if none is
// free; a bag starting 7, 4, 0, 9 gives 2.
int FirstEmptyWeaponSlot(const GameData& record) {
    const int n = static_cast<int>(std::min<size_t>(record.Sword_Index.size(), 60));
    for (int i = 0; i < n; ++i) {
        if (record.Sword_Index[static_cast<size_t>(i)] == 0) return i;
    }
    return -1;
}

// n counts from 0, one below the grade the scroll draws. An unknown n counts as no scrolls, so the
// callers' amount tests fail.
int ScrollCount(const GameData& record, int n) {
    switch (n) {
        case 0:
            return record.Scroll_Normal;
        case 1:
            return record.Scroll_Magic;
        case 2:
            return record.Scroll_Rare;
        case 3:
            return record.Scroll_Unique;
        case 4:
            return record.Scroll_Legend;
        default:
            return 0;
    }
}

WeaponDrawPage::WeaponDrawPage() {
    OnMessage<&WeaponDrawPage::DrawWithGold>("BUY_WEAPON_GOLD");
    OnMessage<&WeaponDrawPage::DrawWithGems>("BUY_WEAPON_GEM");
    OnMessage<&WeaponDrawPage::DrawTenWithGems>("BUY_WEAPON_GEM_10X");
    OnMessage<&WeaponDrawPage::DrawWithScroll>("BUY_WEAPON_SCROLL");
    OnMessage<&WeaponDrawPage::DrawTenWithScrolls>("BUY_WEAPON_SCROLL_10X");
    OnMessage<&WeaponDrawPage::OpenBag>("toinven");
}

void WeaponDrawPage::Awake() {
    RegisterInstance(this);
    ScreenController::Awake();
    engine().GetSystem<DrawShops>().weapon = this;
}

void WeaponDrawPage::OnDestroy() {
    auto& links = engine().GetSystem<DrawShops>();
    // Cleared only while it still points here, so a page that has registered since keeps its link.
    if (links.weapon == this) links.weapon = nullptr;
}

void WeaponDrawPage::Refuse() {
    if (Fx()) Fx()->AudioPlay(2);
    if (EffectManager* fx = Service<EffectManager>()) fx->SYSMSG_FULLINVEN();
}

// Missing save data is treated like a full bag.
void WeaponDrawPage::CheckRoomForOne() {
    DrawIntNum = Data != nullptr ? FirstEmptyWeaponSlot(record()) : -1;
    DrawPossible = DrawIntNum >= 0;
}

// Both conditions must hold. If slot 50 is the only gap, free is 1 and the draw is refused; ten
// gaps further down do not help while slot 50 is taken.
void WeaponDrawPage::CheckRoomForTen() {
    const GameData* r = Data != nullptr ? &record() : nullptr;
    DrawIntNum = r != nullptr ? FirstEmptyWeaponSlot(*r) : -1;
    int free = 0;
    if (r != nullptr) {
        for (size_t i = 0; i < r->Sword_Index.size() && i < kWeaponBagSlots; ++i) {
            free += r->Sword_Index[i] == 0 ? 1 : 0;
        }
    }
    // Slot 50 empty is the rule; the count guards a bag that is not packed.
    DrawPossible = r != nullptr && r->Sword_Index.size() > kTenDrawSlot &&
                   r->Sword_Index[kTenDrawSlot] == 0 && free >= 10;
}

// Also refreshes DrawIntNum and DrawPossible for later readers.
bool WeaponDrawPage::Check_bool_Draw_11x() {
    CheckRoomForTen();
    return DrawPossible;
}

// The first draw at gold odds is a sure grade 3 and uses up First_Draw_Wp; the video draw rolls
// here too, so it can be the one. After that a roll below 90 gives grade 2, otherwise 3.
int WeaponDrawPage::RollGoldGrade() {
    if (Data != nullptr && !record().First_Draw_Wp) {
        record().First_Draw_Wp = true;
        return 3;
    }
    return engine().random().Range(0, 99) < 90 ? 2 : 3;
}

int WeaponDrawPage::RollGemGrade() {
    return rules() != nullptr ? rules()->DrawGemWeaponGrade() : 2;
}

void WeaponDrawPage::DrawWithGold() {
    if (!InputOpen()) return;
    const GameData& r = record();
    CheckRoomForOne();
    EffectManager* fx = Service<EffectManager>();
    const auto& texts = engine().GetSystem<Localization>();
    if (!DrawPossible || r.gold < Price_Gold) {
        if (Fx()) Fx()->AudioPlay(2);
        // A full bag takes precedence: text 294 is shown even if gold is short as well, and 288
        // only when there is room.
        if (fx != nullptr) fx->SystemMessage(texts.Text(DrawPossible ? 288 : 294), 6);
        return;
    }
    // Paid before the draw, so that the save in Finish holds both the payment and the weapon.
    Data->wallet().Spend(Currency::kGold, Price_Gold);
    DrawInto(1, Odds::kGold, 0, false);
}

void WeaponDrawPage::DrawWithGems() {
    if (!InputOpen()) return;
    const GameData& r = record();
    CheckRoomForOne();
    if (!DrawPossible) return Refuse();
    // Too few gems ends the draw without a message, unlike the gold draw.
    if (r.gem < Price_Gem) return;
    Data->wallet().Spend(Currency::kGem, Price_Gem);
    DrawInto(1, Odds::kGem, 0, true);
}

void WeaponDrawPage::DrawTenWithGems() {
    if (!InputOpen()) return;
    const GameData& r = record();
    CheckRoomForTen();
    if (!DrawPossible) return Refuse();
    if (r.gem < Price_Gem_10X) return;
    Data->wallet().Spend(Currency::kGem, Price_Gem_10X);
    DrawInto(10, Odds::kGem, 0, true);
}

void WeaponDrawPage::DrawWithScroll(int n) {
    if (!InputOpen()) return;
    const GameData& r = record();
    CheckRoomForOne();
    if (!DrawPossible) return Refuse();
    // The range test comes first. For n = 2 one grade 3 scroll is spent and a grade 3 weapon
    // drawn.
    if (n < 0 || n >= kScrollGrades || ScrollCount(r, n) < 1) return;
    if (const auto scroll = ScrollOfGrade(n + 1)) Data->wallet().Spend(*scroll, 1);
    DrawInto(1, Odds::kScroll, n + 1, false);
}

void WeaponDrawPage::DrawTenWithScrolls(int n) {
    if (!InputOpen()) return;
    const GameData& r = record();
    CheckRoomForTen();
    if (!DrawPossible) return Refuse();
    // All ten scrolls must be of the same grade; other grades are not used to make up the number.
    if (n < 0 || n >= kScrollGrades || ScrollCount(r, n) < 10) return;
    if (const auto scroll = ScrollOfGrade(n + 1)) Data->wallet().Spend(*scroll, 10);
    DrawInto(10, Odds::kScroll, n + 1, false);
}

// Paid by the item shop's video, which checked the room before asking for it; checked again
// here because a draw never overwrites a weapon.
void WeaponDrawPage::BUY_WEAPON_VIDEO_10X() {
    if (Data == nullptr) return;
    CheckRoomForTen();
    if (!DrawPossible) return Refuse();
    DrawInto(10, Odds::kGold, 0, false);
}

void WeaponDrawPage::DrawInto(int count, Odds odds, int scroll_grade, bool gem) {
    GameData& r = record();
    std::vector<int> drawn;
    for (int k = 0; k < count; ++k) {
        // Searched again on every pass, because the previous weapon has just filled the last slot
        // found.
        const int slot = FirstEmptyWeaponSlot(r);
        if (slot < 0) break;  // the room checks make this unreachable
        // Scroll draws keep this fixed grade; the other odds replace it with a roll for each
        // weapon.
        int grade = scroll_grade;
        if (odds == Odds::kGold) grade = RollGoldGrade();
        if (odds == Odds::kGem) grade = RollGemGrade();
        const int index = rules() != nullptr ? rules()->PickWeaponOfGrade(grade) : 1;
        const auto s = static_cast<size_t>(slot);
        r.Sword_Index[s] = index;
        // Clears what the slot's former weapon left behind, so the new one starts unlocked and
        // without a plus. These lists may be shorter than the bag, hence the size tests.
        if (s < r.Sword_Plus.size()) r.Sword_Plus[s] = 0;
        if (s < r.Sword_Lock.size()) r.Sword_Lock[s] = false;
        drawn.push_back(index);
    }
    Finish(drawn, gem);
}

void WeaponDrawPage::Finish(const std::vector<int>& drawn, bool gem) {
    GameData& r = record();
    for (int index : drawn) {
        if (index >= 0 && static_cast<size_t>(index) < r.Weapon_Book.size()) {
            r.Weapon_Book[static_cast<size_t>(index)] = true;
        }
    }
    // The list needs at least four entries; a ten draw then adds 10 to the counter.
    if (r.Fast_Quest_Now_Value.size() > kQuickQuestDraws) {
        r.Fast_Quest_Now_Value[kQuickQuestDraws] += static_cast<int>(drawn.size());
    }
    if (!drawn.empty()) GetWeaponNumber = drawn.back();
    // Saved before the pop-up appears, so the result is already stored while the player looks at
    // it.
    Data->SaveData();
    if (EffectManager* fx = Service<EffectManager>()) {
        // The number actually drawn decides the pop-up, not the number asked for.
        if (drawn.size() == 1) {
            fx->GET_WP_1X(drawn[0]);
        } else {
            fx->GET_WP_11X(drawn);
        }
        fx->AudioPlay_Success(0);
    }
    // Gem draws are worth a cloud copy at once, a silent one: signed out or with no slot open
    // it is skipped, and it never replaces a copy with more play time.
    if (gem) Data->SaveData_Cloud(false);
}

void WeaponDrawPage::OpenBag() {
    if (!InputOpen()) return;
    if (Fx()) Fx()->AudioPlay(0);
    engine().LoadScene("5_Weapon");
}

}  // namespace dawnforge
