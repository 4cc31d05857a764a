#pragma once
// Draws the render model's 3D world: the sky, lit meshes with fog, the fishing line, particles
// and the weather. Lighting and fog are worked out per vertex and the fragment shaders only
// pass colours on, because the game must stay smooth on software rasterisers (llvmpipe),
// where every instruction per pixel counts.

#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "app/GlFunctions.h"
#include "app/GlProgram.h"
#include "app/GpuMeshCache.h"
#include "engine/render/RenderScene.h"

namespace app {

class GlRenderer {
 public:
  GlRenderer() = default;
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Needs the window's context current; false with error() set when a shader fails.
  bool Init();
  const std::string& error() const { return error_; }

  // Draws the frame into the whole drawable (width x height pixels). seconds animates water.
  // veil is a flat colour the UI lays over the whole view: it is mixed into every colour drawn
  // here by its alpha (at 1 nothing is drawn but the veil's colour).
  void Draw(const engine::RenderScene& scene, int width, int height, double seconds,
            const engine::Color& veil = engine::Color(0.f, 0.f, 0.f, 0.f));

  struct Stats {
    int drawCalls = 0;
    std::size_t triangles = 0;
    std::size_t meshesCached = 0;
    std::uint64_t meshUploads = 0;
  };
  const Stats& stats() const { return stats_; }

  // Drops the GPU's copies so that they are made again: on low memory the meshes are freed
  // and uploaded again as they are next drawn; after a lost context every object went with
  // it, and the programs and buffers are built anew. False with error() set when a shader
  // no longer builds.
  enum class GpuLoss { kMemory, kContext };
  bool DropGpuCaches(GpuLoss loss);
  // False once the context the renderer's objects were made in is gone.
  bool ObjectsAlive() const;

 private:
  // One corner of a line segment or sprite, already coloured.
  struct SpriteVertex {
    glm::vec4 position;  // clip space for lines, world space for sprites
    glm::vec4 color;
    glm::vec2 uv;
  };
  struct View {
    glm::mat4 viewProj{1.f};
    glm::vec3 eye{0.f};
    glm::vec3 forward{0.f, 0.f, 1.f};
    glm::vec3 right{1.f, 0.f, 0.f};
    glm::vec3 up{0.f, 1.f, 0.f};
    float focalPixels = 1.f;  // pixels per world unit at distance 1
    glm::vec2 viewport{1.f};
  };

  void DrawSky(const engine::RenderScene& scene, const View* view);
  // One pass: the opaque meshes, or the blended ones.
  void DrawMeshes(const engine::RenderScene& scene, const View& view, double seconds, bool blended);
  void DrawLines(const engine::RenderScene& scene, const View& view);
  void DrawParticles(const engine::RenderScene& scene, const View& view);
  void FlushSprites(std::vector<SpriteVertex>& vertices, int mode, const glm::mat4& transform);

  GlProgram meshProgram_;
  GlProgram skyProgram_;
  GlProgram spriteProgram_;
  GpuMeshCache meshes_;
  GLuint skyVao_ = 0, skyVbo_ = 0;
  GLuint spriteVao_ = 0, spriteVbo_ = 0;
  std::vector<SpriteVertex> sprites_;
  Stats stats_;
  std::string error_;
};

}  // namespace app
