#pragma once
// The arrow rhythm mini-game on the HUD: a series of direction arrows slides across a strip
// from right to left, and the player answers each one with its direction as it crosses the
// centre. Each answer is graded by the arrow's distance from the centre (Perfect, Good, Bad,
// Miss), the arrow turns green or red, and the grade floats up as a short-lived text; an
// arrow that gets well past the centre unanswered is missed. EndArrows is raised when a
// series is over.
//
// Scene controls start a series (StartSpawn) and pass the player's answers (CheckArrow with a
// direction code 1..4, the template index + 1). The match controller cancels a series that
// has not shown its first arrow yet through DeactiveSpawnArrow.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/match/fight/UiTemplate.h"

namespace engine {
class Camera;
namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

class ArrowController : public engine::Component {
 public:
  void Awake() override;
  void Start() override;
  void Update() override;

  // Starts a series of countOfArrow arrows.
  void StartSpawn();
  // Cancels a series that has not shown its first arrow yet; later it has no effect.
  void DeactiveSpawnArrow();
  // The player's answer for the next arrow waiting: a direction code 1..4.
  void CheckArrow(int arrowId);
  void ZeroCountSwipe();
  void SetActiveArrowContainer(bool isActive);

  engine::Routine SpawnArrow(int countArrows);
  void CheckArrowPosition();
  void CheckArrowAutoMiss();
  void ColoredArrow(bool isRight);
  void SpawnArrowInfoText(const std::string& s);

  std::optional<nlohmann::json> DescribeState() const override;

  // Scene data.
  std::vector<UiTemplate> arrows;                    // template a shows direction code a + 1
  engine::Ref<engine::GameObject> arrowsContainer;   // its local origin is the target centre
  engine::Ref<engine::GameObject> arrowContainerGO;  // set when it starts
  engine::Ref<engine::Camera> cameraMain;  // set when it starts; its width scales the path
  int countOfArrow = 5;
  float timeBetweenSpawnArrow = 1.5f;
  float timeTaArrowOnScreen = 10.f;   // seconds to cross the whole path
  float timeBetweenShowArrow = 2.4f;  // from StartSpawn to the first arrow
  float perfectRange = 50.f;          // UI units from the centre
  float goodRange = 90.f;
  float badRange = 120.f;      // 1.5 x this past the centre, an arrow is missed
  UiTemplate arrowInfoTextGO;  // makes one floating grade text (with a UI text)
  engine::Ref<engine::GameObject> arrowInfoTextTransform;  // where the grade texts appear
  float arrowTextInfoLifeTime = 1.f;

  // The series.
  std::vector<int> arrowsIds;  // direction code of the k-th arrow; 0 = not out yet
  std::vector<engine::Ref<engine::ui::RectTransform>> spawnedArrowsTransforms;
  std::vector<engine::Ref<engine::ui::Image>> spawnedArrowsImages;
  int countPerfectSwipe = 0;
  int countGoodSwipe = 0;
  int countBadSwipe = 0;
  int countMissSwipe = 0;
  engine::Event<> EndArrows;
  bool isNeedToBreak = false;
  engine::TweenHandle tween;  // movement of the arrow out last
  int nextArrowToCheckId = 0;
  int curArrowId = 0;
  engine::Ref<engine::GameObject> spawnedArrowInfoTextTransform;
  engine::Ref<engine::ui::Text> spawnedArrowInfoText;
  std::string infoText;
  engine::Color curColor{1.f};

 private:
  // Puts a new arrow with direction `code` at the right end of its path and sends it across.
  void LaunchArrow(engine::GameObject& arrow, std::size_t slot, int code);
  // The arrow waiting for an answer, or null when none is on screen.
  engine::ui::RectTransform* WaitingArrow() const;
  void Grade(const char* grade, bool isRight, int& counter, const std::string& logLine);
};
