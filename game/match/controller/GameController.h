#pragma once
// Runs one fishing match in the game scene: the setup from the profile, the cast, the fight
// loop (tension band, reeling, side runs, swipe challenges), the landing or the loss, and the
// end of a tournament. The other match components reach it through `insctance`.
// One class, its sources split by phase: GameController.cpp (set-up), .Cast.cpp (cast and
// bite), .Fight.cpp (the fight), .Landing.cpp (landing) and .TournamentEnd.cpp.
//
// Conventions for every component of the match:
// - a scene transform is held as the object that owns it, engine::Ref<engine::GameObject>,
//   and read with ->transform(); a Transform is not an engine Object, so a Ref cannot hold it.
// - a field the scene builder sets is public and keeps its editor name; a property is a
//   getter named like it plus a Set... setter (tension() / SetTension()).
// - static instances are set in Awake and cleared in OnDestroy, by their own object only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/match/catalog/CatalogFish.h"
#include "game/match/fight/TensionTimeline.h"

class ArrowController;
class BotController;
class FishController;
struct Location;
class FishInfoController;
class GameMenuController;
class PlayerController;
class PlayerData;
class PlayerTableController;
class PoppupController;
class SellFishPoppup;
class SliderController;
class StartFishingSliderController;
class Timer;
class TouchController;

class GameController : public engine::Component {
 public:
  // The live match controller of the loaded game scene.
  inline static engine::Ref<GameController> insctance;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Line tension in 0..1; a write that reaches either end loses the fish.
  float tension() const;
  void SetTension(float v);

  // Bound to scene controls.
  void OnFishingButtonClick();
  void OnFishingButtonDown();
  void OnFishingButtonUp();
  void CheckIsCanFish();
  void ShowAdd();
  void ZeroSwipes();
  void TestWin();
  void TestLose();

  // Called by the casting slider, the swipe layer, the HUD and the rig.
  void EndCasting(bool isNiceCasting);
  void StopFishing(bool result);
  // Shows the "hold to reel in" prompt once a tired fish has waited a moment for the reel.
  void PromptReelingATiredFish();
  void ShakeBobber();
  void SetBobberAtStartPositionAgain();
  // Judges the hint's answer once: clears swipeShowNow, has the HUD show how it went, and
  // after a wrong one puts the bobber back where the fish bit.
  void StopShowSwipe(bool isRightSwipe);

  // Steps of the match, public so that tests can drive them one at a time.
  void Casting();
  void SetFishPesk();
  engine::Routine FishMoving();
  void GetFish();
  void AddFishExp(bool isGreatFish);
  void AddWidth(int fishId, bool isGreatFish);
  void SetFishInfo();
  void EndGame();
  int GetCurrentReward(int place);
  void SetRandomPlayersNames();
  void SetRod(engine::Ref<engine::GameObject> rod);
  void SetBobber(engine::Ref<engine::GameObject> bobber);

  // The extra money a won tournament level pays on top of the location's reward step.
  static int LevelBonus(int selectedLevelId);

  // mode, cast state, tension, distance, the swipe awaited and the last catch, for the
  // script driver.
  std::optional<nlohmann::json> DescribeState() const override;

  // Match events; the achievements and the great-fish sound listen.
  engine::Event<> OnStartGame;
  engine::Event<> OnFishCatched;
  engine::Event<> OnRareFishCatched;
  engine::Event<> OnWinGame;
  // A fight is over: its tension timeline, with how it ended; the HUD's charts listen.
  engine::Event<const TensionTimeline&> OnFightRecorded;

