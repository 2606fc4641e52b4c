#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/art/image.h"

namespace dawnforge {

// What the pictures need to know about the catalogue. Each function may be left empty: the
// factory then spreads the grades over the indices itself, so it also works before the
// tables are loaded (tools, tests). Values outside the documented ranges are clamped.
struct SpriteCatalogue {
    std::function<int(int)> weapon_grade;     // weapon index -> star 1..5 (sets the glow)
    std::function<int(int)> weapon_shape;     // weapon index -> shape 0..9 (WeaponShapeNumber)
    std::function<int(int)> artifact_grade;   // artifact index -> star 1..5 (gem colour)
    std::function<int(int)> artifact_effect;  // artifact index -> effect type 1..8 (shape)
    std::function<int(int)> totem_rarity;     // totem index -> rarity 1..6
};

// The weapon shapes by name, as the weapon table's free column names them: "sword" 0, "axe",
// "spear", "dagger", "hammer", "mace", "scythe", "katana", "greatsword", "staff" 9; -1 for
// any other word.
int WeaponShapeNumber(std::string_view name);

// How a battle figure stands in one frame. Every field is 0 at rest.
struct FigurePose {
    float walk = 0;        // walk-cycle phase 0..1: the figure bobs and its feet swap
    float attack = 0;      // 0..1 through a swing: lean forward, weapon arm sweeps down
    float hit = 0;         // 0..1 strength of the red hit flash
    float death = 0;       // 0..1: the figure tips over and fades out
    float cast = 0;        // 0..1 through a skill cast: the weapon raised high, leaning back
    float death_fade = 1;  // how much of the figure a finished death fades away
};

enum class FigureKind { kHero, kMonster };

struct FigureSpec {
    FigureKind kind = FigureKind::kHero;
    int index = 0;    // hero or skin number ("C" + index), or monster type
    int rank = 0;     // monsters: 0 ordinary, 1 mid-boss, 2 boss (with an aura)
    int weapon = 0;   // heroes: weapon index held ("WS" + index), 0 for none
    int variant = 0;  // monsters: the place's dress (colours and gear), 0 the plain look
};

enum class BackdropLayer { kSky, kFarHills, kNearHills };

// Draws every sprite the game names, procedurally: the same name and size always give the
// same pixels. Pictures are cached, so references stay valid for the factory's lifetime.
//
// Names drawn (see also the game's sprite list):
//   "WS000".."WS999" weapons ("WS000" is the empty slot), "AR0".."ARn" artifacts ("AR0"
//   empty), "C0".. heroes and skins, "S0".. skills ("S0" empty), "star_full", "star_empty",
//   "BTN_ON", "BTN_OFF", armor "eq_11_L" "eq_3_L" "eq_9_L" "eq_4_L" "eq_5_L" "sd_L" "PA" + L
//   "eq_8_L", charms "eq_13_R", totems "tb_N", adventurer gear "eq_17_N", any other
//   "eq_K_I" as a generic item, scrolls "cs_G", "Icon_Gold" "Icon_Gem" "Icon_Ruby"
//   "Icon_Bosscoin" "Icon_Bcoin" "Icon_Blackgem" "Key_Sliver" "Key_Gold".
//   Our own names for scene pictures the list leaves unnamed: "potion", "pot", "lantern",
//   "flag", "pickup_coin", "pickup_gem", "pickup_bosscoin", "fx_hit", "fx_hit_player",
//   "fx_dust", "fx_heal", "fx_ping", "fx_clear", "red_dot", "ui_panel", "ui_inset", "ui_button",
//   "ui_button_secondary", "ui_slot_G" (slot frame of grade G), "tile_N" (floor block of
//   tile set N), "bg_N" (backdrop preview), "hero_N" and "monster_N" (standing figures), "pet_N"
//   (pets, "pet_0" none), "boss_N" (a boss figure with its aura), "app_icon" (the window's and the
//   desktop's icon).
class SpriteFactory {
  public:
    explicit SpriteFactory(SpriteCatalogue catalogue = {});
    // A new catalogue (once the tables are loaded); pictures drawn from the old one are
    // drawn again.
    void SetCatalogue(SpriteCatalogue catalogue);

    // The picture of `name` at `size` x `size` pixels (size clamped to 1..1024). An unknown
    // name gives a magenta-and-black checker and is remembered for UnknownNames().
    const Image& Get(std::string_view name, int size);

    // Whether `name` is one the factory draws (without drawing it).
    static bool Knows(std::string_view name);
    // The names of one picture each ("star_full", "app_icon", ...), in the factory's order.
    static std::vector<std::string_view> FixedNames();
    // The numbered families, # standing for the number ("WS###" is three digits).
    static std::vector<std::string_view> NumberedNames();

    // A picture from outside (a downloaded promotion picture) under its own name; Get then
    // gives it fitted into the square, aspect kept. Use a new name for a new picture: sizes
    // already asked for stay cached under the old one.
    void SetPicture(std::string name, Image picture);

    // Every unknown name asked for so far, each once, in the order first asked.
    std::vector<std::string> UnknownNames() const { return unknown_order_; }

    // Uncached drawing for animation frames and backdrops.
    Image DrawFigure(const FigureSpec& figure, const FigurePose& pose, int size) const;
    // One backdrop layer of background `index`; the hills layers tile horizontally and are
    // transparent above the hills, so they can scroll at their own speed over the sky.
    static Image DrawBackdrop(int index, BackdropLayer layer, int width, int height);
    // One floor block of tile set `set`: stone with a lighter top edge.
    static Image DrawTile(int set, int size);

    std::size_t cached() const { return cache_.size(); }

  private:
    Image Draw(std::string_view name, int size);

    SpriteCatalogue catalogue_;
    std::map<std::string, Image, std::less<>> pictures_;
    std::map<std::string, std::unique_ptr<Image>, std::less<>> cache_;
    std::set<std::string, std::less<>> unknown_;
    std::vector<std::string> unknown_order_;
};

}  // namespace dawnforge
