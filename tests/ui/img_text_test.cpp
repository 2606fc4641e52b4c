/*
 * Checks how numeric values become on-screen digits, driving the components with chosen numbers
 * and reading back sprite names, active flags, colour and position. Each test builds objects in
 * the fixture's engine, wires a list of digit renderers into a display, sets a number directly or
 * through a named message, then compares what is visible. Renderer lists run from the units digit
 * upward, so the reading helper walks them backwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/ui/img_text.h"
#include "platform/ui/sprite_renderer.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_builder.h"

namespace dawnforge {
namespace {

// What the digit renderers show, most significant first, hidden ones left out.
std::string Shown(const std::vector<GameObject*>& renderers) {
    // Index 0 holds the units, so 305 is stored as n5, n0, n3 and reads back as "n3n0n5".
    std::string s;
    for (auto it = renderers.rbegin(); it != renderers.rend(); ++it) {
        if ((*it)->activeSelf()) s += (*it)->GetComponent<Sprite>()->spriteName;
    }
    return s;
}

class NumberDisplayTest : public ::testing::Test {
  protected:
    // The framework builds a new fixture for each test, so objects never carry over from one test
    // to another.
    Engine engine;
    std::vector<GameObject*> Digits(GameObject& parent, int n) {
        std::vector<GameObject*> out;
        for (int i = 0; i < n; ++i) {
            out.push_back(&ui::AddSprite(engine, &parent, "d" + std::to_string(i), "", Anchor::kCenter,
                                         {}, {20, 30})
                               .object());
        }
        return out;
    }
};

TEST_F(NumberDisplayTest, PlainAndCriticalDisplays) {
    GameObject& plain_ob = engine.CreateObject("OB_DAMAGETEXT");
    Img_Text& plain = plain_ob.AddComponent<Img_Text>();
    plain.NumberRender = Digits(plain_ob, 6);
    plain.Sprite = {"n0", "n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8", "n9"};

    GameObject& cri_ob = engine.CreateObject("OB_DAMAGETEXT_CRI");
    Img_Text_Cri& cri = cri_ob.AddComponent<Img_Text_Cri>();
    GameObject& pos = engine.CreateObject("CRI_TEXT_POS", &cri_ob);
    cri.CRI_TEXT_POS = &pos;
    cri.NumberRender = Digits(pos, 6);
    cri.OB_K = &engine.CreateObject("OB_K", &cri_ob);
    cri.OB_K_Deactive = &engine.CreateObject("OB_K_Deactive", &cri_ob);
    // The pointer difference gives the element's index, so entry 3 becomes "3".
    for (auto& s : cri.Sprite) s = std::string(1, static_cast<char>('0' + (&s - cri.Sprite.data())));

    struct Case {
        int number;
        std::string plain;
        std::string cri;
        bool k;
        float x;
    };
    // Plain display caps at 999999. The critical one cuts to thousands above that, 1234567 giving
    // 1234 with OB_K on; 2000000000 would still need seven digits, so it shows 999999 with OB_K
    // off. The x offset follows the digits shown: 0.06 - 0.03 * count, hence -0.06 for four.
    const std::vector<Case> cases = {
        {0, "n0", "0", false, 0.03f},
        {7, "n7", "7", false, 0.03f},
        {305, "n3n0n5", "305", false, -0.03f},
        {999999, "n9n9n9n9n9n9", "999999", false, -0.12f},
        {1234567, "n9n9n9n9n9n9", "1234", true, -0.06f},
        {123456789, "n9n9n9n9n9n9", "123456", true, -0.12f},
        {2000000000, "n9n9n9n9n9n9", "999999", false, -0.12f},
    };
    // The same displays serve every case, so going from 999999 to 1234 also proves that leftover
    // digits get hidden.
    for (const Case& c : cases) {
        // Through the named message, as the damage templates receive it.
        plain_ob.SendMessage("SetTextData", c.number);
        cri_ob.SendMessage("SetTextData", c.number);
        EXPECT_EQ(Shown(plain.NumberRender), c.plain) << c.number;
        EXPECT_EQ(Shown(cri.NumberRender), c.cri) << c.number;
        EXPECT_EQ(cri.OB_K->activeSelf(), c.k) << c.number;
        EXPECT_EQ(cri.OB_K_Deactive->activeSelf(), !c.k) << c.number;
        EXPECT_NEAR(pos.transform().localPosition().x, c.x, 1e-6) << c.number;
    }
    // Fewer renderers than digits: the extra digits are dropped, nothing runs past the list.
    plain.NumberRender.resize(2);
    // The low digits survive: 5 and 4 fill the two renderers and the 3 is dropped.
    plain.SetTextData(345);
    EXPECT_EQ(Shown(plain.NumberRender), "n4n5");
}

TEST_F(NumberDisplayTest, TimerAndWorldText) {
    GameObject& t = engine.CreateObject("Img_Text_Timer");
    Img_Text_Timer& timer = t.AddComponent<Img_Text_Timer>();
    timer.NumberRender = Digits(t, 2);
    t.AddComponent<Widget>();  // the animation moves the timer's widget
    UiAnimation& ani = t.AddComponent<UiAnimation>();
    const AnimationClip pulse{"pulse", {{0.0f, {}, 1.3f, 1.0f}, {0.2f, {}, 1.0f, 1.0f}}};
    timer.AniThis = &ani;
    // The timer is given the address of a local, so the clip must stay alive while the timer can
    // play it.
    timer.AniClip = &pulse;
    engine.Step(1.0 / 60.0);
    struct Case {
        int n;
        std::string shown;
        bool red;
    };
    // 6 and 5 pin the edge of the warning colour, and 30 to 6 needs the tens digit hidden.
    const std::vector<Case> cases = {{30, "30", false}, {6, "6", false}, {5, "5", true}, {0, "0", true}};
    for (const Case& c : cases) {
        timer.SetTextData(c.n);
        EXPECT_EQ(Shown(timer.NumberRender), c.shown) << c.n;
        // The units digit is visible even for 0, so its colour can be sampled in every case.
        const UiColor units = timer.NumberRender[0]->GetComponent<Sprite>()->color;
        EXPECT_EQ(units == timer.warning, c.red) << c.n;
        EXPECT_TRUE(ani.isPlaying());
    }

    GameObject& d = engine.CreateObject("Text_Damage");
    WorldText& text = d.AddComponent<WorldText>();
    d.AddComponent<Text_Damage>();
    // The message reaches the object by name, and the result is read from the WorldText beside
    // Text_Damage.
    d.SendMessage("SetDamage", 4321);
    EXPECT_EQ(text.text, "4321");
}

}  // namespace
}  // namespace dawnforge
