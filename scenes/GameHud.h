#pragma once
// The HUD canvas of the game scene, laid out for 1280 x 720: the score tables top left, the
// clock top centre, pause top right, the tension bar at the right edge, the fishing button
// and reel bottom right, the look stick bottom left, the casting slider bottom centre, and the
// panels (sale offer, pause, end of match, continue offer, message box) over everything. The
// HUD's own components sit on its objects with their references set; what the match needs
// from it is handed back here for the builder to wire.

#include <vector>

#include "engine/scene/Ref.h"

namespace engine {
class Engine;
class GameObject;
namespace ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

class FishInfoController;
class GameController;
class GameMenuController;
class PlayerTableController;
class PoppupController;
class SellFishPoppup;
class StartFishingSliderController;
class Swipes;
class Tutorial;
class TensionBandMarks;

namespace scenes {

struct GameHud {
  // Rows of the tournament table: the player and four rivals.
  static constexpr int kTournamentRows = 5;

  engine::GameObject* canvas = nullptr;  // "HUD"
  GameMenuController* menu = nullptr;
  PlayerTableController* tournamentTable = nullptr;
  PlayerTableController* freeTable = nullptr;
  engine::ui::Text* clockText = nullptr;
  StartFishingSliderController* castingSlider = nullptr;
  Swipes* swipes = nullptr;
  TensionBandMarks* bandMarks = nullptr;
  FishInfoController* fishCard = nullptr;
  SellFishPoppup* saleOffer = nullptr;
  PoppupController* poppupController = nullptr;
  engine::ui::Slider* fishHealth = nullptr;
  engine::ui::Image* fishState = nullptr;
  engine::GameObject* fishMarker = nullptr;
  engine::GameObject* joystick = nullptr;
  engine::GameObject* slowMotionEffect = nullptr;
  engine::GameObject* fishingButton = nullptr;
  Tutorial* tutorial = nullptr;
  engine::GameObject* pauseBox = nullptr;  // "HUD/PausePanel/Box"

  // The band the tension bar marks as good, as fractions of the bar.
  struct Band {
    float low = 0.45f;
    float high = 0.55f;
  };

  // Builds the canvas, with the fishing button wired to the match controller and every other
  // button to the HUD's own components.
  static GameHud Build(engine::Engine& engine, GameController& match, Band goodBand);
};

}  // namespace scenes
