#pragma once
// A canvas on a 1280 x 720 screen (scale 1) and helpers that build widgets on it and drive
// the real pointer path: Input events, then frames.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

constexpr double kFrame = 1.0 / 60;

struct UiFixture : ::testing::Test {
  engine::Engine e;
  engine::Input& input = e.System<engine::Input>();
  engine::ui::EventSystem& events = e.System<engine::ui::EventSystem>();
  engine::GameObject* canvasObject = MakeCanvas("Canvas");
  engine::ui::Canvas* canvas = canvasObject->GetComponent<engine::ui::Canvas>();

  engine::GameObject* MakeCanvas(const std::string& name, int sortOrder = 0) {
    engine::GameObject* o = e.CreateGameObject(name);
    o->AddComponent<engine::ui::Canvas>()->sortOrder = sortOrder;
    return o;
  }

  // A UI object centred at `centre` (canvas units from the canvas centre) with a size.
  engine::GameObject* MakeRect(const std::string& name, engine::GameObject* parent,
                               glm::vec2 centre, glm::vec2 size) {
    engine::GameObject* o = e.CreateGameObject(name, parent);
    auto& rt = engine::ui::RectTransform::Of(*o);
    rt.sizeDelta = size;
    rt.SetAnchoredPosition(centre);
    return o;
  }

  engine::GameObject* MakeImage(const std::string& name, engine::GameObject* parent,
                                glm::vec2 centre, glm::vec2 size) {
    engine::GameObject* o = MakeRect(name, parent, centre, size);
    o->AddComponent<engine::ui::Image>();
    return o;
  }

  // A button counting its clicks into *clicks.
  engine::ui::Button* MakeButton(const std::string& name, engine::GameObject* parent,
                                 glm::vec2 centre, glm::vec2 size, int* clicks) {
    engine::GameObject* o = MakeImage(name, parent, centre, size);
    auto* b = o->AddComponent<engine::ui::Button>();
    if (clicks) b->onClick.Connect([clicks] { ++*clicks; });
    return b;
  }

  // Screen pixels of a point given in canvas units from the centre (scale 1 here).
  static glm::vec2 Screen(glm::vec2 fromCentre) { return glm::vec2(640, 360) + fromCentre; }

  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) e.Step(kFrame);
  }

  // The mouse pressed at one point and released at another, through Input.
  void MouseDrag(glm::vec2 down, glm::vec2 up) {
    input.PushMouseMove(down);
    input.PushMouseDown(down);
    input.PushMouseMove(up);
    input.PushMouseUp(up);
    Frames(2);  // the release waits for the frame after the press
  }
  void MouseTap(glm::vec2 at) { MouseDrag(at, at); }
};

}  // namespace uitest
