#include "game/bot/AutoAngler.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/StandInAdOverlay.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/match/rig/BobbersController.h"
#include "game/match/catalog/Fish.h"
#include "game/match/fight/FishController.h"
#include "game/match/catalog/FishData.h"
#include "game/match/rig/FPSController.h"
#include "game/match/catalog/FishZone.h"
#include "game/match/controller/GameController.h"
#include "game/match/hud/GameMenuController.h"
#include "game/match/rig/PlayerController.h"
#include "game/match/tournament/PlayerTableController.h"
#include "game/match/controller/Poppup.h"
#include "game/match/controller/PoppupController.h"
#include "game/match/hud/SellFishPoppup.h"
#include "game/match/fight/StartFishingSliderController.h"
#include "game/match/fight/Swipes.h"
#include "game/match/fight/TouchController.h"
#include "game/menu/Tutorial.h"
#include "game/profile/PlayerData.h"

namespace bot {

namespace {

// The aim ray of the rig reaches this far; spots beyond it cannot be aimed at.
constexpr float kAimRayLength = 35.f;
// How close the marker must come to the wanted water, and how hard the bot pushes the stick
// per degree off. Far out a tenth of a degree of tilt moves the marker by half a metre.
constexpr float kAimMetres = 0.35f;
constexpr float kStickPerDegree = 0.3f;
// Frames the view must stay on the spot before the bot trusts it (the look control smooths).
constexpr int kSettleFrames = 6;
// After this long aiming at a spot it cannot reach, any water will do.
constexpr double kAimPatienceSeconds = 20.0;
// A spot this far ahead when the scene has no fish zones to prefer.
constexpr float kPlainCastDistance = 12.f;
// Metres kept from a zone's edge: the throw lands within about this of the marker.
constexpr float kSpotMargin = 1.f;
// Spacing of the spots tried across a zone, and of the points checked along a fight's track.
constexpr float kSpotGrid = 1.f;
constexpr float kTrackStep = 1.f;
// Frames the bot waits for a first look at the water before it aims without knowing its height.
constexpr int kLookForWaterFrames = 30;
// The finger the bot swipes with.
constexpr int kFinger = 0;
// Frames of the drag between the press and the release.
constexpr int kDragMoveFrames = 3;

bool IsShown(const engine::Ref<engine::GameObject>& object) {
  const engine::GameObject* o = object.get();
  return o && o->activeInHierarchy();
}

glm::vec3 Flat(glm::vec3 v) {
  v.y = 0.f;
  return v;
}

// Signed degrees about the vertical from one direction to another, positive to the right.
float YawError(glm::vec3 from, glm::vec3 to) {
  from = Flat(from);
  to = Flat(to);
  if (glm::length(from) < 1e-5f || glm::length(to) < 1e-5f) return 0.f;
  from = glm::normalize(from);
  to = glm::normalize(to);
  const float s = glm::cross(from, to).y;
  const float c = glm::dot(from, to);
  return glm::degrees(std::atan2(s, c));
}

float Elevation(glm::vec3 dir) {
  dir = glm::normalize(dir);
  return glm::degrees(std::asin(std::clamp(dir.y, -1.f, 1.f)));
}

// The object that holds the message box's close control: its button, or the box itself when
// the whole box is the control.
engine::GameObject* CloseControl(const Poppup& box) {
  engine::GameObject* root = box.poppupGO.get();
  if (!root) root = box.gameObject();
  for (engine::ui::Button* b : root->GetComponentsInChildren<engine::ui::Button>())
    if (b->IsInteractable()) return b->gameObject();
  for (const auto& c : root->components())
    if (dynamic_cast<const engine::ui::IPointerClickHandler*>(c.get())) return root;
  return nullptr;
}

const char* PhaseName(int phase) {
  static const char* names[] = {"idle",    "menu",     "aiming", "throwing",
                                "waiting", "fighting", "paused", "ended"};
  return names[phase];
}

}  // namespace

Skill Skill::Perfect() { return Skill{}; }

Skill Skill::Sloppy() {
  Skill s;
  s.reactionMinFrames = 2;
  s.reactionMaxFrames = 6;
  s.swipeReactionMinSeconds = 0.5f;
  s.swipeReactionMaxSeconds = 1.4f;
  s.readMinSeconds = 1.f;
  s.readMaxSeconds = 2.5f;
  s.wrongSwipeChance = 0.2f;
  s.missedSwipeChance = 0.1f;
  s.lapsesPerMinute = 3.f;
  s.badThrowChance = 0.5f;
  return s;
}

Skill Skill::Newcomer() {
  Skill s;
  s.castWhereViewPoints = true;
  return s;
}

AutoAngler::AutoAngler(engine::Engine& engine, Skill skill, std::uint32_t seed)
    : engine_(engine), skill_(skill), random_(seed) {}

double AutoAngler::Now() const { return engine_.clock().unscaledTime(); }

float AutoAngler::Uniform(float min, float max) {
  return min >= max ? min : random_.Range(min, max);
}

int AutoAngler::UniformInt(int minInclusive, int maxInclusive) {
  return maxInclusive <= minInclusive ? minInclusive
                                      : random_.Range(minInclusive, maxInclusive + 1);
}

// ---------------------------------------------------------------------------------------------
// The frame.

void AutoAngler::BeforeFrame() {
  ++frame_;
  // A drag under way is finished whatever else happens: a finger is not left on the glass.
  if (gesture_) StepGesture();
  // A full-screen ad covers everything until it is over.
  if (auto* ad = engine_.FindSystem<engine::StandInAdOverlay>(); ad && ad->showing()) return;
  if (ClosePublisherPanels()) {
    ReleaseButton();
    ZeroAxes();
    return;
  }

  GameController* match = GameController::insctance.get();
  if (match && &match->engine() != &engine_) match = nullptr;
  if (!match) {
    ReleaseButton();
    ZeroAxes();
    wasFighting_ = false;
    finished_ = false;
    if (navigateMenus && engine_.scenes().GetActiveScene().name() == "Menu") {
      phase_ = Phase::Menu;
      if (!CloseMessages(nullptr)) NavigateMenu();
    } else {
      phase_ = Phase::Idle;
    }
    return;
  }
  PlayMatch(*match);
}

void AutoAngler::PlayMatch(GameController& match) {
  if (lastMatch_.get() != &match) {
    // A new match: its hint count starts again from zero.
    lastMatch_ = &match;
    hintsSeen_ = 0;
    wasFighting_ = false;
    plannedDrag_.reset();
    throwMeasured_ = true;
    aimStarted_ = -1;
    settledFrames_ = 0;
    framesBeforeWater_ = 0;
    turnedOnce_ = false;
  }
  GameMenuController* menu = match.gameMenu.get();
  if (menu && IsShown(menu->EndGameUI)) {
    // The final message is read and closed like any other; then the panel waits for someone
    // to choose the next level or the menu.
    // A fight the clock cut short is neither landed nor lost.
    wasFighting_ = false;
    ReleaseButton();
    ZeroAxes();
    // Done once the panel itself is what the player looks at.
    finished_ = !CloseMessages(&match);
    phase_ = Phase::Ended;
    return;
  }
  finished_ = false;

  if (CloseMessages(&match)) {
    phase_ = Phase::Paused;
    return;
  }
  // Paused from somewhere the bot has no business with (the pause panel): wait.
  if (engine_.clock().timeScale() <= 0.f) {
    phase_ = Phase::Paused;
    return;
  }

  if (match.isFishPeck) {
    if (!wasFighting_) {
      wasFighting_ = true;
      ++tally_.bites;
      const PlayerTableController* table = match.playerTableCompetition.get();
      if (match.isFreeFishing) table = match.playerTableFree.get();
      weightAtBite_ = table && !table->weights.empty() ? table->weights[0] : 0.f;
    }
    phase_ = Phase::Fighting;
    Fight(match);
    AnswerHints(match);
    return;
  }
  if (wasFighting_) NoteFightEnd(match);
  ReleaseButton();

  const PlayerController* rig = match.player.get();
  const StartFishingSliderController* slider = match.startFishingSlider.get();
  if (slider && slider->isShown()) {
    phase_ = Phase::Throwing;
    Throw(match);
    return;
  }
  if (!rig || match.isCast || rig->isFishing || !rig->isBobberInRod) {
    phase_ = Phase::Waiting;
    ZeroAxes();
    LearnThrow(match);
    return;
  }
  phase_ = Phase::Aiming;
  Aim(match);
}

// ---------------------------------------------------------------------------------------------
// The menu: a tournament at the selected location.

void AutoAngler::NavigateMenu() {
  // Menus are read before they are used.
  if (menuClickAt_ < 0)
    menuClickAt_ = Now() + Uniform(skill_.readMinSeconds, skill_.readMaxSeconds);
  if (Now() < menuClickAt_) return;
  menuClickAt_ = -1;
  // The way a person goes: the level panel's newest open level, else the location the menu
  // remembers, else the tournament mode on the main screen.
  if (engine::GameObject* levels = engine_.Find("MenuCanvas/LevelScreen/Levels")) {
    engine::GameObject* newest = nullptr;
    for (engine::Transform* child : levels->transform().children()) {
      const auto* button = child->gameObject().GetComponent<engine::ui::Button>();
      if (button && button->IsInteractable()) newest = &child->gameObject();
    }
    if (newest) Click(newest, "level button");
    return;
  }
  if (engine_.Find("MenuCanvas/LocationScreen")) {
    const PlayerData* profile = PlayerData::instance.get();
    const int location = profile ? profile->selectLocationId : 0;
    if (engine::GameObject* card =
            engine_.Find("MenuCanvas/LocationScreen/Location" + std::to_string(location)))
      Click(card, "location card");
    return;
  }
  if (engine::GameObject* button = engine_.Find(menuButton)) Click(button, "tournament button");
}

// ---------------------------------------------------------------------------------------------
// The publisher's panels: over everything, so they come first.

bool AutoAngler::ClosePublisherPanels() {
  struct Panel {
    const char* button;  // what to press; a panel without a button is waited out
    bool menu;           // a step through the menus, left to a script that does its own
  };
  static constexpr Panel kPanels[] = {
      {"Vesta_Canvas/LoadingPanel", false},
      {"Vesta_PausePanelManager/TipPanel/Vesta_TipButton", false},
      {"Vesta_PausePanelManager/Vesta_PausePanel/Vesta_PauseButton", false},
      {"Vesta_Canvas/PausePanel/Box/Vesta_ContinueButton", false},
      {"Vesta_Canvas/HomePanel/StartButton", true},
  };
  for (const Panel& panel : kPanels) {
    engine::GameObject* target = engine_.Find(panel.button);
    if (!target || (panel.menu && !navigateMenus)) continue;
    if (readingPanel_.get() != target || panelPressAt_ < 0) {
      readingPanel_ = target;
      panelPressAt_ = Now() + Uniform(skill_.readMinSeconds, skill_.readMaxSeconds);
    }
    const auto* button = target->GetComponent<engine::ui::Button>();
    if (Now() >= panelPressAt_ && button && button->IsInteractable()) {
      Click(target, "publisher panel button");
      panelPressAt_ = -1;
    }
    return true;
  }
  readingPanel_.reset();
  panelPressAt_ = -1;
  return false;
}

// ---------------------------------------------------------------------------------------------
// Message boxes and the sale offer: read, then closed with their own control.

bool AutoAngler::CloseMessages(GameController* match) {
  engine::GameObject* control = nullptr;
  engine::GameObject* box = nullptr;

  if (match) {
    if (SellFishPoppup* sale = match->sellFishPoppup.get(); sale && IsShown(sale->sellFishGO)) {
      box = sale->sellFishGO.get();
      if (engine::ui::Button* sell = sale->sellButton.get()) control = sell->gameObject();
    }
  }
  // The first match's lesson is read page by page and turned with the page's own button.
  if (!box)
    for (Tutorial* lesson : engine_.FindObjectsOfType<Tutorial>()) {
      if (!lesson->isShown()) continue;
      for (const engine::Ref<engine::GameObject>& page : lesson->tutorials)
        if (IsShown(page)) box = page.get();
      if (box)
        for (engine::ui::Button* b : box->GetComponentsInChildren<engine::ui::Button>())
          if (b->IsInteractable()) control = b->gameObject();
    }
  if (!box) {
    Poppup* shown = nullptr;
    if (match && match->poppupController && match->poppupController->poppup &&
        match->poppupController->poppup->isShown())
      shown = match->poppupController->poppup.get();
    // Outside a match (the menu) the scene's box is whichever is up.
    if (!match)
      for (Poppup* p : engine_.FindObjectsOfType<Poppup>())
        if (p->isShown()) shown = p;
    if (shown) {
      box = shown->poppupGO.get() ? shown->poppupGO.get() : shown->gameObject();
      control = CloseControl(*shown);
    }
  }
  // The menu's daily reward opens by itself; a player collects it and goes on.
  if (!box && !match)
    if (engine::GameObject* daily = engine_.Find("MenuCanvas/DailyRewardPanel")) {
      box = daily;
      control = engine_.Find("MenuCanvas/DailyRewardPanel/CollectButton");
    }
  if (!box) {
    readingBox_.reset();
    closeAt_ = -1;
    return false;
  }
  if (readingBox_.get() != box || closeAt_ < 0) {
    readingBox_ = box;
    closeAt_ = Now() + Uniform(skill_.readMinSeconds, skill_.readMaxSeconds);
  }
  if (Now() >= closeAt_ && control) {
    if (Click(control, "message box close")) ++tally_.boxesClosed;
    // Read again before the next try, whatever came of this one.
    closeAt_ = -1;
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Aiming: the look stick turns the view until the aim marker lies on the chosen water.

std::optional<glm::vec3> AutoAngler::ChooseSpot(GameController& match) {
  const PlayerController* rig = match.player.get();
  if (!rig) return std::nullopt;
  const FPSController* look = rig->fpsController.get();
  engine::GameObject* cameraObject = CameraOf(*rig);
  const glm::vec3 angler = rig->transform().position();
  const FishData* catalog = FishData::instance.get();

  // The zones as boxes on the water, with the species each adds to the cast.
  struct Area {
    const engine::Transform* transform;
    glm::mat4 toLocal;
    glm::vec3 centre;  // local
    glm::vec3 half;    // local
    int flags;
  };
  std::vector<Area> areas;
  for (FishZone* zone : engine_.FindObjectsOfType<FishZone>()) {
    const auto* box = zone->GetComponent<engine::BoxCollider>();
    if (!box || static_cast<int>(zone->fish) == 0) continue;
    const engine::Transform& t = zone->transform();
    areas.push_back({&t, glm::inverse(t.localToWorld()), box->center, box->size * 0.5f,
                     static_cast<int>(zone->fish)});
  }
  // Height aside: the bobber comes down into a zone from above.
  auto inside = [](const Area& a, glm::vec3 world) {
    const glm::vec3 local(a.toLocal * glm::vec4(world, 1.f));
    return std::abs(local.x - a.centre.x) <= a.half.x && std::abs(local.z - a.centre.z) <= a.half.z;
  };
  // The fight reels the bobber in along the angler's forward by half the line it takes in,
  // and every zone it passes on the way adds its species: the cast holds those of the whole
  // track from the landing to where the fish is landed.
  const glm::vec3 back = Flat(rig->transform().forward());
  auto flagsAlong = [&](glm::vec3 landing) {
    glm::vec3 surface = landing;
    surface.y = waterHeight_.value_or(landing.y);
    const float line = glm::distance(angler, surface);
    const glm::vec3 end = landing - back * (0.5f * std::max(line - 1.f, 0.f));
    const int samples = 1 + static_cast<int>(glm::length(end - landing) / kTrackStep);
    int flags = 0;
    for (int k = 0; k <= samples; ++k) {
      const glm::vec3 at =
          landing + (end - landing) * (static_cast<float>(k) / static_cast<float>(samples));
      for (const Area& a : areas)
        if (inside(a, at)) flags |= a.flags;
    }
    return flags;
  };
  // Each species the cast holds is as likely as the next: the mean weight.
  auto meanWeight = [&](int flags) {
    float total = 0.f;
    int count = 0;
    for (int bit = 1; bit < 21; ++bit) {
      if (!(flags & (1 << bit))) continue;
      const auto species = static_cast<std::size_t>(bit - 1);
      total +=
          catalog && species < catalog->Fishes.size() ? catalog->Fishes[species].minWeight : 1.f;
      ++count;
    }
    return count ? total / static_cast<float>(count) : 0.f;
  };
  // The throw scatters: a spot is worth what its worst landing nearby gives.
  auto worth = [&](glm::vec3 world) {
    float w = meanWeight(flagsAlong(world));
    for (glm::vec3 off : {glm::vec3(kSpotMargin, 0.f, 0.f), glm::vec3(-kSpotMargin, 0.f, 0.f),
                          glm::vec3(0.f, 0.f, kSpotMargin), glm::vec3(0.f, 0.f, -kSpotMargin)}) {
      if (w <= 0.f) break;
      w = std::min(w, meanWeight(flagsAlong(world + off)));
    }
    return w;
  };
  // Within the aim ray and the look control's limits, from where the view is now.
  auto reachable = [&](glm::vec3 spot) {
    const float distance = glm::length(Flat(spot - angler));
    if (distance < 2.f || distance / ThrowReach() > kAimRayLength - 4.f) return false;
    if (!look || !cameraObject) return true;
    const glm::vec3 eye = cameraObject->transform().position();
    const glm::vec3 aim = AimPointFor(*rig, spot);
    const glm::vec3 forward = cameraObject->transform().forward();
    const float yaw = look->rotationX + YawError(forward, aim - eye);
    const float pitch = look->rotationY + Elevation(aim - eye) - Elevation(forward);
    return yaw > look->minimumX + 1.f && yaw < look->maximumX - 1.f &&
           pitch > look->minimumY + 1.f && pitch < look->maximumY - 1.f;
  };

  std::optional<glm::vec3> best;
  float bestWorth = 0.f;
  float bestDistance = 0.f;
  for (const Area& a : areas) {
    const int columns = std::clamp(static_cast<int>(2.f * a.half.x / kSpotGrid), 1, 200);
    const int rows = std::clamp(static_cast<int>(2.f * a.half.z / kSpotGrid), 1, 200);
    for (int i = 0; i < columns; ++i)
      for (int j = 0; j < rows; ++j) {
        const float u = (static_cast<float>(i) + 0.5f) / static_cast<float>(columns) * 2.f - 1.f;
        const float v = (static_cast<float>(j) + 0.5f) / static_cast<float>(rows) * 2.f - 1.f;
        const glm::vec3 local = a.centre + glm::vec3(u * a.half.x, 0.f, v * a.half.z);
        const glm::vec3 spot = a.transform->TransformPoint(local);
        if (!reachable(spot)) continue;
        const float w = worth(spot);
        if (w <= 0.f) continue;
        // Among spots worth the same, the nearest: a shorter line is a shorter fight.
        const float distance = glm::length(Flat(spot - angler));
        if (!best || w > bestWorth + 1e-4f || (w > bestWorth - 1e-4f && distance < bestDistance)) {
          best = spot;
          bestWorth = w;
          bestDistance = distance;
        }
      }
  }
  return best;
}

float AutoAngler::ThrowReach() const { return std::max(throwReach_, 0.3f); }

// The throw falls short of (or past) the marker by the rig's reach: aim that much further.
glm::vec3 AutoAngler::AimPointFor(const PlayerController& rig, glm::vec3 spot) const {
  const glm::vec3 angler = rig.transform().position();
  glm::vec3 aim = angler + Flat(spot - angler) / ThrowReach();
  aim.y = waterHeight_.value_or(spot.y);
  return aim;
}

engine::GameObject* AutoAngler::CameraOf(const PlayerController& rig) const {
  if (engine::GameObject* camera = rig.cameraTransform.get()) return camera;
  engine::Camera* main = engine::Camera::main(engine_);
  return main ? main->gameObject() : nullptr;
}

void AutoAngler::Aim(GameController& match) {
  if (skill_.castWhereViewPoints) {
    AimWhereTheViewPoints(match);
    return;
  }
  PlayerController* rig = match.player.get();
  engine::GameObject* cameraObject = CameraOf(*rig);
  if (!cameraObject) return;

  const auto& aim = rig->aimPoint();
  if (aim) waterHeight_ = aim->y;
  // The spot is picked once per cast, from where the view rests, once the water has been
  // seen (its height places the marker).
  if (aimStarted_ < 0 && !waterHeight_ && ++framesBeforeWater_ < kLookForWaterFrames) return;
  if (aimStarted_ < 0) {
    aimStarted_ = Now();
    spot_ = ChooseSpot(match);
  }

  const glm::vec3 angler = rig->transform().position();
  const glm::vec3 eye = cameraObject->transform().position();
  const glm::vec3 forward = cameraObject->transform().forward();
  const bool patient = Now() - aimStarted_ < kAimPatienceSeconds;

  glm::vec3 wanted;
  if (spot_ && patient) {
    wanted = AimPointFor(*rig, *spot_);
  } else {
    // No zone to prefer, or the spot could not be aimed at: water straight ahead.
    glm::vec3 ahead = Flat(forward);
    if (glm::length(ahead) < 1e-4f) ahead = Flat(rig->transform().forward());
    wanted = angler + glm::normalize(ahead) * kPlainCastDistance;
    wanted.y = waterHeight_.value_or(angler.y - 1.f);
  }

  const glm::vec3 toWanted = wanted - eye;
  const float yawError = YawError(forward, toWanted);
  const float pitchError = Elevation(toWanted) - Elevation(forward);
  const bool onTarget = aim && glm::length(Flat(*aim - wanted)) <= kAimMetres;

  auto& input = engine_.System<engine::Input>();
  if (onTarget) {
    ZeroAxes();
    ++settledFrames_;
  } else {
    settledFrames_ = 0;
    auto stick = [](float error) { return std::clamp(error * kStickPerDegree, -1.f, 1.f); };
    input.PushAxis("Horizontal", stick(yawError));
    input.PushAxis("Vertical", stick(pitchError));
    axesPushed_ = true;
  }

  // Past all patience any water will do.
  const bool ready = (onTarget && settledFrames_ >= kSettleFrames) ||
                     Now() - aimStarted_ > 2 * kAimPatienceSeconds;
  if (!ready || !aim) return;
  ZeroAxes();
  if (engine::GameObject* button = FishingButton(match);
      button && Click(button, "fishing button")) {
    ++tally_.casts;
    settledFrames_ = 0;
    aimStarted_ = -1;
    aimedAt_ = *aim;
    throwMeasured_ = false;
    throwClickFrame_ = -1;
  }
}

void AutoAngler::AimWhereTheViewPoints(GameController& match) {
  const PlayerController* rig = match.player.get();
  const bool onWater = rig && rig->aimPoint().has_value();
  if (!turnedOnce_) {
    if (!onWater) {
      // Towards the middle of the view's range, where a bank gives way to the water.
      const FPSController* look = rig ? rig->fpsController.get() : nullptr;
      const float yaw = look ? look->rotationX : 0.f;
      engine_.System<engine::Input>().PushAxis("Horizontal", yaw > 0.f ? -0.6f : 0.6f);
      axesPushed_ = true;
      settledFrames_ = 0;
      return;
    }
    turnedOnce_ = true;
    ZeroAxes();
  }
  // The look control eases to a stop; the cast waits for the view to rest.
  if (++settledFrames_ < kSettleFrames || !onWater) return;
  if (engine::GameObject* button = FishingButton(match);
      button && Click(button, "fishing button")) {
    ++tally_.casts;
    settledFrames_ = 0;
    aimedAt_ = *rig->aimPoint();
    throwMeasured_ = false;
    throwClickFrame_ = -1;
  }
}

// ---------------------------------------------------------------------------------------------
// The throw: the second press when the slider's handle is inside its target.

void AutoAngler::Throw(GameController& match) {
  const StartFishingSliderController* slider = match.startFishingSlider.get();
  const engine::ui::Slider* bar = slider ? slider->slider.get() : nullptr;
  engine::GameObject* button = FishingButton(match);
  if (!button) return;
  if (!bar) {
    Click(button, "fishing button");
    return;
  }

  if (throwClickFrame_ < 0) {
    // How quick the finger is on this throw.
    if (throwReaction_ < 0)
      throwReaction_ = UniformInt(skill_.reactionMinFrames, skill_.reactionMaxFrames);
    const int reaction = throwReaction_;
    // Where the handle will be when the finger lands: a person anticipates the sweep.
    float dt = engine_.clock().unscaledDeltaTime() * engine_.clock().timeScale();
    if (dt <= 0.f) dt = 1.f / 60.f;
    const float step = slider->sliderSpeed * dt * slider->modif;
    const float value = std::clamp(bar->value() + step * static_cast<float>(reaction), 0.f, 1.f);
    const float handle = value * slider->sliderWidth - slider->sliderWidth * 0.5f;
    const float margin = std::abs(step) * slider->sliderWidth + 1.f;
    const float half = slider->targetWidth * 0.5f - margin;
    const bool inside = std::abs(handle - slider->targetPos.x) < std::max(half, 0.f);
    if (!inside) return;
    if (skill_.badThrowChance > 0.f && random_.Value() < skill_.badThrowChance) {
      // Late: the handle has left the target when the finger comes down.
      throwClickFrame_ = frame_ + reaction + UniformInt(12, 30);
    } else {
      throwClickFrame_ = frame_ + reaction;
    }
  }
  if (frame_ < throwClickFrame_) return;
  throwClickFrame_ = -1;
  throwReaction_ = -1;
  Click(button, "fishing button");
}

// Where the bobber came down against where the marker was tells how far this rig throws.
void AutoAngler::LearnThrow(GameController& match) {
  if (throwMeasured_) return;
  const PlayerController* rig = match.player.get();
  const BobbersController* effects = rig ? rig->bobberController.get() : nullptr;
  const engine::GameObject* bobber = rig ? rig->bobberTransform.get() : nullptr;
  if (!rig || !effects || !bobber || rig->isBobberInRod || effects->isCanEmit) return;
  throwMeasured_ = true;
  const glm::vec3 angler = rig->transform().position();
  const float aimed = glm::length(Flat(aimedAt_ - angler));
  const float landed = glm::length(Flat(bobber->transform().position() - angler));
  if (aimed < 1.f) return;
  const float reach = std::clamp(landed / aimed, 0.3f, 1.5f);
  throwReach_ = 0.5f * throwReach_ + 0.5f * reach;
}

// ---------------------------------------------------------------------------------------------
// The fight: keep the tension inside the band, reel while it is, answer the hints.

void AutoAngler::Fight(GameController& match) {
  const FishController* fish = match.fishController.get();
  const float tension = match.tension();
  const double now = Now();

  if (lapseUntil_ >= 0 && now >= lapseUntil_) lapseUntil_ = -1;
  if (lapseUntil_ < 0 && skill_.lapsesPerMinute > 0.f) {
    const float chance = skill_.lapsesPerMinute / 60.f * engine_.clock().unscaledDeltaTime();
    if (random_.Value() < chance)
      lapseUntil_ = now + Uniform(skill_.lapseMinSeconds, skill_.lapseMaxSeconds);
  }
  if (lapseUntil_ >= 0) return;  // looking elsewhere: the finger stays as it is

  // An exhausted fish holds the tension still: then reeling is all there is to do.
  if (fish && fish->health <= 0.f) {
    wantHold_ = true;
  } else if (tension < skill_.holdBelow) {
    wantHold_ = true;
  } else if (tension > skill_.releaseAbove) {
    wantHold_ = false;
  }

  const bool heading = pendingHold_ ? *pendingHold_ : holding_;
  if (wantHold_ != heading) {
    pendingHold_ = wantHold_;
    pendingHoldFrame_ = frame_ + UniformInt(skill_.reactionMinFrames, skill_.reactionMaxFrames);
  }
  if (pendingHold_ && frame_ >= pendingHoldFrame_) {
    const bool hold = *pendingHold_;
    pendingHold_.reset();
    SetHold(match, hold);
  }
}

void AutoAngler::AnswerHints(GameController& match) {
  const GameMenuController* menu = match.gameMenu.get();
  const Swipes* hints = menu ? menu->swipes.get() : nullptr;
  if (!hints) return;

  if (match.swipeShowNow && hints->countShownSwipes != hintsSeen_) {
    hintsSeen_ = hints->countShownSwipes;
    Drag right = Drag::Up;
    if (hints->swipeTurn == 0) right = Drag::Left;
    else if (hints->swipeTurn == 1) right = Drag::Right;
    plannedDrag_ = right;
    const float roll =
        skill_.wrongSwipeChance + skill_.missedSwipeChance > 0.f ? random_.Value() : 1.f;
    if (roll < skill_.missedSwipeChance) {
      plannedDrag_.reset();
    } else if (roll < skill_.missedSwipeChance + skill_.wrongSwipeChance) {
      static const Drag others[] = {Drag::Left, Drag::Right, Drag::Up, Drag::Down};
      Drag wrong = right;
      while (wrong == right) wrong = others[UniformInt(0, 3)];
      plannedDrag_ = wrong;
    }
    answerAt_ = Now() + Uniform(skill_.swipeReactionMinSeconds, skill_.swipeReactionMaxSeconds);
  }
  if (!match.swipeShowNow) {
    plannedDrag_.reset();
    return;
  }
  if (plannedDrag_ && !gesture_ && Now() >= answerAt_) {
    StartDrag(*plannedDrag_);
    plannedDrag_.reset();
  }
}

void AutoAngler::NoteFightEnd(GameController& match) {
  wasFighting_ = false;
  lapseUntil_ = -1;
  pendingHold_.reset();
  const PlayerTableController* table =
      match.isFreeFishing ? match.playerTableFree.get() : match.playerTableCompetition.get();
  const float weight = table && !table->weights.empty() ? table->weights[0] : 0.f;
  if (weight > weightAtBite_) ++tally_.landed;
  else ++tally_.lost;
}

// ---------------------------------------------------------------------------------------------
// The hands.

engine::GameObject* AutoAngler::FishingButton(GameController& match) {
  // The button is whatever takes presses above its label.
  const GameMenuController* menu = match.gameMenu.get();
  const engine::ui::Text* label = menu ? menu->fishingButtonText.get() : nullptr;
  if (!label) return nullptr;
  for (engine::Transform* t = &label->transform(); t; t = t->parent()) {
    for (const auto& c : t->gameObject().components())
      if (dynamic_cast<const engine::ui::IPointerDownHandler*>(c.get()) ||
          dynamic_cast<const engine::ui::IPointerClickHandler*>(c.get()))
        return &t->gameObject();
  }
  return nullptr;
}

void AutoAngler::SetHold(GameController& match, bool hold) {
  if (hold == holding_) return;
  auto& events = engine_.System<engine::ui::EventSystem>();
  if (hold) {
    engine::GameObject* button = FishingButton(match);
    if (!button) return;
    const engine::ui::Result r = events.PressObject(*button);
    if (!r) {
      NoteFailure("press the fishing button", r.reason);
      return;
    }
    held_ = button;
    holding_ = true;
  } else {
    ReleaseButton();
  }
}

void AutoAngler::ReleaseButton() {
  wantHold_ = false;
  pendingHold_.reset();
  if (!holding_) return;
  holding_ = false;
  if (engine::GameObject* button = held_.get())
    engine_.System<engine::ui::EventSystem>().ReleaseObject(*button);
  held_.reset();
}

void AutoAngler::ZeroAxes() {
  if (!axesPushed_) return;
  auto& input = engine_.System<engine::Input>();
  input.PushAxis("Horizontal", 0.f);
  input.PushAxis("Vertical", 0.f);
  axesPushed_ = false;
}

bool AutoAngler::Click(engine::GameObject* target, const char* what) {
  if (!target) return false;
  const engine::ui::Result r = engine_.System<engine::ui::EventSystem>().ClickObject(*target);
  if (r) return true;
  NoteFailure(std::string("click the ") + what, r.reason);
  return false;
}

void AutoAngler::NoteFailure(const std::string& action, const std::string& reason) {
  // The bot tries again on later frames; the log needs the first few, not every retry.
  if (++tally_.clickFailures <= 5)
    engine_.log().Warning("AutoAngler: cannot " + action + ": " + reason);
}

glm::vec2 AutoAngler::FreeScreenPoint(glm::vec2 preferred) {
  // A drag that starts on a widget would press it; the swipe needs bare screen.
  auto& events = engine_.System<engine::ui::EventSystem>();
  const engine::Screen& screen = engine_.screen();
  const float w = static_cast<float>(screen.width);
  const float h = static_cast<float>(screen.height);
  static const float offsets[] = {0.f, 0.08f, -0.08f, 0.16f, -0.16f, 0.24f, -0.24f};
  for (float dy : offsets)
    for (float dx : offsets) {
      const glm::vec2 p = preferred + glm::vec2(dx * w, dy * h);
      if (p.x < 0 || p.y < 0 || p.x > w || p.y > h) continue;
      if (!events.TopMostObject(p)) return p;
    }
  return preferred;
}

void AutoAngler::StartDrag(Drag drag) {
  const engine::Screen& screen = engine_.screen();
  const glm::vec2 centre(static_cast<float>(screen.width) * 0.5f,
                         static_cast<float>(screen.height) * 0.5f);
  float neededDelta = 200.f;
  if (GameController* match = GameController::insctance.get())
    if (const TouchController* touch = match->touchs.get()) neededDelta = touch->neededDelta;
  const float reach = std::max(std::min(screen.width, screen.height) * 0.35f, neededDelta * 1.3f);
  glm::vec2 dir(0.f);
  switch (drag) {
    case Drag::Left: dir = {-1.f, 0.f}; break;
    case Drag::Right: dir = {1.f, 0.f}; break;
    case Drag::Up: dir = {0.f, 1.f}; break;
    case Drag::Down: dir = {0.f, -1.f}; break;
  }
  Gesture g;
  g.from = FreeScreenPoint(centre - dir * reach * 0.5f);
  g.to = g.from + dir * reach;
  g.step = 0;
  gesture_ = g;
  ++tally_.swipes;
  StepGesture();
}

void AutoAngler::StepGesture() {
  auto& input = engine_.System<engine::Input>();
  Gesture& g = *gesture_;
  // A finger, as on the phone: unlike a mouse it leaves no pointer behind on the screen
  // once lifted, and it does not fight a real mouse in a window.
  if (g.step == 0) {
    input.PushTouchDown(kFinger, g.from);
  } else if (g.step <= kDragMoveFrames) {
    const float t = static_cast<float>(g.step) / static_cast<float>(kDragMoveFrames + 1);
    input.PushTouchMove(kFinger, g.from + (g.to - g.from) * t);
  } else {
    input.PushTouchMove(kFinger, g.to);
    input.PushTouchUp(kFinger, g.to);
    gesture_.reset();
    return;
  }
  ++g.step;
}

nlohmann::json AutoAngler::Describe() const {
  return nlohmann::json{{"phase", PhaseName(static_cast<int>(phase_))},
                        {"finished", finished_},
                        {"holding", holding_},
                        {"throwReach", throwReach_},
                        {"casts", tally_.casts},
                        {"bites", tally_.bites},
                        {"landed", tally_.landed},
                        {"lost", tally_.lost},
                        {"swipes", tally_.swipes},
                        {"boxesClosed", tally_.boxesClosed},
                        {"clickFailures", tally_.clickFailures}};
}

}  // namespace bot
