#pragma once
// The fight's assists, as the player set them: a wider good band, a slower tension drift and
// a longer window to answer a swipe, each off or one of GameSettings::kAssistSteps steps.
// They change how the fight plays, never what it is worth: the fish, its weight, the money and
// the save are the same with them on or off.
//
// The scene's tuning as it stands at Start is the fight with every assist off; a step changed
// in the settings (the pause panel's too) applies from the next frame.

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class GameController;
class Swipes;
class TensionBandMarks;

class FightAssists : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  // The numbers the assists touch.
  struct Tuning {
    float bandLow = 0.35f;  // the good band, exclusive edges
    float bandHigh = 0.65f;
    float playerPull = 0.3f;  // tension per second while reeling
    float fishPull = -0.3f;   // tension per second while the fish runs
    float linePerTension = 15.f;
    float swipeWindow = 2.5f;  // seconds to answer a hint
    float swipeEvery = 5.f;    // seconds between hints; the window stays shorter
  };
  struct Levels {
    int band = 0, drift = 0, swipe = 0;
    bool operator==(const Levels&) const = default;
  };
  static Tuning Assisted(const Tuning& base, const Levels& levels);

  engine::Ref<GameController> match;
  engine::Ref<Swipes> swipes;
  engine::Ref<TensionBandMarks> marks;  // the band drawn on the tension bar

 private:
  Levels Read() const;
  void Apply(const Levels& levels);

  Tuning base_;
  std::optional<Levels> applied_;
};
