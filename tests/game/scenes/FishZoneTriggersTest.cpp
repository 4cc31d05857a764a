// The fish zones of every location, crossed by bobbers the way play crosses them: thrown in
// an arc that lands in the water, reeled back along the surface, pulled out sideways, and one
// destroyed while inside. The enter/exit sequences below were recorded from the physics world
// before its trigger detection was reworked; any change to when or what fires shows up here.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/match/catalog/FishZone.h"
#include "scenes/FishZones.h"
#include "tests/game/scenes/SceneFixture.h"

namespace {

using scenes::FishZones;

struct Journal {
  std::string text;
  int step = 0;
};

class TriggerLog : public engine::Component {
 public:
  Journal* journal = nullptr;
  void OnTriggerEnter(engine::Collider& other) override { Note('+', other); }
  void OnTriggerExit(engine::Collider& other) override { Note('-', other); }

 private:
  void Note(char kind, engine::Collider& other) {
    journal->text += std::to_string(journal->step) + kind + gameObject()->name() + "<" +
                     other.gameObject()->name() + " ";
  }
};

engine::GameObject* Bobber(engine::Engine& e, const std::string& name, glm::vec3 at,
                           glm::vec3 velocity, bool gravity, Journal& journal) {
  engine::GameObject* o = e.CreateGameObject(name);
  o->tag = "Player";
  o->transform().SetPosition(at);
  o->AddComponent<engine::SphereCollider>()->radius = 0.05f;
  auto* rb = o->AddComponent<engine::Rigidbody>();
  rb->useGravity = gravity;
  rb->SetVelocity(velocity);
  o->AddComponent<TriggerLog>()->journal = &journal;
  return o;
}

std::string Cross(int location) {
  engine::Engine e(scenes_test::Options());
  Journal journal;
  const auto zones = FishZones::Load(e, location);
  for (engine::GameObject* z : [&] {
         std::vector<engine::GameObject*> objects;
         for (FishZone* zone : FishZones::Build(e, zones, e.CreateGameObject("FishZones")))
           objects.push_back(zone->gameObject());
         return objects;
       }())
    z->AddComponent<TriggerLog>()->journal = &journal;

  // A cast: up from the angler's hands and out, landing some way out and sinking on.
  engine::GameObject* cast = Bobber(e, "cast", {0.4f, 1.f, 0.5f}, {0.3f, 4.f, 11.f}, true, journal);
  // Reeled in along the surface, from far out to the bank.
  engine::GameObject* reel =
      Bobber(e, "reel", {-1.f, -0.2f, 40.f}, {0.f, 0.f, -6.f}, false, journal);
  // Swept across the water by a drifting line.
  engine::GameObject* drift =
      Bobber(e, "drift", {-25.f, -0.5f, 14.f}, {7.f, 0.f, 0.5f}, false, journal);
  (void)cast;
  (void)drift;
  for (journal.step = 0; journal.step < 600; ++journal.step) {
    if (journal.step == 100 && reel) {
      e.Destroy(reel);  // gone while inside a zone: no exit about it
      reel = nullptr;
    }
    e.Step(0.02);
  }
  return journal.text;
}

TEST(FishZoneTriggers, EnterAndExitAsRecordedOnEveryLocation) {
  // The first three locations share the bank's layout of zones; the boat has its own.
  const std::string bank =
      "0+DropOff<reel 0+reel<DropOff 0+DropOff<drift 0+drift<DropOff 0+DeepWater<reel "
      "0+reel<DeepWater "
      "46+Shallows<cast 46+cast<Shallows 56+DropOff<cast 56+cast<DropOff 57-Shallows<cast "
      "57-cast<Shallows "
      "69-DropOff<cast 69-cast<DropOff 407-DropOff<drift 407-drift<DropOff ";
  const std::string boat =
      "0+OpenSea<reel 0+reel<OpenSea 0+OpenSea<drift 0+drift<OpenSea 0+DeepSea<reel 0+reel<DeepSea "
      "46+NearBoat<cast 46+cast<NearBoat 56+OpenSea<cast 56+cast<OpenSea 57-NearBoat<cast "
      "57-cast<NearBoat "
      "69-OpenSea<cast 69-cast<OpenSea 407-OpenSea<drift 407-drift<OpenSea ";
  const std::string expected[] = {bank, bank, bank, boat};
  for (int location = 0; location < 4; ++location) {
    SCOPED_TRACE(location);
    const std::string got = Cross(location);
    EXPECT_FALSE(got.empty()) << "the bobbers cross some zone";
    EXPECT_EQ(got, expected[location]) << got;
  }
}

}  // namespace
