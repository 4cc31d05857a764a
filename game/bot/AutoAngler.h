#pragma once
// The built-in player behind --autoplay, the match benchmark and the long-run tests. It looks
// at what a person at the screen would see (the tension bar, the hint on screen, the casting
// slider, the message box, the end panel) and answers only through the input a person has:
// presses and clicks on UI objects through the event system, the look stick's axes and quick
// finger drags through the input model. It never calls the match's operations or writes its
// fields, so a match it plays is a match a person could have played.
//
// Call BeforeFrame() once before every engine step. Its decisions that involve chance draw
// from the engine's random source, so a seeded run replays exactly.

#include <cstdint>
#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class Engine;
}  // namespace engine

class GameController;
class PlayerController;

namespace bot {

// How well the bot plays. Reaction times are what a quick person manages; the mistakes are
// the ones people make: looking away from the tension bar, swiping the wrong way or too late.
struct Skill {
  // Frames between seeing something (the tension crossing a threshold, the casting handle
  // reaching its target) and the finger doing something about it.
  int reactionMinFrames = 1;
  int reactionMaxFrames = 3;
  float holdBelow = 0.48f;     // press when the tension falls below this
  float releaseAbove = 0.52f;  // let go when it rises above this
  // Seconds between a hint appearing and the drag starting.
  float swipeReactionMinSeconds = 0.3f;
  float swipeReactionMaxSeconds = 0.6f;
  // Seconds a message box stays up before the bot closes it (it is read first).
  float readMinSeconds = 0.4f;
  float readMaxSeconds = 0.9f;

  float wrongSwipeChance = 0.f;   // per hint: the drag goes another way
  float missedSwipeChance = 0.f;  // per hint: no drag at all, the hint expires
  // Moments of inattention during a fight, per minute of fight: the finger stays as it is
  // for lapseMin..lapseMax seconds, long enough to slacken or break the line.
  float lapsesPerMinute = 0.f;
  float lapseMinSeconds = 1.4f;
  float lapseMaxSeconds = 2.2f;
  float badThrowChance = 0.f;  // per cast: the throw is timed off the slider's target
  // A newcomer's aim: no reading of the water for the best spot. At the first cast of a match
  // the view is turned once, only if it is not on water already, until the marker lies on
  // water; after that every cast goes where the view points.
  bool castWhereViewPoints = false;

  // Sharp reactions and no mistakes.
  static Skill Perfect();
  // A distracted beginner: slow, sometimes wrong, now and then not looking.
  static Skill Sloppy();
  // A first-time player who fights well: keeps the tension in the band and answers every
  // hint, but casts wherever the view happens to point.
  static Skill Newcomer();
};

class AutoAngler {
 public:
  // The bot draws its reactions from a random source of its own: a player's choices are not
  // the game's dice, and a replay (which has no bot, only the input it gave) must see the
  // game draw exactly what it drew in the recorded run.
  explicit AutoAngler(engine::Engine& engine, Skill skill = Skill::Perfect(),
                      std::uint32_t seed = 1);

  // Looks at the screen and acts; once before every frame.
  void BeforeFrame();

  // In the menu scene the bot starts a tournament at the selected location's open level;
  // off when a script does the menus itself.
  bool navigateMenus = true;
  // The menu's button that chooses tournaments, by object name or path.
  std::string menuButton = "MenuCanvas/MainScreen/TournamentButton";
  // At the end panel the bot stops playing and leaves the next step to whoever runs it.
  bool finished() const { return finished_; }

  // What the bot counted of its own play.
  struct Tally {
    int casts = 0;
    int bites = 0;
    int landed = 0;
    int lost = 0;           // fights that ended without a fish
    int swipes = 0;         // drags made
    int boxesClosed = 0;    // message boxes and sale offers
    int clickFailures = 0;  // actions the UI refused (covered or missing targets)
  };
  const Tally& tally() const { return tally_; }

  // Phase, tally and current intentions, for a state report or a failing test.
  nlohmann::json Describe() const;

 private:
  enum class Phase { Idle, Menu, Aiming, Throwing, Waiting, Fighting, Paused, Ended };
  enum class Drag { Left, Right, Up, Down };

  // A quick drag spread over a few frames: down, three moves, up.
  struct Gesture {
    glm::vec2 from{0.f};
    glm::vec2 to{0.f};
    int step = 0;
  };

  void PlayMatch(GameController& match);
  void NavigateMenu();
  void Aim(GameController& match);
  void AimWhereTheViewPoints(GameController& match);
  void Throw(GameController& match);
  void Fight(GameController& match);
  void AnswerHints(GameController& match);
  bool CloseMessages(GameController* match);
  // The publisher's panels over the game (boot screen, pause panels, health tip): read, then
  // pressed on once they take presses. True while one is up.
  bool ClosePublisherPanels();
  void LearnThrow(GameController& match);
  void NoteFightEnd(GameController& match);

  // The water spot the bot wants the bobber on: where the zones it lies in offer the
  // heaviest fish on average, the nearest such spot within reach.
  std::optional<glm::vec3> ChooseSpot(GameController& match);
  glm::vec3 AimPointFor(const PlayerController& rig, glm::vec3 spot) const;
  float ThrowReach() const;
  engine::GameObject* CameraOf(const PlayerController& rig) const;

  void SetHold(GameController& match, bool hold);
  void ReleaseButton();
  void ZeroAxes();
  bool Click(engine::GameObject* target, const char* what);
  void NoteFailure(const std::string& action, const std::string& reason);
  void StartDrag(Drag drag);
  void StepGesture();
  glm::vec2 FreeScreenPoint(glm::vec2 preferred);

  engine::GameObject* FishingButton(GameController& match);
  double Now() const;
  float Uniform(float min, float max);
  int UniformInt(int minInclusive, int maxInclusive);

  engine::Engine& engine_;
  Skill skill_;
  engine::Random random_;
  Phase phase_ = Phase::Idle;
  bool finished_ = false;
  Tally tally_;
  std::int64_t frame_ = 0;

  // The button the bot holds down with its finger, and the intended state after the
  // reaction delay.
  engine::Ref<engine::GameObject> held_;
  bool holding_ = false;
  bool wantHold_ = false;
  std::optional<bool> pendingHold_;
  std::int64_t pendingHoldFrame_ = 0;
  double lapseUntil_ = -1;

  // Hints: the last one seen and the answer planned for it.
  int hintsSeen_ = 0;
  double answerAt_ = -1;
  std::optional<Drag> plannedDrag_;
  std::optional<Gesture> gesture_;

  // Aiming and throwing.
  bool axesPushed_ = false;
  bool turnedOnce_ = false;  // the newcomer's one turn toward the water is behind it
  int settledFrames_ = 0;
  double aimStarted_ = -1;
  std::optional<float> waterHeight_;
  std::optional<glm::vec3> spot_;
  float throwReach_ = 0.9f;  // landed distance over aimed distance, learnt from each throw
  glm::vec3 aimedAt_{0.f};
  bool throwMeasured_ = true;
  std::int64_t throwClickFrame_ = -1;
  int throwReaction_ = -1;
  int framesBeforeWater_ = 0;

  // The message box or sale offer being read, and when it will be closed.
  engine::Ref<engine::GameObject> readingBox_;
  double closeAt_ = -1;
  engine::Ref<engine::GameObject> readingPanel_;
  double panelPressAt_ = -1;

  double menuClickAt_ = -1;  // when the menu has been read

  // The match being played, and how its fights went.
  engine::Ref<GameController> lastMatch_;
  bool wasFighting_ = false;
  float weightAtBite_ = 0.f;
};

}  // namespace bot
