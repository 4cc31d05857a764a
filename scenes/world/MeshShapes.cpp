#include "scenes/world/MeshShapes.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/vec3.hpp>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace scenes {

std::vector<float> MeshShapes::WarpedAxis(float min, float max, float focus, int cells,
                                          float power) {
  cells = std::max(2, cells);
  focus = std::clamp(focus, min, max);
  const float below = focus - min, above = max - focus, total = max - min;
  int cellsBelow =
      below > 0 ? std::max(1, static_cast<int>(std::lround(cells * below / total))) : 0;
  int cellsAbove = above > 0 ? std::max(1, cells - cellsBelow) : 0;
  if (above <= 0) cellsBelow = cells;
  std::vector<float> out;
  out.reserve(static_cast<std::size_t>(cellsBelow + cellsAbove + 1));
  for (int k = cellsBelow; k > 0; --k)
    out.push_back(focus -
                  below * std::pow(static_cast<float>(k) / static_cast<float>(cellsBelow), power));
  out.push_back(focus);
  for (int k = 1; k <= cellsAbove; ++k)
    out.push_back(focus +
                  above * std::pow(static_cast<float>(k) / static_cast<float>(cellsAbove), power));
  return out;
}

std::shared_ptr<engine::Mesh> MeshShapes::HeightGrid(
    const std::vector<float>& xs, const std::vector<float>& zs,
    const std::function<float(float, float)>& height) {
  auto m = std::make_shared<engine::Mesh>();
  const auto nx = static_cast<std::uint32_t>(xs.size()), nz = static_cast<std::uint32_t>(zs.size());
  m->positions.reserve(static_cast<std::size_t>(nx) * nz);
  for (float z : zs)
    for (float x : xs) m->positions.emplace_back(x, height(x, z), z);
  m->colors.assign(m->positions.size(), engine::colors::white);
  for (std::uint32_t j = 0; j + 1 < nz; ++j)
    for (std::uint32_t i = 0; i + 1 < nx; ++i) {
      const std::uint32_t a = j * nx + i, b = a + 1, d = a + nx, c = d + 1;
      // Split along the diagonal that follows the ground, so ridges stay ridges.
      const float ac = std::abs(m->positions[a].y - m->positions[c].y);
      const float bd = std::abs(m->positions[b].y - m->positions[d].y);
      if (ac <= bd) {
        m->indices.insert(m->indices.end(), {a, d, c, a, c, b});
      } else {
        m->indices.insert(m->indices.end(), {a, d, b, b, d, c});
      }
    }
  m->RecalculateNormals();
  return m;
}

void MeshShapes::AddTriangle(engine::Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c,
                             const glm::vec3& outward) {
  const glm::vec3 n = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
  if (glm::dot(n, outward) < 0) std::swap(b, c);
  m.indices.insert(m.indices.end(), {a, b, c});
}

void MeshShapes::AddFin(engine::Mesh& m, const std::vector<glm::vec2>& points,
                        const glm::vec3& origin, const glm::vec3& u, const glm::vec3& v,
                        const engine::Color& color) {
  if (points.size() < 3) return;
  const glm::vec3 normal = glm::normalize(glm::cross(u, v));
  // Colours and normals must stay one per vertex even when the mesh had none so far.
  if (m.colors.size() < m.positions.size())
    m.colors.resize(m.positions.size(), engine::colors::white);
  if (m.normals.size() < m.positions.size())
    m.normals.resize(m.positions.size(), glm::vec3(0, 1, 0));
  if (!m.uvs.empty()) m.uvs.resize(m.positions.size(), glm::vec2(0.f));
  for (int side = 0; side < 2; ++side) {
    const glm::vec3 n = side == 0 ? normal : -normal;
    const auto base = static_cast<std::uint32_t>(m.positions.size());
    for (const glm::vec2& p : points) {
      m.positions.push_back(origin + u * p.x + v * p.y);
      m.normals.push_back(n);
      m.colors.push_back(color);
      if (!m.uvs.empty()) m.uvs.push_back(p);
    }
    for (std::uint32_t k = 1; k + 1 < points.size(); ++k) {
      const glm::vec3 face = glm::cross(m.positions[base + k] - m.positions[base],
                                        m.positions[base + k + 1] - m.positions[base]);
      if (glm::length(face) < 1e-12f) continue;
      AddTriangle(m, base, base + k, base + k + 1, n);
    }
  }
}

std::shared_ptr<engine::Mesh> MeshShapes::Lathe(const std::vector<ProfilePoint>& profile,
                                                int segments) {
  segments = std::max(3, segments);
  auto m = std::make_shared<engine::Mesh>();
  m->name = "Lathe";
  const auto columns = static_cast<std::uint32_t>(segments + 1);
  for (const ProfilePoint& p : profile)
    for (int s = 0; s <= segments; ++s) {
      const float a = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
      m->positions.emplace_back(p.radius * std::cos(a), p.y, p.radius * std::sin(a));
      m->colors.push_back(p.color);
    }
  for (std::uint32_t i = 0; i + 1 < profile.size(); ++i) {
    const float dr = profile[i + 1].radius - profile[i].radius,
                dy = profile[i + 1].y - profile[i].y;
    if (std::abs(dr) + std::abs(dy) < 1e-7f) continue;  // a colour border, no surface
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
      const float a =
          glm::two_pi<float>() * (static_cast<float>(s) + 0.5f) / static_cast<float>(segments);
      // The profile's outward normal (dy, -dr), swept round.
      const glm::vec3 out(dy * std::cos(a), -dr, dy * std::sin(a));
      const std::uint32_t a0 = i * columns + s, a1 = a0 + 1, b0 = a0 + columns, b1 = b0 + 1;
      for (const auto& t : {glm::uvec3(a0, a1, b1), glm::uvec3(a0, b1, b0)}) {
        const glm::vec3 n = glm::cross(m->positions[t.y] - m->positions[t.x],
                                       m->positions[t.z] - m->positions[t.x]);
        if (glm::length(n) > 1e-12f) AddTriangle(*m, t.x, t.y, t.z, out);
      }
    }
  }
  m->RecalculateNormals();
  // The seam's two copies of each vertex each saw only one side; give both the average.
  for (std::uint32_t i = 0; i < profile.size(); ++i) {
    glm::vec3& first = m->normals[i * columns];
    glm::vec3& last = m->normals[i * columns + columns - 1];
    const glm::vec3 sum = first + last;
    if (glm::length(sum) > 1e-6f) first = last = glm::normalize(sum);
  }
  return m;
}

