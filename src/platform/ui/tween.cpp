/*
 * Moves a widget's offset, scale and alpha over time, either between two fixed ends (the tweens)
 * or along a list of keys (the clips). A tween keeps a linear factor that Update advances and
 * passes through Eased to the subclass's Apply, so direction and looping work on the uneased
 * value. UiAnimation instead keeps a time in its own copy of a clip and combines each sample with
 * the look the widget had before its first clip. ShowAnimator starts such a clip when it is
 * enabled or asked to.
 */
#include "platform/ui/tween.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/ui/widget.h"

namespace dawnforge {

namespace {

// Each curve keeps 0 at 0 and 1 at 1. At t = 0.5 ease-out is already at 0.75; the two halves of
// ease-in-out meet there at 0.5.
float Eased(Tween::Ease ease, float t) {
    switch (ease) {
        case Tween::Ease::kLinear:
            return t;
        case Tween::Ease::kEaseOut:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Tween::Ease::kEaseInOut:
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    }
    return t;
}

}  // namespace

void Tween::Awake() {
    widget_ = object().GetComponent<Widget>();
}

void Tween::PlayForward() {
    direction_ = 1;
    playing_ = true;
    waited_ = 0.0f;
}

void Tween::PlayReverse() {
    direction_ = -1;
    playing_ = true;
    waited_ = 0.0f;
}

void Tween::ResetToBeginning() {
    factor_ = 0.0f;
    playing_ = false;
    // A reset may come before Awake has run, so the widget is looked up here as well.
    if (!widget_) widget_ = object().GetComponent<Widget>();
    if (widget_) Apply(*widget_, Eased(ease, factor_));
}

void Tween::Restart() {
    ResetToBeginning();
    PlayForward();
}

void Tween::Update() {
    if (!playing_ || !widget_) return;
    const float dt = ignoreTimeScale ? engine().unscaledDeltaTime() : engine().deltaTime();
    // The frame that completes the delay does not move the widget yet: with a delay of 0.1 and
    // frames of 0.06, two frames wait and the third moves.
    if (waited_ < delay) {
        waited_ += dt;
        return;
    }
    // A duration of 0 or less takes the whole way in one step.
    const float step = duration > 0.0f ? dt / duration : 1.0f;
    factor_ += step * static_cast<float>(direction_);
    bool finished = false;
    if (factor_ >= 1.0f || factor_ <= 0.0f) {
        switch (style) {
            case Style::kOnce:
                factor_ = std::clamp(factor_, 0.0f, 1.0f);
                finished = true;
                break;
            case Style::kLoop:
                factor_ -= direction_ > 0 ? 1.0f : -1.0f;
                break;
            case Style::kPingPong:
                factor_ = std::clamp(factor_, 0.0f, 1.0f);
                direction_ = -direction_;
                break;
        }
    }
    Apply(*widget_, Eased(ease, factor_));
    if (finished) {
        // Cleared before the callback runs, so a callback that calls Restart leaves the tween
        // playing.
        playing_ = false;
        if (onFinished) {
            // Calls a copy, so the running function stays alive even if it assigns a new
            // onFinished.
            auto done = onFinished;
            done();
        }
    }
}

void TweenPosition::Apply(Widget& w, float t) {
    w.offset = from + (to - from) * t;
}
void TweenAlpha::Apply(Widget& w, float t) {
    w.alpha = from + (to - from) * t;
}
void TweenScale::Apply(Widget& w, float t) {
    w.scale = from + (to - from) * t;
}

// Needs the keys in time order. Times before the first key or after the last give that key
// unchanged. Between keys at 0 and 2, t = 0.5 gives f = 0.25.
AnimationKey AnimationClip::Sample(float t) const {
    if (keys.empty()) return {};
    if (t <= keys.front().time) return keys.front();
    for (size_t i = 1; i < keys.size(); ++i) {
        const AnimationKey& a = keys[i - 1];
        const AnimationKey& b = keys[i];
        if (t <= b.time) {
            const float span = b.time - a.time;
            const float f = span > 0.0f ? (t - a.time) / span : 1.0f;
            return {t, a.offset + (b.offset - a.offset) * f, a.scale + (b.scale - a.scale) * f,
                    a.alpha + (b.alpha - a.alpha) * f};
        }
    }
    return keys.back();
}

void UiAnimation::Play(const AnimationClip& clip, float speed) {
    Widget* w = object().GetComponent<Widget>();
    // Taken once only: a later Play may find the widget part way through a clip, and using that as
    // the base would make the offsets add up from replay to replay.
    if (w && !has_base_) {
        base_offset_ = w->offset;
        base_scale_ = w->scale;
        base_alpha_ = w->alpha;
        has_base_ = true;
    }
    clip_ = clip;
    speed_ = speed;
    time_ = 0.0f;
    playing_ = true;
    // Shows the first pose at once instead of at the next Update.
    Apply();
}

void UiAnimation::Stop() {
    playing_ = false;
}

void UiAnimation::Apply() {
    Widget* w = object().GetComponent<Widget>();
    if (!w || clip_.keys.empty()) return;
    const AnimationKey k = clip_.Sample(time_);
    w->offset = base_offset_ + k.offset;
    // Scale and alpha multiply the base where the offset adds to it: a base alpha of 0.5 under a
    // key of 0.5 gives 0.25.
    w->scale = base_scale_ * k.scale;
    w->alpha = base_alpha_ * k.alpha;
}

void UiAnimation::Update() {
    if (!playing_) return;
    time_ += engine().unscaledDeltaTime() * speed_;
    const float length = clip_.length();
    if (time_ >= length) {
        // A looping clip of length 0 ends like a plain one, because subtracting 0 in the loop
        // below would never finish.
        if (clip_.loop && length > 0.0f) {
            while (time_ >= length) time_ -= length;
        } else {
            time_ = length;
            playing_ = false;
        }
    }
    // Also runs on the frame that ends the clip, so the widget rests on the last key.
    Apply();
}

void ShowAnimator::Awake() {
    animation_ = object().GetComponent<UiAnimation>();
    if (!animation_) animation_ = &object().AddComponent<UiAnimation>();
}

void ShowAnimator::OnEnable() {
    if (restartWhenShown) RestartAnimation();
}

void ShowAnimator::RestartAnimation() {
    if (!animation_) return;
    if (Animation_Speed <= 0.0f) Animation_Speed = 1.0f;
    animation_->Play(Animation_Move, Animation_Speed);
}

}  // namespace dawnforge
