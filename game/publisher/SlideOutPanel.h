#pragma once
// The slide-out animation shared by the publisher's test panel and its pop-out panel: the
// panel's rect grows along one direction from initSize to initSize + popSize over AnimaTime,
// shaped by OpenCurve, and shrinks back the same way. It runs on real time, so a panel still
// opens while the game is paused under a message box.

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::ui {
class RectTransform;
}

enum class popDir { Horizontal = 0, Vertical = 1 };

class SlideOutPanel : public engine::Component {
 public:
  void Update() override;

  void OpenPanel();
  void ClosePanel();
  // Opens a closed panel, closes an open one; does nothing while an animation runs.
  void ChangePanelState();

  bool isOpen() const { return _openPanel; }
  bool animating() const { return PanelInOpenAnimal || PanelInCloseAnimal; }

  float initSize = 5.f;       // 5     size along the pop-out direction when closed
  float popSize = 87.5f;      // 87.5  what opening adds
  float PanelWidth = 300.f;   // 300  width while the size runs vertically
  float PanelHeight = 300.f;  // 300  height while the size runs horizontally
  engine::Ref<engine::ui::RectTransform> _rect;
  popDir _popOutDirection = popDir::Horizontal;
  bool _openPanel = false;
  std::function<float(float)> OpenCurve;  // empty: ease out
  float AnimaTime = 1.f;                  // 1  seconds an opening or a closing takes
  bool PanelInOpenAnimal = false;
  bool PanelInCloseAnimal = false;

 protected:
  // Called when an opening or a closing has reached its end.
  virtual void OnOpened() {}
  virtual void OnClosed() {}
  void SetSize(float size);

 private:
  float Curve(float t) const;
  float timer_ = 0.f;
};
