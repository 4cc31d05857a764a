#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsTestSupport.h"

using engine::Collider;
using engine::Engine;
using engine::GameObject;
using engine::PhysicsWorld;
using engine::QueryTriggerInteraction;
using engine::Ray;
using engine::RaycastHit;
using engine::Rigidbody;
using engine::SphereCollider;
using physics_test::Ball;
using physics_test::Box;
using physics_test::Ground;
using physics_test::Recorder;
using physics_test::StepSeconds;
using Names = std::vector<std::string>;

// ---------------------------------------------------------------------------------------------
// Layers

TEST(PhysicsWorldLayers, NamesMasksAndRegistration) {
  Engine e;
  PhysicsWorld& w = e.System<PhysicsWorld>();
  EXPECT_EQ(w.NameToLayer("Default"), 0);
  EXPECT_EQ(w.NameToLayer("Water"), 4);
  EXPECT_EQ(w.LayerToName(4), "Water");
  EXPECT_EQ(w.NameToLayer("Nope"), -1);
  EXPECT_EQ(w.LayerToName(32), "");
  EXPECT_EQ(w.LayerToName(-1), "");
  EXPECT_EQ(w.GetMask("Water"), 1 << 4);
  EXPECT_EQ(w.GetMask("Default", "Water", "Nope"), (1 << 0) | (1 << 4));
  EXPECT_EQ(w.GetMask(), 0);

  const int fish = w.AddLayer("Fish");
  EXPECT_EQ(fish, 8);
  EXPECT_EQ(w.AddLayer("Fish"), 8) << "adding a known name finds it";
  EXPECT_EQ(w.GetMask("Fish"), 1 << 8);
  EXPECT_FALSE(w.SetLayerName(9, "Water")) << "a name names one layer";
  EXPECT_FALSE(w.SetLayerName(40, "Far"));
  EXPECT_TRUE(w.SetLayerName(31, "Top"));
  EXPECT_EQ(w.GetMask("Top"), static_cast<int>(1u << 31));
  EXPECT_EQ(w.AddLayer(""), -1);
}

// ---------------------------------------------------------------------------------------------
// Ray casts

namespace {

// A column of things under a camera looking straight down: a box on Default at height 3, a
// trigger at height 6 and the water plane at 0.
struct RayScene {
  Engine e;
  PhysicsWorld& world = e.System<PhysicsWorld>();
  GameObject* water = Ground(e, 0.f);
  GameObject* box = Box(e, "box", {0, 3, 0}, {1, 1, 1});
  GameObject* zone = Box(e, "zone", {0, 6, 0}, {2, 1, 2}, true);
  Ray down{{0, 10, 0}, {0, -1, 0}};
};

}  // namespace

TEST(PhysicsWorldRaycast, RespectsLayerMaskDistanceAndTriggers) {
  RayScene s;
  RaycastHit hit;
  ASSERT_TRUE(s.world.Raycast(s.down, 35.f, s.world.GetMask("Water"), &hit));
  EXPECT_EQ(hit.gameObject(), s.water);
  EXPECT_NEAR(hit.distance, 10.f, 1e-3f);
  EXPECT_NEAR(hit.point.y, 0.f, 1e-3f);
  EXPECT_NEAR(hit.normal.y, 1.f, 1e-4f);
  EXPECT_FALSE(hit.rigidbody);

  ASSERT_TRUE(s.world.Raycast(s.down, hit)) << "default layers: the box is in the way";
  EXPECT_EQ(hit.gameObject(), s.box);
  EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);

  EXPECT_FALSE(s.world.Raycast(s.down, 9.5f, s.world.GetMask("Water"), &hit))
      << "water beyond reach";
  EXPECT_TRUE(s.world.Raycast(s.down, 10.1f, s.world.GetMask("Water")));
  EXPECT_FALSE(s.world.Raycast(s.down, 0.f));
  EXPECT_FALSE(s.world.Raycast(s.down, 35.f, 0));

  ASSERT_TRUE(s.world.Raycast(s.down, 35.f, PhysicsWorld::kAllLayers, &hit,
                              QueryTriggerInteraction::Collide));
  EXPECT_EQ(hit.gameObject(), s.zone) << "triggers only when asked";
  EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);

  s.box->layer = PhysicsWorld::kIgnoreRaycastLayer;
  ASSERT_TRUE(s.world.Raycast(s.down, hit));
  EXPECT_EQ(hit.gameObject(), s.water) << "the default mask skips Ignore Raycast, read live";

  const auto all =
      s.world.RaycastAll(s.down, 35.f, PhysicsWorld::kAllLayers, QueryTriggerInteraction::Collide);
  Names names;
  for (const auto& h : all) names.push_back(h.gameObject()->name());
  EXPECT_EQ(names, (Names{"zone", "box", "Water"})) << "one hit per collider, nearest first";
}

