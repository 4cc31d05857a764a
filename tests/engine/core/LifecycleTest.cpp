#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

using engine::Engine;
using engine::GameObject;

namespace {

// Records every hook it receives into a shared journal, prefixed with its label.
class Probe : public engine::Component {
 public:
  Probe(std::vector<std::string>& journal, std::string label)
      : journal_(journal), label_(std::move(label)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) { journal_.push_back(label_ + "." + hook); }
  std::vector<std::string>& journal_;
  std::string label_;
};

std::vector<std::string> Take(std::vector<std::string>& journal) {
  std::vector<std::string> out;
  out.swap(journal);
  return out;
}

using Lines = std::vector<std::string>;

}  // namespace

TEST(Lifecycle, RunsHooksInOrderForARunTimeComponent) {
  Lines journal;  // outlives the engine, whose teardown still reports OnDestroy
  Engine e;
  GameObject* o = e.CreateGameObject("o");
  o->AddComponent<Probe>(journal, "a");
  EXPECT_EQ(Take(journal), (Lines{"a.Awake", "a.OnEnable"}))
      << "Awake and OnEnable run inside AddComponent";

  e.Step(0.02);
  EXPECT_EQ(Take(journal), (Lines{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));

  e.Destroy(o);
  EXPECT_TRUE(journal.empty()) << "destroy is deferred to the end of the frame";
  e.Step(0.0);
  // Doomed components sit the rest of the frame out, then go.
  EXPECT_EQ(Take(journal), (Lines{"a.OnDisable", "a.OnDestroy"}));
}

TEST(Lifecycle, SceneBuildWakesEveryComponentAfterTheBuilder) {
  Lines journal;  // outlives the engine, whose teardown still reports OnDestroy
  Engine e;
  e.scenes().Register("s", 0, [&](engine::Scene&) {
    GameObject* a = e.CreateGameObject("a");
    a->AddComponent<Probe>(journal, "a");
    GameObject* b = e.CreateGameObject("b");
    b->AddComponent<Probe>(journal, "b");
    journal.push_back("builder done");
  });
  e.scenes().LoadSceneNow("s");
  EXPECT_EQ(Take(journal),
            (Lines{"builder done", "a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  e.Step(0.001);
  EXPECT_EQ(Take(journal),
            (Lines{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST(Lifecycle, ComponentOnInactiveObjectWaitsForActivation) {
  Lines journal;  // outlives the engine, whose teardown still reports OnDestroy
  Engine e;
  GameObject* parent = e.CreateGameObject("parent");
  GameObject* child = e.CreateGameObject("child", parent);
  parent->SetActive(false);
  child->AddComponent<Probe>(journal, "c");
  e.Step(0.02);
  EXPECT_TRUE(journal.empty());

  parent->SetActive(true);
  EXPECT_EQ(Take(journal), (Lines{"c.Awake", "c.OnEnable"}));
  e.Step(0.001);
  EXPECT_EQ(Take(journal), (Lines{"c.Start", "c.Update", "c.LateUpdate"}));

  parent->SetActive(false);
  EXPECT_EQ(Take(journal), (Lines{"c.OnDisable"}));
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
}

TEST(Lifecycle, DisabledComponentStartsOnlyWhenEnabled) {
  Lines journal;  // outlives the engine, whose teardown still reports OnDestroy
  Engine e;
  GameObject* o = e.CreateGameObject("o");
  auto* p = o->AddComponent<Probe>(journal, "p");
  p->SetEnabled(false);
  Take(journal);
  e.Step(0.001);
  EXPECT_TRUE(journal.empty());
  p->SetEnabled(true);
  e.Step(0.001);
  EXPECT_EQ(Take(journal), (Lines{"p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}));
}

TEST(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
  Lines journal;  // outlives the engine, whose teardown still reports OnDestroy
  Engine e;
  struct Spawner : engine::Component {
    Lines* journal;
    bool done = false;
    void Update() override {
      if (done) return;
      done = true;
      gameObject()->AddComponent<Probe>(*journal, "late");
    }
  };
  GameObject* o = e.CreateGameObject("o");
  o->AddComponent<Spawner>()->journal = &journal;
  e.Step(0.001);
  EXPECT_EQ(Take(journal), (Lines{"late.Awake", "late.OnEnable", "late.LateUpdate"}));
  e.Step(0.001);
  EXPECT_EQ(Take(journal), (Lines{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST(Handles, ReadAsAbsentOnceTheTargetIsDestroyed) {
  Engine e;
  GameObject* o = e.CreateGameObject("o");
  struct Empty : engine::Component {};
  engine::Ref<Empty> component = o->AddComponent<Empty>();
  engine::Ref<GameObject> object = o;
  e.Destroy(o);
  EXPECT_TRUE(object) << "still there until the frame ends";
  e.Step(0.0);
  EXPECT_FALSE(object);
  EXPECT_FALSE(component);
  EXPECT_EQ(component.get(), nullptr);
  EXPECT_EQ(e.Find("o"), nullptr);
}

TEST(Handles, DestroyingAParentTakesItsChildren) {
  Engine e;
  GameObject* parent = e.CreateGameObject("p");
  engine::Ref<GameObject> child = e.CreateGameObject("c", parent);
  EXPECT_EQ(e.Find("p/c"), child.get());
  e.Destroy(parent);
  e.Step(0.0);
  EXPECT_FALSE(child);
  EXPECT_TRUE(e.objects().empty());
}

TEST(Clock, FixedStepsFollowGameTimeAndStopAtTimeScaleZero) {
  Engine e;
  struct Counter : engine::Component {
    int fixed = 0;
    void FixedUpdate() override { ++fixed; }
  };
  auto* c = e.CreateGameObject("o")->AddComponent<Counter>();
  for (int i = 0; i < 60; ++i) e.Step(1.0 / 60);
  EXPECT_EQ(c->fixed, 50) << "one second is fifty steps of 0.02";
  e.clock().SetTimeScale(0);
  for (int i = 0; i < 60; ++i) e.Step(1.0 / 60);
  EXPECT_EQ(c->fixed, 50);
  EXPECT_NEAR(e.clock().unscaledTime(), 2.0, 1e-9);
  EXPECT_NEAR(e.clock().time(), 1.0, 1e-6);

  e.clock().SetTimeScale(1);
  c->fixed = 0;
  e.Step(5.0);  // a stall is clamped, not replayed in full
  EXPECT_LE(c->fixed, 17);
  EXPECT_NEAR(e.clock().deltaTime(), e.clock().maximumDeltaTime, 1e-6);
}
