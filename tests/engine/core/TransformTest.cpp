#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/Engine.h"

namespace {
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
  EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, eps)))
      << a.x << "," << a.y << "," << a.z << " vs " << b.x << "," << b.y << "," << b.z;
}
}  // namespace

TEST(Transform, EulerAnglesRoundTripAndAxesPointTheRightWay) {
  engine::Engine e;
  auto& t = e.CreateGameObject("t")->transform();
  t.SetEulerAngles({30, 45, 10});
  ExpectNear(t.eulerAngles(), {30, 45, 10});
  t.SetEulerAngles({0, 90, 0});
  ExpectNear(t.forward(), {1, 0, 0});  // yaw turns +Z toward +X
  t.SetEulerAngles({90, 0, 0});
  ExpectNear(t.forward(), {0, -1, 0});  // pitch down
}

TEST(Transform, ReparentingKeepsTheWorldPlacementAndPathsFindChildren) {
  engine::Engine e;
  auto* parent = e.CreateGameObject("rig");
  parent->transform().localPosition = {10, 0, 0};
  parent->transform().SetEulerAngles({0, 90, 0});
  auto* child = e.CreateGameObject("bobber");
  child->transform().localPosition = {1, 2, 3};
  child->transform().SetParent(&parent->transform());
  ExpectNear(child->transform().position(), {1, 2, 3});
  EXPECT_EQ(child->Path(), "rig/bobber");
  EXPECT_EQ(parent->transform().Find("bobber"), &child->transform());
  parent->transform().localPosition = {20, 0, 0};
  ExpectNear(child->transform().position(), {11, 2, 3});
  child->transform().SetParent(nullptr);
  ExpectNear(child->transform().position(), {11, 2, 3});
}