TEST(PhysicsWorldRaycast, SeesMovedDeactivatedAndDestroyedObjectsWithoutAStep) {
  RayScene s;
  RaycastHit hit;
  s.box->transform().SetPosition({0, 8, 0});
  ASSERT_TRUE(s.world.Raycast(s.down, hit));
  EXPECT_NEAR(hit.distance, 1.5f, 1e-3f) << "a static collider moved by its transform";

  s.box->SetActive(false);
  ASSERT_TRUE(s.world.Raycast(s.down, hit));
  EXPECT_EQ(hit.gameObject(), s.water);
  s.box->SetActive(true);
  ASSERT_TRUE(s.world.Raycast(s.down, hit));
  EXPECT_EQ(hit.gameObject(), s.box);

  RaycastHit kept = hit;
  s.e.Destroy(s.box);
  s.e.Step(1.0 / 60);
  EXPECT_FALSE(kept.collider) << "a kept hit forgets what was destroyed";
  EXPECT_EQ(kept.gameObject(), nullptr);
  ASSERT_TRUE(s.world.Raycast(s.down, hit));
  EXPECT_EQ(hit.gameObject(), s.water);
}

TEST(PhysicsWorldRaycast, HitsTheRightColliderOfABody) {
  Engine e;
  PhysicsWorld& w = e.System<PhysicsWorld>();
  GameObject* o = e.CreateGameObject("two");
  o->transform().SetPosition({0, 0, 5});
  auto* near = o->AddComponent<SphereCollider>();
  near->center = {-2, 0, 0};
  auto* far = o->AddComponent<engine::BoxCollider>();
  far->center = {2, 0, 0};
  auto* rb = o->AddComponent<Rigidbody>();
  rb->isKinematic = true;

  RaycastHit hit;
  ASSERT_TRUE(w.Raycast(Ray({-2, 0, 0}, {0, 0, 1}), hit));
  EXPECT_EQ(hit.collider.get(), near);
  EXPECT_EQ(hit.rigidbody.get(), rb);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  ASSERT_TRUE(w.Raycast(Ray({2, 0, 0}, {0, 0, 1}), hit));
  EXPECT_EQ(hit.collider.get(), far);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_FALSE(w.Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit)) << "between the two";

  // Scale grows the shapes and their offsets.
  o->transform().localScale = glm::vec3(2.f);
  ASSERT_TRUE(w.Raycast(Ray({-4, 0, 0}, {0, 0, 1}), hit));
  EXPECT_EQ(hit.collider.get(), near);
  EXPECT_NEAR(hit.distance, 4.f, 1e-3f);
}

TEST(PhysicsWorldRaycast, RejectsDegenerateRays) {
  RayScene s;
  Ray zero;
  zero.origin = {0, 10, 0};
  zero.direction = {0, 0, 0};
  EXPECT_FALSE(s.world.Raycast(zero));
  EXPECT_TRUE(s.world.RaycastAll(zero).empty());
  EXPECT_FALSE(s.world.Raycast(s.down, -1.f));
  RaycastHit hit;
  ASSERT_TRUE(s.world.Raycast(s.down, PhysicsWorld::kInfinity, s.world.GetMask("Water"), &hit));
  EXPECT_NEAR(hit.distance, 10.f, 1e-3f) << "an endless ray is still precise";
}

// ---------------------------------------------------------------------------------------------
// Triggers

