#pragma once
// After a lost fish, the chart of that fight under the loss message: it shows with the
// message and goes with it, or as soon as the box says something else.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class Poppup;
class TensionChart;
class TensionTimeline;

class LostFightChart : public engine::Component {
 public:
  void LateUpdate() override;

  // Call once the loss message is up.
  void Show(const TensionTimeline& timeline);
  bool shown() const;

  engine::Ref<Poppup> box;                // the scene's message box
  engine::Ref<engine::GameObject> plate;  // the chart and its title
  engine::Ref<TensionChart> chart;

 private:
  std::string message_;
};
