#include "scenes/GameScene.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <cmath>
#include <cstdint>
#include <string>

#include <glm/trigonometric.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrecipitationEffect.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/match/fight/ArrowController.h"
#include "game/match/audio/AudioController.h"
#include "game/match/rig/BobberInteraction.h"
#include "game/match/rig/BobbersController.h"
#include "game/match/tournament/BotController.h"
#include "game/match/rig/CameraShake.h"
#include "game/match/rig/FPSController.h"
#include "game/match/fight/FishController.h"
#include "game/match/hud/FishInfoController.h"
#include "game/match/controller/FishingController.h"
#include "game/match/controller/GameController.h"
#include "game/match/hud/GameMenuController.h"
#include "game/match/rig/PlayerController.h"
#include "game/match/tournament/PlayerTableController.h"
#include "game/match/controller/PoppupController.h"
#include "game/match/fight/SliderController.h"
#include "game/match/fight/StartFishingSliderController.h"
#include "game/match/controller/TimeScaleController.h"
#include "game/match/tournament/Timer.h"
#include "game/match/fight/TouchController.h"
#include "game/match/weather/WeatherController.h"
#include "game/profile/PlayerData.h"
#include "scenes/AchievementTracking.h"
#include "scenes/FightShowHud.h"
#include "scenes/FishZones.h"
#include "scenes/GameHud.h"
#include "scenes/MatchSettings.h"
#include "scenes/MatchWiring.h"
#include "scenes/MiniGameHud.h"
#include "scenes/ProfileObjects.h"
#include "game/match/rig/SelectedTackle.h"
#include "scenes/PublisherObjects.h"
#include "game/menu/Switcher.h"
#include "scenes/world/Dressing.h"
#include "scenes/world/TackleModels.h"
#include "scenes/world/WorldBuilder.h"

