/*
 * Checks which ads a button press asks the publisher activity for, and how buttons come to be
 * heard. AdRun builds an engine with a fake activity that records its calls, loads a small scene
 * and lets the test file button names in the manager's lists. A press then travels from the
 * button's onClick through ShowADManager and those lists to the activity, where the recorded
 * method names are compared in order. Later tests cover the call counters of VestaADManager and
 * ClickAD, and the parsing of the lists from JSON.
 */
#include "game/ads/ShowADManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/PublisherActivity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/ads/ADList.h"
#include "game/ads/ClickAD.h"
#include "game/ads/VestaADManager.h"

using engine::Engine;

namespace {

// Passing the call count noted earlier as from leaves only the calls made since then.
std::vector<std::string> Methods(const engine::PublisherActivity& a, std::size_t from = 0) {
  std::vector<std::string> out;
  for (std::size_t i = from; i < a.calls().size(); ++i) out.push_back(a.calls()[i].method);
  return out;
}

// A run with one scene of named buttons, the manager object made as the scenes make it, and
// the asset's lists filled by the test.
struct AdRun {
  Engine e;
  std::shared_ptr<engine::FakePublisherActivity> activity =
      std::make_shared<engine::FakePublisherActivity>(e);
  std::vector<std::string> buttonNames;

  // The fake activity is registered before the scene loads, so it is in place when Build makes the
  // manager. Both scenes share Build, which lets a test reload without setup of its own.
  explicit AdRun(std::vector<std::string> names = {}) : buttonNames(std::move(names)) {
    e.SetService<engine::PublisherActivity>(activity);
    e.scenes().Register("one", 1, [this](engine::Scene&) { Build(); });
    e.scenes().Register("two", 2, [this](engine::Scene&) { Build(); });
    e.scenes().LoadSceneNow("one");
    e.Step(1.0 / 60);
  }
  // Runs again on each load of a scene that uses it. The instance check keeps a reload from making
  // a second manager while the first lives on.
  void Build() {
    for (const auto& n : buttonNames) e.CreateGameObject(n)->AddComponent<engine::ui::Button>();
    if (!ShowADManager::ShowADOnAnyWhereInstance())
      ShowADManager::SetUpAdObject(*e.CreateGameObject("Vesta_ADManager"));
  }
  ADList& lists() { return *ShowADManager::_ADList; }
  void File(ADType type, const std::string& name) { lists().List(type).Add(name); }
  // Returns null when the object or its Button is absent. Click does not check for that, so it
  // must be given the name of an existing button.
  engine::ui::Button* ButtonNamed(const std::string& name) {
    engine::GameObject* o = e.FindIncludingInactive(name);
    return o ? o->GetComponent<engine::ui::Button>() : nullptr;
  }
  // Adding 0.5 rounds to the nearest whole frame: 0.5 s is 30 steps and 1.1 s is 66.
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) e.Step(1.0 / 60);
  }
  // Raises onClick directly, without pointer or hit testing, and returns only what this press
  // asked for, so earlier calls do not disturb the comparison.
  std::vector<std::string> Click(const std::string& name) {
    const std::size_t before = activity->calls().size();
    ButtonNamed(name)->onClick.Raise();
    return Methods(*activity, before);
  }
};

using Calls = std::vector<std::string>;

}  // namespace

// A brand or test ad comes on top of the general ad, while a game operation swaps the general ad
// for the play ad. The rewarded-video and no-ads lists silence the press altogether.
TEST(ShowADManager, AClickAsksForTheAdsItsListsChoose) {
  struct Case {
    const char* what;
    std::vector<ADType> filedUnder;
    Calls asked;
  };
  const std::vector<Case> cases{
      {"in no list", {}, {"ShowADOnAnyWhere"}},
      {"a game operation", {ADType::游戏操作的按钮}, {"ShowADOnPlay"}},
      {"the first brand only", {ADType::OPPO广告的按钮}, {"ShowOPPO", "ShowADOnAnyWhere"}},
      {"both brands", {ADType::OV都弹广告按钮}, {"ShowOPPO", "ShowVIVO", "ShowADOnAnyWhere"}},
      {"test native and interstitial",
       {ADType::测试原生的按钮, ADType::测试插屏的按钮},
       {"ShowTestNative", "ShowTestChaPing", "ShowADOnAnyWhere"}},
      {"a brand and a game operation",
       {ADType::VIVO广告的按钮, ADType::游戏操作的按钮},
       {"ShowVIVO", "ShowADOnPlay"}},
      {"a rewarded-video button", {ADType::激励广告的按钮}, {}},
      {"a button without ads", {ADType::不接广告的按钮}, {}},
  };
  for (const Case& c : cases) {
    AdRun run({"Target"});
    // Names are filed after the manager is up, so the lists have to be consulted at the press and
    // not only when the buttons are wired.
    for (ADType t : c.filedUnder) run.File(t, "Target");
    EXPECT_EQ(run.Click("Target"), c.asked) << c.what;
  }
}

