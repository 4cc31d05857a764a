#pragma once
// The menu's stand-in until the real hub is built: pick a location and one of its opened
// tournament levels, then start the tournament or free fishing there. Either writes the
// choice into the profile and goes through the loading scene to the game, as the real menu
// will.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

class PlayerData;

namespace scenes {

class StandInMenu : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  void PreviousLocation();
  void NextLocation();
  void PreviousLevel();
  void NextLevel();
  void StartTournament();
  void StartFreeFishing();

  int location() const { return location_; }
  int level() const { return level_; }
  // The highest level opened at the chosen location.
  int maxLevel() const;

  engine::Ref<engine::ui::Text> moneyText;
  engine::Ref<engine::ui::Text> locationText;
  engine::Ref<engine::ui::Text> levelText;

 private:
  PlayerData* Profile() const;
  int locationCount() const;
  void Refresh();
  void Play(int levelId);

  int location_ = 0;
  int level_ = 0;
};

}  // namespace scenes
