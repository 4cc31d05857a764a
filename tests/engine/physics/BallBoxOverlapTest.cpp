// The trigger test judges balls against boxes by geometry and leaves only the doubtful cases
// to Bullet's narrow phase: wherever it judges, it must say what the narrow phase says, for
// boxes of the sizes, margins and turns the game builds and balls all around them.

#include <algorithm>
#include <cmath>
#include <random>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include "engine/physics/BallBoxOverlap.h"

namespace {

struct Touching : btCollisionWorld::ContactResultCallback {
  bool touching = false;
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    if (cp.getDistance() <= 0) touching = true;
    return 0;
  }
};

TEST(BallBoxOverlap, AgreesWithTheNarrowPhaseWhereverItJudges) {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher(&config);
  btDbvtBroadphase broadphase;
  btCollisionWorld world(&dispatcher, &broadphase, &config);

  std::mt19937 rng(11);
  auto uniform = [&](float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(rng);
  };
  int judged = 0, overlaps = 0, apart = 0;
  constexpr int kCases = 3000;
  for (int i = 0; i < kCases; ++i) {
    const btVector3 half(uniform(0.05f, 8.f), uniform(0.05f, 3.f), uniform(0.05f, 8.f));
    btBoxShape box(half);
    // As the world makes them: Bullet's margin, or a tenth of the smallest half for a thin box.
    const float smallest = std::min({half.x(), half.y(), half.z()});
    if (smallest < 0.4f) box.setMargin(smallest * 0.1f);
    btSphereShape ball(uniform(0.02f, 0.6f));

    btQuaternion turn = i % 3 == 0 ? btQuaternion(btVector3(0, 1, 0), uniform(0.f, 6.3f))
                                   : btQuaternion(uniform(-1, 1), uniform(-1, 1), uniform(-1, 1),
                                                  uniform(-1, 1) + 1.5f)
                                         .normalized();
    const btTransform boxPose(turn, btVector3(uniform(-20, 20), uniform(-1, 1), uniform(-20, 20)));
    // Balls near the surface most of all: within a ball's reach of the box's faces.
    const btVector3 reach = half + btVector3(1, 1, 1) * (ball.getRadius() + 0.2f);
    const btVector3 local(uniform(-reach.x(), reach.x()), uniform(-reach.y(), reach.y()),
                          uniform(-reach.z(), reach.z()));
    const btTransform ballPose(btQuaternion::getIdentity(), boxPose * local);

    btCollisionObject a, b;
    a.setCollisionShape(&box);
    a.setWorldTransform(boxPose);
    b.setCollisionShape(&ball);
    b.setWorldTransform(ballPose);
    Touching bullet;
    world.contactPairTest(&a, &b, bullet);

    const btVector3 core = box.getHalfExtentsWithoutMargin();
    const btVector3 centre = boxPose.invXform(ballPose.getOrigin());
    const engine::BallBoxOverlap mine =
        engine::JudgeBallAgainstBox({centre.x(), centre.y(), centre.z()}, ball.getRadius(),
                                    {core.x(), core.y(), core.z()}, box.getMargin());
    if (mine == engine::BallBoxOverlap::Unsure) continue;
    ++judged;
    const bool overlap = mine == engine::BallBoxOverlap::Overlap;
    (overlap ? overlaps : apart) += 1;
    ASSERT_EQ(overlap, bullet.touching)
        << "case " << i << ": half " << half.x() << " " << half.y() << " " << half.z() << ", ball "
        << ball.getRadius() << " at " << centre.x() << " " << centre.y() << " " << centre.z();
  }
  // Doubt is the exception, and both answers occur.
  EXPECT_GT(judged, kCases * 95 / 100);
  EXPECT_GT(overlaps, kCases / 5);
  EXPECT_GT(apart, kCases / 5);
}

TEST(BallBoxOverlap, LeavesBrokenNumbersToTheNarrowPhase) {
  const float nan = std::nanf("");
  using engine::BallBoxOverlap;
  EXPECT_EQ(engine::JudgeBallAgainstBox({nan, 0, 0}, 0.2f, {1, 1, 1}, 0.04f),
            BallBoxOverlap::Unsure);
  EXPECT_EQ(engine::JudgeBallAgainstBox({0, 0, 0}, nan, {1, 1, 1}, 0.04f), BallBoxOverlap::Unsure);
  EXPECT_EQ(engine::JudgeBallAgainstBox({0, 0, 0}, 0.2f, {-1, 1, 1}, 0.04f),
            BallBoxOverlap::Unsure);
  // Plainly inside, plainly out, on the rounded corner.
  EXPECT_EQ(engine::JudgeBallAgainstBox({0, 0, 0}, 0.2f, {1, 1, 1}, 0.04f),
            BallBoxOverlap::Overlap);
  EXPECT_EQ(engine::JudgeBallAgainstBox({3, 0, 0}, 0.2f, {1, 1, 1}, 0.04f), BallBoxOverlap::Apart);
  EXPECT_EQ(engine::JudgeBallAgainstBox({1.2f, 1.2f, 1.2f}, 0.2f, {1, 1, 1}, 0.04f),
            BallBoxOverlap::Apart);  // inside the corner's square bounds, outside its rounding
}

}  // namespace
