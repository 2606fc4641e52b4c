#include "battle/world/battle_camera_rig.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/hero/battle_hero.h"
#include "battle/map/battle_backdrop.h"
#include "battle/world/battle_sprite.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"

namespace dawnforge {

void BattleCameraRig::LateUpdate() {
    Camera* cam = camera.get();
    if (!cam) return;
    const float size = cam->orthographicSize;
    const float half_width = size * Camera::kCanvasWidth / Camera::kCanvasHeight;
    // The floor line at 70 % of the screen's height: the fight fills the band between the
    // top strip and the thumbs' controls instead of leaving a tall sky above it.
    const float y = kFloorTop + 0.4f * size;
    float target = x_;
    if (const BattleHero* p = hero.get()) {
        target = p->transform().position().x + 0.4f * half_width;
    }
    target = std::max(target, -1.36f + half_width);
    const float dt = engine().unscaledDeltaTime();
    x_ = started_ ? x_ + (target - x_) * std::min(1.0f, dt * 6.0f) : target;
    started_ = true;

    if (const BattleAnimator* a = shaker.get()) {
        static constexpr float kStrength[3] = {0.012f, 0.025f, 0.045f};
        for (int i = 0; i < 3; ++i) {
            const int n = a->Triggered("CAM_" + std::to_string(i));
            if (n != seen_[i]) {
                seen_[i] = n;
                amplitude_ = std::max(amplitude_, kStrength[i]);
            }
        }
        // The hero's own hit: a short, light shake.
        const int hits = a->Triggered("HIT");
        if (hits != seen_hits_) {
            seen_hits_ = hits;
            amplitude_ = std::max(amplitude_, 0.018f);
        }
    }
    amplitude_ = std::max(0.0f, amplitude_ - dt * 0.15f);
    const float t = static_cast<float>(engine().unscaledTime());
    const Vec3 shake{amplitude_ * std::sin(t * 83.0f), amplitude_ * std::cos(t * 67.0f), 0};
    cam->transform().SetPosition(Vec3{x_, y, -10.0f} + shake);
}

}  // namespace dawnforge