namespace {

// A fish zone on the water and a thrown ball flying through it at 5 m/s without gravity.
struct ZoneScene {
  Engine e;
  GameObject* zone = Box(e, "zone", {0, 0, 0}, {2, 2, 2}, true);
  Recorder* zoneRec = zone->AddComponent<Recorder>();
  Recorder* zoneRec2 = zone->AddComponent<Recorder>();
  GameObject* ball = Ball(e, "bobber", {-3, 0, 0}, 0.1f);
  Recorder* ballRec = ball->AddComponent<Recorder>();
  ZoneScene() {
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->useGravity = false;
    rb->SetVelocity({5, 0, 0});
  }
};

}  // namespace

TEST(PhysicsWorldTriggers, FireOnceOnEntryAndOnceOnExitOnBothObjects) {
  ZoneScene s;
  StepSeconds(s.e, 0.3);  // still outside
  EXPECT_TRUE(s.zoneRec->enters.empty());
  StepSeconds(s.e, 0.3);  // inside
  EXPECT_EQ(s.zoneRec->enters, Names{"bobber"});
  EXPECT_EQ(s.zoneRec2->enters, Names{"bobber"}) << "every component of the object";
  EXPECT_EQ(s.ballRec->enters, Names{"zone"});
  EXPECT_TRUE(s.zoneRec->exits.empty());
  StepSeconds(s.e, 1.0);  // through and out
  EXPECT_EQ(s.zoneRec->enters, Names{"bobber"});
  EXPECT_EQ(s.zoneRec->exits, Names{"bobber"});
  EXPECT_EQ(s.ballRec->exits, Names{"zone"});
  EXPECT_TRUE(s.ballRec->collisions.empty()) << "a trigger is not a contact";
  EXPECT_GT(s.ball->transform().position().x, 2.f) << "and does not stop the ball";
}

TEST(PhysicsWorldTriggers, LeavingTheWorldEndsTheOverlap) {
  ZoneScene s;
  StepSeconds(s.e, 0.6);
  ASSERT_EQ(s.zoneRec->enters.size(), 1u);
  auto* rb = s.ball->GetComponent<Rigidbody>();
  rb->SetVelocity({0, 0, 0});

  s.ball->SetActive(false);
  StepSeconds(s.e, 0.1);
  EXPECT_EQ(s.zoneRec->exits, Names{"bobber"}) << "a deactivated object leaves";
  EXPECT_TRUE(s.ballRec->exits.empty()) << "an inactive object hears nothing";
  s.ball->SetActive(true);
  StepSeconds(s.e, 0.1);
  EXPECT_EQ(s.zoneRec->enters, (Names{"bobber", "bobber"})) << "coming back is a new entry";

  s.e.Destroy(s.ball);
  StepSeconds(s.e, 0.1);
  EXPECT_EQ(s.zoneRec->exits.size(), 1u) << "no exit about a destroyed collider";
  EXPECT_EQ(s.e.System<PhysicsWorld>().objectCount(), 1);
}

TEST(PhysicsWorldTriggers, AMovingTriggerWithoutABodyStillReports) {
  // A zone carried by a moving object (a boat's net, say) sweeps over a resting collider.
  Engine e;
  GameObject* rock = Box(e, "rock", {0, 0, 0}, {1, 1, 1});
  auto* rockRec = rock->AddComponent<Recorder>();
  GameObject* net = e.CreateGameObject("net");
  net->AddComponent<SphereCollider>()->isTrigger = true;
  net->transform().SetPosition({-3, 0, 0});
  auto* netRec = net->AddComponent<Recorder>();
  for (int i = 0; i <= 60; ++i) {
    net->transform().SetPosition({-3.f + 0.1f * static_cast<float>(i), 0, 0});
    e.Step(0.02);
  }
  EXPECT_EQ(netRec->enters, Names{"rock"});
  EXPECT_EQ(netRec->exits, Names{"rock"});
  EXPECT_EQ(rockRec->enters, Names{"net"});
}

