#pragma once
// The UI's one layout step. Every enabled layout group is known here (groups sign in and out
// as they are enabled and disabled), and a group is re-laid only when something it depends on
// changed since it last placed its children: its own size, its settings, or any of its
// children's presence, activity, order, size, anchors or pivot. A quiet frame re-lays nothing.
//
// The engine runs the step once a frame, after LateUpdate. Readers outside the frame (scripted
// clicks, hit tests right after a change, the draw list) call Refresh first, which costs the
// dirty check and nothing more when the UI is already placed.

#include <cstddef>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/scene/Ref.h"

namespace engine {
class Engine;
}

namespace engine::ui {

class LayoutGroup;

class UiLayout : public EngineSystem {
 public:
  explicit UiLayout(Engine& engine) : engine_(engine) {}
  static UiLayout& Of(Engine& engine);

  // Re-lays the groups that need it, outer groups before the groups inside them.
  void Refresh();
  // Groups re-laid since the engine started, for tests and benchmarks.
  std::size_t relayouts() const { return relayouts_; }

  // How many times their authored size the texts are drawn: the player's text size. A
  // renderer grows each text only as far as its rect still holds it, so a layout that fits
  // at 1 keeps fitting; 1 to kMaxTextScale.
  float textScale() const { return textScale_; }
  void SetTextScale(float scale);
  static constexpr float kMaxTextScale = 2.f;

  void Add(LayoutGroup& group);
  void Remove(LayoutGroup& group);

  SystemSlot slot() const override { return SystemSlot::UiLayout; }
  void LateUpdate() override { Refresh(); }

 private:
  Engine& engine_;
  std::vector<Ref<LayoutGroup>> groups_;
  std::size_t relayouts_ = 0;
  float textScale_ = 1.f;
};

}  // namespace engine::ui
