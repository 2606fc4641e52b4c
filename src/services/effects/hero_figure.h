#pragma once

#include <string>

#include "platform/engine/component.h"

namespace dawnforge {

class Sprite;

class Engine;

// The animation set of a hero number (`Hero_Ani` of the scene's EffectManager; the hero's
// own number when the scene has none or the list is short), and its figure "hero_" + set.
int HeroAnimationSet(const Engine& engine, int hero);
std::string HeroFigureName(const Engine& engine, int hero);
// The same for scene builders not yet handed the engine: the scene's EffectManager through
// its global (src/services/globals.h).
int HeroAnimationSet(int hero);
std::string HeroFigureName(int hero);

// The hero figure of the lobby and the hero screen: shows the chosen hero's animation set
// when it starts; the message "SetChar" shows another hero's.
class HeroFigure : public Component {
  public:
    Sprite* Figure = nullptr;  // the sprite on this object when left empty
    int Shown = 0;

    HeroFigure();
    void Start() override;
    void SetChar(int charnum);
};

}  // namespace dawnforge
