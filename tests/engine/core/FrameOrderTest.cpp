// The frame's order is the engine's: systems run in the slots Engine::Step names, whichever
// was made first, with the components' hooks between them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace {

using Lines = std::vector<std::string>;

class SlotProbe : public engine::EngineSystem {
 public:
  SlotProbe(Lines& journal, std::string label, engine::SystemSlot slot)
      : journal_(journal), label_(std::move(label)), slot_(slot) {}
  engine::SystemSlot slot() const override { return slot_; }
  void BeginFrame() override { Note("BeginFrame"); }
  void FixedStep() override { Note("FixedStep"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void EndFrame() override { Note("EndFrame"); }

 private:
  void Note(const char* hook) { journal_.push_back(label_ + "." + hook); }
  Lines& journal_;
  std::string label_;
  engine::SystemSlot slot_;
};

// Distinct types, since the engine keeps one system per type.
template <int N>
struct Probe : SlotProbe {
  using SlotProbe::SlotProbe;
};

class HookProbe : public engine::Component {
 public:
  explicit HookProbe(Lines& journal) : journal_(journal) {}
  void Start() override { journal_.push_back("component.Start"); }
  void FixedUpdate() override { journal_.push_back("component.FixedUpdate"); }
  void Update() override { journal_.push_back("component.Update"); }
  void LateUpdate() override { journal_.push_back("component.LateUpdate"); }

 private:
  Lines& journal_;
};

TEST(FrameOrder, SystemsRunInTheirSlotsNotInTheOrderTheyWereMade) {
  Lines journal;
  engine::Engine e;
  using engine::SystemSlot;
  // Made in the reverse of the frame's order, with a game system first of all.
  e.SetSystem(std::make_unique<Probe<0>>(journal, "game", SystemSlot::Other));
  e.SetSystem(std::make_unique<Probe<1>>(journal, "audio", SystemSlot::Audio));
  e.SetSystem(std::make_unique<Probe<2>>(journal, "tweens", SystemSlot::Tweens));
  e.SetSystem(std::make_unique<Probe<3>>(journal, "layout", SystemSlot::UiLayout));
  e.SetSystem(std::make_unique<Probe<4>>(journal, "events", SystemSlot::UiEvents));
  e.SetSystem(std::make_unique<Probe<5>>(journal, "physics", SystemSlot::Physics));
  e.SetSystem(std::make_unique<Probe<6>>(journal, "messages", SystemSlot::SceneMessages));
  e.SetSystem(std::make_unique<Probe<7>>(journal, "pump", SystemSlot::PlatformPump));
  e.SetSystem(std::make_unique<Probe<8>>(journal, "input", SystemSlot::Input));
  e.CreateGameObject("o")->AddComponent<HookProbe>(journal);

  e.Step(0.02);  // exactly one fixed step
  const Lines beginning{"input.BeginFrame", "pump.BeginFrame", "messages.BeginFrame",
                        "audio.BeginFrame", "game.BeginFrame", "component.Start"};
  const Lines rest{"component.FixedUpdate", "physics.FixedStep",    "game.FixedStep",
                   "component.Update",      "events.Update",        "tweens.Update",
                   "game.Update",           "component.LateUpdate", "game.LateUpdate",
                   "layout.LateUpdate",     "physics.EndFrame",     "audio.EndFrame",
                   "game.EndFrame"};
  Lines expected = beginning;
  expected.insert(expected.end(), rest.begin(), rest.end());
  // Hooks a probe does not fill in its slot are not called (layout has no Update, say).
  EXPECT_EQ(journal, expected);
}

}  // namespace
