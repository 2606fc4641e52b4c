#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/vec.h"

namespace dawnforge {

class Widget;

// A value moving from one end to the other over a time, applied to the widget on the same
// object. Runs in real time by default, so menus animate while a battle is paused.
class Tween : public Component {
  public:
    enum class Style { kOnce, kLoop, kPingPong };
    enum class Ease { kLinear, kEaseOut, kEaseInOut };

    float duration = 0.2f;
    float delay = 0.0f;
    Style style = Style::kOnce;
    Ease ease = Ease::kEaseOut;
    bool ignoreTimeScale = true;
    std::function<void()> onFinished;

    // Plays from where it is towards `to` (forward) or `from` (reverse).
    void PlayForward();
    void PlayReverse();
    // Back to the start (the `from` end), applied at once, not playing.
    void ResetToBeginning();
    // ResetToBeginning then PlayForward: the usual "play this again".
    void Restart();
    bool isPlaying() const { return playing_; }
    float factor() const { return factor_; }

    void Awake() override;
    void Update() override;

  protected:
    virtual void Apply(Widget& w, float eased) = 0;
    Widget* widget_ = nullptr;

  private:
    float factor_ = 0.0f;
    float waited_ = 0.0f;
    int direction_ = 1;
    bool playing_ = false;
};

class TweenPosition : public Tween {
  public:
    Vec2 from;
    Vec2 to;

  protected:
    void Apply(Widget& w, float t) override;
};

class TweenAlpha : public Tween {
  public:
    float from = 0.0f;
    float to = 1.0f;

  protected:
    void Apply(Widget& w, float t) override;
};

class TweenScale : public Tween {
  public:
    float from = 0.9f;
    float to = 1.0f;

  protected:
    void Apply(Widget& w, float t) override;
};

// A key of an animation clip: where the widget is (relative to where the clip found it), its
// scale and alpha at a time. Values between keys are interpolated linearly.
struct AnimationKey {
    float time = 0.0f;
    Vec2 offset;
    float scale = 1.0f;
    float alpha = 1.0f;
};

struct AnimationClip {
    std::string name;
    std::vector<AnimationKey> keys;  // by time; the last key's time is the length
    bool loop = false;

    float length() const { return keys.empty() ? 0.0f : keys.back().time; }
    AnimationKey Sample(float t) const;
};

// Plays clips on its object's widget, one at a time: playing a clip stops the one before.
// Real time, like the tweens.
class UiAnimation : public Component {
  public:
    void Play(const AnimationClip& clip, float speed = 1.0f);
    void Stop();
    bool isPlaying() const { return playing_; }
    const std::string& clipName() const { return clip_.name; }
    float time() const { return time_; }

    void Update() override;

  private:
    void Apply();
    AnimationClip clip_;
    float speed_ = 1.0f;
    float time_ = 0.0f;
    bool playing_ = false;
    bool has_base_ = false;
    Vec2 base_offset_;
    float base_scale_ = 1.0f;
    float base_alpha_ = 1.0f;
};

// A picture that plays its clip from the start whenever it is shown (while its flag is set)
// and whenever RestartAnimation is called; a speed of 0 or less plays at 1.
class ShowAnimator : public Component {
  public:
    AnimationClip Animation_Move;
    float Animation_Speed = 1.0f;
    bool restartWhenShown = true;

    void Awake() override;
    void OnEnable() override;
    void RestartAnimation();

  private:
    UiAnimation* animation_ = nullptr;
};

}  // namespace dawnforge
