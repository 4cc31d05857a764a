#pragma once
// The moment a landed fish is shown: the fish drawn large with its name and weight, a badge
// for a species never caught before or for the heaviest of its kind so far, and a flourish of
// sound. It covers the middle of the screen only, takes no input but a tap on itself (which
// closes it early), and closes by itself before the sale offer comes, so the match flows on
// as before.
//
// Records are kept per species in the preference store ("FishRecord" + species name, the
// heaviest weight landed); a species counts as new when the catalog had it uncaught as this
// match began and it is landed here for the first time.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class AudioSource;
namespace ui {
class Text;
}
}  // namespace engine

class FishReveal : public engine::Component {
 public:
  enum class Badge { None, NewSpecies, Record };

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Shows the fish of catalog id fishId at weight; its name comes from the catalog.
  void Show(int fishId, float weight);
  void Hide();  // a tap on the card, the timer, or the offer taking its place
  bool shown() const;
  Badge badge() const { return badge_; }

  static std::string RecordKey(const std::string& speciesName) {
    return "FishRecord" + speciesName;
  }

  // shown, the fish, its weight text and the badge, for the script driver.
  std::optional<nlohmann::json> DescribeState() const override;

  // The match's OnFishCatched and what it landed; the scene builder points them at the match.
  std::function<engine::Event<>*()> fishCaught;
  std::function<int()> landedFishId;
  std::function<float()> landedWeight;
  // Paints the drawn fish in a species' colours; set by the builder, which knows the looks.
  std::function<void(int fishId)> paintFish;
  // How a weight reads; the one weight format of the game unless the builder says otherwise.
  std::function<std::string(float)> weightText;

  engine::Ref<engine::GameObject> card;  // the whole reveal, hidden until a landing
  engine::Ref<engine::ui::Text> nameText;
  engine::Ref<engine::ui::Text> weightLabel;
  engine::Ref<engine::GameObject> newSpeciesBadge;
  engine::Ref<engine::GameObject> recordBadge;
  // While this shows (the sale offer), the reveal gives way to it.
  engine::Ref<engine::GameObject> givesWayTo;
  float duration = 2.2f;  // game seconds: it must close before the sale offer's 2.5 s
  float volume = 0.8f;

 private:
  engine::Routine CloseAfter(float seconds);
  void OnFishLanded();

  engine::Ref<engine::AudioSource> sound_;
  engine::Connection caughtConnection_;
  engine::RoutineHandle closing_;
  std::vector<bool> caughtBefore_;  // by catalog id, as the match began
  Badge badge_ = Badge::None;
  int fishId_ = -1;
};
