#pragma once

#include <string_view>

// The games service's boards and the achievements the game awards, with the text ids of
// their names: read by the game's panels and by the server's web pages, so the two always
// name a board or an achievement alike. Header only: the server uses it without the game.
namespace dawnforge::games_catalogue {

struct TextId {
    int id;
    const char* fallback;  // the English text, for when the tables lack the id
};

struct Board {
    std::string_view id;  // the board's name on the games service
    TextId title;
};

// In the order the game reports them; the fourth holds the total power.
inline constexpr Board kBoards[] = {
    {"stage_normal", {2803, "Normal stages"}}, {"stage_hard", {2804, "Hard stages"}},
    {"stage_hell", {2805, "Hell stages"}},     {"total_power", {2806, "Total power"}},
    {"boss_raid", {2807, "Boss raid"}},        {"adventure", {2808, "Adventure"}},
};

struct Award {
    int slot;  // the game's achievement number; its service id is "achieve_" + slot by default
    TextId title;
    TextId text;
};

// The achievements the game awards, in the order the panel lists them.
inline constexpr Award kAwards[] = {
    {104, {2819, "First Victory"}, {2829, "Clear stage 1."}},
    {105, {2820, "Seasoned Fighter"}, {2830, "Clear stage 10."}},
    {106, {2821, "Veteran"}, {2831, "Clear stage 20."}},
    {107, {2822, "Champion"}, {2832, "Clear stage 30."}},
    {108, {2823, "Hero of the Realm"}, {2833, "Clear stage 40."}},
    {109, {2824, "Living Legend"}, {2834, "Clear stage 50."}},
    {11, {2825, "Sharpened Blade"}, {2835, "Upgrade a weapon to level 5."}},
    {12, {2826, "Deep Mine"}, {2836, "Raise the mine's capacity to level 10."}},
    {13, {2827, "Busy Miner"}, {2837, "Raise the mine's speed to level 10."}},
    {14, {2828, "New Look"}, {2838, "Buy a new hero."}},
};

}  // namespace dawnforge::games_catalogue
