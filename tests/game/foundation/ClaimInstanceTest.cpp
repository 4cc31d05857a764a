#include "game/foundation/ClaimInstance.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/Component.h"

namespace {

enum class Policy { Claim, RegisterIfFree, TakeOver };

class Unique : public engine::Component {
 public:
  inline static engine::Ref<Unique> instance;
  inline static Policy policy = Policy::Claim;
  inline static int setUps = 0;

  void Awake() override {
    switch (policy) {
      case Policy::Claim:
        if (Tarn::Utils::ClaimInstanceOnce(instance, *this, false) == Tarn::Utils::Claim::Taken)
          ++setUps;
        break;
      case Policy::RegisterIfFree: Tarn::Utils::RegisterIfFree(instance, *this); break;
      case Policy::TakeOver: Tarn::Utils::TakeOverInstance(instance, *this); break;
    }
  }
};

}  // namespace

TEST(ClaimInstance, EachPolicyDecidesWhichOfTwoCopiesIsTheInstance) {
  const struct {
    Policy policy;
    bool secondIsInstance, secondSurvives;
  } cases[] = {
      {Policy::Claim, false, false},
      {Policy::RegisterIfFree, false, true},
      {Policy::TakeOver, true, true},
  };
  for (const auto& c : cases) {
    Unique::policy = c.policy;
    Unique::setUps = 0;
    engine::Engine e;
    engine::Ref<engine::GameObject> first = e.CreateGameObject("first");
    first->AddComponent<Unique>();
    engine::Ref<engine::GameObject> second = e.CreateGameObject("second");
    Unique* copy = second->AddComponent<Unique>();
    e.Step(1.0 / 60);

    const int policy = static_cast<int>(c.policy);
    EXPECT_TRUE(first) << policy;
    EXPECT_EQ(bool(second), c.secondSurvives) << policy;
    EXPECT_EQ(Unique::instance.get(), c.secondIsInstance ? copy : first->GetComponent<Unique>())
        << policy;
    if (c.policy == Policy::Claim) {
      EXPECT_EQ(Unique::setUps, 1) << "only the first sets up";
    }
  }
}

TEST(ClaimInstance, AnInstanceOfAnotherEngineIsNotThisRunsAndIsReplaced) {
  for (Policy policy : {Policy::Claim, Policy::RegisterIfFree}) {
    Unique::policy = policy;
    Unique::setUps = 0;
    engine::Engine older;
    Unique* stale = older.CreateGameObject("stale")->AddComponent<Unique>();
    ASSERT_EQ(Unique::instance.get(), stale);
    engine::Engine e;  // alive side by side, as some tests keep two
    engine::Ref<engine::GameObject> fresh = e.CreateGameObject("fresh");
    Unique* mine = fresh->AddComponent<Unique>();
    EXPECT_TRUE(fresh);
    EXPECT_EQ(Unique::instance.get(), mine) << static_cast<int>(policy);
    EXPECT_EQ(Tarn::Utils::CurrentInstance(Unique::instance), mine);
    if (policy == Policy::Claim) {
      EXPECT_EQ(Unique::setUps, 2);
    }
  }
}
