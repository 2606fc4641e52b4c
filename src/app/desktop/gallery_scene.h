#pragma once

#include "platform/engine/engine.h"

namespace dawnforge {

// The review scene: every sprite family, every widget kind, a sample of each message style
// and a line in each of the ten languages, over a small battle strip of walking figures.
inline constexpr const char* kGallerySceneName = "Gallery";
void BuildGalleryScene(Engine& engine);

}  // namespace dawnforge
