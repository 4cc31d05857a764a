// One choice among several: at most one toggle of a group is on, each toggle that changed says
// so once (the one going off first), the last one on may refuse to go off, and the keyboard's
// focus frame presses them as it presses buttons.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::ui::Toggle;
using engine::ui::ToggleGroup;

struct ToggleGroupTest : uitest::UiFixture {
  ToggleGroup* group = canvasObject->AddComponent<ToggleGroup>();
  std::vector<Toggle*> t;  // t[2] is destroyed by one test: OnCount asks through handles
  std::vector<engine::Ref<Toggle>> alive;
  // "<name>+" or "<name>-" per change heard, with how many of the group were on right then.
  std::vector<std::string> heard;
  std::vector<int> onWhenHeard;

  ToggleGroupTest() {
    for (int i = 0; i < 3; ++i) {
      const std::string name = "T" + std::to_string(i);
      engine::GameObject* o =
          MakeImage(name, canvasObject, {-200.f + 200.f * static_cast<float>(i), 0.f}, {120, 60});
      Toggle* toggle = o->AddComponent<Toggle>();  // a new toggle starts on
      group->Add(*toggle);
      toggle->onValueChanged.Connect([this, name](bool on) {
        heard.push_back(name + (on ? "+" : "-"));
        onWhenHeard.push_back(OnCount());
      });
      t.push_back(toggle);
      alive.emplace_back(toggle);
    }
    Frames(1);
  }

  int OnCount() const {
    int n = 0;
    for (const auto& each : alive) n += each && each->isOn();
    return n;
  }
  void Tap(int i) { MouseTap(Screen({-200.f + 200.f * static_cast<float>(i), 0.f})); }
  void Key(const char* key) {
    input.PushKeyDown(key);
    Frames(1);
    input.PushKeyUp(key);
    Frames(1);
  }
};

TEST_F(ToggleGroupTest, JoiningKeepsOneOnAndATapMovesTheChoiceTellingEachChangeOnce) {
  EXPECT_EQ(group->ActiveIndex(), 0) << "the later joiners went off without a word";
  EXPECT_TRUE(heard.empty());

  Tap(2);
  EXPECT_EQ(group->ActiveIndex(), 2);
  EXPECT_EQ(heard, (std::vector<std::string>{"T0-", "T2+"}));
  EXPECT_EQ(onWhenHeard, (std::vector<int>{0, 1})) << "never two on at once";

  heard.clear();
  t[1]->SetIsOn(true);  // by code, the same rules
  EXPECT_EQ(heard, (std::vector<std::string>{"T2-", "T1+"}));
  EXPECT_EQ(OnCount(), 1);

  heard.clear();
  t[0]->SetIsOnWithoutNotify(true);  // restoring a stored choice: silent, still exclusive
  EXPECT_EQ(group->ActiveToggle(), t[0]);
  EXPECT_EQ(OnCount(), 1);
  group->SetActiveIndex(7);  // out of range: nothing
  EXPECT_EQ(group->ActiveIndex(), 0);
  EXPECT_TRUE(heard.empty());
}

TEST_F(ToggleGroupTest, TheChoiceInUseStaysUnlessTheGroupMayBeEmpty) {
  Tap(0);
  t[0]->SetIsOn(false);
  EXPECT_TRUE(t[0]->isOn());
  EXPECT_TRUE(heard.empty());

  group->allowSwitchOff = true;
  Tap(0);
  EXPECT_EQ(group->ActiveIndex(), -1);
  EXPECT_EQ(heard, (std::vector<std::string>{"T0-"}));
  Tap(1);
  EXPECT_EQ(group->ActiveIndex(), 1);

  group->allowSwitchOff = false;
  heard.clear();
  group->SetAllTogglesOff();  // code may clear the choice whatever the rule
  EXPECT_EQ(group->ActiveIndex(), -1);
  EXPECT_EQ(heard, (std::vector<std::string>{"T1-"}));
}

TEST_F(ToggleGroupTest, TheFocusFrameReachesAndSwitchesThemLikeButtons) {
  auto* nav = canvasObject->AddComponent<engine::ui::FocusNavigator>();
  Key("Right");  // shows the focus on the member nearest the middle
  EXPECT_EQ(nav->focused(), t[1]);
  Key("Right");
  EXPECT_EQ(nav->focused(), t[2]);
  Key("Return");
  EXPECT_EQ(group->ActiveIndex(), 2);
  Key("Return");  // pressed again: the choice stays
  EXPECT_EQ(group->ActiveIndex(), 2);
  EXPECT_EQ(heard, (std::vector<std::string>{"T0-", "T2+"}));
}

TEST_F(ToggleGroupTest, AToggleThatLeavesOrGoesIsNoLongerTurnedOff) {
  group->Remove(*t[1]);
  t[1]->SetIsOn(true);
  EXPECT_TRUE(t[0]->isOn()) << "outside the group it is a plain switch";
  e.Destroy(t[2]->gameObject());
  Frames(1);
  EXPECT_EQ(group->toggles().size(), 1u);

  e.Destroy(group);
  Frames(1);
  t[0]->SetIsOn(false);  // the group is gone: its rule went with it
  EXPECT_FALSE(t[0]->isOn());
}

}  // namespace
