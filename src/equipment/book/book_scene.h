#pragma once

namespace dawnforge {

class Engine;

// The collection book "13_Book": the weapon and artifact tabs, their pages of catalogue
// entries and the detail panels, bound to BookScreen.
void BuildBookScene(Engine& engine);

}  // namespace dawnforge
