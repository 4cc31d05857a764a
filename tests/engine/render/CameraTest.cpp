#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

using engine::Camera;
using engine::Engine;

namespace {

float DistanceToRay(const engine::Ray& ray, const glm::vec3& p) {
  const float along = glm::dot(p - ray.origin, ray.direction);
  return glm::length(ray.GetPoint(along) - p);
}

Camera* MakeCamera(Engine& e, const char* name = "Main Camera") {
  auto* obj = e.CreateGameObject(name);
  obj->tag = "MainCamera";
  return obj->AddComponent<Camera>();
}

}  // namespace

TEST(Camera, APointProjectedToTheScreenLiesOnTheRayCastBackThroughThatPixel) {
  Engine e;
  Camera* cam = MakeCamera(e);
  cam->transform().localPosition = {2, 3, -4};
  cam->transform().SetEulerAngles({15, 40, 0});
  const glm::vec3 points[] = {{2, 3, 5}, {10, 0, 10}, {-3, 5, 20}, {2.5f, 2.5f, -3}, {40, -2, 60}};
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
    e.screen().width = w;
    e.screen().height = h;
    for (const auto& p : points) {
      const glm::vec3 screen = cam->WorldToScreenPoint(p);
      ASSERT_GT(screen.z, 0) << "behind the camera";
      const engine::Ray ray = cam->ScreenPointToRay(screen);
      EXPECT_LT(DistanceToRay(ray, p), 1e-3f * std::max(1.f, screen.z))
          << p.x << "," << p.y << "," << p.z;
      EXPECT_GT(glm::dot(p - ray.origin, ray.direction), 0) << "the ray points away from the point";
      const glm::vec3 back = cam->ScreenToWorldPoint(screen);
      EXPECT_LT(glm::length(back - p), 1e-3f * std::max(1.f, screen.z));
    }
  }
}

TEST(Camera, ScreenPointsArePixelsFromTheBottomLeftAndDepthAlongForward) {
  Engine e;
  Camera* cam = MakeCamera(e);
  cam->fieldOfView = 90;  // the half-height at distance d is d
  const glm::vec3 centre = cam->WorldToScreenPoint({0, 0, 5});
  EXPECT_NEAR(centre.x, 640, 1e-3);
  EXPECT_NEAR(centre.y, 360, 1e-3);
  EXPECT_NEAR(centre.z, 5, 1e-5);
  const glm::vec3 top = cam->WorldToScreenPoint({0, 5, 5});
  EXPECT_NEAR(top.y, 720, 1e-2);
  const glm::vec3 right = cam->WorldToScreenPoint({5 * 1280.f / 720, 0, 5});
  EXPECT_NEAR(right.x, 1280, 1e-2);
  const engine::Ray ray = cam->ScreenPointToRay(glm::vec2(640, 360));
  EXPECT_NEAR(ray.direction.z, 1, 1e-5);
  EXPECT_NEAR(ray.origin.z, cam->nearClipPlane, 1e-5);
}

TEST(Camera, ProjectionMapsTheNearAndFarPlanesToGlDepth) {
  Engine e;
  Camera* cam = MakeCamera(e);
  const glm::mat4 vp = cam->viewProjectionMatrix();
  const auto ndcZ = [&](float z) {
    const glm::vec4 c = vp * glm::vec4(0, 0, z, 1);
    return c.z / c.w;
  };
  EXPECT_NEAR(ndcZ(cam->nearClipPlane), -1, 1e-4);
  EXPECT_NEAR(ndcZ(cam->farClipPlane), 1, 1e-4);
}

TEST(Camera, MainIsTheEnabledCameraTaggedMainCamera) {
  Engine e;
  EXPECT_EQ(Camera::main(e), nullptr);
  auto* untagged = e.CreateGameObject("other")->AddComponent<Camera>();
  Camera* first = MakeCamera(e, "first");
  Camera* second = MakeCamera(e, "second");
  EXPECT_NE(Camera::main(e), untagged);
  EXPECT_EQ(Camera::main(e), first);
  EXPECT_EQ(Camera::main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(e), second);
  second->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(e), nullptr);
}
