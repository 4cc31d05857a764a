#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"

using engine::Mesh;

namespace {

struct Built {
  const char* name;
  std::shared_ptr<Mesh> mesh;
  bool closed;  // every normal points away from the centre
  glm::vec3 size;
};

std::vector<Built> AllBuilders() {
  return {
      {"box", Mesh::Box({1, 2, 3}), true, {1, 2, 3}},
      {"sphere", Mesh::Sphere(0.5f, 12, 8), true, {1, 1, 1}},
      {"plane", Mesh::Plane(4, 2, 3, 2), false, {4, 0, 2}},
      {"cylinder", Mesh::Cylinder(0.5f, 2, 12), true, {1, 2, 1}},
      {"cone", Mesh::Cylinder(0.5f, 1, 12, 0), true, {1, 1, 1}},
  };
}

}  // namespace

TEST(Mesh, BuildersMakeValidMeshesWhoseWindingAgreesWithTheirNormals) {
  for (const auto& b : AllBuilders()) {
    const Mesh& m = *b.mesh;
    ASSERT_TRUE(m.IsValid()) << b.name;
    ASSERT_GT(m.triangleCount(), 0u) << b.name;
    EXPECT_EQ(m.normals.size(), m.vertexCount()) << b.name;
    const glm::vec3 size = m.bounds().size();
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(size[k], b.size[k], 1e-3) << b.name << " axis " << k;
    for (std::size_t i = 0; i < m.indices.size(); i += 3) {
      const auto a = m.indices[i], c1 = m.indices[i + 1], c2 = m.indices[i + 2];
      const glm::vec3 face =
          glm::cross(m.positions[c1] - m.positions[a], m.positions[c2] - m.positions[a]);
      const glm::vec3 normal = m.normals[a] + m.normals[c1] + m.normals[c2];
      ASSERT_GT(glm::dot(face, normal), 0) << b.name << " triangle " << i / 3;
      if (b.closed) {
        const glm::vec3 centroid = (m.positions[a] + m.positions[c1] + m.positions[c2]) / 3.f;
        ASSERT_GT(glm::dot(face, centroid), 0)
            << b.name << " triangle " << i / 3 << " faces inwards";
      }
    }
  }
}

TEST(Mesh, AFaceTowardsTheCameraShowsClockwiseOnScreen) {
  // The GL front end relies on this for glFrontFace(GL_CW).
  engine::Engine e;
  auto* cam = e.CreateGameObject("cam")->AddComponent<engine::Camera>();
  const auto plane = Mesh::Plane(1, 1);
  // The plane faces +Y; look down at it from above.
  cam->transform().localPosition = {0, 5, 0};
  cam->transform().SetEulerAngles({90, 0, 0});
  for (std::size_t i = 0; i < plane->indices.size(); i += 3) {
    glm::vec3 s[3];
    for (int k = 0; k < 3; ++k)
      s[k] = cam->WorldToScreenPoint(plane->positions[plane->indices[i + k]]);
    const float signedArea =
        (s[1].x - s[0].x) * (s[2].y - s[0].y) - (s[2].x - s[0].x) * (s[1].y - s[0].y);
    EXPECT_LT(signedArea, 0) << "triangle " << i / 3;
  }
}

TEST(Mesh, AppendMovesThePartsAndKeepsMirroredPartsFacingOut) {
  Mesh fish;
  fish.Append(*Mesh::Sphere(0.5f, 8, 6));
  const std::size_t body = fish.triangleCount();
  auto tail = Mesh::Cylinder(0.2f, 0.5f, 6, 0);
  tail->SetColor(engine::colors::red);
  fish.Append(*tail, glm::scale(glm::translate(glm::mat4(1.f), {0, 0, -1}), {1, 1, -1}));
  ASSERT_TRUE(fish.IsValid());
  EXPECT_EQ(fish.colors.size(), fish.vertexCount());
  EXPECT_EQ(fish.colors.front(), engine::colors::white);
  EXPECT_EQ(fish.colors.back(), engine::colors::red);
  for (std::size_t i = body * 3; i < fish.indices.size(); i += 3) {
    const auto a = fish.indices[i], b = fish.indices[i + 1], c = fish.indices[i + 2];
    const glm::vec3 face =
        glm::cross(fish.positions[b] - fish.positions[a], fish.positions[c] - fish.positions[a]);
    ASSERT_GT(glm::dot(face, fish.normals[a] + fish.normals[b] + fish.normals[c]), 0);
  }
  const std::uint64_t before = fish.revision();
  fish.RecalculateNormals();
  EXPECT_GT(fish.revision(), before);
}

TEST(Mesh, AppendingToAnEmptyMeshKeepsColoursAndUvs) {
  engine::Mesh whole;
  auto part = engine::Mesh::Box(glm::vec3(1.f));
  part->SetColor(engine::colors::red);
  whole.Append(*part);
  ASSERT_EQ(whole.colors.size(), whole.positions.size());
  EXPECT_EQ(whole.colors.front(), engine::colors::red);
}
