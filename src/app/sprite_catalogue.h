#pragma once

#include "platform/art/sprite_factory.h"

namespace dawnforge {

class Engine;

// What the pictures read from the loaded tables: each weapon's grade and shape, each
// artifact's grade and effect, each totem's rarity. Asked lazily, so it may be made before
// the tables load; until then the factory's own spread is used.
SpriteCatalogue GameSpriteCatalogue(Engine& engine);

}  // namespace dawnforge
