#pragma once
// Shorthand for laying out UI the way the studio's layouts are authored: rects placed by an
// anchor point of the parent (its pivot sits on that point) at an offset, in canvas units of
// the 1280 x 720 reference. Decoration is never a raycast target, so only what is meant to
// be pressed can take the pointer; texts that never change in play are localization labels.

#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class Engine;
class GameObject;
namespace ui {
class Button;
class Image;
class Selectable;
class Slider;
class Toggle;
class ToggleGroup;
class Text;
}  // namespace ui
}  // namespace engine

namespace scenes {

// Anchor points of a parent rect.
namespace anchors {
inline constexpr glm::vec2 kTopLeft{0.f, 1.f};
inline constexpr glm::vec2 kTop{0.5f, 1.f};
inline constexpr glm::vec2 kTopRight{1.f, 1.f};
inline constexpr glm::vec2 kLeft{0.f, 0.5f};
inline constexpr glm::vec2 kCenter{0.5f, 0.5f};
inline constexpr glm::vec2 kRight{1.f, 0.5f};
inline constexpr glm::vec2 kBottomLeft{0.f, 0.f};
inline constexpr glm::vec2 kBottom{0.5f, 0.f};
inline constexpr glm::vec2 kBottomRight{1.f, 0.f};
}  // namespace anchors

// The studio's palette for the HUD and menus.
namespace palette {
inline constexpr engine::Color kPanel{0.05f, 0.12f, 0.2f, 0.78f};
// The face of a pop-up and of anything laid over other words: a see-through box mixes its text
// with the words under it.
inline constexpr engine::Color kPanelSolid{0.07f, 0.16f, 0.26f, 1.f};
inline constexpr engine::Color kDim{0.f, 0.f, 0.f, 0.55f};
inline constexpr engine::Color kButton{0.16f, 0.55f, 0.85f, 1.f};
inline constexpr engine::Color kButtonGo{0.2f, 0.72f, 0.33f, 1.f};
inline constexpr engine::Color kButtonWarm{0.95f, 0.6f, 0.15f, 1.f};
inline constexpr engine::Color kText{1.f, 1.f, 1.f, 1.f};
inline constexpr engine::Color kTextGold{1.f, 0.84f, 0.3f, 1.f};
inline constexpr engine::Color kTextWarning{1.f, 0.35f, 0.25f, 1.f};
}  // namespace palette

class UiBuilder {
 public:
  explicit UiBuilder(engine::Engine& engine) : engine_(engine) {}

  // A root canvas over the whole screen.
  engine::GameObject* Canvas(std::string name, int sortOrder = 0);

  // A rect whose pivot sits on `anchor` of the parent, moved by offset, of the given size.
  engine::GameObject* Rect(std::string name, engine::GameObject* parent, glm::vec2 anchor,
                           glm::vec2 offset, glm::vec2 size);
  // A rect over the whole parent.
  engine::GameObject* Stretch(std::string name, engine::GameObject* parent);

  engine::ui::Image* Image(std::string name, engine::GameObject* parent, glm::vec2 anchor,
                           glm::vec2 offset, glm::vec2 size, engine::Color color);
  // A full-parent image that takes every press under it: the back of a modal panel.
  engine::ui::Image* Blocker(std::string name, engine::GameObject* parent, engine::Color color);

  engine::ui::Text* Text(std::string name, engine::GameObject* parent, glm::vec2 anchor,
                         glm::vec2 offset, glm::vec2 size, int fontSize,
                         engine::ui::TextAnchor alignment = engine::ui::TextAnchor::MiddleCenter,
                         engine::Color color = palette::kText);
  // A text filled from a localization key, following the player's language.
  engine::ui::Text* Label(std::string name, engine::GameObject* parent, std::string_view key,
                          glm::vec2 anchor, glm::vec2 offset, glm::vec2 size, int fontSize,
                          engine::ui::TextAnchor alignment = engine::ui::TextAnchor::MiddleCenter,
                          engine::Color color = palette::kText);

  // A button with a localized caption (an empty key leaves the caption to the code).
  engine::ui::Button* Button(std::string name, engine::GameObject* parent, glm::vec2 anchor,
                             glm::vec2 offset, glm::vec2 size, engine::Color color,
                             std::string_view captionKey, int fontSize = 30);
  // The caption text of a button or choice made here.
  static engine::ui::Text* CaptionOf(engine::ui::Selectable& button);

  // One choice of a group (a tab, a language): drawn as a button of `color`, green while it
  // is the choice. It joins `group` off; the builder turns the first choice on.
  engine::ui::Toggle* Choice(std::string name, engine::GameObject* parent, glm::vec2 anchor,
                             glm::vec2 offset, glm::vec2 size, engine::Color color,
                             std::string_view captionKey, int fontSize,
                             engine::ui::ToggleGroup& group);

  // A modal panel: a dimmed back over the whole parent that takes every press, and a framed
  // box in the middle.
  struct Modal {
    engine::GameObject* root = nullptr;
    engine::GameObject* box = nullptr;
  };
  Modal MakeModal(std::string name, engine::GameObject* parent, glm::vec2 boxSize);

  // An on/off box: a rounded check mark inside a panel shows while the toggle is on.
  engine::ui::Toggle* CheckBox(std::string name, engine::GameObject* parent, glm::vec2 anchor,
                               glm::vec2 offset, float boxSize, float checkSize);

  // A bar showing a value: background, and a fill stretched from the start to the value.
  struct Bar {
    engine::ui::Slider* slider = nullptr;
    engine::ui::Image* background = nullptr;
    engine::ui::Image* fill = nullptr;
  };
  Bar ValueBar(std::string name, engine::GameObject* parent, glm::vec2 anchor, glm::vec2 offset,
               glm::vec2 size, bool vertical, engine::Color back, engine::Color fill);

 private:
  engine::Engine& engine_;
};

}  // namespace scenes