namespace scenes {

namespace {

// The fight as tuned for play. The good band is three times as wide as the match's defaults
// and the tension moves a quarter slower, so that holding and letting go in a steady rhythm
// keeps the line in the band (the defaults ask for taps every tenth of a second). Held in the
// band the line comes in at 4.5 m/s once the fish tires, and outside the band it goes out as
// fast, so a fight is won by staying in the band, not lost by one slip. Side challenges come
// every 5 s: the fish tires sooner and there is more to do. A good player's fight at 33 m
// then lasts about 21 s: six fish in a match of three minutes.
struct FightTuning {
  static constexpr float kMinGood = 0.35f;
  static constexpr float kMaxGood = 0.65f;
  static constexpr float kPlayerPull = 0.3f;
  static constexpr float kFishPull = -0.3f;
  static constexpr float kLinePerTension = 15.f;
  static constexpr float kSwipeEvery = 5.f;
};

constexpr int kRivals = 4;

// The lake's first levels are where a new player learns: there the rivals miss more of their
// bites (a miss is a catch attempt that yields nothing; 0.1 everywhere else), so that a
// newcomer who fights well places on the podium in most seeds wherever the view happens to
// point, while a player who loses fish or misses swipes still does not. Measured with the
// match benchmarks over twenty seeds of level 0 (see the tuning benchmark): the third rival's
// total falls from about 20 lb to about 17, below what six or seven well-fought rest-aim
// catches weigh. Levels 7 and on keep their rivals, so the wall in the middle of the lake
// stays where it was.
constexpr float kRivalMissChance = 0.1f;
constexpr float kLakeWarmUpMissChance[] = {0.26f, 0.22f, 0.16f};

float RivalMissChance(int locationId, int levelId) {
  constexpr int warmUpLevels = static_cast<int>(std::size(kLakeWarmUpMissChance));
  if (locationId == 0 && levelId >= 0 && levelId < warmUpLevels)
    return kLakeWarmUpMissChance[levelId];
  return kRivalMissChance;
}
constexpr float kBobberRadius = 0.07f;
constexpr glm::vec3 kEyes{0.f, 1.6f, 0.f};
constexpr float kViewPitch = 10.f;   // degrees down: from the bank the aim at rest falls ~15 m out
constexpr float kLongestAim = 33.f;  // metres out with the stick held up; the ray reaches 35
// Each location is always the same place: its world comes from a seed of its own, apart from
// the game's random sequence.
constexpr std::uint32_t kWorldSeed = 1000;

PlayerData* LiveProfile(const ProfileObjects& made) {
  if (PlayerData* live = PlayerData::instance.get();
      live && &live->engine() == &made.profile->engine())
    return live;
  // A run that starts here has no profile yet: this scene's wakes now, so that the scene is
  // laid out for the player's own location and tackle.
  made.profile->StartFunc();
  return PlayerData::instance.get() ? PlayerData::instance.get() : made.profile;
}

engine::MeshRenderer* AddMesh(engine::GameObject& object, std::shared_ptr<engine::Mesh> mesh,
                              engine::Color color,
                              const char* shader = engine::Material::kStandard) {
  auto* renderer = object.AddComponent<engine::MeshRenderer>();
  renderer->mesh = std::move(mesh);
  renderer->material = engine::Material::Create(shader, color);
  return renderer;
}

// ---- The angler. -----------------------------------------------------------------------------

struct Rig {
  PlayerController* player = nullptr;
  FPSController* look = nullptr;
  engine::Camera* camera = nullptr;
  engine::GameObject* rodPlace = nullptr;
  engine::GameObject* hands = nullptr;
};

engine::Animator* AnglerAnimator(engine::GameObject& angler) {
  auto* anim = angler.AddComponent<engine::Animator>();
  anim->AddState("Idle", 1.f);
  anim->AddState("Cast", 0.9f);
  anim->AddState("Fight", 1.f);
  anim->AddState("Reel", 3.f);
  anim->AddTransition({.from = "", .to = "Cast", .trigger = "Fishing"});
  anim->AddTransition({.from = "Cast", .to = "Fight", .exitTime = 1.f});
  anim->AddTransition({.from = "", .to = "Reel", .trigger = "EndFishing"});
  anim->AddTransition({.from = "Reel", .to = "Idle", .exitTime = 1.f});
  return anim;
}

Rig BuildRig(engine::Engine& e, glm::vec3 feet) {
  Rig rig;
  engine::GameObject* angler = e.CreateGameObject("Angler");
  angler->transform().localPosition = feet;

  engine::GameObject* holder = e.CreateGameObject("CameraHolder", angler);
  holder->transform().localPosition = kEyes;
  engine::GameObject* cameraObject = e.CreateGameObject("MainCamera", holder);
  cameraObject->tag = "MainCamera";
  cameraObject->transform().SetLocalEulerAngles({kViewPitch, 0.f, 0.f});
  rig.camera = cameraObject->AddComponent<engine::Camera>();
  rig.camera->fieldOfView = 60.f;
  rig.camera->farClipPlane = 800.f;
  cameraObject->AddComponent<CameraShake>();

  // The rod rests in the right hand, pointing out and up over the water.
  rig.rodPlace = e.CreateGameObject("RodPlace", cameraObject);
  rig.rodPlace->transform().localPosition = {0.38f, -0.42f, 0.5f};
  rig.rodPlace->transform().SetLocalEulerAngles({-26.f, -3.f, 0.f});
  // The hands close on the grip while a cast is out.
  rig.hands = e.CreateGameObject("Hands", rig.rodPlace);
  for (float z : {0.05f, 0.22f}) {
    engine::GameObject* hand = e.CreateGameObject(z < 0.1f ? "Lower" : "Upper", rig.hands);
    hand->transform().localPosition = {0.f, 0.f, z};
    AddMesh(*hand, engine::Mesh::Box({0.07f, 0.08f, 0.09f}), {0.93f, 0.75f, 0.6f, 1.f});
  }
  rig.hands->SetActive(false);

  rig.look = angler->AddComponent<FPSController>();
  rig.look->FPSCamera = rig.camera;
  rig.look->m_transform = holder;
  // Quick enough to sweep the lake in a couple of seconds. Turned no further than the water
  // reaches, so the aim never falls behind the bank; tilted up no further than the longest
  // cast, so that the stick held fully up is the farthest throw.
  const float eyeHeight = feet.y + kEyes.y;
  rig.look->RotationMult = 40.f;
  rig.look->minimumX = -50.f;
  rig.look->maximumX = 50.f;
  rig.look->minimumY = -25.f;
  rig.look->maximumY = kViewPitch - glm::degrees(std::atan(eyeHeight / kLongestAim));

  rig.player = angler->AddComponent<PlayerController>();
  rig.player->anim = AnglerAnimator(*angler);
  rig.player->RodPlaceGO = rig.hands;
  // Two zoom steps of 15 degrees: the bobber fills the view without the bank vanishing.
  rig.player->fieldOfViewChanged = 15.f;
  return rig;
}

engine::GameObject* BuildMarker(engine::Engine& e) {
  engine::GameObject* marker = TackleModels::MakeAimMarker(e);
  // The aim ray must never find its own marker.
  marker->layer = engine::PhysicsWorld::kIgnoreRaycastLayer;
  marker->SetActive(false);
  return marker;
}

engine::LineRenderer* BuildLine(engine::Engine& e) {
  auto* line = e.CreateGameObject("FishingLine")->AddComponent<engine::LineRenderer>();
  line->SetPositionCount(3);
  // Thicker than a real line, so it reads against the water from the bank.
  line->width = 0.012f;
  line->color = {0.95f, 0.95f, 0.9f, 0.9f};
  line->useWorldSpace = true;
  return line;
}

// ---- Tackle. ---------------------------------------------------------------------------------

engine::GameObject* BuildBobber(engine::Engine& e, int id, glm::vec3 feet) {
  engine::GameObject* bobber = e.CreateGameObject("Bobber" + std::to_string(id));
  // In the air by the angler until the rig hangs it on the rod tip, clear of the water.
  bobber->transform().localPosition = feet + glm::vec3(0.3f, 2.5f, 1.5f);
  // The fish zones answer to the object tagged "Player": the thrown bobber.
  bobber->tag = "Player";
  auto* body = bobber->AddComponent<engine::Rigidbody>();
  body->isKinematic = true;
  body->mass = 1.f;
  auto* collider = bobber->AddComponent<engine::SphereCollider>();
  collider->radius = kBobberRadius;
  // The ball sits above the object's origin, so that the float rests half in the water.
  collider->center = {0.f, kBobberRadius, 0.f};
  TackleModels::DressBobber(*bobber, id);

  engine::GameObject* splash = e.CreateGameObject("Splash", bobber);
  auto* particles = splash->AddComponent<engine::ParticleSystem>();
  particles->shape = engine::ParticleSystem::Shape::Hemisphere;
  particles->startSpeed = {1.2f, 2.6f};
  particles->startLifetime = {0.5f, 0.9f};
  particles->startSize = {0.04f, 0.1f};
  particles->startColor = {0.85f, 0.93f, 1.f, 0.9f};
  particles->gravityModifier = 0.6f;
  particles->looping = false;
  particles->emissionRate = 0.f;
  particles->simulationSpace = engine::ParticleSystem::SimulationSpace::World;

  engine::GameObject* label = e.CreateGameObject("DistanceLabel", bobber);
  label->transform().localPosition = {0.f, 0.45f, 0.f};
  auto* text = label->AddComponent<engine::TextMesh>();
  text->characterSize = 0.5f;
  text->SetColor({1.f, 1.f, 0.85f, 1.f});

  auto* effects = bobber->AddComponent<BobbersController>();
  effects->particleTransform = splash;
  effects->particle = particles;
  effects->textMesh = text;
  bobber->AddComponent<BobberInteraction>();
  return bobber;
}

// ---- Sound. ----------------------------------------------------------------------------------

AudioController* BuildAudio(engine::Engine& e) {
  engine::GameObject* root = e.CreateGameObject("Audio");
  auto* audio = root->AddComponent<AudioController>();
  auto& library = e.System<engine::AudioSystem>();
  struct Slot {
    const char* name;
    const char* recipe;
    engine::Ref<engine::AudioSource>& field;
    float volume;
    bool loop;
  };
  const std::array<Slot, 8> slots{{
      {"BobberAudio", "splash", audio->BobberAudio, 0.9f, false},
      {"FishAudio", "fishOut", audio->FishAudio, 0.9f, false},
      {"SwipeAudio", "swipe", audio->SwipeAudio, 0.7f, false},
      {"JoyAudio", "joy", audio->JoyAudio, 0.8f, false},
      {"SadAudio", "sad", audio->SadAudio, 0.8f, false},
      {"ReelAudio", "reelClick", audio->ReelAudio, 0.6f, true},
      {"CatchingAudio", "biteAlarm", audio->CatchicngAudio, 0.9f, false},
      {"SuperAudio", "greatFish", audio->SuperAudio, 1.f, false},
  }};
  for (const Slot& slot : slots) {
    auto* source = e.CreateGameObject(slot.name, root)->AddComponent<engine::AudioSource>();
    source->SetClip(library.Clip(slot.recipe));
    source->SetVolume(slot.volume);
    source->SetLoop(slot.loop);
    slot.field = source;
  }
  return audio;
}

}  // namespace

void BuildGameScene(engine::Scene& scene) {
  engine::Engine& e = scene.engine();
  const ProfileObjects made = CreateProfileObjects(e);
  CreatePublisherObjects(e);
  CreateAchievementTracking(e, AchievementNotices::Banner);
  PlayerData* profile = LiveProfile(made);
  int locationId = profile->selectLocationId;
  if (locationId < 0 || locationId >= profile->countLocations) {
    e.log().Warning("Game scene: location " + std::to_string(locationId) +
                    " is unknown; fishing at the lake");
    locationId = 0;
  }

  const glm::vec3 anglerAt = WorldBuilder::AnglerPosition(locationId, kWorldSeed);
  const World world = WorldBuilder::Build(scene, kWorldSeed, anglerAt);

  // ---- The match and its services. ------------------------------------------------------
  engine::GameObject* matchObject = e.CreateGameObject("GameController");
  auto* match = matchObject->AddComponent<GameController>();
  matchObject->AddComponent<FishingController>();
  auto* tackleView = matchObject->AddComponent<SelectedTackle>();

  auto* timeScale = e.CreateGameObject("TimeScale")->AddComponent<TimeScaleController>();
  AudioController* audio = BuildAudio(e);
  auto* weather = e.CreateGameObject("Weather")->AddComponent<WeatherController>();
  weather->rain = world.rain;
  weather->snow = world.snow;
  auto* touch = e.CreateGameObject("Touch")->AddComponent<TouchController>();
  auto* bots = e.CreateGameObject("Bots")->AddComponent<BotController>();
  bots->botCount = kRivals;
  bots->chanceToError = RivalMissChance(locationId, profile->selectedLevelId);
  auto* clock = e.CreateGameObject("MatchClock")->AddComponent<Timer>();
  clock->startTime = 180;
  auto* fish = e.CreateGameObject("FishFight")->AddComponent<FishController>();
  auto* arrows = e.CreateGameObject("ArrowGame")->AddComponent<ArrowController>();
  auto* slides = e.CreateGameObject("SlideGame")->AddComponent<SliderController>();

  // ---- The angler, the tackle and the water's fish. -------------------------------------
  const Rig rig = BuildRig(e, anglerAt);
  engine::GameObject* marker = BuildMarker(e);
  engine::LineRenderer* line = BuildLine(e);
  engine::GameObject* current = e.CreateGameObject("Current");
  current->transform().SetLocalEulerAngles({0.f, 90.f, 0.f});  // the water drifts to the right
  WorldBuilder::BuildPlacesOnDemand(world, current);
  // Shown here rather than first at the switcher's start, so that the place's own components
  // wake and start in the scene's build order, as they always have: their random draws then
  // stay where a seed's replay expects them. The switcher's start shows it again, unchanged.
  world.switcher->ActivateTerrain(locationId);
  Dressing::ScaleAimMarker(e);

  const int rodCount = std::max<int>(1, static_cast<int>(profile->rods.size()));
  for (int id = 0; id < rodCount; ++id)
    match->rods.push_back(TackleModels::MakeRod(e, id, rig.rodPlace));
  const int bobberCount = std::max<int>(1, static_cast<int>(profile->bobbers.size()));
  for (int id = 0; id < bobberCount; ++id) match->bobbers.push_back(BuildBobber(e, id, anglerAt));

  FishZones::Build(e, FishZones::Load(e, locationId), e.CreateGameObject("FishZones"), anglerAt);

  // ---- The HUD. ---------------------------------------------------------------------------
  const GameHud hud = GameHud::Build(e, *match, {FightTuning::kMinGood, FightTuning::kMaxGood});
  MiniGameHud::Build(e, hud, *arrows, *slides, rig.look);

  // ---- Wiring. ----------------------------------------------------------------------------
  PlayerController* player = rig.player;
  player->FishingLine = line;
  player->bobberController = match->bobbers.front()->GetComponent<BobbersController>();
  player->flowDirectionTransform = current;
  player->MarkerTransform = marker;
  rig.look->JoystickGO = hud.joystick;

  timeScale->slowMotionScreenEffectGO = hud.slowMotionEffect;
  clock->timerText = hud.clockText;

  fish->FishSlider = hud.fishHealth;
  fish->fishStateImage = hud.fishState;
  fish->distanceText = hud.fishMarker;
  fish->bobber = match->bobbers.front();

  tackleView->match = match;
  tackleView->fish = fish;

  match->rodPlace = rig.rodPlace;
  match->player = player;
  match->arrows = arrows;
  match->slides = slides;
  match->touchs = touch;
  match->startFishingSlider = hud.castingSlider;
  match->fishController = fish;
  match->playerTableCompetition = hud.tournamentTable;
  match->playerTableFree = hud.freeTable;
  // The player's own entry is replaced by the localized "playerName" in the table.
  match->playerNames.assign(static_cast<std::size_t>(kRivals + 1), std::string());
  match->playerNames[0] = "Player";
  match->fishInfo = hud.fishCard;
  match->timer = clock;
  match->bots = bots;
  match->gameMenu = hud.menu;
  match->poppupController = hud.poppupController;
  match->orange = {1.f, 0.55f, 0.1f, 1.f};
  match->minGoodTendion = FightTuning::kMinGood;
  match->maxGoodTension = FightTuning::kMaxGood;
  match->tensionModifPlayer = FightTuning::kPlayerPull;
  match->tensionModifFish = FightTuning::kFishPull;
  match->changeDistanceModif = FightTuning::kLinePerTension;
  match->swypeTime = FightTuning::kSwipeEvery;
  MatchWiring::WireScene(*match, audio, hud.saleOffer);
  BuildMatchSettings(e, *match, hud);
  BuildFightShow(e, hud, *match);
}

}  // namespace scenes