TEST(PhysicsWorldTriggers, SceneryPlacedOverlappingStaysQuiet) {
  Engine e;
  Ground(e, 0.f);
  GameObject* zone = Box(e, "zone", {0, 0, 0}, {4, 2, 4}, true);  // half under water
  auto* rec = zone->AddComponent<Recorder>();
  StepSeconds(e, 0.5);
  EXPECT_TRUE(rec->enters.empty());
}

// ---------------------------------------------------------------------------------------------
// Contacts

TEST(PhysicsWorldContacts, CollisionEnterReachesBothObjectsOnce) {
  Engine e;
  GameObject* water = Ground(e, 0.f);
  auto* waterRec = water->AddComponent<Recorder>();
  GameObject* ball = Ball(e, "bobber", {0, 1, 0}, 0.1f);
  auto* ballRec = ball->AddComponent<Recorder>();
  StepSeconds(e, 2.0);  // falls, lands, comes to rest

  ASSERT_EQ(ballRec->collisions.size(), 1u);
  const engine::Collision& c = ballRec->collisions[0];
  EXPECT_EQ(c.gameObject.get(), water);
  EXPECT_TRUE(c.gameObject->CompareTag("Water"));
  EXPECT_EQ(c.collider.get(), water->GetComponent<Collider>());
  EXPECT_EQ(c.thisCollider.get(), ball->GetComponent<Collider>());
  EXPECT_FALSE(c.rigidbody) << "the water has no body";
  EXPECT_NEAR(c.normal.y, 1.f, 1e-3f) << "pointing from the water to the ball";
  EXPECT_GT(c.relativeVelocity.y, 3.f) << "the water comes up at the falling ball";
  EXPECT_NEAR(c.point.y, 0.f, 0.05f);

  ASSERT_EQ(waterRec->collisions.size(), 1u);
  EXPECT_EQ(waterRec->collisions[0].gameObject.get(), ball);
  EXPECT_EQ(waterRec->collisions[0].rigidbody.get(), ball->GetComponent<Rigidbody>());
  EXPECT_NEAR(waterRec->collisions[0].normal.y, -1.f, 1e-3f);
  EXPECT_NEAR(ball->transform().position().y, 0.1f, 0.02f) << "resting on the water";
}

namespace {

// Stops its body dead on the first contact, as the bobber does when it hits the water.
class StopOnContact : public engine::Component {
 public:
  void OnCollisionEnter(engine::Collision& c) override {
    if (c.gameObject && c.gameObject->CompareTag("Water"))
      GetComponent<Rigidbody>()->SetVelocity({0, 0, 0});
  }
};

}  // namespace

TEST(PhysicsWorldContacts, AHandlerMayChangeTheBodyItHears) {
  Engine e;
  Ground(e, 0.f);
  GameObject* ball = Ball(e, "bobber", {0, 0.5f, 0}, 0.1f);
  ball->AddComponent<StopOnContact>();
  auto* rb = ball->GetComponent<Rigidbody>();
  rb->SetVelocity({10, 0, 0});
  StepSeconds(e, 1.0);
  // Sliding on at 10 m/s it would be past x = 5; it keeps only the spin friction gave it.
  EXPECT_LT(ball->transform().position().x, 4.f) << "stopped on touching the water";
}

// ---------------------------------------------------------------------------------------------
// Changes at any time

namespace {

// Does something drastic to objects when it hears a contact or trigger.
class Vandal : public engine::Component {
 public:
  enum class Act {
    DestroySelf,
    DestroyOther,
    DeactivateSelf,
    RemoveCollider,
    RemoveBody,
    AddCollider
  };
  explicit Vandal(Act act) : act_(act) {}
  void OnCollisionEnter(engine::Collision& c) override { Do(c.gameObject.get()); }
  void OnTriggerEnter(Collider& other) override { Do(other.gameObject()); }

 private:
  void Do(GameObject* other) {
    switch (act_) {
      case Act::DestroySelf: engine().Destroy(gameObject()); break;
      case Act::DestroyOther: engine().Destroy(other); break;
      case Act::DeactivateSelf: gameObject()->SetActive(false); break;
      case Act::RemoveCollider: engine().Destroy(GetComponent<Collider>()); break;
      case Act::RemoveBody: engine().Destroy(GetComponent<Rigidbody>()); break;
      case Act::AddCollider:
        if (!added_) gameObject()->AddComponent<SphereCollider>()->radius = 0.3f;
        added_ = true;
        break;
    }
  }
  Act act_;
  bool added_ = false;
};

}  // namespace

