#pragma once
// Triangle geometry the front end uploads and draws. Meshes are plain data shared between
// renderers through std::shared_ptr; the game makes all of them procedurally at start-up.
//
// Winding: for every triangle (a, b, c), cross(b - a, c - a) points out of the front face, the
// same way as the normals. In this left-handed world such a face shows clockwise on screen,
// so the GL front end culls with glFrontFace(GL_CW).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"

namespace engine {

class Mesh {
 public:
  struct Bounds {
    glm::vec3 min{0.f};
    glm::vec3 max{0.f};
    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
  };

  // Centred on the origin.
  static std::shared_ptr<Mesh> Box(const glm::vec3& size = glm::vec3(1.f));
  static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
  // A grid in the XZ plane facing +Y, centred on the origin, cellsX × cellsZ quads.
  static std::shared_ptr<Mesh> Plane(float width = 10, float depth = 10, int cellsX = 1,
                                     int cellsZ = 1);
  // Along Y, centred on the origin, capped at both ends; topRadius < 0 means the same as
  // radius, 0 makes a cone.
  static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2, int segments = 24,
                                        float topRadius = -1);

  std::size_t vertexCount() const { return positions.size(); }
  std::size_t triangleCount() const { return indices.size() / 3; }
  Bounds bounds() const;
  // Every index in range, a whole number of triangles, and the optional arrays either empty
  // or one entry per vertex.
  bool IsValid() const;

  // Smooth normals from the triangles (faces sharing a vertex average).
  void RecalculateNormals();
  // Gives every vertex one colour.
  void SetColor(const Color& color);
  // Adds other's triangles, moved by transform (a fish from a body and a tail, say).
  void Append(const Mesh& other, const glm::mat4& transform = glm::mat4(1.f));

  // The front end re-uploads a mesh whose revision changed; call after editing the arrays.
  void MarkChanged() { ++revision_; }
  std::uint64_t revision() const { return revision_; }

  std::string name;
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;      // one per vertex, unit length
  std::vector<Color> colors;           // empty: the material's colour alone
  std::vector<glm::vec2> uvs;          // empty: none
  std::vector<std::uint32_t> indices;  // three per triangle

 private:
  std::uint64_t revision_ = 0;
};

}  // namespace engine