std::shared_ptr<engine::Mesh> MeshShapes::Ring(float innerRadius, float outerRadius, int segments) {
  segments = std::max(3, segments);
  auto m = std::make_shared<engine::Mesh>();
  m->name = "Ring";
  const float step = glm::two_pi<float>() / static_cast<float>(segments);
  for (int s = 0; s < segments; ++s) {
    const glm::vec3 dir(std::cos(step * static_cast<float>(s)), 0.f,
                        std::sin(step * static_cast<float>(s)));
    m->positions.push_back(dir * innerRadius);
    m->positions.push_back(dir * outerRadius);
  }
  m->normals.assign(m->positions.size(), glm::vec3(0, 1, 0));
  const auto n = static_cast<std::uint32_t>(m->positions.size());
  for (std::uint32_t s = 0; s < n; s += 2) {
    const std::uint32_t i0 = s, o0 = s + 1, i1 = (s + 2) % n, o1 = (s + 3) % n;
    AddTriangle(*m, i0, o0, o1, {0, 1, 0});
    AddTriangle(*m, i0, o1, i1, {0, 1, 0});
  }
  m->MarkChanged();
  return m;
}

void MeshShapes::AddStrip(engine::Mesh& m, const std::vector<glm::vec2>& points, float width,
                          float y, const engine::Color& color) {
  if (points.size() < 2) return;
  if (m.colors.size() < m.positions.size())
    m.colors.resize(m.positions.size(), engine::colors::white);
  if (m.normals.size() < m.positions.size())
    m.normals.resize(m.positions.size(), glm::vec3(0, 1, 0));
  if (!m.uvs.empty()) m.uvs.resize(m.positions.size(), glm::vec2(0.f));
  const auto base = static_cast<std::uint32_t>(m.positions.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    const glm::vec2 prev = points[i == 0 ? 0 : i - 1],
                    next = points[std::min(i + 1, points.size() - 1)];
    glm::vec2 along = next - prev;
    along = glm::length(along) > 1e-6f ? glm::normalize(along) : glm::vec2(1, 0);
    // Cracks thin out towards their ends.
    const float t = static_cast<float>(i) / static_cast<float>(points.size() - 1);
    const float half = 0.5f * width * (0.35f + 0.65f * std::sin(glm::pi<float>() * t));
    const glm::vec2 side(-along.y * half, along.x * half);
    for (const glm::vec2& p : {points[i] + side, points[i] - side}) {
      m.positions.emplace_back(p.x, y, p.y);
      m.normals.emplace_back(0, 1, 0);
      m.colors.push_back(color);
      if (!m.uvs.empty()) m.uvs.emplace_back(0.f);
    }
  }
  for (std::uint32_t i = 0; i + 1 < points.size(); ++i) {
    const std::uint32_t a = base + 2 * i, b = a + 1, c = a + 2, d = a + 3;
    AddTriangle(m, a, b, d, {0, 1, 0});
    AddTriangle(m, a, d, c, {0, 1, 0});
  }
}

void MeshShapes::Paint(
    engine::Mesh& m,
    const std::function<engine::Color(const glm::vec3&, const glm::vec3&)>& color) {
  m.colors.resize(m.positions.size());
  for (std::size_t i = 0; i < m.positions.size(); ++i)
    m.colors[i] = color(m.positions[i], i < m.normals.size() ? m.normals[i] : glm::vec3(0, 1, 0));
  m.MarkChanged();
}

void MeshShapes::AppendColored(engine::Mesh& into, const engine::Mesh& mesh,
                               const engine::Color& color, const glm::mat4& transform) {
  engine::Mesh copy = mesh;
  copy.uvs.clear();
  copy.colors.assign(copy.positions.size(), color);
  if (into.colors.size() < into.positions.size())
    into.colors.resize(into.positions.size(), engine::colors::white);
  into.uvs.clear();
  into.Append(copy, transform);
}

float MeshShapes::EnclosedVolume(const engine::Mesh& m) {
  double sum = 0;
  for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const glm::dvec3 a(m.positions[m.indices[i]]), b(m.positions[m.indices[i + 1]]),
        c(m.positions[m.indices[i + 2]]);
    sum += glm::dot(a, glm::cross(b, c));
  }
  return static_cast<float>(sum / 6.0);
}

std::size_t MeshShapes::TriangleCount(const engine::GameObject& root) {
  std::size_t total = 0;
  for (const engine::MeshRenderer* r : root.GetComponentsInChildren<engine::MeshRenderer>(true))
    if (r->mesh) total += r->mesh->triangleCount();
  return total;
}

glm::mat4 MeshShapes::Trs(const glm::vec3& position, const glm::vec3& eulerDegrees,
                          const glm::vec3& scale) {
  const glm::mat4 t = glm::translate(glm::mat4(1.f), position);
  const glm::mat4 r = glm::mat4_cast(engine::Transform::EulerToQuat(eulerDegrees));
  return glm::scale(t * r, scale);
}

}  // namespace scenes
