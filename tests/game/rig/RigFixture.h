#pragma once
// An angler on the shore of a lake, as the game scene builds one: the camera on a holder that
// the look control turns, a rod whose tip has a kinematic body, a bobber with its body, splash
// and label, the aim marker, the line, and the water plane (tag and layer "Water"). The match
// controller sits on an inactive object, so that only its fields take part.

#include <cmath>
#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "game/match/rig/BobberInteraction.h"
#include "game/match/rig/BobbersController.h"
#include "game/match/rig/FPSController.h"
#include "game/match/controller/GameController.h"
#include "game/match/hud/GameMenuController.h"
#include "game/match/rig/PlayerController.h"
#include "game/match/controller/TimeScaleController.h"
#include "scenes/MatchWiring.h"

namespace rig_test {

inline engine::Engine::Options Data() {
  engine::Engine::Options options;
  options.dataDir = FISHING_DATA_DIR;
  return options;
}

struct Rig {
  static constexpr float kAnglerHeight = 1.f;
  static constexpr float kCameraHeight = 1.6f;  // world height of the camera

  Rig() : e(Data()) {
    e.log().AddSink(log);

    time = e.CreateGameObject("TimeScale")->AddComponent<TimeScaleController>();

    engine::GameObject* matchObject = e.CreateGameObject("Match");
    matchObject->SetActive(false);
    match = matchObject->AddComponent<GameController>();
    menu = matchObject->AddComponent<GameMenuController>();
    match->gameMenu = menu;
    GameController::insctance = match;

    water = e.CreateGameObject("Water");
    water->tag = "Water";
    water->layer = engine::PhysicsWorld::kWaterLayer;
    water->AddComponent<engine::PlaneCollider>();

    angler = e.CreateGameObject("Angler");
    angler->transform().SetPosition({0.f, kAnglerHeight, 0.f});

    holder = e.CreateGameObject("CameraHolder", angler);
    holder->transform().localPosition = {0.f, kCameraHeight - kAnglerHeight, 0.f};
    cameraObject = e.CreateGameObject("Camera", holder);
    cameraObject->tag = "MainCamera";
    camera = cameraObject->AddComponent<engine::Camera>();

    rodObject = e.CreateGameObject("Rod", angler);
    rodObject->transform().localPosition = {0.2f, 0.f, 0.3f};
    tip = e.CreateGameObject("LineAnchor", rodObject);
    tip->transform().localPosition = {0.f, 0.5f, 0.5f};
    tip->AddComponent<engine::Rigidbody>()->isKinematic = true;

    bobberObject = e.CreateGameObject("Bobber");
    bobberObject->tag = "Player";  // what the fish zones look for
    bobberObject->AddComponent<engine::SphereCollider>()->radius = 0.05f;
    bobberBody = bobberObject->AddComponent<engine::Rigidbody>();
    bobberBody->isKinematic = true;
    effects = bobberObject->AddComponent<BobbersController>();
    bobberObject->AddComponent<BobberInteraction>();
    engine::GameObject* splash = e.CreateGameObject("Splash");
    effects->particleTransform = splash;
    splash->AddComponent<engine::ParticleSystem>();
    effects->textMesh = e.CreateGameObject("Distance")->AddComponent<engine::TextMesh>();

    marker = e.CreateGameObject("Marker");
    joystick = e.CreateGameObject("Joystick");
    rodPlace = e.CreateGameObject("RodPlace");
    rodPlace->SetActive(false);
    line = e.CreateGameObject("Line")->AddComponent<engine::LineRenderer>();
    animator = angler->AddComponent<engine::Animator>();

    look = angler->AddComponent<FPSController>();
    look->m_transform = holder;
    look->JoystickGO = joystick;

    rig = angler->AddComponent<PlayerController>();
    rig->anim = animator;
    rig->FishingLine = line;
    rig->bobberController = effects;
    rig->MarkerTransform = marker;
    rig->RodPlaceGO = rodPlace;
    // What the match sets when it mounts the tackle.
    rig->rod = rodObject;
    rig->rodTransform = rodObject;
    rig->AnchorOnRod = tip;
    rig->bobber = bobberObject;
    rig->bobberTransform = bobberObject;
    rig->AnchorOnBobber = bobberObject;
    scenes::MatchWiring::Wire(*rig, *match);
  }

  // Points the camera at the water this far ahead of it, straight along the angler's forward.
  void AimAt(float distanceAhead) {
    const float pitch = std::atan2(kCameraHeight, distanceAhead);
    cameraObject->transform().localRotation = glm::angleAxis(pitch, glm::vec3(1.f, 0.f, 0.f));
  }
  // Level or upwards: nothing but sky.
  void AimAtSky() {
    cameraObject->transform().localRotation =
        glm::angleAxis(glm::radians(-10.f), glm::vec3(1.f, 0.f, 0.f));
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) e.Step(1.0 / 60);
  }
  // Game seconds, whatever the time scale.
  void GameSeconds(double seconds) {
    const double until = e.clock().time() + seconds;
    while (e.clock().time() < until - 1e-9) e.Step(1.0 / 60);
  }

  glm::vec3 Tip() const { return tip->transform().position(); }
  glm::vec3 BobberAt() const { return bobberObject->transform().position(); }

  engine::Engine e;
  std::shared_ptr<engine::CaptureLogSink> log = std::make_shared<engine::CaptureLogSink>();
  TimeScaleController* time;
  GameController* match;
  GameMenuController* menu;
  engine::GameObject* water;
  engine::GameObject* angler;
  engine::GameObject* holder;
  engine::GameObject* cameraObject;
  engine::Camera* camera;
  engine::GameObject* rodObject;
  engine::GameObject* tip;
  engine::GameObject* bobberObject;
  engine::Rigidbody* bobberBody;
  BobbersController* effects;
  engine::GameObject* marker;
  engine::GameObject* joystick;
  engine::GameObject* rodPlace;
  engine::LineRenderer* line;
  engine::Animator* animator;
  FPSController* look;
  PlayerController* rig;
};

}  // namespace rig_test
