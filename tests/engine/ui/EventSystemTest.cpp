#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/Text.h"

namespace {

using engine::ui::Button;
using engine::ui::CanvasGroup;
using engine::ui::SelectionState;
using uitest::UiFixture;

struct EventSystemTest : UiFixture {
  int clicks = 0;
  Button* button = MakeButton("Button", canvasObject, {0, 0}, {200, 100}, &clicks);
  const glm::vec2 inside = Screen({0, 0});
  const glm::vec2 outside = Screen({300, 0});
};

TEST_F(EventSystemTest, AClickNeedsPressAndReleaseOnTheButton) {
  struct Case {
    const char* what;
    glm::vec2 down, up;
    int clicks;
  };
  const glm::vec2 edge = Screen({99, 49});  // still inside
  const Case cases[] = {
      {"press and release inside", inside, inside, 1},
      {"moved inside the button", inside, edge, 1},
      {"press outside, release inside", outside, inside, 0},
      {"press inside, release outside", inside, outside, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clicks = 0;
    MouseDrag(c.down, c.up);
    EXPECT_EQ(clicks, c.clicks);
  }
}

TEST_F(EventSystemTest, InactiveOrLockedButtonsGetNoClick) {
  button->gameObject()->SetActive(false);
  MouseTap(inside);
  button->gameObject()->SetActive(true);
  button->interactable = false;
  MouseTap(inside);
  button->interactable = true;
  button->SetEnabled(false);
  MouseTap(inside);
  button->SetEnabled(true);
  auto* group = canvasObject->AddComponent<CanvasGroup>();
  group->interactable = false;
  MouseTap(inside);
  EXPECT_EQ(clicks, 0);
  group->interactable = true;
  MouseTap(inside);
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ALockedButtonStillShieldsWhatIsBehindIt) {
  int behind = 0;
  auto* back = MakeButton("Back", canvasObject, {0, 0}, {400, 400}, &behind);
  back->transform().SetAsFirstSibling();
  button->interactable = false;
  MouseTap(inside);
  EXPECT_EQ(behind, 0);
  EXPECT_EQ(clicks, 0);
  // A group that lets the pointer through does pass it on.
  button->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  MouseTap(inside);
  EXPECT_EQ(behind, 1);
}

TEST_F(EventSystemTest, TheTopMostTargetWinsBySiblingOrderThenCanvasOrder) {
  int over = 0;
  Button* top = MakeButton("Over", canvasObject, {50, 0}, {200, 100}, &over);
  const glm::vec2 shared = Screen({20, 0});
  MouseTap(shared);
  EXPECT_EQ(over, 1);  // the later sibling is on top
  EXPECT_EQ(clicks, 0);
  top->transform().SetAsFirstSibling();
  MouseTap(shared);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(over, 1);

  // A canvas with a higher sort order covers, even though it was made later or earlier.
  int high = 0, low = 0;
  engine::GameObject* popupCanvas = MakeCanvas("Popup", 5);
  MakeButton("Ok", popupCanvas, {0, 0}, {100, 100}, &high);
  engine::GameObject* backCanvas = MakeCanvas("Backdrop", -1);
  MakeButton("Wall", backCanvas, {0, 0}, {1000, 600}, &low);
  MouseTap(shared);
  EXPECT_EQ(high, 1);
  MouseTap(Screen({-300, 0}));  // only the back canvas is there
  EXPECT_EQ(low, 1);
  EXPECT_EQ(clicks, 1);

  popupCanvas->GetComponent<engine::ui::Canvas>()->sortOrder = -2;
  MouseTap(shared);
  EXPECT_EQ(over + clicks, 3);  // back on the main canvas
  EXPECT_EQ(high, 1);
}

// The top-most object is found from the top down without gathering every hit: it must be
// the first of all the hits wherever the pointer is, over nested, hidden, see-through and
// overlapping parts on canvases of several orders.
TEST_F(EventSystemTest, TheTopMostObjectIsTheFirstOfAllHitsEverywhere) {
  engine::GameObject* panel = MakeImage("Panel", canvasObject, {-200, 0}, {500, 400});
  MakeImage("Inner", panel, {40, 20}, {200, 150});
  engine::GameObject* deep = MakeImage("Deep", MakeRect("Holder", panel, {-100, -80}, {10, 10}),
                                       {0, 0}, {300, 120});  // outside its small parent
  MakeImage("Hidden", deep, {0, 0}, {100, 100})->SetActive(false);
  engine::GameObject* label = MakeImage("Label", panel, {0, 0}, {260, 60});
  label->GetComponent<engine::ui::Image>()->raycastTarget = false;
  engine::GameObject* glass = MakeImage("Glass", canvasObject, {150, 50}, {300, 300});
  glass->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  MakeImage("UnderGlass", glass, {0, 0}, {80, 80});
  engine::GameObject* off = MakeImage("Off", canvasObject, {100, -100}, {200, 200});
  off->GetComponent<engine::ui::Image>()->SetEnabled(false);
  MakeImage("OnOff", off, {0, 0}, {50, 50});
  MakeButton("Ok", MakeCanvas("Popup", 5), {300, 100}, {120, 120}, nullptr);
  MakeImage("Wall", MakeCanvas("Backdrop", -1), {0, 0}, {1200, 700});
  MakeImage("Hud", MakeCanvas("Hud", 5), {-500, 250}, {200, 150});
  Frames();

  int hits = 0;
  for (float x = -640; x <= 640; x += 20)
    for (float y = -360; y <= 360; y += 20) {
      const glm::vec2 at = Screen({x, y});
      const auto all = events.RaycastAll(at);
      engine::GameObject* expected = all.empty() ? nullptr : all.front().gameObject;
      ASSERT_EQ(events.TopMostObject(at), expected) << x << ", " << y;
      hits += expected != nullptr;
    }
  EXPECT_GT(hits, 100);
}

TEST_F(EventSystemTest, ListenersCanBeRemovedDuringTheClick) {
  std::vector<std::string> heard;
  engine::Connection second, third;
  button->onClick.Connect([&] {
    heard.push_back("first");
    button->onClick.Disconnect(second);  // a later listener goes before it is reached
  });
  second = button->onClick.Connect([&] { heard.push_back("second"); });
  third = button->onClick.Connect([&] {
    heard.push_back("third");
    button->onClick.Disconnect(third);  // and one removes itself
  });
  MouseTap(inside);
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "third"}));
  EXPECT_EQ(clicks, 1);

  heard.clear();
  button->onClick.Connect([&] { button->onClick.DisconnectAll(); });
  button->onClick.Connect([&] { heard.push_back("never"); });
  MouseTap(inside);
  MouseTap(inside);
  EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
  EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, ALabelPassesItsHitsToTheButtonAndTextsDoNotBlockByDefault) {
  engine::GameObject* label = MakeRect("Label", button->gameObject(), {0, 0}, {200, 100});
  auto* text = label->AddComponent<engine::ui::Text>();
  EXPECT_FALSE(text->raycastTarget);
  MouseTap(inside);
  text->raycastTarget = true;  // now the label is hit; the press bubbles up to the button
  MouseTap(inside);
  EXPECT_EQ(clicks, 2);

  // A caption floating over the button (not its child) lets taps through by default.
  engine::GameObject* caption = MakeRect("Caption", canvasObject, {0, 0}, {600, 100});
  caption->AddComponent<engine::ui::Text>()->SetText("Perfect!");
  MouseTap(inside);
  EXPECT_EQ(clicks, 3);
}

