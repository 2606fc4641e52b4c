/*
 * Declares the play options on the root command line and on the gallery sub-command, both writing
 * into the same PlayOptions. An option's help group also decides what it may be combined with:
 * once the options are added, a loop over the root reads the groups and sets the rules. The parser
 * then refuses a bad mix itself.
 */
#include "app/play_options.h"

#include <CLI/CLI.hpp>
#include <string>

#include "app/commands/cli_options.h"
#include "app/game.h"

namespace dawnforge {

namespace {

// These texts are both help headings and the keys the loop in AddPlayOptions compares, so an
// option under another heading gets no rule and is not returned.
constexpr const char* kWindow = "Playing in a window";
constexpr const char* kHeadless = "Playing headless";
constexpr const char* kBoth = "Playing, in a window or headless";

void AddScreenshotOptions(CLI::App& app, PlayOptions& play, const char* group) {
    app.add_option("--screenshot", play.screenshot_file,
                   "save a screenshot as a PNG, then close the window")
        ->type_name("FILE")
        ->check(NotEmpty("a file name"))
        ->group(group);
    // The default shown in the help is read from `play` at this call, so 1.0 must still be in
    // place.
    app.add_option("--screenshot-at", play.screenshot_at,
                   "when to take the screenshot, in seconds of play")
        ->type_name("S")
        ->capture_default_str()
        ->check(Seconds())
        ->group(group);
    app.add_flag("--mute", play.mute, "no sound")->group(group);
}

}  // namespace

std::vector<CLI::Option*> AddPlayOptions(CLI::App& root, PlayOptions& play) {
    AddScreenshotOptions(root, play, kWindow);
    CLI::Option* record =
        root.add_option("--record", play.record,
                        "play in fixed 1/60 s frames and write the session as a scenario")
            ->type_name("FILE")
            ->check(NotEmpty("a file name"))
            ->group(kWindow);
    CLI::Option* gallery =
        root.add_flag("--gallery", play.gallery, "the art gallery, as `dawnforge gallery`")
            ->group("");  // the older spelling, kept working but not shown
    CLI::Option* headless =
        root.add_flag("--headless", play.headless, "play with no window")->group(kHeadless);
    root.add_option("--seconds", play.seconds, "stop after S seconds of play; never when not given")
        ->type_name("S")
        ->check(Seconds())
        ->group(kHeadless);
    root.add_flag("--log-scenes", play.log_scenes, "print each scene change and its time")
        ->group(kHeadless);
    CLI::Option* scenario =
        root.add_option("--scenario", play.scenario, "follow the script FILE instead of a player")
            ->type_name("FILE")
            ->check(NotEmpty("a file"))
            ->group(kBoth);
    // `play.seed` stays empty unless given, and the game then keeps the GameOptions default quoted
    // here.
    root.add_option("--seed", play.seed,
                    "the random seed (default " + std::to_string(GameOptions{}.seed) +
                        ", the same every run; --record writes the seed into its scenario)")
        ->type_name("N")
        ->check(WholeNumber<uint64_t>(0, std::numeric_limits<uint64_t>::max()))
        ->group(kBoth);

    std::vector<CLI::Option*> all;
    // Runs after the last option is added, or later ones would miss their rules. `--mute` is
    // refused beside `--headless`, `--seconds` is refused without it, and `--seed` gets neither
    // rule. `--gallery` has an empty group, so it is matched by pointer.
    for (CLI::Option* o : root.get_options()) {
        const std::string& group = o->get_group();
        if (group == kWindow || group == kHeadless || group == kBoth || o == gallery) {
            all.push_back(o);
        }
        if (o != headless && (group == kWindow || o == gallery)) o->excludes(headless);
        if (o != headless && group == kHeadless) o->needs(headless);
    }
    // A recording is a game played by hand.
    record->excludes(scenario);
    record->excludes(gallery);
    return all;
}

CLI::App* AddGalleryCommand(CLI::App& root, PlayOptions& play, CommonOptions& common) {
    CLI::App* app = AddCommandApp(root, "gallery", "the art gallery in a window", common);
    AddScreenshotOptions(*app, play, "Options");
    // The sub-command has no `--gallery` flag, so finishing its parse sets the field instead.
    app->parse_complete_callback([&play] { play.gallery = true; });
    return app;
}

}  // namespace dawnforge
