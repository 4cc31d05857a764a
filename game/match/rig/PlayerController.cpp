#include "game/match/rig/PlayerController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Ray.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/foundation/LocalizationService.h"
#include "game/match/audio/AudioController.h"
#include "game/match/rig/BobbersController.h"
#include "game/match/rig/FPSController.h"
#include "game/match/catalog/FishData.h"
#include "game/match/controller/TimeScaleController.h"

namespace {

constexpr float kAimDistance = 35.f;
constexpr float kWindUpSeconds = 0.9f;  // the cast animation before the bobber flies
constexpr float kThrowAngle = 30.f;     // degrees of elevation
constexpr float kThrowShare = 0.9f;     // of the ballistic speed: the throw falls short
constexpr float kCameraTurnDelay = 0.3f;
constexpr float kReelInSeconds = 3.f;  // game time, so twice that in slow motion
constexpr float kReelSoundDelay = 0.2f;
constexpr float kSlowMotion = 0.5f;
constexpr float kFishHang = 0.2f;  // the landed fish hangs this far beyond the bobber
constexpr float kGreatFishScale = 1.25f;
constexpr float kSideStep = 0.01f;

void SetTimeScale(float scale) {
  if (auto* time = TimeScaleController::instance.get()) {
    time->SetTempTimeScale(scale);
    // A pause set meanwhile (the end panel when the clock runs out in the frame the reel-in
    // ends) wins: the new scale waits for whoever lifts the pause.
    if (time->engine().clock().timeScale() > 0.f) time->ApplyTempTimeScale();
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Lifecycle.

void PlayerController::Start() {
  MarkerGO = MarkerTransform;
  fpsController = GetComponent<FPSController>();
  cameraMain = engine::Camera::main(engine());
  if (auto* cam = cameraMain.get()) {
    cameraTransform = cam->gameObject();
    if (engine::Transform* parent = cam->transform().parent()) cameraParent = &parent->gameObject();
    // The reel-in restores this even when it comes before any zoom step.
    startCamRotation = cam->transform().localRotation;
    // The scene's view width, taken once: a throw made while the last zoom is still widening
    // back would otherwise take a narrower view for the base, and every quick cast would
    // narrow the view for good.
    startFieldOfView_ = cam->fieldOfView;
  }
  if (auto* line = FishingLine.get(); line && line->positionCount() < 3) line->SetPositionCount(3);
}

void PlayerController::Update() {
  // The rod tip carries the bobber; the rod itself stands in when it has no tip.
  if (isBobberInRod) {
    engine::GameObject* holder = AnchorOnRod ? AnchorOnRod.get() : rodTransform.get();
    if (auto* b = bobberTransform.get(); b && holder)
      b->transform().SetPosition(holder->transform().position());
  }

  if (AnchorOnRod && AnchorOnBobber) {
    DrawFishingLine();
    BobbersController* effects = bobberController.get();
    if (effects && !effects->isCanEmit && curFishTransform) HangFish();
  }

  if (isNeedLookToFish && !(isFishHooked && isFishHooked())) LookAtBobber();

  if (isFishing || !isBobberInRod) return;
  Aim();
}

// ---------------------------------------------------------------------------------------------
// Aiming and the line.

void PlayerController::Aim() {
  aimPoint_.reset();
  if (auto* cam = cameraTransform.get()) {
    auto& physics = engine().System<engine::PhysicsWorld>();
    const engine::Ray ray(cam->transform().position(), cam->transform().forward());
    engine::RaycastHit found;
    if (physics.Raycast(ray, found, kAimDistance, physics.GetMask("Water"))) {
      hit = found;
      aimPoint_ = found.point;
    }
  }
  if (aimPoint_) {
    if (auto* marker = MarkerTransform.get()) marker->transform().SetPosition(*aimPoint_);
    SetActiveMarker(true);
    dist = glm::distance(transform().position(), *aimPoint_);
  } else {
    SetActiveMarker(false);
    dist = -1.f;
  }
}

void PlayerController::DrawFishingLine() {
  engine::GameObject* rodAnchor = AnchorOnRod.get();
  engine::GameObject* bobberAnchor = AnchorOnBobber.get();
  if (!rodAnchor || !bobberAnchor) return;
  const glm::vec3 start = rodAnchor->transform().position();
  glm::vec3 middle = start;
  glm::vec3 end = start;
  if (!isBobberInRod) {
    middle = bobberAnchor->transform().position();
    // A hair above the bobber, so that the last piece never has zero length.
    end = middle + glm::vec3(0.f, 0.001f, 0.f);
    if (isNeedLongerLine) {
      const glm::vec3 away = middle - start;
      const float length = glm::length(away);
      fishPosition = length > 1e-6f ? middle + kFishHang * (away / length) : middle;
      end = fishPosition;
    }
  }
  if (auto* line = FishingLine.get()) {
    if (line->positionCount() < 3) line->SetPositionCount(3);
    line->SetPosition(0, start);
    line->SetPosition(1, middle);
    line->SetPosition(2, end);
  }
}

void PlayerController::HangFish() {
  if (engine().clock().timeScale() > 0.f) {
    engine::Rigidbody* body = bobberRigidbody.get();
    if (auto* flow = flowDirectionTransform.get(); flow && body)
      body->AddForce(flow->transform().forward() * flowForce);
  }
  engine::Transform& fish = curFishTransform->transform();
  fish.SetPosition(fishPosition);
  fish.LookAt(AnchorOnBobber->transform().position());
}

void PlayerController::LookAtBobber() {
  engine::GameObject* cam = cameraTransform.get();
  engine::GameObject* anchor = AnchorOnBobber.get();
  if (!cam || !anchor) return;
  engine::Transform* target = &anchor->transform();
  // After the fight the angler looks at the landed fish: the model this rig hung, not the
  // anchor's second child, which on a dressed bobber is one of its own parts.
  if (engine::GameObject* fish = curFishTransform.get(); fish && !isFishing)
    target = &fish->transform();
  cam->transform().LookAt(target->position());
}

void PlayerController::SetActiveMarker(bool isActive) { SetActive(MarkerGO, isActive); }

void PlayerController::SetActiveLongerLine(bool isActive) { isNeedLongerLine = isActive; }

// ---------------------------------------------------------------------------------------------
// The cast.

void PlayerController::StartFishing() {
  // A bobber still coming back on its spring counts as out as well: thrown again it would
  // fly with the spring still on it.
  if (isFishing || !isBobberInRod) return;
  SetActive(RodPlaceGO, true);
  ZeroPosibleFish();
  isNeedLongerLine = false;
  if (auto* look = fpsController.get()) look->SetActiveControl(false);
  isFishing = true;
  if (auto* a = anim.get()) a->SetTrigger("Fishing");

  // The throw goes where the water was aimed at now. With no water under the aim there is no
  // target at all: the marker's old place belongs to an earlier aim (or to no aim ever), so the
  // bobber is only let go at the rod tip, and the bite finds nothing there.
  throwTarget_ = aimPoint_;
  if (!throwTarget_)
    engine().log().Warning("StartFishing: no water aimed at; the bobber drops at the rod");

  Invoke("BobberShot", kWindUpSeconds, [this] { BobberShot(); });
  SetActiveMarker(false);
}

void PlayerController::BobberShot() {
  isBobberInRod = false;
  if (!anchorBody)
    if (auto* tip = AnchorOnRod.get()) anchorBody = tip->GetComponent<engine::Rigidbody>();
  if (!bobberRigidbody) bobberRigidbody = FindBobberBody();

  if (auto* body = bobberRigidbody.get()) {
    body->mass = 1.f;
    body->isKinematic = false;
    body->SetVelocity(throwTarget_ ? kThrowShare * BallisticVel(*throwTarget_, kThrowAngle)
                                   : glm::vec3(0.f));
  } else {
    engine().log().Warning("BobberShot: the bobber has no rigid body to throw");
  }

  LookCameraToFish();
  Invoke("MoveCameraToFish", kCameraTurnDelay, [this] { MoveCameraToFish(); });
}

glm::vec3 PlayerController::BallisticVel(const glm::vec3& target, float angle) const {
  glm::vec3 d = target - transform().position();
  const float h = d.y;
  d.y = 0.f;
  float distance = glm::length(d);
  // Straight below the angler there is no direction to throw in.
  if (distance < 1e-4f) return glm::vec3(0.f);
  const float a = angle * 0.017453292f;
  const float tanA = std::tan(a);
  const float sin2A = std::sin(2.f * a);
  if (tanA <= 0.f || sin2A <= 0.f) return glm::vec3(0.f);
  d.y = distance * tanA;
  distance += h / tanA;
  const float g = glm::length(engine().System<engine::PhysicsWorld>().gravity());
  // Water close below the rod makes this negative: the arc would need no speed at all, so the
  // bobber is dropped rather than given a NaN velocity.
  const float speedSquared = distance * g / sin2A;
  if (!(speedSquared > 0.f)) return glm::vec3(0.f);
  return std::sqrt(speedSquared) * glm::normalize(d);
}

void PlayerController::MoveCameraToFish() {
  engine::GameObject* cam = cameraTransform.get();
  engine::GameObject* b = bobberTransform.get();
  if (!cam || !b) return;
  glm::vec3 flat = b->transform().position() - cam->transform().position();
  flat.y = 0.f;
  if (glm::length(flat) > 1e-6f) fishDirection_ = glm::normalize(flat);
}

void PlayerController::LookCameraToFish() {
  if (lookCount > 1) return;
  lookCount += 1;
  isNeedLookToFish = true;
  if (auto* cam = cameraMain.get()) {
    if (lookCount == 1) startCamRotation = cam->transform().localRotation;
    // Counted from the view before the first step, not from wherever a running zoom has got
    // to, so that steps close together and the way back always add up.
    engine::KillTweens(*cam);
    engine::FieldOfView(
        *cam, startFieldOfView_ - fieldOfViewChanged * static_cast<float>(lookCount), 1.f);
  }
}

void PlayerController::StopLookCameraToFish() {
  isNeedLookToFish = false;
  if (auto* cam = cameraMain.get()) {
    if (lookCount > 0) {
      engine::KillTweens(*cam);
      engine::FieldOfView(*cam, startFieldOfView_, 1.f);
    }
    cam->transform().localRotation = startCamRotation;
  }
  lookCount = 0;
}

// ---------------------------------------------------------------------------------------------
// The fight.

void PlayerController::ShakeBobber() {
  if (!isFishing) return;
  engine::GameObject* body = BobberBodyObject();
  if (!body) return;
  engine::Ref<engine::GameObject> held = body;
  engine::MoveY(body->transform(), body->transform().position().y - 0.03f, 0.1f)
      ->OnComplete([held] {
        if (auto* b = held.get())
          engine::MoveY(b->transform(), b->transform().position().y + 0.02f, 0.01f);
      });
}

void PlayerController::MoveBobber(float dir) {
  if (auto* b = bobberTransform.get())
    b->transform().SetPosition(b->transform().position() - transform().forward() * (dir * 0.5f));
}

void PlayerController::FlipBobber(int dir) {
  if (auto* b = bobberTransform.get())
    b->transform().SetPosition(b->transform().position() -
                               transform().right() * static_cast<float>(dir) * kSideStep);
}

void PlayerController::TurnBobber() {
  const int swipeTurn = swipeSide ? swipeSide() : 0;
  if (auto* b = bobberTransform.get())
    b->transform().SetPosition(b->transform().position() -
                               transform().right() * static_cast<float>(swipeTurn) * kSideStep);
}

void PlayerController::SetFish(int i, bool isGreatFish) {
  FishData* catalog = FishData::instance.get();
  const int models = catalog ? static_cast<int>(catalog->fishModels.size()) : 0;
  if (i < 0 || i >= models) {
    engine().log().Warning("SetFish: no fish model " + std::to_string(i) + " of " +
                           std::to_string(models));
    return;
  }
  const FishModelTemplate& make = catalog->fishModels[static_cast<std::size_t>(i)];
  engine::GameObject* parent = AnchorOnBobber.get();
  engine::GameObject* fish = make ? make(parent) : nullptr;
  if (!fish) {
    engine().log().Warning("SetFish: the scene has no model for fish " + std::to_string(i));
    return;
  }
  // One fish hangs from the line at a time.
  if (auto* old = curFishTransform.get(); old && old != fish) engine().Destroy(old);
  if (isGreatFish) fish->transform().localScale *= kGreatFishScale;
  if (parent && fish->transform().parent() != &parent->transform())
    fish->transform().SetParent(&parent->transform());
  if (parent && !isBobberInRod) {
    // Where the line will put it this frame, so the fish never shows at an old cast's place.
    const glm::vec3 start =
        AnchorOnRod ? AnchorOnRod->transform().position() : parent->transform().position();
    const glm::vec3 away = parent->transform().position() - start;
    const float length = glm::length(away);
    fishPosition = parent->transform().position() +
                   (length > 1e-6f ? kFishHang * (away / length) : glm::vec3(0.f));
  }
  fish->transform().SetPosition(fishPosition);
  curFishTransform = fish;
}

// ---------------------------------------------------------------------------------------------
// The reel-in.

void PlayerController::StopFishing() {
  if (!isFishing || bobberJoint) return;
  // A wind-up cut short must not throw the bobber off the spring later.
  CancelInvoke("BobberShot");

  if (auto* label = fishingButtonText ? fishingButtonText() : nullptr)
    label->SetText(
        Tarn::Localization::LocalizationService::Instance().GetTextByKey("startFishingButton"));

  SetTimeScale(kSlowMotion);
  SetJoint();
  if (auto* body = bobberRigidbody.get()) {
    body->drag = 4.f;
    body->mass = 3.f;
  }
  Invoke("DestroyJoint", kReelInSeconds, [this] { DestroyJoint(); });

  if (auto* a = anim.get()) a->SetTrigger("EndFishing");
  if (auto* look = fpsController.get()) look->SetActiveControl(true);
  isFishing = false;

  if (auto* cam = cameraTransform.get()) {
    if (auto* parent = cameraParent.get();
        parent && cam->transform().parent() != &parent->transform())
      cam->transform().SetParent(&parent->transform());
    // startCamRotation is a local rotation (the zoom took it so); set so it means the same.
    cam->transform().localRotation = startCamRotation;
  }

  if (auto* effects = bobberController.get()) effects->SetTextMesh("");
  Invoke("StopReelAudio", kReelSoundDelay, [this] { StopReelAudio(); });
}

void PlayerController::SetJoint() {
  if (!bobberRigidbody) bobberRigidbody = FindBobberBody();
  engine::GameObject* body = BobberBodyObject();
  if (!body) {
    engine().log().Warning("SetJoint: no bobber to reel in");
    return;
  }
  auto* joint = body->AddComponent<engine::SpringJoint>();
  joint->spring = 13.f;
  joint->anchor = glm::vec3(0.f, 0.f, 0.002f);
  joint->autoConfigureConnectedAnchor = false;
  joint->connectedAnchor = glm::vec3(0.f);
  if (!anchorBody)
    if (auto* tip = AnchorOnRod.get()) anchorBody = tip->GetComponent<engine::Rigidbody>();
  joint->connectedBody = anchorBody;
  // Without a body on the rod tip the spring would pull towards the world's origin; the tip's
  // place is the next best thing.
  if (!anchorBody) {
    engine().log().Warning("SetJoint: the rod tip has no rigid body; reeling in to where it is");
    if (auto* tip = AnchorOnRod.get()) joint->connectedAnchor = tip->transform().position();
  }
  bobberJoint = joint;
}

void PlayerController::DestroyJoint() {
  SetActive(RodPlaceGO, false);
  StopLookCameraToFish();

  if (auto* joint = bobberJoint.get()) engine().Destroy(joint);
  bobberJoint.reset();
  isBobberInRod = true;
  if (auto* body = bobberRigidbody.get()) {
    body->isKinematic = true;
    body->drag = 0.f;
  }
  if (auto* effects = bobberController.get()) effects->isCanEmit = true;

  if (auto* fish = curFishTransform.get()) engine().Destroy(fish);
  curFishTransform.reset();

  SetTimeScale(1.f);
  if (bobberBackOnRod) bobberBackOnRod();
}

void PlayerController::StopReelAudio() { AudioController::StopReelAudio(); }

// ---------------------------------------------------------------------------------------------
// Possible fish.

void PlayerController::ZeroPosibleFish() {
  randomListInt = {};
  randomList = {};
}

void PlayerController::AddPosibleFish(int i) {
  if (std::find(randomListInt.begin(), randomListInt.end(), i) == randomListInt.end())
    randomListInt.push_back(i);
}

bool PlayerController::GetIsHavePosibleFish() const {
  return !randomList.empty() || !randomListInt.empty();
}

int PlayerController::GetRandomPosibleFishId() {
  engine().log().Info("randomListInt.Count " + std::to_string(randomListInt.size()));
  if (randomListInt.empty()) return -1;
  const int k = engine().random().Range(0, static_cast<int>(randomListInt.size()));
  return randomListInt[static_cast<std::size_t>(k)];
}

// ---------------------------------------------------------------------------------------------
// Helpers.

engine::GameObject* PlayerController::BobberBodyObject() const {
  if (auto* body = bobberRigidbody.get()) return body->gameObject();
  return bobberTransform.get();
}

engine::Rigidbody* PlayerController::FindBobberBody() const {
  engine::GameObject* b = bobber ? bobber.get() : bobberTransform.get();
  if (!b) return nullptr;
  if (auto* body = b->GetComponent<engine::Rigidbody>()) return body;
  return b->GetComponentInChildren<engine::Rigidbody>(true);
}

std::optional<nlohmann::json> PlayerController::DescribeState() const {
  return nlohmann::json{{"isFishing", isFishing},
                        {"isBobberInRod", isBobberInRod},
                        {"aimValid", aimPoint_.has_value()},
                        {"possibleFish", randomListInt}};
}