TEST_F(EventSystemTest, PointerTriggerHearsPressAndReleaseAndStateFollowsThePointer) {
  auto* trigger = button->gameObject()->AddComponent<engine::ui::PointerTrigger>();
  std::vector<std::string> heard;
  trigger->onPointerDown.Connect([&] { heard.push_back("down"); });
  trigger->onPointerUp.Connect([&] { heard.push_back("up"); });
  trigger->onPointerClick.Connect([&] { heard.push_back("click"); });

  input.PushMouseMove(inside);
  Frames();
  EXPECT_EQ(button->currentState(), SelectionState::Highlighted);
  EXPECT_EQ(events.hoveredObject(), button->gameObject());
  input.PushMouseDown(inside);
  Frames();
  EXPECT_EQ(heard, (std::vector<std::string>{"down"}));
  EXPECT_EQ(button->currentState(), SelectionState::Pressed);
  EXPECT_EQ(button->target()->stateTint(), button->colors.pressed);
  input.PushMouseMove(outside);
  input.PushMouseUp(outside);
  Frames();
  EXPECT_EQ(heard, (std::vector<std::string>{"down", "up"}));  // the release goes to the press
  EXPECT_EQ(button->currentState(), SelectionState::Normal);
  EXPECT_FALSE(events.IsPointerOverUI());
  button->interactable = false;
  Frames();
  EXPECT_EQ(button->target()->stateTint(), button->colors.disabled);
}

