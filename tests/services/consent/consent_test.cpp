/*
 * Runs two consent screens and a build information component in a small engine with a fake device
 * and an in-memory store. Each scene is registered, loaded and stepped, since its objects are
 * built and started by frames and not by the load call. What a screen decides is read from the
 * current scene name, the panels shown and the integers it stores. The services keep pointers to
 * the test's objects, so the engine has to be destroyed first.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/device/device_info.h"
#include "platform/device/url_opener.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/prefs/preference_store.h"
#include "rules/number_format.h"
#include "services/build_variant/build_variant_info.h"
#include "services/consent/consent_screen.h"
#include "services/consent/consent_services.h"
#include "support/fakes.h"

namespace dawnforge {
namespace {

using test::FakeDevice;
using test::RecordingOpener;

// A code has to match as a whole, in lower case or in upper case. That is why Fr is refused while
// fr and FR pass, and why gb counts but uk does not.
TEST(Consent, EuropeanCountryCodes) {
    // All 31 codes of the list, each in lower and in upper case.
    for (std::string eu : {"gr", "nl", "dk", "de", "lv", "ro", "lu", "lt", "mt", "be", "bg",
                           "se", "es", "sk", "is", "no", "si", "ie", "gb", "at", "it", "cz",
                           "hr", "cy", "pt", "pl", "fr", "fi", "hu", "li", "ee"}) {
        EXPECT_TRUE(IsEuropeanCountryCode(eu)) << eu;
        // Shifts a letter by the distance between the two ASCII alphabets, which is right because
        // the codes above hold only a to z.
        for (char& c : eu) c = static_cast<char>(c - 'a' + 'A');
        EXPECT_TRUE(IsEuropeanCountryCode(eu)) << eu;
    }
    // Near Europe or in no such list, mixed case, padded, too long, empty.
    for (const char* other : {"ch", "CH", "ua", "tr", "ru", "rs", "al", "kr", "us", "Fr", "fR", "",
                              "fra", " fr", "fr ", "eu", "uk"}) {
        EXPECT_FALSE(IsEuropeanCountryCode(other)) << other;
    }
}

TEST(Consent, DeviceHelpers) {
    EXPECT_EQ(ApiLevelFromDescription("Android OS 10 / API-29 (QP1A)"), 29);
    EXPECT_EQ(ApiLevelFromDescription("no dash here"), 0);
    EXPECT_EQ(ApiLevelFromDescription("Linux 6.1.0-13-amd64"), 0);  // "13-" is not a number
    EXPECT_EQ(ApiLevelFromDescription("x-7"), 7);
    EXPECT_EQ(ModelPrefix("samsung SM-G950F"), "sams");
    EXPECT_EQ(ModelPrefix("Pixel"), "Pixe");
    // The prefix is four characters, but a name of exactly four yields nothing, so it has to be
    // longer than that.
    EXPECT_EQ(ModelPrefix("Moto"), "");
}

// Builds the consent scene around ConsentScreen. A test sets language, country code and stored
// answers before Enter, because the screen chooses its step when it starts.
class ConsentScene : public testing::Test {
  protected:
    ConsentScene() {
        auto& s = engine.GetSystem<ConsentServices>();
        s.store = store.get();
        s.device = &device;
        s.opener = &opener;
        s.policy_url = "https://dawnforge.example/privacy";
        engine.RegisterScene("GDPR_DAWNFORGE", [this](Engine& e) {
            auto& root = e.CreateObject("Policy");
            auto& p = root.AddComponent<ConsentScreen>();
            // Each panel is an object named like the field it fills, which lets Shown find it by
            // that name.
            auto panel = [&](const char* name) { return e.CreateObject(name).ref(); };
            p.UI_0_ALL = panel("UI_0_ALL");
            p.UI_1_EXIT = panel("UI_1_EXIT");
            p.UI_NONE = panel("UI_NONE");
            p.UI_CHECKIMG_KOREA = panel("UI_CHECKIMG_KOREA");
            p.UI_CHECKING_GDPR = panel("UI_CHECKING_GDPR");
            // The positions match the argument of btn_korea_check: 0 works check0 and 1 works
            // check1.
            p.OB_CHECK_BTN_KOR = {panel("check0"), panel("check1")};
            policy = &p;
        });
        // The scene that follows consent is left empty, as the tests look only at its name.
        engine.RegisterScene("1_AD", [](Engine&) {});
    }
    void Enter() {
        engine.LoadScene("GDPR_DAWNFORGE");
        // One frame builds the scene and the next starts it. After that, policy is set and its
        // step can be read.
        Frames(2);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0 / 60);
    }
    bool Shown(const char* name) {
        GameObject* o = engine.Find(name);
        // A missing object counts as hidden, so a false result alone does not prove that the panel
        // exists.
        return o != nullptr && o->activeSelf();
    }

    // The store, device and opener come before the engine, so they are destroyed after it and the
    // pointers in its services stay valid until then.
    std::unique_ptr<PreferenceStore> store = PreferenceStore::OpenInMemory();
    FakeDevice device;
    RecordingOpener opener;
    Engine engine;
    // Points to a component of the consent scene; the tests stop using it once they have moved on
    // to 1_AD.
    ConsentScreen* policy = nullptr;
};

TEST_F(ConsentScene, NeitherKoreanNorEuropeanGoesStraightOn) {
    Enter();
    // 15 frames are 0.25 seconds, just over the delay before the scene changes.
    Frames(15);  // 0.2 s
    EXPECT_EQ(engine.sceneName(), "1_AD");
    EXPECT_EQ(store->GetInt("GDPR_COUNTY_AGREE"), 1);
}

TEST_F(ConsentScene, EuropeanNoticeWaitsForItsButton) {
    engine.GetSystem<ConsentServices>().country_code = "fr";
    Enter();
    // Two seconds is ten times that delay, so a scene still in place is really waiting for its
    // button.
    Frames(120);
    EXPECT_EQ(engine.sceneName(), "GDPR_DAWNFORGE");
    EXPECT_EQ(policy->step(), ConsentScreen::Step::kGdpr);
    EXPECT_TRUE(Shown("UI_CHECKING_GDPR"));
    EXPECT_FALSE(Shown("UI_CHECKIMG_KOREA"));
    // This value is stored as soon as the notice applies, before the player has pressed anything.
    EXPECT_EQ(store->GetInt("GDPR_COUNTY"), 1);
    policy->togdpr_site();
    // Comparing the whole list also shows that the page was opened exactly once.
    EXPECT_EQ(opener.opened, std::vector<std::string>{"https://dawnforge.example/privacy"});
    policy->tonext();
    Frames(15);
    EXPECT_EQ(engine.sceneName(), "1_AD");
}

TEST_F(ConsentScene, KoreanFormNeedsBothBoxes) {
    device.language = "Korean";
    Enter();
    EXPECT_EQ(policy->step(), ConsentScreen::Step::kKoreanChecks);
    EXPECT_TRUE(Shown("UI_CHECKIMG_KOREA"));
    policy->btn_korea_check(0);
    EXPECT_TRUE(Shown("check0"));
    policy->btn_korea_check(0);  // ticked twice: unticked again
    EXPECT_FALSE(Shown("check0"));
    policy->btn_korea_check(1);
    // With box 0 cleared again and box 1 ticked, a full second must neither store the agreement
    // nor change the scene.
    Frames(60);
    EXPECT_EQ(engine.sceneName(), "GDPR_DAWNFORGE");
    EXPECT_EQ(store->GetInt("GDPR_AGREE_KOREA"), 0);
    policy->btn_korea_check(0);
    // The second tick stores the agreement within the call, while the scene change follows some
    // frames later.
    EXPECT_EQ(store->GetInt("GDPR_AGREE_KOREA"), 1);
    Frames(15);
    EXPECT_EQ(engine.sceneName(), "1_AD");
}

// The stored agreement skips the Korean form but not the country check, so the two consents are
// independent of each other.
TEST_F(ConsentScene, KoreanWhoAgreedOnAFrenchNetworkSeesTheEuropeanNotice) {
    device.language = "Korean";
    store->SetInt("GDPR_AGREE_KOREA", 1);
    engine.GetSystem<ConsentServices>().country_code = "FR";
    Enter();
    EXPECT_EQ(policy->step(), ConsentScreen::Step::kGdpr);
    EXPECT_TRUE(Shown("UI_CHECKING_GDPR"));
}

TEST_F(ConsentScene, BackKeyTogglesTheExitPromptAndQuitQuits) {
    engine.GetSystem<ConsentServices>().country_code = "de";
    Enter();
    EXPECT_TRUE(Shown("UI_0_ALL"));
    policy->OnBackKey();
    // The panels are read one frame after the key, so the switch may take effect in that frame.
    Frames(1);
    EXPECT_TRUE(Shown("UI_1_EXIT"));
    EXPECT_FALSE(Shown("UI_0_ALL"));
    policy->OnBackKey();
    Frames(1);
    EXPECT_TRUE(Shown("UI_0_ALL"));
    policy->toquit();
    // Quitting only raises a request on the engine, which can still be examined afterwards.
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(ConsentScene, OnceAgreedTheSceneMovesOnAtOnce) {
    engine.GetSystem<ConsentServices>().country_code = "fr";
    // The stored agreement outweighs the country code, which would otherwise hold the scene on the
    // European notice.
    store->SetInt("GDPR_COUNTY_AGREE", 1);
    Enter();
    Frames(15);
    EXPECT_EQ(engine.sceneName(), "1_AD");
}

// This screen goes by the name of the device language and not by a country code. A stored GDPR
// value of 1 skips the notice even for German.
TEST(LanguageConsent, NoticeByLanguageAndSkipOnceAccepted) {
    struct Case {
        std::string language;
        int gdpr;
        bool notice;
    };
    for (const auto& c : std::vector<Case>{{"German", 0, true},
                                           {"Korean", 0, false},
                                           {"Polish", 0, true},
                                           {"German", 1, false},
                                           {"English", 0, false},
                                           {"Letzebuergesch", 0, true}}) {
        auto store = PreferenceStore::OpenInMemory();
        store->SetInt("GDPR", c.gdpr);
        FakeDevice device;
        device.language = c.language;
        Engine engine;
        auto& s = engine.GetSystem<ConsentServices>();
        s.store = store.get();
        s.device = &device;
        // Filled in when the builder runs during a step. The builder captures locals by reference,
        // so the stepping has to stay inside this loop body.
        LanguageConsentScreen* script = nullptr;
        engine.RegisterScene("consent", [&](Engine& e) {
            script = &e.CreateObject("GDPR").AddComponent<LanguageConsentScreen>();
            script->UI_NONE = e.CreateObject("UI_NONE").ref();
            script->UI_EXIST = e.CreateObject("UI_EXIST").ref();
            script->UI_GDPR_1 = e.CreateObject("UI_GDPR_1").ref();
            script->UI_GDPR_2 = e.CreateObject("UI_GDPR_2").ref();
        });
        engine.RegisterScene("1_AD", [](Engine&) {});
        engine.LoadScene("consent");
        // Two frames go to building and starting the scene, which leaves 18, or 0.3 seconds, for a
        // change to the next one.
        for (int i = 0; i < 20; ++i) engine.Step(1.0 / 60);
        EXPECT_EQ(engine.sceneName(), c.notice ? "consent" : "1_AD") << c.language;
        if (c.notice) {
            // Accepting stores the choice and shows the second panel within the call, with no
            // frame needed.
            script->toaccept();
            EXPECT_EQ(store->GetInt("GDPR"), 1);
            EXPECT_TRUE(engine.Find("UI_GDPR_2")->activeSelf());
        }
    }
}

}  // namespace
}  // namespace dawnforge

namespace dawnforge {
namespace {

TEST(DeviceInformation, VipReviewAddressVersionsAndRussianCulture) {
    auto store = PreferenceStore::OpenInMemory();
    // An index of 12 does not survive the start: it is replaced by 0 in the store.
    store->SetInt("Language", 12);
    FakeDevice device;
    device.language = "Russian";
    NumberCulture culture;
    Engine engine;
    auto& s = engine.GetSystem<ConsentServices>();
    s.store = store.get();
    s.device = &device;
    s.culture = &culture;
    s.review_url = "https://store.example/review";
    s.review_url_vip = "https://store.example/review-vip";
    s.vip = true;
    BuildVariantInfo* vip = nullptr;
    engine.RegisterScene("0_Logo", [&](Engine& e) {
        auto& o = e.CreateObject("managers");
        vip = &o.AddComponent<BuildVariantInfo>();
        // The flag is set while the scene is being built, ahead of the frame that starts the
        // component.
        o.AddComponent<RussianNumberCulture>().Bool_Ru = true;
    });
    engine.LoadScene("0_Logo");
    engine.Step(1.0 / 60);
    engine.Step(1.0 / 60);
    ASSERT_NE(vip, nullptr);
    // The component also has to be reachable as an engine service, and as this same instance.
    EXPECT_EQ(engine.Service<BuildVariantInfo>(), vip);
    EXPECT_EQ(vip->URL_REVIEW_USE, "https://store.example/review-vip");
    EXPECT_EQ(store->GetInt("Language"), 0);  // repaired
    EXPECT_TRUE(vip->IsRussianDevice());
    EXPECT_FALSE(vip->HasTallScreen());
    const auto label = VersionLabelTextsOf(*vip);
    // rfind with start position 0 can match only at the beginning, so this tests for the prefix.
    EXPECT_EQ(label.This_Version.rfind("v0.", 0), 0u) << label.This_Version;
    EXPECT_EQ(label.Package_Name, vip->GetPackageName());
    EXPECT_TRUE(culture.russian);
    // The groups are separated by a no-break space, C2 A0 in UTF-8. The expected text is split
    // into pieces because a hex escape takes in all hex digits that follow, so the 234 after A0
    // would become part of it.
    EXPECT_EQ(FormatAmount(1234567, culture),
              "1\xC2\xA0"
              "234\xC2\xA0"
              "567");
}

}  // namespace
}  // namespace dawnforge
