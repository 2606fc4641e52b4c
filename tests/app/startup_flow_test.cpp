// The way into the game, end to end with the real binary: logo, consent, promotion splash.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "support/run_binary.h"
#include "support/temp_dir.h"

namespace dawnforge {
namespace {

using test::RunDawnforge;
using test::TempDir;

// An English desktop with no network country, whatever the machine running the tests says.
std::vector<std::string> Env(const TempDir& config, std::vector<std::string> extra = {}) {
    std::vector<std::string> env = std::move(extra);  // the first of a name is the one seen
    for (std::string d :
         std::vector<std::string>{"LC_ALL=", "LC_MESSAGES=", "LANG=en_US.UTF-8",
                                  "DAWNFORGE_COUNTRY_CODE=", "XDG_CONFIG_HOME=" + config.str()}) {
        // The name keeps its equals sign, so LANG=en_US.UTF-8 gives "LANG=" and the prefix test
        // below matches that variable alone, not a longer name that starts the same way.
        const std::string name = d.substr(0, d.find('=') + 1);
        bool given = false;
        for (const auto& e : env) given = given || e.rfind(name, 0) == 0;
        // A default goes in only when the caller gave no entry of that name. With
        // LC_ALL=ko_KR.UTF-8 passed in, the empty LC_ALL is dropped and the other defaults still
        // apply.
        if (!given) env.push_back(d);
    }
    return env;
}

// Scene names in the order they were logged, repeats included; lines that don't start with "scene
// " are skipped.
std::vector<std::string> Scenes(const std::string& out) {
    std::vector<std::string> scenes;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        // Six is the length of "scene ". In "scene 1_AD t=4" the time mark is found at 10, so 10 -
        // 6 = 4 characters are taken: 1_AD.
        if (line.rfind("scene ", 0) == 0) scenes.push_back(line.substr(6, line.find(" t=") - 6));
    }
    return scenes;
}

// Plays a script against a new game. The store is a subfolder of the temporary directory, so the
// script file lies beside the game's data and not in it.
test::RunResult RunScenario(const TempDir& data, const TempDir& config, const std::string& script,
                            std::vector<std::string> env = {}) {
    const auto file = data.path() / "script.txt";
    // The unnamed stream closes at the end of this statement, so the whole script is on disk
    // before the binary starts.
    std::ofstream(file) << script;
    return RunDawnforge(
        {"--headless", "--scenario", file.string(), "--data-dir", (data.path() / "store").string()},
        {}, Env(config, std::move(env)));
}

TEST(StartUpFlow, AFreshGameGoesThroughConsentAndTheSplashToTheLobby) {
    TempDir data, config;
    auto r =
        RunDawnforge({"--headless", "--seconds", "20", "--log-scenes", "--data-dir", data.str()},
                     {}, Env(config));
    ASSERT_EQ(r.status, 0) << r.err;
    const auto scenes = Scenes(r.out);
    // The size is checked first because the next line builds a range from the first four entries;
    // scenes after the lobby are not compared.
    ASSERT_GE(scenes.size(), 4u) << r.out;
    EXPECT_EQ(std::vector<std::string>(scenes.begin(), scenes.begin() + 4),
              (std::vector<std::string>{"0_Logo", "GDPR_DAWNFORGE", "1_AD", "3_Lobby"}));
}

// The time on each "scene NAME t=SECONDS" line, by scene.
std::map<std::string, double> SceneTimes(const std::string& out) {
    std::map<std::string, double> times;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        const size_t t = line.find(" t=");
        if (line.rfind("scene ", 0) == 0 && t != std::string::npos) {
            // emplace leaves an existing entry alone, so a scene entered twice keeps the time of
            // its first entry.
            times.emplace(line.substr(6, t - 6), std::stod(line.substr(t + 3)));
        }
    }
    return times;
}

