#pragma once
// The match HUD for a left-handed player: the layout mirrored left to right, so the fishing
// button, the reel and the tension bar sit under the left thumb and the stick under the right.
// Everything on the sides changes sides together, so nothing comes to overlap that did not
// before (the score table and the pause button swap with them); what is centred stays.

namespace engine {
class GameObject;
}

namespace scenes {

// Mirrors the direct children of a HUD root; their own children keep their places in them.
void MirrorSides(engine::GameObject& hudRoot);

}  // namespace scenes
