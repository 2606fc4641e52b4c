#pragma once

namespace dawnforge {

class Engine;

// The artifact screen "12_Artifact": the currency bar, the worn slots, the detail panel, the
// bag in pages and the sell/break pop-up, bound to ArtifactScreen.
void BuildArtifactScene(Engine& engine);

}  // namespace dawnforge
