#include "engine/ui/RowScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace engine::ui {

void RowScrollView::SetRows(std::vector<Ref<GameObject>> rows) {
  rows_ = std::move(rows);
  first_ = 0;
  dragged_ = 0.f;
  Apply();
}

void RowScrollView::Scroll(int rows) { ScrollTo(first_ + rows); }

void RowScrollView::ScrollTo(int firstRow) {
  const int last = std::max(0, rowCount() - std::max(1, visibleRows));
  first_ = std::clamp(firstRow, 0, last);
  Apply();
}

void RowScrollView::Apply() {
  for (int i = 0; i < rowCount(); ++i)
    if (GameObject* row = rows_[static_cast<std::size_t>(i)].get()) {
      const bool shown = i >= first_ && i < first_ + visibleRows;
      if (row->activeSelf() != shown) row->SetActive(shown);
    }
}

void RowScrollView::OnBeginDrag(const PointerEventData&) { dragged_ = 0.f; }

void RowScrollView::OnDrag(const PointerEventData& data) {
  // Screen pixels to canvas units of the 720-high reference; dragging up shows later rows.
  const float height = static_cast<float>(std::max(1, engine().screen().height));
  dragged_ += data.delta.y * 720.f / height;
  const int rows = static_cast<int>(dragged_ / rowHeight);
  if (rows == 0) return;
  dragged_ -= static_cast<float>(rows) * rowHeight;
  Scroll(rows);
}

void RowScrollView::OnEndDrag(const PointerEventData&) { dragged_ = 0.f; }

}  // namespace engine::ui
