#pragma once
// Lines up the active children of its object in a row or a column (score tables, button
// strips): padding inside the rect, spacing between children, children aligned by
// childAlignment, in sibling order. UiLayout re-places the children whenever any of that
// changed (once a frame, and before anyone reads the UI), so re-ordering siblings is enough to
// re-order the rows.

#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class Engine;
}

namespace engine::ui {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
 public:
  Padding padding;                                    // 0       inside the group's rect
  float spacing = 0.f;                                // 0       between neighbours, canvas units
  TextAnchor childAlignment = TextAnchor::UpperLeft;  // UpperLeft
  bool childControlWidth = false;      // false   the group sets the children's widths
  bool childControlHeight = false;     // false   ... and heights
  bool childForceExpandWidth = true;   // true    spread over the free width
  bool childForceExpandHeight = true;  // true    ... and height
  bool reverseArrangement = false;     // false   last sibling first

  bool vertical() const { return vertical_; }
  // Places the children now.
  void LayoutNow();
  // Places them when anything they are placed by changed since the last placement.
  bool LayoutIfChanged();
  // How many times this group has placed its children.
  std::size_t timesLaidOut() const { return timesLaidOut_; }

 protected:
  explicit LayoutGroup(bool vertical) : vertical_(vertical) {}
  void OnEnable() override;
  void OnDisable() override;

 private:
  // What the last placement was computed from, and what it left the children at.
  void Snapshot(std::vector<float>& numbers, std::vector<const void*>& children) const;

  bool vertical_;
  std::vector<float> placedFrom_;
  std::vector<const void*> placedChildren_;
  bool placed_ = false;
  std::size_t timesLaidOut_ = 0;
};

}  // namespace engine::ui
