#pragma once
// The run-long objects of the ad wrapper and the publisher kit that every scene brings along:
// the ad wrapper with its substitute ad panel, the publisher bridge and button scanner
// ("Vesta_ADManager"), the background music ("Vesta_BGM Manager"), the health reminder and
// pause panel ("Vesta_PausePanelManager"), and in development builds the touch probe.
// Whichever scene loads first makes them; a later scene finds them alive and adds nothing, so a
// run started in any scene (--scene) has its ads and its music.

#include <glm/vec2.hpp>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace scenes {

class UiBuilder;

void CreatePublisherObjects(engine::Engine& engine);

// The music switch and volume slider (a Vesta_MusicSetting) centred at offset in parent; the
// row is kMusicRowWidth across.
inline constexpr float kMusicRowWidth = 580.f;
engine::GameObject* BuildMusicSettings(UiBuilder& ui, engine::GameObject* parent, glm::vec2 offset);

// Sort order of the publisher's overlays: above every scene's own UI.
inline constexpr int kPublisherOverlayOrder = 32000;

// The "VestaTestCanvas" template of the test panel; registered with the scenes.
void RegisterPublisherTemplates();

}  // namespace scenes
