/*
 * Follows one boss at a time. Awake hides the panel and gives the world a callback; when the world
 * calls it, the boss is stored and the panel filled, and Update then keeps the bar and number
 * current until the boss is marked dead or its reference yields nothing. `world` has to be set
 * before Awake, because without it no callback is installed and the panel stays hidden.
 */
#include "battle/screen/boss_banner.h"

#include <algorithm>
#include <cctype>

#include "battle/enemies/enemy.h"
#include "battle/world/battle_world.h"
#include "platform/engine/engine.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace dawnforge {

std::string BossBanner::DisplayName(const std::string& template_name) {
    std::string out;
    bool word_start = true;
    for (char ch : template_name) {
        if (ch == '_' || ch == ' ') {
            // Adds a space only after a letter, so leading and doubled separators vanish:
            // "_slime__king_" builds "Slime King " and the loop below trims the end.
            if (!out.empty() && out.back() != ' ') out += ' ';
            word_start = true;
            continue;
        }
        // std::toupper is undefined for negative values other than EOF, which a plain char may
        // hold.
        const auto c = static_cast<unsigned char>(ch);
        out += word_start ? static_cast<char>(std::toupper(c)) : ch;
        word_start = false;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

void BossBanner::Awake() {
    if (GameObject* p = panel.get()) p->SetActive(false);
    if (!world) return;
    // The callback holds a reference, not `this`, and does nothing once that yields null.
    const ComponentRef<BossBanner> self(object().ref(), this);
    world->on_boss_appears = [self](Enemy& boss) {
        if (BossBanner* b = self.get()) b->Appears(boss);
    };
}

void BossBanner::OnDestroy() {
    if (world) world->on_boss_appears = nullptr;
}

void BossBanner::Appears(Enemy& boss) {
    boss_ = ComponentRef<Enemy>(boss.object().ref(), &boss);
    if (Label* l = name.get()) {
        const auto it = names.find(boss.object().name());
        l->SetText(it != names.end() ? it->second : DisplayName(boss.object().name()));
    }
    if (GameObject* p = panel.get()) p->SetActive(true);
    Update();
}

void BossBanner::Update() {
    const Enemy* b = boss_.get();
    GameObject* p = panel.get();
    if (!p) return;
    if (!b || b->Die_This) {
        p->SetActive(false);
        return;
    }
    // A Max_HP of 0 gives an empty bar instead of a division by zero.
    const float fill =
        b->Max_HP > 0
            ? std::clamp(static_cast<float>(b->HP) / static_cast<float>(b->Max_HP), 0.0f, 1.0f)
            : 0.0f;
    if (ProgressBar* bar_w = bar.get()) bar_w->value = fill;
    if (Label* l = hp.get()) l->SetText(std::to_string(std::max(0, b->HP)));
}

}  // namespace dawnforge