TEST(ShowADManager, TogglesAndInactiveButtonsOfEveryLoadedSceneAreHeard) {
  // The replacement for scene two makes no manager, so its controls are heard only if the manager
  // from scene one survives the load.
  AdRun run({"Visible"});
  // A hidden panel's button and a toggle made in the next scene, and the manager's own scene.
  run.e.scenes().Register("two", 2, [&](engine::Scene&) {
    engine::GameObject* hidden = run.e.CreateGameObject("HiddenPanel");
    run.e.CreateGameObject("Inner", hidden)->AddComponent<engine::ui::Button>();
    hidden->SetActive(false);
    run.e.CreateGameObject("Switch")->AddComponent<engine::ui::Toggle>();
  });
  // The steps carry out the requested load and let the manager find the new controls before they
  // are used.
  run.e.scenes().LoadScene("two");
  run.e.Step(1.0 / 60);
  run.e.Step(1.0 / 60);

  run.e.FindIncludingInactive("HiddenPanel/Inner")
      ->GetComponent<engine::ui::Button>()
      ->onClick.Raise();
  run.e.Find("Switch")->GetComponent<engine::ui::Toggle>()->SetIsOn(false);
  // One call comes from the button under the inactive panel and one from the toggle's change of
  // value.
  EXPECT_EQ(Methods(*run.activity), (Calls{"ShowADOnAnyWhere", "ShowADOnAnyWhere"}));
}

TEST(ShowADManager, AButtonThatSurvivesSceneLoadsReportsOneClickPerPress) {
  AdRun run;
  engine::GameObject* overlay = run.e.CreateGameObject("Overlay");
  overlay->AddComponent<engine::ui::Button>();
  run.e.scenes().DontDestroyOnLoad(*overlay);
  // Every load makes the manager look for buttons again. If it added a handler each time, the
  // single press below would report several calls.
  for (const char* scene : {"two", "one", "two"}) {
    run.e.scenes().LoadScene(scene);
    run.e.Step(1.0 / 60);
  }
  EXPECT_EQ(run.Click("Overlay"), (Calls{"ShowADOnAnyWhere"}));
  EXPECT_EQ(run.e.FindObjectsOfType<ShowADManager>().size(), 1u);
}

// The keys held during a click choose the list: T and P file the name as a game operation, A and O
// under the first brand, and T and D remove it from every list.
TEST(ShowADManager, HeldKeysFileTheNameForTheRestOfTheRunAndTDTakesItOut) {
  AdRun run({"Target"});
  auto& input = run.e.System<engine::Input>();
  input.PushKeyDown("T");
  input.PushKeyDown("P");
  // Key changes need a step to reach the input state, both here and after the releases below.
  run.e.Step(1.0 / 60);
  // The click that files the name already asks for the play ad.
  EXPECT_EQ(run.Click("Target"), (Calls{"ShowADOnPlay"}));
  input.PushKeyUp("T");
  input.PushKeyUp("P");
  run.e.Step(1.0 / 60);
  EXPECT_TRUE(run.lists().List(ADType::游戏操作的按钮).Contains("Target"));
  EXPECT_EQ(run.Click("Target"), (Calls{"ShowADOnPlay"}));

  input.PushKeyDown("A");
  input.PushKeyDown("O");
  run.e.Step(1.0 / 60);
  run.Click("Target");
  run.Click("Target");  // filed once, however often it is clicked
  EXPECT_EQ(run.lists().List(ADType::OPPO广告的按钮).按钮列表,
            (std::vector<std::string>{"Target"}));
  input.PushKeyUp("A");
  input.PushKeyUp("O");
  input.PushKeyDown("T");
  input.PushKeyDown("D");
  run.e.Step(1.0 / 60);
  EXPECT_EQ(run.Click("Target"), (Calls{"ShowADOnAnyWhere"}));
  for (const BtnList& list : run.lists().按钮列表)
    EXPECT_FALSE(list.Contains("Target")) << list.name;
}

