#pragma once
// A list taller than its frame, scrolled by whole rows: of the rows handed to it, only those
// that fit the frame from the first visible one on are active; the others are hidden, as the
// UI draws no clipped content. A drag over the frame, or the Scroll calls (arrow buttons, keys),
// move the window; it never scrolls past either end.
//
// Put it on the frame (the object with a raycast-target image, so that drags reach it); the
// rows normally live in a vertical layout under it, which stacks the active ones from the top.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {

class RowScrollView : public Component,
                      public IBeginDragHandler,
                      public IDragHandler,
                      public IEndDragHandler {
 public:
  // The rows in their order; the window starts at the top again.
  void SetRows(std::vector<Ref<GameObject>> rows);
  // Moves the window by this many rows (negative: up); held to the list's ends.
  void Scroll(int rows);
  void ScrollTo(int firstRow);

  int firstVisible() const { return first_; }
  int rowCount() const { return static_cast<int>(rows_.size()); }
  bool canScrollUp() const { return first_ > 0; }
  bool canScrollDown() const { return first_ + visibleRows < rowCount(); }

  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;

  int visibleRows = 5;     // 5     rows the frame shows at once
  float rowHeight = 80.f;  // 80    canvas units a drag moves for one row

 private:
  void Apply();

  std::vector<Ref<GameObject>> rows_;
  int first_ = 0;
  float dragged_ = 0.f;  // canvas units dragged and not yet turned into rows
};

}  // namespace engine::ui
