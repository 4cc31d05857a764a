#pragma once
// The floating grade texts both mini-games show: a copy made from the scene's template,
// appearing where the anchor object stands (under the anchor's parent), saying the grade in
// the player's language, floating a hundred units up for `lifetime` seconds and then gone.
// Grades are localization keys with the prefix "grade" ("Perfect" shows "gradePerfect").

#include <string>

#include "game/match/fight/UiTemplate.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

struct GradeText {
  // The copy, or null when there is no anchor or template.
  static engine::GameObject* Spawn(engine::Engine& engine, const UiTemplate& make,
                                   engine::GameObject* anchor, const std::string& grade,
                                   float lifetime);
};
