#pragma once
// Small geometry helpers the world's builders share, on top of the engine's mesh builders:
// warped grids (fine where the angler looks, coarse at the horizon), flat double-sided fins,
// rings, per-vertex colouring and the checks the tests make (enclosed volume, triangle sums).

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/render/Mesh.h"

namespace engine {
class GameObject;
}

namespace scenes {

class MeshShapes {
 public:
  // Grid lines from min to max, `cells` cells, spaced finest at `focus` and growing away from
  // it as a power law (power 1 is even). The two sides get cells in proportion to their length.
  static std::vector<float> WarpedAxis(float min, float max, float focus, int cells, float power);

  // A heightfield over the grid lines, facing up, with vertex colours left white; normals are
  // computed from the heights.
  static std::shared_ptr<engine::Mesh> HeightGrid(const std::vector<float>& xs,
                                                  const std::vector<float>& zs,
                                                  const std::function<float(float, float)>& height);

  // A flat shape seen from both sides: a fan from points[0] over the outline points[1..],
  // in the plane spanned by `u` and `v` (3D directions), with both windings so no side is
  // culled. The outline must be star-shaped around points[0].
  static void AddFin(engine::Mesh& mesh, const std::vector<glm::vec2>& points,
                     const glm::vec3& origin, const glm::vec3& u, const glm::vec3& v,
                     const engine::Color& color);

  // A surface of revolution about +Y. Each profile point is (radius, height, colour), listed
  // from the bottom up; a point repeated with another colour gives a crisp colour border.
  struct ProfilePoint {
    float radius;
    float y;
    engine::Color color;
  };
  static std::shared_ptr<engine::Mesh> Lathe(const std::vector<ProfilePoint>& profile,
                                             int segments);

  // A flat annulus in the XZ plane facing +Y.
  static std::shared_ptr<engine::Mesh> Ring(float innerRadius, float outerRadius, int segments);

  // A triangle strip along a polyline in the XZ plane at height y, facing +Y (ice cracks).
  static void AddStrip(engine::Mesh& mesh, const std::vector<glm::vec2>& points, float width,
                       float y, const engine::Color& color);

  // Adds triangle (a, b, c), turned so that its front faces `outward`.
  static void AddTriangle(engine::Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c,
                          const glm::vec3& outward);

  // Colours every vertex from its position and normal.
  static void Paint(engine::Mesh& mesh,
                    const std::function<engine::Color(const glm::vec3&, const glm::vec3&)>& color);
  // A copy of `mesh` in a single colour, moved by `transform`, appended to `into`.
  static void AppendColored(engine::Mesh& into, const engine::Mesh& mesh,
                            const engine::Color& color, const glm::mat4& transform);

  // Volume enclosed by the mesh's closed parts (double-sided flat parts cancel out).
  static float EnclosedVolume(const engine::Mesh& mesh);
  // Triangles of every mesh renderer in the object and below it, inactive ones included.
  static std::size_t TriangleCount(const engine::GameObject& root);

  // Translation, then rotation (Euler degrees as the transforms apply them), then scale.
  static glm::mat4 Trs(const glm::vec3& position, const glm::vec3& eulerDegrees = glm::vec3(0.f),
                       const glm::vec3& scale = glm::vec3(1.f));
};

}  // namespace scenes
