#pragma once
// The run-long objects of the ad wrapper and the publisher kit that every scene brings along:
// the ad wrapper with its substitute ad panel, the publisher bridge and button scanner
// ("Vesta_ADManager"), and in development builds the touch probe. Whichever scene loads first
// makes them; a later scene finds them alive and adds nothing, so a run started in any scene
// (--scene) has its ads working.

namespace engine {
class Engine;
}

namespace scenes {

void CreatePublisherObjects(engine::Engine& engine);

// The "VestaTestCanvas" template of the test panel; registered with the scenes.
void RegisterPublisherTemplates();

}  // namespace scenes
