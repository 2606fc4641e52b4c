#pragma once

namespace dawnforge {

class Engine;
class GameObject;

// The draw pages the shop hosts. Each fills the area it is given (a widget of the shop's
// page) with its shop component and buttons, and gives the scene's message service the
// result pop-ups. The shop binds to a few widgets by name: "Label_Scroll_0".."4" (scroll
// counts) on the weapon page; "BTN_VIDEO_1", "BTN_VIDEO_END_1", "Label_Time_1" and the same
// with 2 (the one and ten artifact videos) on the artifact page.
void BuildWeaponDraws(Engine& e, GameObject* area);
void BuildArtifactDraws(Engine& e, GameObject* area);

}  // namespace dawnforge
