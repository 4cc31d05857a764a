#pragma once
// The desktop's stand-in for an ad network's full-screen ad: a short countdown that the front
// end draws over the game ("Video ad — 3 s" and a close button). It runs on real time, because
// the game is often paused (time scale 0) while an ad covers it, and it ends by itself when the
// countdown is over or early when the player (or a script) closes it. One ad at a time.

#include <functional>
#include <string>

#include "engine/core/EngineSystem.h"

namespace engine {

class Engine;

class StandInAdOverlay : public EngineSystem {
 public:
  enum class Outcome { Completed, ClosedEarly };
  using Finished = std::function<void(Outcome)>;

  explicit StandInAdOverlay(Engine& engine) : engine_(engine) {}
  static StandInAdOverlay& Of(Engine& engine);

  // Shows title for seconds of real time; false (and nothing shown) while another is showing.
  bool Play(std::string title, double seconds, Finished finished);

  bool showing() const { return showing_; }
  const std::string& title() const { return title_; }
  double remainingSeconds() const;
  // What the front end writes on the overlay: the title and the whole seconds left.
  std::string Caption() const;

  // The close button. Ends the ad as closed early; nothing when no ad is showing.
  void Close();

  SystemSlot slot() const override { return SystemSlot::AdOverlay; }
  void Update() override;

 private:
  void Finish(Outcome outcome);

  Engine& engine_;
  bool showing_ = false;
  std::string title_;
  double startedAt_ = 0;  // the clock's real time when it appeared
  double seconds_ = 0;
  Finished finished_;
};

}  // namespace engine
