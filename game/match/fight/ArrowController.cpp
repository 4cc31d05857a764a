/*
 * Runs a series as a coroutine that launches arrows on a timer, while Update and CheckArrow deal
 * with them in launch order. Parallel arrays hold each slot's code, transform and image, and
 * nextArrowToCheckId names the one slot open to an answer. WaitingArrow turns that index into a
 * transform or null and gates both routes to a grade: the player's answer and the automatic miss.
 * Either route grades while the index still names the arrow, then advances it. Each new series
 * replaces the arrays and resets the index, but the counters carry over.
 */
#include "game/match/fight/ArrowController.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/match/fight/GradeText.h"

void ArrowController::Awake() {
  // A negative count becomes 0 before the cast, which would otherwise wrap it to a huge size.
  const auto n = static_cast<std::size_t>(std::max(0, countOfArrow));
  arrowsIds.assign(n, 0);
  spawnedArrowsTransforms.assign(n, nullptr);
  spawnedArrowsImages.assign(n, nullptr);
}

void ArrowController::Start() {
  cameraMain = engine::Camera::main(engine());
  arrowContainerGO = arrowsContainer;
  SetActiveArrowContainer(false);
}

void ArrowController::Update() {
  engine::GameObject* strip = arrowContainerGO.get();
  if (strip && strip->activeInHierarchy() && WaitingArrow()) CheckArrowAutoMiss();
}

void ArrowController::StartSpawn() { StartCoroutine(SpawnArrow(countOfArrow)); }

void ArrowController::DeactiveSpawnArrow() { isNeedToBreak = true; }

// SpawnArrow does not call this, so the totals add up across series until something else does.
void ArrowController::ZeroCountSwipe() {
  countPerfectSwipe = 0;
  countGoodSwipe = 0;
  countBadSwipe = 0;
  countMissSwipe = 0;
}

void ArrowController::SetActiveArrowContainer(bool isActive) {
  if (engine::GameObject* strip = arrowContainerGO.get()) strip->SetActive(isActive);
}

engine::Routine ArrowController::SpawnArrow(int countArrows) {
  isNeedToBreak = false;
  // Each series writes into arrays of its own; a series still running when another starts
  // spawns into the newer ones.
  const auto n = static_cast<std::size_t>(std::max(0, countOfArrow));
  spawnedArrowsTransforms.assign(n, nullptr);
  spawnedArrowsImages.assign(n, nullptr);
  arrowsIds.assign(n, 0);
  nextArrowToCheckId = 0;

  co_await engine::WaitForSeconds{timeBetweenShowArrow};
  // The flag is tested only here, and SpawnArrow clears it on entry, so a cancel set before the
  // series starts is lost.
  if (isNeedToBreak) co_return;
  SetActiveArrowContainer(true);

  while (countArrows > 0) {
    const int a = engine().random().Range(0, 4);
    // The slot follows from the arrows left: with countOfArrow at 5, countArrows runs from 5 to 1
    // and k from 0 to 4. The stored code is a + 1 because 0 marks an empty slot.
    const int k = countOfArrow - countArrows;
    engine::GameObject* container = arrowsContainer.get();
    const bool known = a < static_cast<int>(arrows.size()) && arrows[static_cast<std::size_t>(a)];
    if (!known) engine().log().Warning("ArrowController: no arrow template " + std::to_string(a));
    if (container && known && k >= 0 && k < static_cast<int>(arrowsIds.size()))
      if (engine::GameObject* arrow = arrows[static_cast<std::size_t>(a)](container))
        LaunchArrow(*arrow, static_cast<std::size_t>(k), a + 1);
    countArrows -= 1;
    co_await engine::WaitForSeconds{timeBetweenSpawnArrow};
  }

  // This adds to the gap already waited after the last launch: by default 1.5 s plus 10 * 2 / 5 =
  // 4 s, so the series ends 5.5 s after its last arrow sets out, before that arrow's 10 s crossing
  // is over.
  co_await engine::WaitForSeconds{timeTaArrowOnScreen * 2.f / 5.f};
  EndArrows.Raise();
  SetActiveArrowContainer(false);
}

