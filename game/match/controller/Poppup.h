#pragma once
// A scene's modal message box: shows a text and stops game time until it is closed.

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

class Poppup : public engine::Component {
 public:
  void Show(std::string text);
  void Hide();  // also the box's close control
  void KillHideRoutine();
  engine::Routine AutoHide();

  bool isShown() const;

  // shown and text, for the script driver.
  std::optional<nlohmann::json> DescribeState() const override;

  engine::Ref<engine::GameObject> poppupGO;
  engine::Ref<engine::ui::Text> messageText;
  float autoHideTime = 2.f;  // game time, so it only runs once time is restored
  engine::RoutineHandle hideRoutine;
  bool showAdd = false;  // closing calls the ad wrapper and keeps the game stopped
};