TEST_F(EventSystemTest, TouchesPressButtonsToo) {
  int other = 0;
  MakeButton("Other", canvasObject, {400, 0}, {100, 100}, &other);
  input.PushTouchDown(0, inside);
  input.PushTouchDown(1, Screen({400, 0}));  // a second finger on another button
  Frames();
  input.PushTouchUp(1, Screen({400, 0}));
  input.PushTouchUp(0, inside);
  Frames();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(other, 1);
  EXPECT_FALSE(events.IsPointerOverUI(0));  // a lifted finger hovers over nothing
}

TEST_F(EventSystemTest, AListenerAddedInStartHearsTheFirstFramesClick) {
  struct LateWiring : engine::Component {
    Button* target = nullptr;
    int* heard = nullptr;
    void Start() override {
      target->onClick.Connect([this] { ++*heard; });
    }
  };
  int heard = 0;
  input.PushMouseDown(inside);
  input.PushMouseUp(inside);
  auto* wiring = e.CreateGameObject("Wiring")->AddComponent<LateWiring>();
  wiring->target = button;
  wiring->heard = &heard;
  Frames(2);
  EXPECT_EQ(heard, 1);
}

// ---- Script actions --------------------------------------------------------------------

TEST_F(EventSystemTest, ClickObjectActsAtOnceOrSaysWhyNot) {
  EXPECT_TRUE(events.ClickObject(*button->gameObject()));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(events.ClickPath("Canvas/Button"));
  EXPECT_EQ(clicks, 2);

  engine::GameObject* panel = MakeRect("Panel", canvasObject, {-400, 0}, {300, 300});
  int panelClicks = 0;
  MakeButton("Inner", panel, {0, 0}, {100, 100}, &panelClicks);
  engine::GameObject* bare = MakeImage("Bare", canvasObject, {400, 200}, {50, 50});
  bare->GetComponent<engine::ui::Image>()->raycastTarget = false;
  bare->AddComponent<Button>();
  engine::GameObject* decoration = MakeImage("Decoration", canvasObject, {400, -200}, {50, 50});

  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::string path;
    std::string reason;  // a part of the expected reason
  };
  const std::vector<Case> cases = {
      {"missing", [] {}, "Canvas/Nope", "no object at 'Canvas/Nope'"},
      {"inactive parent", [&] { panel->SetActive(false); }, "Canvas/Panel/Inner",
       "'Canvas/Panel' is inactive"},
      {"not a raycast target", [&] { panel->SetActive(true); }, "Canvas/Bare",
       "not a raycast target"},
      {"no click handler", [] {}, "Canvas/Decoration", "handles a click"},
      {"off screen", [&] { panel->transform().localPosition.x = -2000; }, "Canvas/Panel/Inner",
       "off screen"},
      {"locked",
       [&] {
         panel->transform().localPosition.x = -400;
         button->interactable = false;
       },
       "Canvas/Button", "not interactable"},
      {"covered",
       [&] {
         button->interactable = true;
         MakeImage("Veil", canvasObject, {0, 0}, {1280, 720});
       },
       "Canvas/Button", "covered by 'Canvas/Veil'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.arrange();
    const engine::ui::Result r = events.ClickPath(c.path);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.reason.find(c.reason), std::string::npos) << r.reason;
  }
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(panelClicks, 0);
  (void)decoration;
}

TEST_F(EventSystemTest, PressAndReleaseObjectHoldTheScriptPointer) {
  auto* trigger = button->gameObject()->AddComponent<engine::ui::PointerTrigger>();
  int downs = 0, ups = 0;
  trigger->onPointerDown.Connect([&] { ++downs; });
  trigger->onPointerUp.Connect([&] { ++ups; });
  int otherClicks = 0;
  Button* other = MakeButton("Other", canvasObject, {400, 0}, {100, 100}, &otherClicks);

  ASSERT_TRUE(events.PressPath("Canvas/Button"));
  EXPECT_EQ(downs, 1);
  Frames(3);  // held across frames, as the fishing button is
  EXPECT_EQ(button->currentState(), SelectionState::Pressed);
  EXPECT_FALSE(events.PressObject(*other->gameObject()));  // one script finger
  ASSERT_TRUE(events.ReleaseObject(*button->gameObject()));
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(clicks, 1);

  // Pressed on one, released on another: a release but no click.
  ASSERT_TRUE(events.PressObject(*button->gameObject()));
  ASSERT_TRUE(events.ReleaseObject(*other->gameObject()));
  EXPECT_EQ(ups, 2);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(otherClicks, 0);
  EXPECT_FALSE(events.ReleasePath("Canvas/Button"));  // nothing held any more
  // Input's pointer never saw the script pointer.
  EXPECT_FALSE(input.pointerHeld());
}

}  // namespace