void ArrowController::LaunchArrow(engine::GameObject& arrow, std::size_t slot, int code) {
  auto& rect = engine::ui::RectTransform::Of(arrow);
  arrowsIds[slot] = code;
  spawnedArrowsTransforms[slot] = &rect;
  spawnedArrowsImages[slot] = arrow.GetComponent<engine::ui::Image>();
  // The path is symmetric about the target: a width of 1000 gives a start at 1400 and an end at
  // -1400.
  const float path =
      1.4f * static_cast<float>(cameraMain ? cameraMain->pixelWidth() : engine().screen().width);
  rect.SetAnchoredPosition({path, 0.f});
  arrow.SetActive(true);
  tween = engine::LocalMoveX(arrow.transform(), -path, timeTaArrowOnScreen);
}

engine::ui::RectTransform* ArrowController::WaitingArrow() const {
  if (nextArrowToCheckId < 0 || nextArrowToCheckId >= countOfArrow) return nullptr;
  const auto k = static_cast<std::size_t>(nextArrowToCheckId);
  // The size check covers a countOfArrow raised after the arrays were made.
  if (k >= arrowsIds.size() || arrowsIds[k] == 0) return nullptr;
  return spawnedArrowsTransforms[k].get();
}

void ArrowController::CheckArrow(int arrowId) {
  curArrowId = arrowId;
  if (!WaitingArrow()) {
    engine().log().Info("-----------------notdeclare---------------------");
    return;
  }
  if (arrowId == arrowsIds[static_cast<std::size_t>(nextArrowToCheckId)]) CheckArrowPosition();
  else Grade("Miss", false, countMissSwipe, "--------------------wrong way--------------------");
  // Must come after the grading, since ColoredArrow tints the slot this index names.
  nextArrowToCheckId += 1;
}

void ArrowController::CheckArrowPosition() {
  const engine::ui::RectTransform* arrow = WaitingArrow();
  if (!arrow) return;
  const float d = std::abs(arrow->anchoredPosition().x);
  // The limits are exclusive and the distance is absolute, so early and late answers count alike:
  // by default 49 is Perfect, 50 Good, 90 Bad and 120 Miss.
  if (d < perfectRange) Grade("Perfect", true, countPerfectSwipe, "perfect ");
  else if (d < goodRange) Grade("Good", true, countGoodSwipe, "good ");
  else if (d < badRange) Grade("Bad", true, countBadSwipe, "bad ");
  else Grade("Miss", false, countMissSwipe, "miss " + engine::NumberText(d));
}

void ArrowController::CheckArrowAutoMiss() {
  const engine::ui::RectTransform* arrow = WaitingArrow();
  // With badRange at 120 the limit is -180; from -120 to -180 an answer is still accepted but
  // graded Miss.
  if (!arrow || arrow->anchoredPosition().x >= -1.5f * badRange) return;
  Grade("Miss", false, countMissSwipe, "skipArrow");
  nextArrowToCheckId += 1;
}

void ArrowController::Grade(const char* grade, bool isRight, int& counter,
                            const std::string& logLine) {
  ColoredArrow(isRight);
  counter += 1;
  engine().log().Info(logLine);
  infoText = grade;
  SpawnArrowInfoText(grade);
}

void ArrowController::ColoredArrow(bool isRight) {
  curColor = isRight ? engine::colors::green : engine::colors::red;
  const auto k = static_cast<std::size_t>(nextArrowToCheckId);
  if (k < spawnedArrowsImages.size())
    if (engine::ui::Image* image = spawnedArrowsImages[k].get()) image->SetColor(curColor);
}

void ArrowController::SpawnArrowInfoText(const std::string& s) {
  engine::GameObject* copy = GradeText::Spawn(
      engine(), arrowInfoTextGO, arrowInfoTextTransform.get(), s, arrowTextInfoLifeTime);
  spawnedArrowInfoTextTransform = copy;
  spawnedArrowInfoText = copy ? copy->GetComponentInChildren<engine::ui::Text>(true) : nullptr;
}

std::optional<nlohmann::json> ArrowController::DescribeState() const {
  nlohmann::json waiting = nullptr;
  if (const engine::ui::RectTransform* arrow = WaitingArrow())
    waiting = {{"code", arrowsIds[static_cast<std::size_t>(nextArrowToCheckId)]},
               {"x", arrow->anchoredPosition().x}};
  const engine::GameObject* strip = arrowContainerGO.get();
  return nlohmann::json{{"shown", strip && strip->activeInHierarchy()},
                        {"codes", arrowsIds},
                        {"waiting", waiting},
                        {"next", nextArrowToCheckId},
                        {"last", infoText},
                        {"perfect", countPerfectSwipe},
                        {"good", countGoodSwipe},
                        {"bad", countBadSwipe},
                        {"miss", countMissSwipe}};
}
