#pragma once
// A test card for the front end: one of each thing the renderer draws (sky, fog, lit and
// water meshes, a line, particles, rain, a world text) and UI widgets in three scripts, so a
// screenshot shows at a glance whether drawing works, and so the window's end-to-end tests
// have something to click that does not depend on the game's own scenes. Loaded only with
// --scene frontend-test.

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace app {

inline constexpr const char* kFrontEndTestScene = "frontend-test";

// The button's click count goes to this preference key, which --state prints.
inline constexpr const char* kFrontEndTestClicksKey = "frontendTestClicks";
// How the stand-in ad that the "Ad" button plays ended: "completed" or "closed early".
inline constexpr const char* kFrontEndTestAdKey = "frontendTestAd";

void RegisterFrontEndTestScene(engine::Engine& engine);
void BuildFrontEndTestScene(engine::Scene& scene);

}  // namespace app
