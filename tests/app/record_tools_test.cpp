/*
 * Exercises the save, prefs and stats commands by running the binary on a temporary data folder,
 * mostly one that the test has filled first through RecordService or PreferenceStore. The
 * commands' output is then compared with what was stored, and failures must be a single line on
 * standard error. Since an open store locks its folder against commands that write, the tests that
 * prepare a record do so in an inner block that closes the store first. One test keeps the store
 * open on purpose, to see which commands still work beside a running game.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <thread>

#include "persistence/record_service.h"
#include "support/run_binary.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

namespace dawnforge {
namespace {

using test::RunDawnforge;

// googletest builds a new fixture for each test, so every test starts with an empty data folder
// and no settings file.
class RecordTools : public testing::Test {
  protected:
    // Adds the data folder after the given arguments and points XDG_CONFIG_HOME at the test's own
    // folder, so the settings of the user running the tests play no part. The input text goes to
    // the command's standard input.
    test::RunResult Run(std::vector<std::string> args, const std::string& input = {}) {
        args.push_back("--data-dir");
        args.push_back(data.str());
        return RunDawnforge(args, input, {"XDG_CONFIG_HOME=" + config.str()});
    }
    // Replaces the whole settings file; it affects the runs that come after it, not those already
    // made.
    void WriteConfig(const std::string& text) {
        std::filesystem::create_directories(config.path() / "dawnforge");
        std::ofstream(config.path() / "dawnforge" / "settings.conf") << text;
    }
    // The status must be exactly 1, so a crash or another exit code fails too. Nothing may reach
    // standard output, and the text looked for may stand anywhere in the line.
    static void ExpectOneLineError(const test::RunResult& r, const std::string& what) {
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.out.empty()) << r.out;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_NE(r.err.find(what), std::string::npos) << r.err;
    }

    test::TempDir data, config;
};

TEST_F(RecordTools, NewGameChangedSavedReloadedAndShown) {
    {
        // The store and the service end with this block, so the command below reads what was saved
        // and not what is in memory.
        std::string error;
        auto store = PreferenceStore::Open(data.path(), error);
        RecordServiceContext ctx;
        ctx.store = store.get();
        ctx.passphrase = "KOVRADUNET";
        RecordService m(ctx);
        m.Awake();
        m.StartUp("0_Logo");
        m.Plus_Gold(1500);
        m.Plus_Gem(30);
        // The chest call shows up below as Scroll_Rare 2: its second argument is the amount.
        m.Plus_Chest(3, 2);
        ASSERT_TRUE(m.SaveData());
    }
    auto shown = Run({"save", "show"});
    ASSERT_EQ(shown.status, 0) << shown.err;
    // ordered_json keeps the keys in the order of the text, where plain json would sort them; the
    // check that "gold" comes first depends on that.
    auto j = nlohmann::ordered_json::parse(shown.out);
    EXPECT_EQ(j["gold"], 1500);
    EXPECT_EQ(j["gem"], 30);
    EXPECT_EQ(j["Scroll_Rare"], 2);
    EXPECT_EQ(j.begin().key(), "gold");
    EXPECT_EQ(j["UpgradeLv"].size(), 10u);
}

// The chosen pet's bonus reaches the combat values: the fire pet adds 20 to the damage
// percent, the forest pet 30 to the hit-point percent, the others nothing.
TEST_F(RecordTools, TheChosenPetAddsItsBonusToTheCombatValues) {
    // Finds a key only at the start of a line that follows another line, and gives -1 if it is not
    // there. The 3 skips the newline, the colon and the space: with "hp_percent" found at position
    // 40, the number starts at 40 + 10 + 3 = 53.
    auto value = [](const std::string& out, const std::string& key) {
        const auto at = out.find("\n" + key + ": ");
        if (at == std::string::npos) return -1L;
        return std::stol(out.substr(at + key.size() + 3));
    };
    struct Case {
        int pet;
        // How far each value must lie above the one measured with pet 0, not the value itself.
        long damage_percent_gain, hp_percent_gain;
    };
    // Pet 0 has to come first, because its round sets the two base values that the later rounds
    // subtract. All rounds use the same record, which is opened again each time with another pet
    // chosen.
    const Case cases[] = {{0, 0, 0}, {1, 20, 0}, {2, 0, 30}, {3, 0, 0}, {4, 0, 0}};
    long damage_base = -1, hp_base = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE("pet " + std::to_string(c.pet));
        {
            std::string error;
            auto store = PreferenceStore::Open(data.path(), error);
            RecordServiceContext ctx;
            ctx.store = store.get();
            ctx.passphrase = "KOVRADUNET";
            RecordService m(ctx);
            m.Awake();
            m.StartUp("0_Logo");
            // Written straight into the record, so the pet need not be bought or owned first.
            m.gameData.Selected_Pet = c.pet;
            ASSERT_TRUE(m.SaveData());
        }
        auto r = Run({"stats"});
        ASSERT_EQ(r.status, 0) << r.err;
        const long damage = value(r.out, "damage_percent"), hp = value(r.out, "hp_percent");
        if (c.pet == 0) {
            damage_base = damage;
            hp_base = hp;
        }
        EXPECT_EQ(damage - damage_base, c.damage_percent_gain) << r.out;
        EXPECT_EQ(hp - hp_base, c.hp_percent_gain) << r.out;
    }
}

// What a player buys or wears in a screen, played headless, is in the combat values the
// stats command reads from the stored record. A new hero's: power 27, damage 10, 123 HP.
TEST_F(RecordTools, StatsShowWhatWasBoughtOrWornInTheScreens) {
    // A line of the stats output and the number it must exceed; an equal value fails.
    struct Grows {
        const char* key;
        long above;
    };
    struct Case {
        const char* what;
        const char* script;
        std::vector<Grows> grows;
    };
    // Each script starts in the lobby and stops inside the screen it opened. The lines put around
    // it below wait for the lobby first and click back to it at the end.
    const Case cases[] = {
        {"a weapon upgrade bought in the weapon screen",
         "set record gold 100\n"
         "wait 0.2\n"
         "expect text PowerLine/Label_Power 27\n"
         "click toweapon\n"
         "until scene 5_Weapon 2\n"
         "wait 0.1\n"
         "click toupgrade_sword\n"
         "expect record Sword_Plus[0] 1\n",
         {{"damage", 10}, {"power", 27}}},
        {"an artifact worn in the artifact screen (the Amulet of the Sage, +20 % HP)",
         "set record Artifact_Index[0] 17\n"
         "set record Artifact_Lv[0] 7\n"
         "wait 0.2\n"
         "click toarti\n"
         "until scene 12_Artifact 2\n"
         "wait 0.1\n"
         "click SelectArti:0\n"
         "click toequip\n"
         "expect record Artifact_Inven[0] 17\n",
         {{"hp_percent", 0}, {"hp", 123}, {"power", 27}}},
    };
    for (const Case& c : cases) {
        // A folder for each case, so that what one case buys does not raise the values of the
        // next. The script lies beside the data folder, not in it.
        test::TempDir play_data;
        const auto script = play_data.path() / "script.txt";
        // The unnamed stream is closed at the end of this statement, so the script is complete
        // before the game reads it.
        std::ofstream(script) << "until scene 3_Lobby 30\n"
                              << c.script << "click toback\nuntil scene 3_Lobby 2\n";
        const auto played = RunDawnforge({"--headless", "--scenario", script.string(), "--data-dir",
                                          (play_data.path() / "data").string()},
                                         {}, {"XDG_CONFIG_HOME=" + config.str()});
        ASSERT_EQ(played.status, 0) << c.what << "\n" << played.out << played.err;
        const auto r = RunDawnforge({"stats", "--data-dir", (play_data.path() / "data").string()},
                                    {}, {"XDG_CONFIG_HOME=" + config.str()});
        ASSERT_EQ(r.status, 0) << r.err;
        // The newline in front lets the first line of the output be found in the same way as the
        // others. It also keeps "hp: " from matching in the middle of a line.
        const std::string lines = "\n" + r.out;
        for (const Grows& g : c.grows) {
            const std::string key = std::string(g.key) + ": ";
            const size_t at = lines.find("\n" + key);
            ASSERT_NE(at, std::string::npos) << key << r.out;
            // One step past the newline, then past the key, which already holds the colon and the
            // space: "hp: " found at 0 puts the number at 5.
            EXPECT_GT(std::stol(lines.substr(at + 1 + key.size())), g.above)
                << c.what << ": " << g.key << "\n"
                << r.out;
        }
    }
}

TEST_F(RecordTools, EncodeDecodeImportRoundTrip) {
    // The name is not ASCII, so the round trip also shows that UTF-8 text comes through whole.
    const std::string json = R"({"gold":77,"playerName":"모험가"})";
    auto encoded = Run({"save", "encode"}, json);
    ASSERT_EQ(encoded.status, 0) << encoded.err;
    // Decode gets the output of encode exactly as it was printed, so the two commands can be
    // joined by a pipe.
    auto decoded = Run({"save", "decode"}, encoded.out);
    ASSERT_EQ(decoded.status, 0) << decoded.err;
    auto j = nlohmann::ordered_json::parse(decoded.out);
    EXPECT_EQ(j["gold"], 77);
    EXPECT_EQ(j["playerName"], "모험가");
    EXPECT_EQ(j["Equiped_Skin"], 1);  // members the input lacked take construction values

    const auto file = data.path() / "record.json";
    std::ofstream(file) << json;
    ASSERT_EQ(Run({"save", "import", file.string()}).status, 0);
    auto shown = Run({"save", "show"});
    EXPECT_EQ(nlohmann::ordered_json::parse(shown.out)["gold"], 77);
}

// Importing over a game says what it replaces and where that is kept; the listed backup
// brings it back whole.
TEST_F(RecordTools, ImportTellsWhatItReplacesAndRestoreBringsItBack) {
    // 18190.5 seconds are 5 hours (18000) and 190.5 seconds, of which 3 full minutes are shown:
    // hence "5 h 03 min" in the messages below.
    const auto played = data.path() / "played.json";
    std::ofstream(played) << R"({"gold":13089,"gem":40,"ClearStage":12,)"
                          << R"("Infor_Total_Playtime":18190.5,"playerName":"ayla"})";
    // It gives no play time, which is why this game is listed with 0 h 00 min.
    const auto fresh = data.path() / "fresh.json";
    std::ofstream(fresh) << R"({"gold":0,"ClearStage":0})";
    auto first = Run({"save", "import", played.string()});
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, "stored the record in " + played.string() +
                             ": stage 12, 13089 gold, 5 h 03 min played\n");

    auto second = Run({"save", "import", fresh.string()});
    ASSERT_EQ(second.status, 0) << second.err;
    // The replaced game is number 2 because the list counts from the newest, and the game just
    // imported is number 1. Only the start of the backup's file name is checked.
    EXPECT_NE(second.out.find("it replaced the game at stage 12, 13089 gold, 5 h 03 min played, "
                              "which is kept as backup 2 (" +
                              (data.path() / "backups" / "record.").string()),
              std::string::npos)
        << second.out;
    EXPECT_NE(second.out.find("'dawnforge save restore 2' brings it back\n"), std::string::npos)
        << second.out;

    // Number, date, time and summary of one backup. The date and time are checked for their form
    // only, since they depend on when the test runs.
    const std::regex row(R"(\d+  \d{4}-\d\d-\d\d \d\d:\d\d:\d\d  stage \d+, \d+ gold, .*)");
    auto listed = Run({"save", "backups"});
    ASSERT_EQ(listed.status, 0) << listed.err;
    std::istringstream lines(listed.out);
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);) {
        EXPECT_TRUE(std::regex_match(line, row)) << line;
        rows.push_back(line);
    }
    ASSERT_EQ(rows.size(), 2u) << listed.out;
    EXPECT_NE(rows[0].find("stage 0, 0 gold, 0 h 00 min played  (the current game)"),
              std::string::npos);
    EXPECT_NE(rows[1].find("stage 12, 13089 gold, 5 h 03 min played"), std::string::npos);
    EXPECT_EQ(rows[1].find("current"), std::string::npos);

    // Uses the number that the import message and the list both gave for the played game.
    auto restored = Run({"save", "restore", "2"});
    ASSERT_EQ(restored.status, 0) << restored.err;
    EXPECT_NE(restored.out.find("it replaced the game at stage 0, 0 gold"), std::string::npos)
        << restored.out;
    auto j = nlohmann::ordered_json::parse(Run({"save", "show"}).out);
    EXPECT_EQ(j["gold"], 13089);
    EXPECT_EQ(j["gem"], 40);
    EXPECT_EQ(j["ClearStage"], 12);
    EXPECT_EQ(j["playerName"], "ayla");
    // The game restore replaced is a backup in its turn.
    EXPECT_NE(Run({"save", "backups"}).out.find("2  "), std::string::npos);
    EXPECT_NE(Run({"save", "backups"}).out.find("stage 0, 0 gold"), std::string::npos);
}

TEST_F(RecordTools, TheStorePassphraseIsASetting) {
    // Encoded before any settings file exists, so this text is made with the default passphrase.
    auto plain = Run({"save", "encode"}, "{}");
    WriteConfig("# our own key\nstore_passphrase = ANOTHERKEY\n");
    auto keyed = Run({"save", "encode"}, "{}");
    ASSERT_EQ(keyed.status, 0);
    EXPECT_NE(plain.out, keyed.out);
    // Both decodes run under the new setting: the text made with it can be read, and the one made
    // with the default cannot.
    EXPECT_EQ(Run({"save", "decode"}, keyed.out).status, 0);
    ExpectOneLineError(Run({"save", "decode"}, plain.out), "does not decrypt");
    EXPECT_EQ(keyed.err.find("ANOTHERKEY"), std::string::npos);  // never shown
}

// Mistakes in the settings file are told once per line, at the line, and the command goes
// on with the defaults.
TEST_F(RecordTools, SettingsMistakesAreWarnedOncePerLine) {
    WriteConfig(
        "games_servce = off\n"     // a typo: the closest key is named
        "http_timeout_ms = abc\n"  // not a number
        "# a comment, and a good line\n"
        "ntp_port = 123\n"
        "ntp_port = 70000\n"             // not a port
        "vip = yes\n"                    // not 0 or 1
        "games_service = cloud\n"        // not one of the services
        "completely_unrelated = 1\n"     // nothing near it
        "store_pasphrase = SECRET\n"     // a typo; the value is never shown
        "http_connect_timeout_ms =\n");  // empty: the default, no mistake
    // This command needs no save record, so the folder can stay empty and standard error holds
    // nothing but the warnings.
    auto r = Run({"prefs", "list"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string file = (config.path() / "dawnforge" / "settings.conf").string();
    EXPECT_EQ(r.err, "dawnforge: warning: " + file +
                         ":1: 'games_servce' is not a setting; did you mean 'games_service'? (the "
                         "line is ignored)\n"
                         "dawnforge: warning: " +
                         file +
                         ":2: http_timeout_ms: 'abc' is not a whole number above 0; the default is "
                         "used\n"
                         "dawnforge: warning: " +
                         file +
                         ":5: ntp_port: '70000' is not a port (1 to 65535); the default is used\n"
                         "dawnforge: warning: " +
                         file +
                         ":6: vip: 'yes' is not 0 or 1; it is taken as 0\n"
                         "dawnforge: warning: " +
                         file +
                         ":7: games_service: 'cloud' is not local, server or off\n"
                         "dawnforge: warning: " +
                         file +
                         ":8: 'completely_unrelated' is not a setting (the line is ignored)\n"
                         "dawnforge: warning: " +
                         file +
                         ":9: 'store_pasphrase' is not a setting; did you mean 'store_passphrase'? "
                         "(the line is ignored)\n");
}

TEST_F(RecordTools, BadInputFailsWithOneLineAndChangesNothing) {
    // Gives the folder something that could be changed, and makes Language an int key, which the
    // last case needs for its type mismatch.
    ASSERT_EQ(Run({"prefs", "set", "Language", "int", "3"}).status, 0);
    auto before = Run({"prefs", "list"}).out;
    const auto bad_file = data.path() / "bad.json";
    std::ofstream(bad_file) << R"({"gold":"a lot"})";
    const auto long_file = data.path() / "long.json";
    {
        // One 0 and 200,000 more give 200,001 entries, far above the limit of 10,000. The block
        // closes the file before the import reads it.
        std::ofstream out(long_file);
        out << R"({"gold":1,"KILL_MONSTER":[0)";
        for (int i = 0; i < 200'000; ++i) out << ",0";
        out << "]}";
    }
    const auto long_name_file = data.path() / "long_name.json";
    // 1001 characters, one more than is allowed.
    std::ofstream(long_name_file) << R"({"gold":1,"UserName":")" << std::string(1001, 'n')
                                  << R"("})";
    struct Case {
        std::vector<std::string> args;
        std::string input, message;
    };
    // All cases share one folder, and several rely on the earlier ones having stored nothing: "no
    // backups", "there are 0" and "no save record" hold only because each import before them was
    // refused. The two decode cases fail at different steps, the first at Base64 and the second
    // only at decryption.
    for (const auto& c : std::vector<Case>{
             {{"save", "decode"}, "this is not base64", "not Base64"},
             {{"save", "decode"}, "Zm9vYmFy", "does not decrypt"},
             {{"save", "encode"}, "{not json", "not JSON"},
             {{"save", "encode"}, R"({"gold":[1]})", "not a save record"},
             {{"save", "import", bad_file.string()}, "", "not a save record"},
             {{"save", "import", long_file.string()}, "", "'KILL_MONSTER' has more than 10000"},
             {{"save", "import", long_name_file.string()},
              "",
              "'UserName' has a text longer than 1000 characters"},
             {{"save", "import", "/no/such/file.json"}, "", "cannot read"},
             {{"save", "backups"}, "", "no backups"},
             {{"save", "restore", "1"}, "", "there is no backup 1 (there are 0;"},
             {{"save", "restore", "0"}, "", "N must be 1 to 1000"},
             {{"save", "show"}, "", "no save record"},
             {{"save", "frobnicate"}, "", "usage"},
             {{"prefs", "set", "Language", "integer", "3"},
              "",
              "TYPE must be int, float or string"},
             {{"prefs", "set", "Language", "int", "3.5"}, "", "not a 32-bit integer"},
             {{"prefs", "set", "Language", "int", "99999999999"}, "", "not a 32-bit integer"},
             {{"prefs", "set", "potion_float", "float", "nan"}, "", "not a finite number"},
             {{"prefs", "get", "never_written"}, "", "not set"},
             {{"prefs", "get", "gameData"}, "", "'gameData' is the save record, encrypted"},
             {{"prefs", "set", "gameData", "string", "hello"}, "", "'dawnforge save import'"},
             {{"prefs", "set", "Language", "string", "x"},
              "",
              "'Language' is an int key; set it as int, not string"},
         }) {
        ExpectOneLineError(Run(c.args, c.input), c.message);
    }
    // Compared as whole text, so a key added, removed or changed by a refused command would show.
    EXPECT_EQ(Run({"prefs", "list"}).out, before);
}

TEST_F(RecordTools, PrefsListGetSet) {
    ASSERT_EQ(Run({"prefs", "set", "NOTICE1", "string", "Double gold: 2x!"}).status, 0);
    ASSERT_EQ(Run({"prefs", "set", "potion_float", "float", "0.05"}).status, 0);
    ASSERT_EQ(Run({"prefs", "set", "fps", "int", "-1"}).status, 0);
    EXPECT_EQ(Run({"prefs", "get", "NOTICE1"}).out, "Double gold: 2x!\n");
    EXPECT_EQ(Run({"prefs", "get", "potion_float"}).out, "0.05\n");
    // The list is sorted by key and not by time of writing: fps was set last but stands before
    // potion_float, and capitals come before small letters.
    EXPECT_EQ(Run({"prefs", "list"}).out,
              "NOTICE1\tstring\tDouble gold: 2x!\nfps\tint\t-1\npotion_float\tfloat\t0.05\n");
}

// While the game holds the folder and saves over and over, the commands that only look
// still read, and what they read is one whole save (gold and gem are saved equal); a
// command that writes is refused.
TEST_F(RecordTools, LookingCommandsReadWhileTheGameSaves) {
    std::string error;
    // Stays open for the whole test and plays the part of the running game.
    auto held = PreferenceStore::Open(data.path(), error);
    ASSERT_TRUE(held) << error;
    RecordServiceContext ctx;
    ctx.store = held.get();
    ctx.passphrase = "KOVRADUNET";
    RecordService game(ctx);
    game.Awake();
    game.StartUp("0_Logo");
    ASSERT_TRUE(game.SaveData());
    held->SetInt("Language", 3);
    // Both threads use these two, so they are atomic. The game object and the store are left to
    // the saving thread until it is joined; meanwhile this thread looks at the folder only through
    // commands.
    std::atomic<bool> stop{false};
    std::atomic<int> saves{0};
    std::thread saving([&] {
        for (int i = 1; !stop; ++i) {
            game.gameData.gold = i;
            game.gameData.gem = i;
            // The length follows from i, so a reader can work it out from the gold: with i = 10 it
            // is 500 + 3 = 503. Parts of two different saves would be likely to disagree.
            game.gameData.KILL_MONSTER.assign(500 + i % 7, i);  // records of several sizes
            if (game.SaveData()) ++saves;
            held->SetInt("fps", i);  // and preferences written between saves
            // Ten saves a second, far more often than a player causes them, yet with gaps a
            // reader on a slow, busy machine can take its two matching reads in.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    int shown = 0;
    for (int round = 0; round < 3; ++round) {
        auto r = Run({"save", "show"});
        EXPECT_EQ(r.status, 0) << r.err;
        // After a failed read there is nothing to parse; the round is then not counted, and the
        // total below falls short of 3.
        if (r.status == 0) {
            auto j = nlohmann::ordered_json::parse(r.out);
            EXPECT_EQ(j["gold"], j["gem"]);
            EXPECT_EQ(j["KILL_MONSTER"].size(), 500u + j["gold"].get<int>() % 7);
            ++shown;
        }
        EXPECT_EQ(Run({"prefs", "get", "Language"}).out, "3\n");
        EXPECT_NE(Run({"stats"}).out.find("power: "), std::string::npos);
    }
    // Both commands write, so both must be turned away while the store is held.
    ExpectOneLineError(Run({"prefs", "set", "Language", "int", "4"}),
                       "in use by another dawnforge process");
    ExpectOneLineError(Run({"save", "restore", "1"}), "in use by another dawnforge process");
    // The flag must be set before join, or the thread would never end. The checks since the thread
    // started are EXPECTs for a reason: an ASSERT would return past the join, and destroying a
    // running std::thread ends the program.
    stop = true;
    saving.join();
    EXPECT_EQ(shown, 3);
    // Shows that the game really went on saving while the commands read.
    EXPECT_GT(saves.load(), 3);
    // The refused command wanted to write 4.
    EXPECT_EQ(held->GetInt("Language"), 3);
}

TEST_F(RecordTools, ShowReportsARecoveryWithoutChangingTheStore) {
    {
        // Builds the record from the lower layers, store, encryption and vault, because the test
        // has to reach beneath the encryption to damage an entry.
        std::string error;
        auto store = PreferenceStore::Open(data.path(), error);
        EncryptedPreferences prefs(*store);
        prefs.Init("KOVRADUNET");
        RecordVault vault(prefs);
        GameData d;
        d.gold = 10;
        // Two saves with different gold tell the backups apart: a recovery that took the older one
        // would show 10 and not 20.
        vault.Save(d);
        d.gold = 20;
        vault.Save(d);
        // Goes straight to the store under the name that the encrypted entry really has, so the
        // text there is not valid encrypted data.
        store->SetString(EncryptedPreferences::EntryName("gameData"), "damaged");
    }
    auto shown = Run({"save", "show"});
    ASSERT_EQ(shown.status, 0);
    // The newest save is in the backup folder too, so nothing is lost.
    EXPECT_EQ(nlohmann::ordered_json::parse(shown.out)["gold"], 20);
    EXPECT_NE(shown.err.find("cannot be read"), std::string::npos);
    EXPECT_EQ(Run({"save", "show"}).err, shown.err);  // still damaged: show only looks
}

// The commands that only look work on a folder nobody may write, where not even the lock
// file can be made. Run as an ordinary user, since root may write anywhere.
TEST_F(RecordTools, LookingCommandsWorkOnAReadOnlyFolder) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to drop to an ordinary user";
    // The ordinary user runs the game's binary on these folders.
    if (auto why = test::UnreachableAs(test::kNobody, test::kNoGroup,
                                       {data.path(), config.path(), DAWNFORGE_BIN});
        !why.empty()) {
        GTEST_SKIP() << why;
    }
    {
        // The folder is filled while it can still be written; the closed store then leaves
        // everything on disk for the reading commands.
        std::string error;
        auto store = PreferenceStore::Open(data.path(), error);
        ASSERT_TRUE(store) << error;
        RecordServiceContext ctx;
        ctx.store = store.get();
        ctx.passphrase = "KOVRADUNET";
        RecordService m(ctx);
        m.Awake();
        m.StartUp("0_Logo");
        m.Plus_Gold(77);
        ASSERT_TRUE(m.SaveData());
        store->SetInt("Language", 3);
    }
    // With no lock file there, a command that insisted on one would have to create it, and the
    // folder will not allow that.
    std::filesystem::remove(data.path() / "dawnforge.lock");
    for (const auto* dir : {&data, &config}) {
        // The folder can be closed before its contents are walked, because root is not held back
        // by these modes. Folders keep the execute bit, without which nobody could open the files
        // in them.
        chmod(dir->str().c_str(), 0555);
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir->path())) {
            chmod(e.path().c_str(), std::filesystem::is_directory(e.path()) ? 0555 : 0444);
        }
    }
    struct Case {
        std::vector<std::string> args;
        // Text that must appear somewhere in the command's output, so an exit status of 0 alone is
        // not enough.
        const char* in_output;
    } cases[] = {
        {{"save", "show"}, "\"gold\": 77"},
        {{"prefs", "list"}, "Language\tint\t3"},
        {{"prefs", "get", "Language"}, "3"},
        {{"stats"}, "power: "},
    };
    // The change of user cannot be taken back, so it is made in a child process, and the commands
    // started there inherit it.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The group goes first: after setuid the process no longer has the right to change it. The
        // 100 cannot be mistaken for a result below, since it contains 32, which none of the cases
        // sets.
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(100);
        int failed = 0;
        for (size_t i = 0; i < std::size(cases); ++i) {
            auto r = Run(cases[i].args);
            if (r.status != 0 || r.out.find(cases[i].in_output) == std::string::npos) {
                // googletest failures recorded in the child would not reach the parent, so the
                // details are printed here; stderr is not buffered, so _exit does not lose them.
                std::fprintf(stderr, "%s: status %d\n%s%s", cases[i].args[0].c_str(), r.status,
                             r.out.c_str(), r.err.c_str());
                // Each case has its own bit, so one exit status can report several failures: cases
                // 1 and 3 failing together give 2 + 8 = 10.
                failed |= 1 << i;
            }
        }
        if (Run({"prefs", "set", "Language", "int", "4"}).status == 0) failed |= 64;
        // Leaves at once, so the child does not return into the test runner and go on as a second
        // copy of it.
        _exit(failed);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // Done before the ASSERT, which may return early, so both folders can be written again
    // whatever the result.
    for (const auto* dir : {&data, &config}) chmod(dir->str().c_str(), 0755);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0) << "bit i: case i failed; 64: a write was allowed";
    // Neither the reading commands nor the refused write may have left a lock file behind.
    EXPECT_FALSE(std::filesystem::exists(data.path() / "dawnforge.lock"));
}

}  // namespace
}  // namespace dawnforge
