#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace engine {

namespace {

std::uint32_t AddVertex(Mesh& m, const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
  m.positions.push_back(p);
  m.normals.push_back(glm::normalize(n));
  m.uvs.push_back(uv);
  return static_cast<std::uint32_t>(m.positions.size() - 1);
}

// Adds (a, b, c) turned so that its front faces `outward`; slivers of no area are dropped
// (the poles of a sphere, the tip of a cone).
void AddTriangle(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c,
                 const glm::vec3& outward) {
  const glm::vec3 n = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
  if (glm::length(n) < 1e-9f) return;
  if (glm::dot(n, outward) < 0) std::swap(b, c);
  m.indices.insert(m.indices.end(), {a, b, c});
}

void AddQuad(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  // Outward as the corners' normals say.
  const glm::vec3 out = m.normals[a] + m.normals[b] + m.normals[c] + m.normals[d];
  AddTriangle(m, a, b, c, out);
  AddTriangle(m, a, c, d, out);
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Box(const glm::vec3& size) {
  auto m = std::make_shared<Mesh>();
  m->name = "Box";
  const glm::vec3 h = size * 0.5f;
  for (int axis = 0; axis < 3; ++axis) {
    for (int sign = -1; sign <= 1; sign += 2) {
      glm::vec3 n(0.f);
      n[axis] = static_cast<float>(sign);
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      std::uint32_t corner[4];
      const float us[4] = {-1, 1, 1, -1}, vs[4] = {-1, -1, 1, 1};
      for (int k = 0; k < 4; ++k) {
        glm::vec3 p(0.f);
        p[axis] = h[axis] * static_cast<float>(sign);
        p[u] = h[u] * us[k];
        p[v] = h[v] * vs[k];
        corner[k] = AddVertex(*m, p, n, {(us[k] + 1) * 0.5f, (vs[k] + 1) * 0.5f});
      }
      AddQuad(*m, corner[0], corner[1], corner[2], corner[3]);
    }
  }
  m->MarkChanged();
  return m;
}

std::shared_ptr<Mesh> Mesh::Sphere(float radius, int segments, int rings) {
  segments = std::max(3, segments);
  rings = std::max(2, rings);
  auto m = std::make_shared<Mesh>();
  m->name = "Sphere";
  const float pi = glm::pi<float>();
  // One extra column closes the seam with its own texture coordinates.
  for (int r = 0; r <= rings; ++r) {
    const float theta = pi * static_cast<float>(r) / static_cast<float>(rings);
    for (int s = 0; s <= segments; ++s) {
      const float phi = 2 * pi * static_cast<float>(s) / static_cast<float>(segments);
      const glm::vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta),
                        std::sin(theta) * std::sin(phi));
      AddVertex(*m, n * radius, n,
                {static_cast<float>(s) / static_cast<float>(segments),
                 1 - static_cast<float>(r) / static_cast<float>(rings)});
    }
  }
  const auto at = [&](int r, int s) { return static_cast<std::uint32_t>(r * (segments + 1) + s); };
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s)
      AddQuad(*m, at(r, s), at(r, s + 1), at(r + 1, s + 1), at(r + 1, s));
  m->MarkChanged();
  return m;
}

std::shared_ptr<Mesh> Mesh::Plane(float width, float depth, int cellsX, int cellsZ) {
  cellsX = std::max(1, cellsX);
  cellsZ = std::max(1, cellsZ);
  auto m = std::make_shared<Mesh>();
  m->name = "Plane";
  for (int z = 0; z <= cellsZ; ++z)
    for (int x = 0; x <= cellsX; ++x) {
      const float fx = static_cast<float>(x) / static_cast<float>(cellsX);
      const float fz = static_cast<float>(z) / static_cast<float>(cellsZ);
      AddVertex(*m, {(fx - 0.5f) * width, 0, (fz - 0.5f) * depth}, {0, 1, 0}, {fx, fz});
    }
  const auto at = [&](int z, int x) { return static_cast<std::uint32_t>(z * (cellsX + 1) + x); };
  for (int z = 0; z < cellsZ; ++z)
    for (int x = 0; x < cellsX; ++x)
      AddQuad(*m, at(z, x), at(z, x + 1), at(z + 1, x + 1), at(z + 1, x));
  m->MarkChanged();
  return m;
}

