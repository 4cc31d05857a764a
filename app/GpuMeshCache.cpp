/*
 * Keeps one GPU copy per engine mesh, keyed by the mesh's address and made on first use. Get
 * uploads again when the revision changes or the address now belongs to another mesh. EndFrame,
 * called once per frame, advances the clock that Get stamps on entries and frees those whose mesh
 * has died or gone unused. Entries hold their mesh weakly, so the cache never keeps one alive.
 */
#include "app/GpuMeshCache.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include <glm/common.hpp>

#include "engine/render/Mesh.h"

namespace app {

namespace {

struct Vertex {
  float position[3];
  float normal[3];
  std::uint8_t color[4];
};

// A mesh last used in frame 10 is freed when the counter reaches 311.
constexpr std::uint64_t kUnusedFrames = 300;

// Rounds to nearest: 0.5 becomes 128. Clamping first keeps the result within a byte.
std::uint8_t Byte(float v) {
  return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}

}  // namespace

GpuMeshCache::~GpuMeshCache() {
  for (auto& [key, entry] : entries_) Free(entry.gpu);
}

// Pass false when the context is gone, as the names no longer belong to these entries.
void GpuMeshCache::Clear(bool freeObjects) {
  if (freeObjects)
    for (auto& [key, entry] : entries_) Free(entry.gpu);
  entries_.clear();
}

// DrawMeshes collects these pointers while fetching further meshes, so entries must not move when
// the map grows.
const GpuMeshCache::Gpu* GpuMeshCache::Get(const std::shared_ptr<const engine::Mesh>& mesh,
                                           std::uint64_t revision) {
  if (!mesh || mesh->indices.empty() || mesh->positions.empty()) return nullptr;
  Entry& entry = entries_[mesh.get()];
  const bool stale = entry.mesh.lock() != mesh;  // new, or an old mesh's address reused
  if (stale || entry.revision != revision || entry.gpu.vao == 0) {
    // A mesh whose arrays disagree would make GL read past the buffers; skip it instead.
    if (!mesh->IsValid()) {
      // Also removes the entry that the lookup above may just have inserted.
      Free(entry.gpu);
      entries_.erase(mesh.get());
      return nullptr;
    }
    entry.mesh = mesh;
    entry.revision = revision;
    Upload(*mesh, entry.gpu);
    ++uploads_;
  }
  entry.lastUsed = frame_;
  return &entry.gpu;
}

void GpuMeshCache::EndFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.mesh.expired() || frame_ - it->second.lastUsed > kUnusedFrames) {
      Free(it->second.gpu);
      // erase returns the next entry, so the loop must not advance again.
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void GpuMeshCache::Upload(const engine::Mesh& source, Gpu& gpu) {
  const engine::Mesh* mesh = &source;
  // Meshes without normals are still lit sensibly: work them out from the triangles.
  engine::Mesh withNormals;
  if (source.normals.size() != source.positions.size()) {
    withNormals = source;
    withNormals.RecalculateNormals();
    mesh = &withNormals;
  }
  std::vector<Vertex> vertices(mesh->positions.size());
  // Without a colour per vertex, white leaves the material's colour unchanged in the shader.
  const bool coloured = mesh->colors.size() == mesh->positions.size();
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    Vertex& v = vertices[i];
    const glm::vec3& p = mesh->positions[i];
    const glm::vec3& n = mesh->normals[i];
    v.position[0] = p.x, v.position[1] = p.y, v.position[2] = p.z;
    v.normal[0] = n.x, v.normal[1] = n.y, v.normal[2] = n.z;
    const engine::Color c = coloured ? mesh->colors[i] : engine::colors::white;
    v.color[0] = Byte(c.r), v.color[1] = Byte(c.g), v.color[2] = Byte(c.b), v.color[3] = Byte(c.a);
  }
  // Existing names are reused, so an update only replaces the contents.
  if (!gpu.vao) {
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glGenBuffers(1, &gpu.ibo);
  }
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
               vertices.data(), GL_STATIC_DRAW);
  // The vertex array records this binding, so it must be bound first and unbound before other
  // index buffers are.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(std::uint32_t)),
               mesh->indices.data(), GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(kPosition);
  glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(kNormal);
  glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(kColor);
  glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, color)));
  glBindVertexArray(0);
  gpu.indexCount = static_cast<GLsizei>(mesh->indices.size());
}

void GpuMeshCache::Free(Gpu& gpu) {
  if (gpu.vao) glDeleteVertexArrays(1, &gpu.vao);
  if (gpu.vbo) glDeleteBuffers(1, &gpu.vbo);
  if (gpu.ibo) glDeleteBuffers(1, &gpu.ibo);
  // Zeroed names make a second Free harmless and let Upload create new objects.
  gpu = Gpu{};
}

}  // namespace app
