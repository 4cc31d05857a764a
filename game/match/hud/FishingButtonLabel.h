#pragma once
// The fishing button always says what it does now: "Go fishing", "Cast!" while the casting
// slider runs, then waiting for a bite, reeling a hooked fish, and the line coming back in.
// The match writes the label at its own moments (the throw prompt, the reset at the reel-in)
// and leaves it empty between them; this fills every phase after the match's writes each
// frame, from the language in use, so a switch of language relabels it at once.

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

class FishingButtonLabel : public engine::Component {
 public:
  enum class Phase { Ready, Aiming, Waiting, Fighting, Landing, ReelingIn };

  void LateUpdate() override;

  static const char* KeyOf(Phase phase);

  engine::Ref<engine::ui::Text> label;  // the button's caption
  std::function<Phase()> phase;         // the match's phase; the scene builder points it there
};
