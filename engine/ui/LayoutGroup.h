#pragma once
// Lines up the active children of its object in a row or a column (score tables, button
// strips): padding inside the rect, spacing between children, children aligned by
// childAlignment, in sibling order. Children are re-placed every frame (LateUpdate) and
// whenever anyone reads the UI (the event system's hit tests, the draw list), so re-ordering
// siblings is enough to re-order the rows.

#include <vector>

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
  Padding padding;                                // 0       inside the group's rect
  float spacing = 0.f;                            // 0       between neighbours, canvas units
  TextAnchor childAlignment = TextAnchor::UpperLeft;  // UpperLeft
  bool childControlWidth = false;                 // false   the group sets the children's widths
  bool childControlHeight = false;                // false   ... and heights
  bool childForceExpandWidth = true;              // true    spread over the free width
  bool childForceExpandHeight = true;             // true    ... and height
  bool reverseArrangement = false;                // false   last sibling first

  bool vertical() const { return vertical_; }
  // Places the children now.
  void LayoutNow();
  // Every active, enabled group of the engine, outer groups before the groups inside them.
  static void LayoutAll(Engine& engine);

  void LateUpdate() override { LayoutNow(); }

 protected:
  explicit LayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
};

}  // namespace engine::ui
