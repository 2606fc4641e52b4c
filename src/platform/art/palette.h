#pragma once

#include <cstdint>

#include "platform/art/canvas.h"

namespace dawnforge {

// The colours of the visual style, in one place.
namespace palette {
inline const Color kInk = Color::Hex(0x0d0f1f);  // the outline of every icon
inline const Color kBackgroundTop = Color::Hex(0x141833);
inline const Color kBackgroundBottom = Color::Hex(0x232a57);
inline const Color kPanel = Color::Hex(0x2b3160);
inline const Color kPanelBorder = Color::Hex(0x4a5291);
inline const Color kInset = Color::Hex(0x1d2247);
inline const Color kTextPrimary = Color::Hex(0xf3f1ea);
inline const Color kTextSecondary = Color::Hex(0xa9b0d6);
inline const Color kPositive = Color::Hex(0x99ff66);
inline const Color kWarning = Color::Hex(0xffcc33);
inline const Color kDanger = Color::Hex(0xff4d4d);
inline const Color kGold = Color::Hex(0xffd24a);
inline const Color kGem = Color::Hex(0x4de3ff);
inline const Color kBossCoin = Color::Hex(0xff4dff);
inline const Color kSilverKey = Color::Hex(0xc0c8d8);
inline const Color kGoldKey = Color::Hex(0xffb000);
inline const Color kButtonTop = Color::Hex(0xffdf70);
inline const Color kButtonBottom = Color::Hex(0xe0a21b);
inline const Color kButtonText = Color::Hex(0x3a2500);
inline const Color kSecondaryButton = Color::Hex(0x3b4386);
inline const Color kSecondaryBorder = Color::Hex(0x5a63b0);
inline const Color kRedDot = Color::Hex(0xff3b30);
inline const Color kSwitchOn = Color::Hex(0x3ccf5a);
inline const Color kSwitchOff = Color::Hex(0x80869f);
}  // namespace palette

// The grade (star) colour of weapons, artifacts, scrolls and equipment rarity: 1 white,
// 2 green, 3 blue, 4 red, 5 magenta, 6 yellow, 7 amber, 11 orange, anything else white.
Color GradeColor(int grade);

// The colour of adventurer gear i (the gear index doubles as the adventure stage number):
// the base grade repeats every eleven stages, one colour per base grade.
Color AdventurerGradeColor(int index);

// A well-mixed 32-bit hash, so that neighbouring indices look unrelated.
std::uint32_t ArtHash(std::uint32_t a, std::uint32_t b = 0);

}  // namespace dawnforge
