#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "equipment/character_screen/battle_skills_panel.h"
#include "equipment/character_screen/character_roster.h"
#include "equipment/character_screen/character_scene.h"
#include "equipment/character_screen/character_screen.h"
#include "rules/game_rules/game_rules.h"
#include "services/social/social_manager.h"
#include "weapon_test_world.h"

namespace dawnforge {
namespace {

namespace roster = character_roster;
using test::WeaponWorld;

// The game booted with the hero screen registered; `setup` shapes the record before the
// lobby is entered.
struct World : WeaponWorld {
    explicit World(const std::function<void(World&)>& setup = {}) {
        engine->RegisterScene("6_Character", BuildCharacterScene);
        if (setup) setup(*this);
        Enter("3_Lobby");
    }
    const GameRules& rules() { return *GameRules::instance; }
    std::vector<int> Slots() { return record().Selected_Skill; }
    std::string SpriteOf(const std::string& path) {
        Sprite* s = One(path).GetComponent<Sprite>();
        return s != nullptr ? s->spriteName : "<no sprite>";
    }
};

struct Screen : World {
    explicit Screen(const std::function<void(World&)>& setup = {}) : World(setup) {
        Enter("6_Character");
    }
    CharacterScreen& cs() { return *CharacterScreen::instance; }
    BattleSkillsPanel& ss() { return *BattleSkillsPanel::instance; }
    // What a script or the keyboard focus can reach even when the button is hidden.
    void Send(const char* handler, int n) {
        cs().object().SendMessage(handler, n);
        engine->Step(1.0 / 60.0);
    }
};

// --- the rules on a bare record

TEST(CharacterRoster, BuyingAHeroFillsTheSlotsWithHisSkillsAndKeepsTheChosenOne) {
    World w;
    struct Case {
        int hero;
        std::vector<int> slots;
    };
    // Hero 1 has two skills, so his third slot is left at 0. The cases share one record, so each
    // purchase must also overwrite the slots filled by the one before.
    const Case cases[] = {{1, {2, 10, 0}}, {2, {3, 11, 19}}, {8, {26, 27, 28}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("hero " + std::to_string(c.hero));
        GameData& g = w.record();
        g.Equiped_Char = 0;
        roster::TakeHero(g, w.rules(), c.hero);
        EXPECT_TRUE(roster::OwnsHero(g, c.hero));
        EXPECT_EQ(g.Selected_Skill, c.slots);
        // Taking a hero must leave the chosen one alone; choosing is a separate act, unlike with
        // pets, where TakePet also selects.
        EXPECT_EQ(g.Equiped_Char, 0);
        // The slots are filled by TakeHero, but the test relies on ownership of the skills only
        // after this call, which works from the heroes owned in the record.
        roster::GrantHeroSkills(g, w.rules());
        // Hero 1's list ends in 0, so this also expects the empty skill to count as owned.
        for (int s : c.slots) EXPECT_TRUE(roster::OwnsSkill(g, s)) << s;
    }
    EXPECT_FALSE(roster::OwnsSkill(w.record(), 4));  // hero 3 is not owned
}

TEST(CharacterRoster, PuttingASkillSwapsItOutOfItsOldSlot) {
    World w;
    struct Case {
        const char* what;
        int slot, skill;
        std::vector<int> after;
    };
    // Each case starts from {1, 10, 3}. Putting 3 into slot 0 finds it in slot 2 and sends the
    // displaced 1 there, giving {3, 10, 1}. Skill 5 is in no slot, so it simply pushes out 10.
    // Slot 3 is one past the end and must change nothing.
    const Case cases[] = {
        {"slot 2 into slot 0 swaps", 0, 3, {3, 10, 1}},
        {"slot 0 into slot 2 swaps", 2, 1, {3, 10, 1}},
        {"already there: no change", 1, 10, {1, 10, 3}},
        {"a new skill replaces", 1, 5, {1, 5, 3}},
        {"empty clears the slot only", 0, 0, {0, 10, 3}},
        {"no such slot", 3, 5, {1, 10, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.record().Selected_Skill = {1, 10, 3};
        roster::PutSkill(w.record(), c.slot, c.skill);
        EXPECT_EQ(w.Slots(), c.after);
    }
    // Empty slots are not one skill: two of them may stay.
    w.record().Selected_Skill = {0, 0, 4};
    roster::PutSkill(w.record(), 0, 0);
    EXPECT_EQ(w.Slots(), (std::vector<int>{0, 0, 4}));
}

TEST(CharacterRoster, ShortStoredArraysReadAsNotOwnedAndGrowOnWrite) {
    World w;
    GameData& g = w.record();
    // These arrays are cut shorter than the indexes used below. Even hero 0 then reads as not
    // owned, and a slot beyond the end reads as 0, the empty skill.
    g.CharHave.clear();
    g.Pet_Have.clear();
    g.Skill_Have.assign(2, false);
    g.Selected_Skill = {7};
    EXPECT_FALSE(roster::OwnsHero(g, 0));
    EXPECT_FALSE(roster::OwnsPet(g, 0));
    EXPECT_EQ(roster::SlotSkill(g, 2), 0);
    roster::PutSkill(g, 2, 7);
    // The slots grow from one to three, filled with 0, before the swap. Skill 7 moves from slot 0
    // to slot 2, and the 0 that was in slot 2 goes back to slot 0, so 7 is never in two slots.
    EXPECT_EQ(w.Slots(), (std::vector<int>{0, 0, 7}));
    roster::TakePet(g, 4);
    EXPECT_TRUE(roster::OwnsPet(g, 4));
    EXPECT_EQ(g.Selected_Pet, 4);
    roster::TakeHero(g, w.rules(), 3);
    roster::GrantHeroSkills(g, w.rules());
    // Skill 20 is one of hero 3's. Skill_Have was cut to two entries, so granting has to lengthen
    // it past index 20 before it can set the flag.
    EXPECT_TRUE(roster::OwnsSkill(g, 20));
    EXPECT_FALSE(roster::IsPet(5));  // priced but nameless: never sold
    EXPECT_FALSE(roster::IsHero(9));
}

TEST(CharacterRoster, TheSkillListHasEveryHeroSkillOnceInHeroOrder) {
    World w;
    const std::vector<int> list = roster::SkillList(w.rules());
    // The list runs hero by hero: 1 for hero 0, 2 and 10 for hero 1, then three for each later
    // hero up to 26, 27 and 28 for hero 8. That makes 24 entries. Numbers that belong to no hero,
    // such as 9 and 25, are left out.
    EXPECT_EQ(list, (std::vector<int>{1, 2,  10, 3, 11, 19, 4, 12, 20, 5,  13, 21,
                                      6, 14, 22, 7, 15, 23, 8, 16, 24, 26, 27, 28}));
}

// --- the screen: heroes

TEST(CharacterScreen, ANewGameStartsOnItsOwnHeroWithPetsZeroAndThreeOwned) {
    Screen w;
    EXPECT_EQ(w.cs().SelectedChar, 0);
    EXPECT_TRUE(w.Shown("UI_HERO"));
    EXPECT_FALSE(w.Shown("UI_SKILL"));
    EXPECT_FALSE(w.Shown("UI_PETS"));
    EXPECT_EQ(w.Text("UI_HERO/Label_Name"), "Aren");
    EXPECT_TRUE(w.Shown("UI_HERO/OB_CHOSEN"));
    EXPECT_FALSE(w.Shown("UI_HERO/tobuy"));
    EXPECT_FALSE(w.Shown("UI_HERO/Select"));
    EXPECT_TRUE(w.Shown("SetChar:0/OB_CHOSEN"));
    EXPECT_FALSE(w.Shown("SetChar:0/OB_LOCK"));
    EXPECT_TRUE(w.Shown("SetChar:1/OB_LOCK"));
    EXPECT_FLOAT_EQ(w.Alpha("SetChar:1"), 0.3f);
    EXPECT_EQ(w.SpriteOf("UI_HERO/Stand/Hero_Figure"), "hero_0");
    // Hero 0's one skill, with its cooldown under the description.
    EXPECT_EQ(w.SpriteOf("UI_HERO/Skill_0/Sprite_Skill"), "S1");
    // The cooldown is joined to the end of the description on a line of its own, so the test
    // searches for that part and leaves the description's wording free.
    EXPECT_NE(w.Text("UI_HERO/Skill_0/Label_Desc").find("\n(Cooldown : 4s)"), std::string::npos);
    EXPECT_FALSE(w.Shown("UI_HERO/Skill_1/Sprite_Skill"));
    // The stored copy is read back as well as the live record, which proves that the opening gifts
    // were saved without any action by the player.
    const GameData stored = w.Stored();
    EXPECT_TRUE(stored.Pet_Have[0]);
    EXPECT_TRUE(stored.Pet_Have[3]);
    EXPECT_EQ(stored.Selected_Pet, 0);  // the gift is owned, not chosen
}

// A record stored without pet 0 (an old save, or one edited by hand) gets it on opening,
// and the pet the player chose stays chosen: the grant is not a purchase.
TEST(CharacterScreen, GrantingPetZeroOnOpeningKeepsTheChosenPet) {
    Screen w([](World& s) {
        GameData& g = s.record();
        g.Pet_Have.assign(3, false);
        g.Pet_Have[2] = true;
        g.Selected_Pet = 2;
    });
    const GameData stored = w.Stored();
    EXPECT_TRUE(stored.Pet_Have[0]);
    EXPECT_TRUE(stored.Pet_Have[2]);
    EXPECT_TRUE(stored.Pet_Have[3]);
    EXPECT_EQ(stored.Selected_Pet, 2);
    EXPECT_EQ(w.cs().Select_Pet, 2);
}

TEST(CharacterScreen, HeroPricesAndTheirAffordability) {
    Screen w([](World& s) { s.record().gem = 1000; });
    struct Case {
        int hero;
        const char* price;
        float alpha;
    };
    // With 1000 gems the price of hero 3 is just met, so his button stays at full strength. From
    // 1,500 up it is dimmed to 0.4 but still shown with its price.
    const Case cases[] = {{1, "300", 1.0f},   {2, "600", 1.0f},   {3, "1,000", 1.0f},
                          {4, "1,500", 0.4f}, {5, "2,200", 0.4f}, {8, "6,000", 0.4f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("hero " + std::to_string(c.hero));
        // A failed click stops the test here, since the checks below would otherwise describe the
        // hero picked in the previous case.
        ASSERT_TRUE(w.Click("SetChar:" + std::to_string(c.hero)));
        EXPECT_EQ(w.cs().SelectedChar, c.hero);
        EXPECT_TRUE(w.Shown("SetChar:" + std::to_string(c.hero) + "/OB_SELECTED"));
        EXPECT_TRUE(w.Shown("UI_HERO/tobuy"));
        EXPECT_EQ(w.Text("UI_HERO/tobuy/PriceRow/Label_Price"), c.price);
        EXPECT_FLOAT_EQ(w.Alpha("UI_HERO/tobuy"), c.alpha);
        EXPECT_EQ(w.SpriteOf("UI_HERO/Stand/Hero_Figure"), "hero_" + std::to_string(c.hero));
    }
}

TEST(CharacterScreen, BuyingHeroTwoGivesHisSkillsButDoesNotChooseHim) {
    Screen w([](World& s) { s.record().gem = 1000; });
    ASSERT_TRUE(w.Click("SetChar:2"));
    ASSERT_TRUE(w.Click("UI_HERO/tobuy"));
    // Hero 2 costs 600, which leaves 400 of the 1000. The slots now hold his skills although hero
    // 0 is still the one in use.
    EXPECT_EQ(w.record().gem, 400);
    EXPECT_EQ(w.Slots(), (std::vector<int>{3, 11, 19}));
    EXPECT_EQ(w.record().Equiped_Char, 0);
    EXPECT_EQ(w.Message(), "Purchase complete!");
    EXPECT_TRUE(w.Shown("UI_HERO/Select"));
    EXPECT_FALSE(w.Shown("UI_HERO/tobuy"));
    EXPECT_FALSE(w.Shown("SetChar:2/OB_LOCK"));
    const GameData stored = w.Stored();
    EXPECT_TRUE(stored.CharHave[2]);
    for (int s : {3, 11, 19}) EXPECT_TRUE(stored.Skill_Have[static_cast<size_t>(s)]) << s;
    EXPECT_EQ(stored.gem, 400);

    // Choosing him is a second step.
    ASSERT_TRUE(w.Click("UI_HERO/Select"));
    EXPECT_EQ(w.record().Equiped_Char, 2);
    EXPECT_TRUE(w.Shown("UI_HERO/OB_CHOSEN"));
    EXPECT_TRUE(w.Shown("SetChar:2/OB_CHOSEN"));
    EXPECT_FALSE(w.Shown("SetChar:0/OB_CHOSEN"));
    EXPECT_EQ(w.Stored().Equiped_Char, 2);
}

// Buying a hero earns achievement 14, and its words say so (they once spoke of a skin).
TEST(CharacterScreen, TheAchievementABoughtHeroEarnsSaysWhatEarnsIt) {
    Screen w([](World& s) { s.record().gem = 1000; });
    ASSERT_NE(SocialManager::instance, nullptr);
    w.cs().SetChar(1);
    w.cs().BuyHero();
    ASSERT_TRUE(roster::OwnsHero(w.record(), 1));
    bool listed = false;
    for (const AchievementInfo& a : SocialManager::instance->Achievements()) {
        if (a.slot != 14) continue;
        listed = true;
        EXPECT_EQ(a.text, "Buy a new hero.");
    }
    EXPECT_TRUE(listed);
}

TEST(CharacterScreen, HeroRefusalsCostNothingAndSaySo) {
    Screen w([](World& s) {
        s.record().gem = 250;
        s.record().CharHave[4] = true;
    });
    struct Case {
        const char* what;
        std::function<void(Screen&)> act;
        const char* message;
    };
    const Case cases[] = {
        {"too few gems",
         [](Screen& s) {
             s.Click("SetChar:1");
             s.cs().BuyHero();
         },
         "Not enough gems"},
        {"already owned",
         [](Screen& s) {
             s.Click("SetChar:4");
             s.cs().BuyHero();
         },
         "You already own this hero."},
        {"choosing one not owned",
         [](Screen& s) {
             s.Click("SetChar:3");
             s.cs().Select();
         },
         "Buy this hero first."},
        {"no such hero", [](Screen& s) { s.Send("SetChar", 9); }, "There is no such hero."},
        {"no such hero below", [](Screen& s) { s.Send("SetChar", -1); }, "There is no such hero."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.ClearMessage();
        c.act(w);
        EXPECT_EQ(w.Message(), c.message);
        EXPECT_EQ(w.record().gem, 250);
        EXPECT_EQ(w.record().Equiped_Char, 0);
        EXPECT_GE(w.cs().SelectedChar, 0);
        EXPECT_LT(w.cs().SelectedChar, 9);
    }
    EXPECT_FALSE(w.record().CharHave[1]);
    EXPECT_FALSE(w.record().CharHave[3]);
}

// --- pets

TEST(CharacterScreen, PetPricesAndBuyingOneChoosesIt) {
    Screen w([](World& s) { s.record().gem = 450; });
    ASSERT_TRUE(w.Click("Selectbot:2"));
    EXPECT_TRUE(w.Shown("UI_SOUL"));
    EXPECT_TRUE(w.Shown("UI_PETS"));
    EXPECT_FALSE(w.Shown("UI_HERO"));
    struct Case {
        int pet;
        bool buyable;
        const char* price;
        float alpha;
        const char* name;
    };
    // Price and alpha are compared only for pets that can be bought, so those given for pet 0 and
    // the gift are not checked. With 450 gems the prices 200 and 100 are within reach, and 500
    // dims the button to 0.35.
    const Case cases[] = {{0, false, "0", 1.0f, "None"},
                          {1, true, "200", 1.0f, "Fire Imp"},
                          {2, true, "100", 1.0f, "Forest Sprite"},
                          {3, false, "500", 0.35f, "Little Mage"},  // the gift
                          {4, true, "500", 0.35f, "Pot Piglet"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("pet " + std::to_string(c.pet));
        ASSERT_TRUE(w.Click("SetSoul:" + std::to_string(c.pet)));
        EXPECT_EQ(w.cs().Select_Pet, c.pet);
        EXPECT_EQ(w.Text("UI_SOUL/Label_Pet_Name"), c.name);
        EXPECT_EQ(w.SpriteOf("UI_SOUL/Stand/Pet_Figure"), "pet_" + std::to_string(c.pet));
        EXPECT_TRUE(w.Shown("SetSoul:" + std::to_string(c.pet) + "/OB_SELECTED"));
        // The buy button must be hidden for pets already owned: pet 0, which stands for having
        // none, and pet 3.
        EXPECT_EQ(w.Shown("UI_SOUL/tobuy_Soul"), c.buyable);
        if (c.buyable) {
            EXPECT_EQ(w.Text("UI_SOUL/tobuy_Soul/PriceRow/Label_Price"), c.price);
            EXPECT_FLOAT_EQ(w.Alpha("UI_SOUL/tobuy_Soul"), c.alpha);
        }
    }
    // The loop ended on pet 4, so this is the description of the last pet shown.
    EXPECT_EQ(w.Text("UI_SOUL/Label_Pet_Desc"), "Breaks pots on its way");

    ASSERT_TRUE(w.Click("SetSoul:1"));
    ASSERT_TRUE(w.Click("UI_SOUL/tobuy_Soul"));
    // Pet 1 costs 200, which leaves 250. Unlike a hero, a pet is in use as soon as it is paid for,
    // so there is no second click.
    EXPECT_EQ(w.record().gem, 250);
    EXPECT_EQ(w.record().Selected_Pet, 1);
    EXPECT_TRUE(w.Shown("UI_SOUL/OB_CHOSEN_SOUL"));
    EXPECT_FALSE(w.Shown("SetSoul:1/OB_LOCK"));
    EXPECT_TRUE(w.Shown("SetSoul:1/OB_CHOSEN"));
    const GameData stored = w.Stored();
    EXPECT_TRUE(stored.Pet_Have[1]);
    EXPECT_EQ(stored.Selected_Pet, 1);

    // Back to no pet, which every player owns.
    ASSERT_TRUE(w.Click("SetSoul:0"));
    ASSERT_TRUE(w.Click("UI_SOUL/Select_Soul"));
    EXPECT_EQ(w.record().Selected_Pet, 0);
    EXPECT_EQ(w.SpriteOf("UI_SOUL/Stand/Pet_Figure"), "pet_0");
}

TEST(CharacterScreen, PetRefusalsCostNothingAndSaySo) {
    Screen w([](World& s) { s.record().gem = 300; });
    struct Case {
        const char* what;
        std::function<void(Screen&)> act;
        const char* message;
    };
    const Case cases[] = {
        {"too few gems",
         [](Screen& s) {
             s.Send("SetSoul", 4);
             s.cs().BuyPet();
         },
         "Not enough gems"},
        {"already owned: the gift",
         [](Screen& s) {
             s.Send("SetSoul", 3);
             s.cs().BuyPet();
         },
         "You already own this pet."},
        {"choosing one not owned",
         [](Screen& s) {
             s.Send("SetSoul", 2);
             s.cs().ChoosePet();
         },
         "Buy this pet first."},
        {"nameless pet 5", [](Screen& s) { s.Send("SetSoul", 5); }, "This pet cannot be had."},
        {"past the table", [](Screen& s) { s.Send("SetSoul", 40); }, "This pet cannot be had."},
        {"below the table", [](Screen& s) { s.Send("SetSoul", -1); }, "This pet cannot be had."},
        // A pet number set from outside the screen still buys nothing.
        {"stale number",
         [](Screen& s) {
             s.cs().Select_Pet = 7;
             s.cs().BuyPet();
         },
         "This pet cannot be had."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.ClearMessage();
        c.act(w);
        EXPECT_EQ(w.Message(), c.message);
        EXPECT_EQ(w.record().gem, 300);
        EXPECT_EQ(w.record().Selected_Pet, 0);
    }
    EXPECT_EQ(w.Stored().gem, 300);
}

// --- battle skills

TEST(CharacterScreen, SkillSlotsSwapAndUnownedSkillsStayOut) {
    Screen w([](World& s) {
        s.record().gem = 1000;
        s.record().CharHave[2] = true;
        s.record().Selected_Skill = {3, 11, 19};
    });
    // Hero 2's skills were granted as the screen started.
    EXPECT_TRUE(w.record().Skill_Have[19]);
    ASSERT_TRUE(w.Click("Selectbot:1"));
    EXPECT_TRUE(w.Shown("UI_SKILL"));
    EXPECT_EQ(w.SpriteOf("SetSkill_Tap:2/Icon"), "S19");
    EXPECT_TRUE(w.Shown("SetSkill_Tap:0/OB_SELECTED"));
    EXPECT_EQ(w.ss().Select_Skill_Inven, 3);
    EXPECT_TRUE(w.Shown("UI_SKILL/OB_CHOSEN"));

    // Slot 2's skill into slot 0: the two trade places.
    ASSERT_TRUE(w.Click("SetSkin:19"));
    EXPECT_TRUE(w.Shown("SetSkin:19/OB_SELECTED"));
    EXPECT_TRUE(w.Shown("SetSkin:19/OB_EQUIPED"));
    ASSERT_TRUE(w.Click("UI_SKILL/Select_Skill"));
    EXPECT_EQ(w.Slots(), (std::vector<int>{19, 11, 3}));
    EXPECT_EQ(w.SpriteOf("SetSkill_Tap:0/Icon"), "S19");
    EXPECT_EQ(w.SpriteOf("SetSkill_Tap:2/Icon"), "S3");
    EXPECT_EQ(w.Stored().Selected_Skill, (std::vector<int>{19, 11, 3}));

    // A slot tab shows the skill in it.
    ASSERT_TRUE(w.Click("SetSkill_Tap:1"));
    EXPECT_EQ(w.ss().Select_Skill_Inven, 11);
    EXPECT_EQ(w.Text("UI_SKILL/Label_Cooldown"), "Cooldown : 10s");

    // Unowned: shown with its lock, no choose button, and a script's choose is refused.
    ASSERT_TRUE(w.Click("SetSkin:5"));
    EXPECT_TRUE(w.Shown("SetSkin:5/OB_LOCK"));
    EXPECT_TRUE(w.Shown("UI_SKILL/Picture/OB_LOCK"));
    EXPECT_FALSE(w.Shown("UI_SKILL/Select_Skill"));
    w.ss().PutSkillInSlot();
    EXPECT_EQ(w.Message(), "A hero who knows this skill must join you first.");
    EXPECT_EQ(w.Slots(), (std::vector<int>{19, 11, 3}));

    // Out-of-range numbers from a script change nothing.
    w.Send("SetSkill_Tap", 3);
    w.Send("SetSkin", 29);
    EXPECT_EQ(w.ss().Select_Tap, 1);
    EXPECT_EQ(w.ss().Select_Skill_Inven, 5);
}

TEST(CharacterScreen, SkillPagesAndTheirArrows) {
    Screen w;
    ASSERT_TRUE(w.Click("Selectbot:1"));
    EXPECT_EQ(w.Text("UI_SKILLS/Paging/Label_Page"), "1 / 3");
    EXPECT_FALSE(w.Shown("UI_SKILLS/Paging/toleft"));
    EXPECT_TRUE(w.Shown("SetSkin:1"));
    ASSERT_TRUE(w.Click("UI_SKILLS/Paging/toright"));
    ASSERT_TRUE(w.Click("UI_SKILLS/Paging/toright"));
    EXPECT_EQ(w.Text("UI_SKILLS/Paging/Label_Page"), "3 / 3");
    EXPECT_FALSE(w.Shown("UI_SKILLS/Paging/toright"));
    EXPECT_TRUE(w.Shown("SetSkin:28"));
    EXPECT_FALSE(w.Shown("SetSkin:1"));
    w.ss().NextPage();  // past the last page: stays
    EXPECT_EQ(w.ss().Top_numb, 2);
    ASSERT_TRUE(w.Click("UI_SKILLS/Paging/toleft"));
    EXPECT_EQ(w.ss().Top_numb, 1);
}

// --- getting there and back

TEST(CharacterScreen, TheLobbyShowsTheChosenHeroAndTheBackKeyReturnsThere) {
    World w([](World& s) {
        s.record().CharHave[6] = true;
        s.record().Equiped_Char = 6;
    });
    EXPECT_EQ(w.SpriteOf("toinforactive/Hero"), "hero_6");
    ASSERT_TRUE(w.Click("tochar"));
    w.Run(0.1);
    ASSERT_EQ(w.engine->sceneName(), "6_Character");
    EXPECT_EQ(CharacterScreen::instance->SelectedChar, 6);
    w.Back();
    w.Run(0.1);
    EXPECT_EQ(w.engine->sceneName(), "3_Lobby");
}

}  // namespace
}  // namespace dawnforge