TEST(ShowADManager, ButtonsMadeAfterTheLoadAreHeardOnceTheRefreshButtonHasBeenPressed) {
  AdRun run({"Refresh"});
  // Refresh is filed under two lists: one makes its press start a rescan, the other keeps that
  // press from asking for an ad itself.
  run.File(ADType::更新列表的按钮, "Refresh");
  run.File(ADType::不接广告的按钮, "Refresh");
  run.e.CreateGameObject("Late")->AddComponent<engine::ui::Button>();
  EXPECT_EQ(run.Click("Late"), Calls{});

  run.Click("Refresh");
  run.Seconds(0.5);
  EXPECT_EQ(run.Click("Late"), Calls{}) << "the rescan waits a second";
  // 0.5 s and 0.6 s add up to 1.1 s since the press, just past the one second wait.
  run.Seconds(0.6);
  EXPECT_EQ(run.Click("Late"), (Calls{"ShowADOnAnyWhere"}));
  run.Click("Refresh");
  run.Seconds(1.1);
  EXPECT_EQ(run.Click("Late"), (Calls{"ShowADOnAnyWhere"}))
      << "a second rescan does not wire it twice";
}

TEST(ShowADManager, ASecondManagerRemovesItselfAndTheFirstKeepsWorking) {
  AdRun run({"Target"});
  run.e.CreateGameObject("Another")->AddComponent<ShowADManager>();
  // The surplus manager is gone only after a step, so the count is taken afterwards.
  run.e.Step(1.0 / 60);
  EXPECT_EQ(run.e.FindObjectsOfType<ShowADManager>().size(), 1u);
  EXPECT_EQ(run.Click("Target"), (Calls{"ShowADOnAnyWhere"}));
}

TEST(VestaADManager, TheCountedBothBrandsAdComesEveryThirdCallWithClickNumTwo) {
  AdRun run;
  std::vector<int> askedOn;
  for (int call = 1; call <= 9; ++call) {
    const std::size_t before = run.activity->calls().size();
    // With 2 as the click number, two calls pass silently and the third asks for both ads, after
    // which the count starts over: 3, 6, 9.
    VestaADManager::ShowOV("ovClicks", 2);
    if (run.activity->calls().size() > before) {
      EXPECT_EQ(Methods(*run.activity, before), (Calls{"ShowOPPO", "ShowVIVO"}));
      askedOn.push_back(call);
    }
  }
  EXPECT_EQ(askedOn, (std::vector<int>{3, 6, 9}));
}

TEST(ClickAD, AsksForItsAdOnEveryPressLetThrough) {
  for (int letThrough : {0, 2}) {
    AdRun run;
    auto* probe = run.e.CreateGameObject("Probe")->AddComponent<ClickAD>();
    probe->_adtype = ADClass::ShowTestTable;
    probe->弹出广告的点击次数 = letThrough;
    // Six presses give 6 / (0 + 1) = 6 ads when none are let through, and 6 / (2 + 1) = 2 when two
    // are.
    for (int i = 0; i < 6; ++i) probe->OnPointerDown({});
    EXPECT_EQ(run.activity->CallCount("ShowTestTable"), 6 / (letThrough + 1)) << letThrough;
  }
}

TEST(ADList, TheShippedAssetReadsCleanAndABrokenOneSkipsWhatItCannotRead) {
  std::vector<std::string> warnings;
  std::string shipped;
  {
    Engine e{[] {
      engine::Engine::Options o;
      o.dataDir = FISHING_DATA_DIR;
      return o;
    }()};
    // The text is copied out because the engine that read it ends with this block.
    shipped = *e.resources().LoadText("btnManager");
  }
  const ADList ok = ADList::Parse(shipped, &warnings);
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  EXPECT_TRUE(ok.List(ADType::不接广告的按钮).Contains("FishingButton"));
  // The lists sit in the order of the enum, so a type's number also serves as its index and picks
  // its name.
  for (int i = 0; i < kADTypeCount; ++i) EXPECT_EQ(ok.按钮列表[i].name, kADTypeNames[i]);

  warnings.clear();
  const ADList broken = ADList::Parse(
      R"({"打印按钮名字": "yes", "按钮列表": [{"m_adType": 12, "按钮列表": ["Lost"]}, 3,
          {"m_adType": 5, "按钮列表": ["Kept", 7]}, {"m_adType": 1, "按钮列表": "Solo"}]})",
      &warnings);
  // One warning each for the flag given as text, type 12, the bare 3, the 7 among the names and
  // the list given as a single string. The readable name beside the 7 is kept.
  EXPECT_EQ(warnings.size(), 5u);
  EXPECT_TRUE(broken.打印按钮名字);
  EXPECT_EQ(broken.List(ADType::游戏操作的按钮).按钮列表, (std::vector<std::string>{"Kept"}));
  EXPECT_TRUE(broken.List(ADType::OPPO广告的按钮).按钮列表.empty());

  warnings.clear();
  // Text that is not JSON gives a single warning and still leaves lists that can be looked up.
  const ADList garbage = ADList::Parse("not json at all", &warnings);
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_TRUE(garbage.List(ADType::OV都弹广告按钮).按钮列表.empty());
}