// A returning player with nothing to promote (no sheet configured) does not wait on an
// empty splash: the lobby comes about a second after the logo's scene is over.
TEST(StartUpFlow, AReturningPlayerWithNothingToPromoteReachesTheLobbySoon) {
    TempDir data, config;
    // Both runs share these arguments, and so the data directory: the second run finds the consent
    // that the first one stored.
    const std::vector<std::string> args{"--headless",   "--seconds",  "12",
                                        "--log-scenes", "--data-dir", data.str()};
    ASSERT_EQ(RunDawnforge(args, {}, Env(config)).status, 0);  // the first run: consent
    auto r = RunDawnforge(args, {}, Env(config));
    ASSERT_EQ(r.status, 0) << r.err;
    const auto times = SceneTimes(r.out);
    // Both scenes must be present before at() is called below, since it throws on a missing key.
    ASSERT_TRUE(times.count("1_AD") && times.count("3_Lobby")) << r.out;
    EXPECT_EQ(times.count("GDPR_DAWNFORGE"), 0u) << r.out;
    EXPECT_NEAR(times.at("1_AD"), 4.0, 0.1) << r.out;  // the logo's fade and wait
    // The difference is measured, so a small shift in the logo's length doesn't count against the
    // splash: 4.0 and 5.0 give 1.0.
    EXPECT_NEAR(times.at("3_Lobby") - times.at("1_AD"), 1.0, 0.2) << r.out;
}

TEST(StartUpFlow, EuropeanNetworkShowsTheNoticeAndWaitsForItsButton) {
    TempDir data, config;
    auto r = RunScenario(data, config, R"(
until scene GDPR_DAWNFORGE 10
wait 3
expect scene GDPR_DAWNFORGE
expect visible UI_0_ALL/UI_CHECKING_GDPR
expect hidden UI_0_ALL/UI_CHECKIMG_KOREA
expect pref GDPR_COUNTY 1
press back
expect visible UI_1_EXIT
expect hidden UI_0_ALL
click UI_1_EXIT/Box/tox
wait 0.1
expect visible UI_0_ALL
# with no policy address set up, the policy button shows the game's own note
expect hidden UI_PRIVACY_NOTE
click UI_0_ALL/UI_CHECKING_GDPR/togdpr_site
expect visible UI_PRIVACY_NOTE
expect text UI_PRIVACY_NOTE/Box/Label_Title Privacy policy
click UI_PRIVACY_NOTE/Box/toclose_privacy
expect hidden UI_PRIVACY_NOTE
expect scene GDPR_DAWNFORGE
click UI_0_ALL/UI_CHECKING_GDPR/tonext
until scene 1_AD 2
expect pref GDPR_COUNTY_AGREE 1
)",
                         {"DAWNFORGE_COUNTRY_CODE=fr"});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
}

// No network country is set here, so the locale alone selects the Korean panel. One ticked box
// leaves the scene and the stored answer unchanged for two seconds; the second box moves on
// without any further button.
TEST(StartUpFlow, KoreanDeviceNeedsBothBoxes) {
    TempDir data, config;
    auto r = RunScenario(data, config, R"(
until scene GDPR_DAWNFORGE 10
wait 1
expect visible UI_0_ALL/UI_CHECKIMG_KOREA
expect hidden UI_0_ALL/UI_CHECKIMG_KOREA/Row_0/btn_korea_check:0/OB_CHECK_BTN_KOR:0
click UI_0_ALL/UI_CHECKIMG_KOREA/Row_0/btn_korea_check:0
expect visible UI_0_ALL/UI_CHECKIMG_KOREA/Row_0/btn_korea_check:0/OB_CHECK_BTN_KOR:0
wait 2
expect scene GDPR_DAWNFORGE
expect pref GDPR_AGREE_KOREA 0
click UI_0_ALL/UI_CHECKIMG_KOREA/Row_1/btn_korea_check:1
until scene 1_AD 2
expect pref GDPR_AGREE_KOREA 1
expect pref GDPR_COUNTY_AGREE 1
)",
                         {"LC_ALL=ko_KR.UTF-8"});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
}

}  // namespace
}  // namespace dawnforge
