#pragma once
// The rows of the player's settings, laid out the same wherever they open (the menu's settings
// screen, the match's pause panel): on the left the sound, the music's switch and volume, the
// language, the text size, the left-handed layout and rumble; on the right the fight's assists.
// Objects: <parent>/SoundRow/SoundSlider, MusicSettings/..., LanguageRow/<Language>Button,
// TextSizeRow/Size<0..2>, LeftHandedRow/Switch, RumbleRow/Switch, Assists/<Band|Drift|Swipe>Row/
// Step<0..3>.

#include <functional>

namespace engine {
class GameObject;
}

class GameSettings;

namespace scenes {

class UiBuilder;

// Returns what shows the current choices (language, text size, assist steps) in green: call it
// as the rows open; it also runs whenever a setting changes.
std::function<void()> BuildSettingsControls(UiBuilder& ui, engine::GameObject* parent,
                                            GameSettings& settings);

// On an upright screen the rows grow; the screen's "Title" and "BackButton" (children of parent)
// grow with them in their corners. Call once both exist.
void GrowTitleAndBackWithTheRows(engine::GameObject& parent);

}  // namespace scenes
