#pragma once

// Shared by the drawing code of the sprite families; not part of the art API.

#include <cstdint>

#include "platform/art/canvas.h"
#include "platform/art/palette.h"
#include "platform/art/sprite_factory.h"

namespace dawnforge::art {

// Every icon is drawn on a square of this many design units.
inline constexpr float kUnits = 128.0f;

// The house style on one canvas: outline width in design units and the helpers that put
// the outline and the single highlight on a shape.
class Pen {
  public:
    explicit Pen(Canvas& canvas);

    Canvas& canvas() { return c_; }
    float ow() const { return ow_; }  // outline width in design units

    // The shape with its dark outline, then its fill.
    void Body(const Shape& s, const Paint& p) { c_.FillOutlined(s, p, ow_, palette::kInk); }
    void Body(const Shape& s, Color col) { Body(s, Paint::Solid(col)); }
    // A flat part drawn over a body, without its own outline.
    void Flat(const Shape& s, Color col, float opacity = 1.0f) { c_.Fill(s, col, opacity); }
    // The one highlight: a soft white ellipse, kept inside `body`.
    void Shine(const Shape& body, Vec2 at, float rx, float ry, float strength = 0.45f);
    // A line in the outline colour.
    void Ink(const Shape& s) { c_.Fill(s, palette::kInk); }

  private:
    Canvas& c_;
    float ow_;
};

// Small deterministic generator for variety inside one picture.
class Dice {
  public:
    explicit Dice(std::uint32_t seed) : s_(seed ? seed : 1u) {}
    std::uint32_t Next();
    int Int(int lo, int hi);  // lo..hi inclusive
    float Real(float lo, float hi);

  private:
    std::uint32_t s_;
};

// Families. Each draws on a kUnits-wide canvas.
// `shape`: 0 sword, 1 axe, 2 spear, 3 dagger, 4 hammer, 5 mace, 6 scythe, 7 katana,
// 8 greatsword, 9 staff.
void DrawWeapon(Pen& pen, int index, int grade, int shape);
void DrawArtifact(Pen& pen, int index, int grade, int effect);
void DrawArmor(Pen& pen, int piece, int level);
void DrawCharm(Pen& pen, int rarity);
void DrawTotemItem(Pen& pen, int index, int rarity);
void DrawGear(Pen& pen, int index);
void DrawGenericItem(Pen& pen, int kind, int index);
void DrawScroll(Pen& pen, int grade);
void DrawCoin(Pen& pen, Color base, int emblem);  // 0 gold mark, 1 crown (boss coin)
void DrawGem(Pen& pen, Color base, int cut);      // 0 brilliant, 1 oval, 2 rough
void DrawKey(Pen& pen, Color base);
void DrawPotion(Pen& pen, Color liquid);
void DrawSkill(Pen& pen, int skill);
void DrawStar(Pen& pen, bool full);
void DrawSwitch(Pen& pen, bool on);
void DrawMissing(Canvas& c);
void DrawPot(Pen& pen);
void DrawLantern(Pen& pen);
void DrawFlag(Pen& pen);
void DrawEffect(Pen& pen, int which);  // 0 hit, 1 hit on the hero, 2 dust, 3 heal, 4 ping, 5 clear
void DrawUiPanel(Canvas& c, int which);  // 0 panel, 1 inset, 2 primary button, 3 secondary
void DrawRedDot(Canvas& c);
void DrawSlotFrame(Canvas& c, int grade);

// Figures: a kUnits-wide canvas, feet on the baseline near the bottom.
void DrawHeroFigure(Pen& pen, int number, int weapon, const FigurePose& pose);
// A pet as a round creature; 0 is the empty "no pet" ring.
void DrawPet(Pen& pen, int number);
// `variant` dresses the same kind for another place (another chapter): its own colours and
// one piece of gear; 0 is the plain look.
void DrawMonsterFigure(Pen& pen, int type, int rank, const FigurePose& pose, int variant = 0);

}  // namespace dawnforge::art