std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int segments, float topRadius) {
  segments = std::max(3, segments);
  if (topRadius < 0) topRadius = radius;
  auto m = std::make_shared<Mesh>();
  m->name = "Cylinder";
  const float pi = glm::pi<float>();
  const float h = height * 0.5f;
  // The side's normals lean towards the narrow end so that a cone shades as one.
  const float lean = height > 0 ? (radius - topRadius) / height : 0;
  for (int s = 0; s <= segments; ++s) {
    const float phi = 2 * pi * static_cast<float>(s) / static_cast<float>(segments);
    const glm::vec3 dir(std::cos(phi), 0, std::sin(phi));
    const glm::vec3 n(dir.x, lean, dir.z);
    const float u = static_cast<float>(s) / static_cast<float>(segments);
    AddVertex(*m, dir * radius + glm::vec3(0, -h, 0), n, {u, 0});
    AddVertex(*m, dir * topRadius + glm::vec3(0, h, 0), n, {u, 1});
  }
  for (int s = 0; s < segments; ++s) {
    const auto b0 = static_cast<std::uint32_t>(2 * s), t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
    AddQuad(*m, b0, b1, t1, t0);
  }
  for (int cap = 0; cap < 2; ++cap) {
    const float y = cap == 0 ? -h : h;
    const float r = cap == 0 ? radius : topRadius;
    if (r <= 0) continue;
    const glm::vec3 n(0, cap == 0 ? -1 : 1, 0);
    const std::uint32_t centre = AddVertex(*m, {0, y, 0}, n, {0.5f, 0.5f});
    const std::uint32_t first = centre + 1;
    for (int s = 0; s <= segments; ++s) {
      const float phi = 2 * pi * static_cast<float>(s) / static_cast<float>(segments);
      const glm::vec3 dir(std::cos(phi), 0, std::sin(phi));
      AddVertex(*m, dir * r + glm::vec3(0, y, 0), n, {dir.x * 0.5f + 0.5f, dir.z * 0.5f + 0.5f});
    }
    for (int s = 0; s < segments; ++s)
      AddTriangle(*m, centre, first + static_cast<std::uint32_t>(s),
                  first + static_cast<std::uint32_t>(s) + 1, n);
  }
  m->MarkChanged();
  return m;
}

Mesh::Bounds Mesh::bounds() const {
  if (positions.empty()) return {};
  Bounds b{positions.front(), positions.front()};
  for (const auto& p : positions) {
    b.min = glm::min(b.min, p);
    b.max = glm::max(b.max, p);
  }
  return b;
}

bool Mesh::IsValid() const {
  const std::size_t n = positions.size();
  if (indices.size() % 3 != 0) return false;
  if (!normals.empty() && normals.size() != n) return false;
  if (!colors.empty() && colors.size() != n) return false;
  if (!uvs.empty() && uvs.size() != n) return false;
  return std::all_of(indices.begin(), indices.end(), [n](std::uint32_t i) { return i < n; });
}

void Mesh::RecalculateNormals() {
  normals.assign(positions.size(), glm::vec3(0.f));
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const auto a = indices[i], b = indices[i + 1], c = indices[i + 2];
    if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
    // Unnormalised: larger faces weigh more.
    const glm::vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (auto& n : normals) n = glm::length(n) > 1e-12f ? glm::normalize(n) : glm::vec3(0, 1, 0);
  MarkChanged();
}

void Mesh::SetColor(const Color& color) {
  colors.assign(positions.size(), color);
  MarkChanged();
}

void Mesh::Append(const Mesh& other, const glm::mat4& transform) {
  const auto offset = static_cast<std::uint32_t>(positions.size());
  const std::size_t before = positions.size();
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  // Keep the optional arrays one per vertex when only one side has them.
  if (!other.colors.empty() && colors.empty()) colors.assign(before, colors::white);
  if (!other.uvs.empty() && uvs.empty()) uvs.assign(before, glm::vec2(0.f));
  if (!other.normals.empty() && normals.empty() && before > 0)
    normals.assign(before, glm::vec3(0, 1, 0));
  // Decided once: appending to an empty mesh must still carry the other mesh's arrays.
  const bool withNormals = !normals.empty() || !other.normals.empty();
  const bool withColors = !colors.empty() || !other.colors.empty();
  const bool withUvs = !uvs.empty() || !other.uvs.empty();
  for (std::size_t i = 0; i < other.positions.size(); ++i) {
    positions.push_back(glm::vec3(transform * glm::vec4(other.positions[i], 1.f)));
    if (withNormals)
      normals.push_back(i < other.normals.size() ? glm::normalize(normalMatrix * other.normals[i])
                                                 : glm::vec3(0, 1, 0));
    if (withColors) colors.push_back(i < other.colors.size() ? other.colors[i] : colors::white);
    if (withUvs) uvs.push_back(i < other.uvs.size() ? other.uvs[i] : glm::vec2(0.f));
  }
  // A mirroring transform turns faces inside out; swap the winding back.
  const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
  for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    const auto a = other.indices[i] + offset, b = other.indices[i + 1] + offset,
               c = other.indices[i + 2] + offset;
    if (mirrored) indices.insert(indices.end(), {a, c, b});
    else indices.insert(indices.end(), {a, b, c});
  }
  MarkChanged();
}

}  // namespace engine
