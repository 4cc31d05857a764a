/*
 * Drives the panel's size by flags and a timer: OpenPanel and ClosePanel only start a run, and
 * Update resizes the rect each frame, then sets the final size, flips _openPanel and calls the
 * hook. Starting one direction cancels the other, so these methods never leave both animation
 * flags set.
 */
#include "game/publisher/SlideOutPanel.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"

float SlideOutPanel::Curve(float t) const {
  t = std::clamp(t, 0.f, 1.f);
  return OpenCurve ? OpenCurve(t) : engine::Evaluate(engine::Ease::OutQuad, t);
}

void SlideOutPanel::SetSize(float size) {
  engine::ui::RectTransform* rect = _rect.get();
  if (!rect) return;
  if (_popOutDirection == popDir::Horizontal) rect->SetSizeWithCurrentAnchors({size, PanelHeight});
  else rect->SetSizeWithCurrentAnchors({PanelWidth, size});
}

void SlideOutPanel::OpenPanel() {
  // A closing cut short would leave the panel half shut and marked open; it opens again.
  if (PanelInCloseAnimal) {
    PanelInCloseAnimal = false;
    _openPanel = false;
  }
  if (_openPanel || PanelInOpenAnimal) return;
  PanelInOpenAnimal = true;
  timer_ = 0.f;
}

void SlideOutPanel::ClosePanel() {
  if (PanelInOpenAnimal) {
    // During an opening _openPanel is still false, so without this the check below would refuse to
    // close.
    PanelInOpenAnimal = false;
    _openPanel = true;
  }
  if (!_openPanel || PanelInCloseAnimal) return;
  PanelInCloseAnimal = true;
  timer_ = 0.f;
}

void SlideOutPanel::ChangePanelState() {
  if (animating()) return;
  if (_openPanel) ClosePanel();
  else OpenPanel();
}

void SlideOutPanel::Update() {
  if (!animating()) return;
  timer_ += engine().clock().unscaledDeltaTime();
  // A zero or negative AnimaTime finishes on the first update instead of dividing by it.
  const float t = AnimaTime > 0.f ? timer_ / AnimaTime : 1.f;
  if (PanelInOpenAnimal) {
    if (t >= 1.f) {
      // The exact size is set, so a custom curve that does not end at 1 cannot leave the panel off
      // its mark.
      SetSize(initSize + popSize);
      PanelInOpenAnimal = false;
      _openPanel = true;
      OnOpened();
    } else {
      SetSize(initSize + popSize * Curve(t));
    }
  } else {
    if (t >= 1.f) {
      SetSize(initSize);
      PanelInCloseAnimal = false;
      _openPanel = false;
      OnClosed();
    } else {
      // With the default values, halfway through a closing OutQuad gives 0.75 and the size is 5 +
      // 87.5 * 0.75 = 70.625.
      SetSize(initSize + popSize * Curve(1.f - t));
    }
  }
}
