#pragma once
// Offers the two mini-games while the angler has nothing else to do: in free fishing, with no
// cast out, no casting slider up and the game running. Starting one hides the launcher and
// the controls that would start a cast (a swipe must not answer both an arrow and a fish);
// the mini-game's end event brings them back.

#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class ArrowController;
class SliderController;

class MiniGameLauncher : public engine::Component {
 public:
  void Awake() override;
  void Update() override;

  // Bound to the launcher's buttons; nothing happens when a game cannot start now.
  void PlayArrows();
  void PlaySlides();

  bool CanStart() const;
  bool playing() const { return playing_; }
  std::optional<nlohmann::json> DescribeState() const override;

  engine::Ref<ArrowController> arrows;
  engine::Ref<SliderController> slides;
  engine::Ref<engine::GameObject> launcherGO;     // shown while a game can start
  engine::Ref<engine::GameObject> arrowsIntroGO;  // shown from the start of a series to its end
  std::vector<engine::Ref<engine::GameObject>> hiddenWhilePlaying;
  bool freeFishingOnly = true;  // a tournament's clock is better spent fishing

 private:
  void Begin();
  void OnEnd();

  bool playing_ = false;
  // What hiddenWhilePlaying showed before a game, to give back exactly that.
  std::vector<bool> wasShown_;
  engine::ScopedConnection arrowsEnded_, slidesEnded_;
};
