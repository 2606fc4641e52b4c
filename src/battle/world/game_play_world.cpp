/*
 * Gives each new world picture a view and keeps the backdrops on the map's background. Sprites
 * announce themselves through the BattleSpriteHook, which only queues them; LateUpdate drains the
 * queue, by which time the look, scale and animator set after the sprite was added can be read.
 */
#include "battle/world/game_play_world.h"

#include "battle/map/battle_backdrop.h"
#include "battle/map/battle_hills.h"
#include "battle/map/stage_map_builder.h"
#include "battle/world/battle_sprite.h"
#include "battle/world/battle_sprite_view.h"
#include "platform/engine/engine.h"

namespace dawnforge {

void GamePlayWorld::Awake() {
    ComponentRef<GamePlayWorld> self(object().ref(), this);
    // The hook holds a single listener, so a second GamePlayWorld on the same engine would replace
    // this one. The reference guards against a call after this component is gone.
    engine().GetSystem<BattleSpriteHook>().on_awake = [self](BattleSprite& s) {
        if (GamePlayWorld* w = self.get()) w->pending.push_back(s.object().ref());
    };
}

void GamePlayWorld::OnDestroy() {
    engine().GetSystem<BattleSpriteHook>().on_awake = nullptr;
}

int GamePlayWorld::MonsterDress() const {
    // Each chapter of ten stages dresses its monsters its own way; boss raids and
    // adventures count on from the chapters, so their floors differ too.
    const int stage = world.settings.Stage > 0 ? world.settings.Stage : 1;
    // In mode 0 stage 25 gives 2; in other modes stage 10 gives 3 + 7 = 10.
    const int place = world.settings.Mode == 0 ? (stage - 1) / 10 : (stage - 1) / 3 + 7;
    return place % 16;
}

void GamePlayWorld::LateUpdate() {
    // Nothing in this loop may create a BattleSprite, since growing pending could invalidate the
    // iteration.
    for (const ObjectRef& r : pending) {
        GameObject* o = r.get();
        if (!o || o->GetComponent<BattleSpriteView>()) continue;
        const BattleSprite* s = o->GetComponent<BattleSprite>();
        if (!s) continue;
        LookStyle style = StyleOfLook(s->look, s->scale);
        if (style.kind == LookStyle::Kind::kNone) continue;
        if (style.kind == LookStyle::Kind::kFigure) style.figure.variant = MonsterDress();
        auto& view = o->AddComponent<BattleSpriteView>();
        view.style = style;
        view.sortingOrder = style.order;
    }
    pending.clear();
    if (const StageMapBuilder* map = Service<StageMapBuilder>(); map && map->maploaded) {
        const int bg = map->Map_MapBg;
        if (BattleBackdrop* b = sky.get()) b->index = bg;
        if (BattleBackdrop* b = earth.get()) b->index = bg;
    }
}

}  // namespace dawnforge
