#pragma once
// The angler's rig: aims the cast with a ray from the camera onto the water, throws the bobber
// on a ballistic arc, moves it for the fight as the match asks, springs it back to the rod tip
// in slow motion with the landed fish hanging from it, and draws the line. It also carries the
// fish the thrown bobber has found in the zones of the water.

#include <functional>
#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
class Camera;
class LineRenderer;
class Rigidbody;
class SpringJoint;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

class BobbersController;
class FPSController;

class PlayerController : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  // Called by the match.
  // A cast: the throw animation now, the bobber shot 0.9 s later. Ignored while a cast is out.
  void StartFishing();
  // The end of the cast: the spring reels the bobber in over 3 s of slow motion.
  void StopFishing();
  // One of at most two zoom steps towards the bobber.
  void LookCameraToFish();
  // Hangs the model of species i from the bobber, 1.25 times larger for a great fish.
  void SetFish(int i, bool isGreatFish);
  void ShakeBobber();
  // A positive dir brings the bobber closer, by half of dir.
  void MoveBobber(float dir);
  void FlipBobber(int dir);
  void TurnBobber();

  // What the rig needs of the match and the HUD; the scene builder points them there. Unset,
  // the rig fishes alone: no fight holds its view and a hint pulls it nowhere.
  std::function<bool()> isFishHooked;                    // the match's isFishPeck
  std::function<int()> swipeSide;                        // the HUD's swipeTurn
  std::function<void()> bobberBackOnRod;                 // clears the match's isCast
  std::function<engine::ui::Text*()> fishingButtonText;  // the HUD's label, reset at the reel-in

  // The rig's own steps, called after their delays; public so that tests can drive them.
  void BobberShot();
  void DestroyJoint();
  void StopReelAudio();
  void MoveCameraToFish();
  void StopLookCameraToFish();
  void SetJoint();
  void DrawFishingLine();
  // Launch velocity that reaches target at the elevation angle (degrees) under the world's
  // gravity; zero when no arc at that angle gets there.
  glm::vec3 BallisticVel(const glm::vec3& target, float angle) const;

  // For a control to bind.
  void SetActiveMarker(bool isActive);
  void SetActiveLongerLine(bool isActive);

  // The possible fish of this cast.
  void ZeroPosibleFish();
  void AddPosibleFish(int i);
  bool GetIsHavePosibleFish() const;
  int GetRandomPosibleFishId();

  // Where the aim ray meets the water now; empty while no water is aimed at.
  const std::optional<glm::vec3>& aimPoint() const { return aimPoint_; }

  // isFishing, isBobberInRod, whether water is aimed at and the possible fish, for the script
  // driver.
  std::optional<nlohmann::json> DescribeState() const override;

  // Scene references.
  engine::Ref<engine::Animator> anim;             // triggers "Fishing", "EndFishing"
  engine::Ref<engine::LineRenderer> FishingLine;  // three points
  engine::Ref<BobbersController> bobberController;
  engine::Ref<engine::GameObject> flowDirectionTransform;  // forward is the water current
  engine::Ref<engine::GameObject> MarkerTransform;         // the aim marker on the water
  engine::Ref<engine::GameObject> RodPlaceGO;              // the rod holder, shown while fishing
  engine::Ref<engine::Rigidbody> bobberRigidbody;          // taken from the bobber if not set

  // Set by the match when it starts.
  engine::Ref<engine::GameObject> rod;
  engine::Ref<engine::GameObject> rodTransform;
  engine::Ref<engine::GameObject> AnchorOnRod;  // the rod tip, where the line starts
  engine::Ref<engine::GameObject> bobber;
  engine::Ref<engine::GameObject> bobberTransform;
  engine::Ref<engine::GameObject> AnchorOnBobber;  // where the line ends

  // Taken on Start, or at the first throw.
  engine::Ref<engine::GameObject> MarkerGO;
  engine::Ref<FPSController> fpsController;
  engine::Ref<engine::Camera> cameraMain;
  engine::Ref<engine::GameObject> cameraTransform;
  engine::Ref<engine::GameObject> cameraParent;
  engine::Ref<engine::Rigidbody> anchorBody;  // the rod tip's body, the spring's other end

  bool isFishing = false;           // from the cast until the reel-in starts
  bool isBobberInRod = true;        // the bobber sits at the rod tip
  float flowForce = 0.05f;          // the current's push while a landed fish hangs from the bobber
  float fieldOfViewChanged = 20.f;  // degrees per zoom step
  float dist = -1.f;                // angler to marker; -1 while no water is aimed at
  engine::RaycastHit hit;           // last hit of the aim ray
  bool isNeedLookToFish = false;    // the camera follows the bobber
  int lookCount = 0;                // zoom steps taken
  glm::quat startCamRotation{1.f, 0.f, 0.f, 0.f};  // camera's local rotation before the zoom
  bool isNeedLongerLine = false;                   // a landed fish hangs 0.2 beyond the bobber
  glm::vec3 fishPosition{0.f};
  engine::Ref<engine::GameObject> curFishTransform;  // the landed fish's model
  engine::Ref<engine::SpringJoint> bobberJoint;      // exists while reeling in

  std::vector<int> randomListInt;
  std::vector<engine::Ref<engine::GameObject>> randomList;

 private:
  void Aim();
  void LookAtBobber();
  void HangFish();
  engine::GameObject* BobberBodyObject() const;
  engine::Rigidbody* FindBobberBody() const;

  std::optional<glm::vec3> aimPoint_;       // this frame's water under the aim, if any
  std::optional<glm::vec3> throwTarget_;    // the aim when the cast began
  glm::vec3 fishDirection_{0.f, 0.f, 1.f};  // flat direction from the camera to the bobber
  float startFieldOfView_ = 60.f;           // the scene's view width, on Start
};