  // Scene references.
  std::vector<engine::Ref<engine::GameObject>> rods;  // by rod id
  engine::Ref<engine::GameObject> rodPlace;
  std::vector<engine::Ref<engine::GameObject>> bobbers;  // by bobber id
  engine::Ref<PlayerController> player;
  engine::Ref<ArrowController> arrows;
  engine::Ref<SliderController> slides;
  engine::Ref<TouchController> touchs;
  engine::Ref<StartFishingSliderController> startFishingSlider;
  engine::Ref<FishController> fishController;
  engine::Ref<PlayerTableController> playerTableCompetition;
  engine::Ref<PlayerTableController> playerTableFree;
  std::vector<std::string> playerNames;          // [0] is the player; length = contestants
  std::vector<std::string> possiblePlayerNames;  // rival name pool, extended at start
  engine::Ref<FishInfoController> fishInfo;
  engine::Ref<Timer> timer;
  engine::Ref<BotController> bots;
  engine::Ref<GameMenuController> gameMenu;
  engine::Ref<PoppupController> poppupController;
  engine::Color orange{1.f, 0.5f, 0.f, 1.f};   // tension zone outside the good band
  engine::Ref<SellFishPoppup> sellFishPoppup;  // found in the scene on Awake

  // Tuning.
  float startTensionValue = 0.5f;
  float minGoodTendion = 0.45f;  // exclusive
  float maxGoodTension = 0.55f;  // exclusive
  float tensionModifPlayer = 0.4f;
  float tensionModifFish = -0.4f;
  float changeDistanceModif = 10.f;
  float swypeTime = 7.f;
  float rotatorSpeedPlayer = -800.f;
  float rotatorSpeedFish = 550.f;
  float distanceToFish = 10.f;

  // Match state.
  engine::Ref<PlayerData> Data;
  bool isFreeFishing = false;
  engine::Ref<engine::GameObject> rod;
  engine::Ref<engine::GameObject> bobber;
  bool isCast = false;
  bool isFishPeck = false;
  bool isFishingButtonDown = false;
  float curDistanceToFish = 0.f;
  float distanceChangedValue = 0.f;
  glm::vec3 startBobberPosition{0.f};
  float currentTime = 0.f;
  bool swipeShowNow = false;
  bool endSwipe = false;
  bool isFlipping = false;
  bool fishDir = false;
  int dir = 1;
  int fishId = -1;
  // The landed fish, by its catalog id; empty until the first landing.
  CatalogFish curFish;
  float curFishWeight = 0.f;
  // The tension of the fight on now, or of the last one once it is over.
  TensionTimeline tensionTimeline;

 private:
  // The match's swipe handlers on the touch layer: shake the bobber, then judge the answer.
  void OnMoveLeft();
  void OnMoveRight();
  void OnMoveUp();
  void OnMoveDown();
  void OnSwipe(int swipeId);
  // The end of a catch-slider series changes nothing in the match.
  void OnEndSlides() {}

  PlayerData* Profile() const;
  // The profile's location, clamped to the location list; null when there is none.
  Location* CurrentLocation() const;
  void ShowMessage(std::string_view key);
  void PauseGame();
  void ShowDistance();
  void SetWarnings(bool low, bool high);
  void SetPlaceAndReward(int place, int reward);

  // GetFish's steps, in its order. The first sets fishId from the rig's possible fish and is
  // empty when the catalog has no such species.
  CatalogFish DrawLandedFish();
  void OfferForSale();
  bool RollGreatFish();  // free fishing only
  void CelebrateGreatFish();
  void CheerTheCatch();
  void MarkFirstCatch(const CatalogFish& landed);
  void HandFishToRig(bool isGreatFish);
  void AddLoss();
  const char* CastState() const;

  float _tension = 0.5f;
  bool aiming_ = false;          // the casting slider is up, waiting for the throw
  bool reelingIn_ = false;       // this cast's fight is over and the bobber is coming back
  float idleOnTiredFish_ = 0.f;  // real seconds a tired fish has waited for the reel
  static constexpr float kReelPromptDelay = 1.5f;
  // What the match listens to on its neighbours; each ends with the match.
  engine::ScopedConnection slidesEnded_, swipes_[4], timeEnd_;
};
