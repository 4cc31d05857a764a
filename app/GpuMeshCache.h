#pragma once
// The render model's meshes on the GPU. A mesh is uploaded the first time it is drawn and
// again whenever its revision moves; entries whose mesh is gone, or that were not drawn for
// a while (a scene change), are freed. The cache holds meshes weakly, so a new mesh that
// happens to reuse a dead one's address is never drawn with the old geometry.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "app/GlFunctions.h"

namespace engine {
class Mesh;
}

namespace app {

class GpuMeshCache {
 public:
  struct Gpu {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ibo = 0;
    GLsizei indexCount = 0;
  };

  GpuMeshCache() = default;
  ~GpuMeshCache();
  GpuMeshCache(const GpuMeshCache&) = delete;
  GpuMeshCache& operator=(const GpuMeshCache&) = delete;

  // The uploaded mesh, uploading it if it is new or its revision is not the one uploaded; null
  // for a mesh with nothing to draw.
  const Gpu* Get(const std::shared_ptr<const engine::Mesh>& mesh, std::uint64_t revision);
  // Ends a frame: frees what is dead or has gone unused for a few seconds of frames.
  void EndFrame();
  // Forgets every mesh, so each is uploaded again when next drawn: freed when the context
  // lives (low memory), only forgotten when it was lost with its objects.
  void Clear(bool freeObjects);

  std::size_t size() const { return entries_.size(); }
  std::uint64_t uploads() const { return uploads_; }

  // Attribute locations the mesh shaders declare.
  static constexpr GLuint kPosition = 0;
  static constexpr GLuint kNormal = 1;
  static constexpr GLuint kColor = 2;

 private:
  struct Entry {
    std::weak_ptr<const engine::Mesh> mesh;
    std::uint64_t revision = 0;
    std::uint64_t lastUsed = 0;
    Gpu gpu;
  };

  static void Upload(const engine::Mesh& mesh, Gpu& gpu);
  static void Free(Gpu& gpu);

  std::unordered_map<const engine::Mesh*, Entry> entries_;
  std::uint64_t frame_ = 0;
  std::uint64_t uploads_ = 0;
};

}  // namespace app