TEST(PhysicsWorldLifecycle, ChangingObjectsFromCallbacksIsSafe) {
  using Act = Vandal::Act;
  for (Act act : {Act::DestroySelf, Act::DestroyOther, Act::DeactivateSelf, Act::RemoveCollider,
                  Act::RemoveBody, Act::AddCollider}) {
    SCOPED_TRACE(static_cast<int>(act));
    Engine e;
    engine::Ref<GameObject> water = Ground(e, 0.f);
    GameObject* zone = Box(e, "zone", {0, 0.5f, 0}, {1, 0.5f, 1}, true);
    GameObject* ball = Ball(e, "ball", {0, 2, 0}, 0.1f);
    ball->AddComponent<Vandal>(act);
    GameObject* other = Ball(e, "other", {0.05f, 3, 0}, 0.1f);  // lands on top of ball
    other->AddComponent<Recorder>();
    zone->AddComponent<Recorder>();
    StepSeconds(e, 3.0);
    PhysicsWorld& w = e.System<PhysicsWorld>();
    // The world still answers, and about what is really there.
    EXPECT_EQ(w.Raycast(Ray({0, 10, 0}, {0, -1, 0}), 20.f, w.GetMask("Water")),
              static_cast<bool>(water));
    EXPECT_GE(w.objectCount(), 1);
  }
}

TEST(PhysicsWorldLifecycle, DestroyingABodyMidFlightIsSafe) {
  Engine e;
  Ground(e, 0.f);
  GameObject* zone = Box(e, "zone", {0, 0, 0}, {20, 2, 20}, true);
  auto* zoneRec = zone->AddComponent<Recorder>();
  std::vector<GameObject*> balls;
  for (int i = 0; i < 5; ++i)
    balls.push_back(Ball(e, "b" + std::to_string(i), {static_cast<float>(i), 3, 0}));
  const int before = e.System<PhysicsWorld>().objectCount();
  StepSeconds(e, 0.4);
  e.Destroy(balls[0]);
  e.Destroy(balls[1]->GetComponent<Rigidbody>());  // becomes a static collider in the air
  e.Destroy(balls[2]->GetComponent<Collider>());   // a body touching nothing, still falling
  StepSeconds(e, 2.0);
  EXPECT_EQ(e.System<PhysicsWorld>().objectCount(), before - 1);
  EXPECT_GT(balls[1]->transform().position().y, 2.f);
  EXPECT_LT(balls[2]->transform().position().y, -5.f) << "falls through the water with no shape";
  EXPECT_NEAR(balls[3]->transform().position().y, 0.1f, 0.02f);
  EXPECT_EQ(zoneRec->enters, (Names{"b3", "b4"}));
}

TEST(PhysicsWorldLifecycle, AWorldInstalledLatePicksUpTheScene) {
  Engine e;
  Ground(e, 0.f);
  GameObject* ball = Ball(e, "b", {0, 1, 0});
  e.SetSystem(std::make_unique<PhysicsWorld>(e));
  StepSeconds(e, 1.0);
  EXPECT_NEAR(ball->transform().position().y, 0.1f, 0.02f);
}

TEST(PhysicsWorldLifecycle, WarnsOnceAboutAColliderUnderABodysObject) {
  Engine e;
  auto cap = std::make_shared<engine::CaptureLogSink>();
  e.log().AddSink(cap);
  GameObject* body = e.CreateGameObject("bobber");
  body->AddComponent<Rigidbody>();
  GameObject* model = e.CreateGameObject("model", body);
  model->AddComponent<SphereCollider>();
  StepSeconds(e, 0.2);
  model->GetComponent<SphereCollider>()->radius = 0.2f;  // rebuilt, not warned again
  StepSeconds(e, 0.2);
  EXPECT_EQ(cap->Count(engine::LogLevel::Warning), 1u);
  EXPECT_TRUE(cap->Contains(engine::LogLevel::Warning, "bobber/model"));
}
