/*
 * Turns a render scene into GL draws, back to front in terms of trust in the depth buffer: opaque
 * meshes write depth, then the sky fills uncovered pixels, then blended meshes, lines and
 * particles test depth without writing it. Draw derives a View from the camera and passes it to
 * each stage. Lines and particles are expanded into triangles on the CPU and go out through
 * FlushSprites, which shares one program and buffer. The veil is set on all three programs before
 * anything is drawn. Init must succeed before the first Draw, and all calls need the GL context
 * current.
 */
#include "app/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/matrix.hpp>

#include "app/ForeignLeakGuard.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace app {

namespace {

// Must equal the length of uLightDir and uLightColor in kMeshVertex, since DrawMeshes uploads
// arrays of this size.
constexpr int kMaxLights = 4;
// Thinner than this a line or a drop flickers in and out between pixels; it is drawn this wide
// and made fainter instead, so the fishing line stays visible far out over the water.
constexpr float kMinPixels = 1.5f;

// Water moves the vertex first, by at most 0.06 units up or down, so lighting and fog see the
// displaced position. Light directions point away from the light, hence the negation. Smoothness
// 0.5 gives a highlight power of 50. For water with alpha 0.6 and facing 0.5, the mix weight is
// 0.25 and the result 0.9. Fog from 10 to 50 is half strength at distance 30; the 0.001 floor
// avoids dividing by zero when both ends coincide. The veil comes last, so it covers fog as well.
const char* kMeshVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec4 uColor;
uniform int uLit;
uniform int uWater;
uniform float uSmoothness;
uniform float uTime;
uniform int uLightCount;
uniform vec3 uLightDir[4];
uniform vec3 uLightColor[4];
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform int uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform vec4 uVeil;
out vec4 vColor;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vec3 n = normalize(uNormalMatrix * aNormal);
  if (uWater == 1) {
    float a = world.x * 0.35 + uTime * 1.3;
    float b = world.z * 0.5 - uTime * 1.1;
    world.y += (sin(a) + sin(b)) * 0.03;
    n = normalize(n + vec3(-cos(a) * 0.08, 0.0, -cos(b) * 0.1));
  }
  vec4 base = aColor * uColor;
  vec3 rgb = base.rgb;
  float alpha = base.a;
  vec3 toEye = normalize(uEye - world.xyz);
  if (uLit == 1) {
    vec3 light = uAmbient;
    vec3 shine = vec3(0.0);
    float power = mix(4.0, 96.0, uSmoothness);
    for (int i = 0; i < uLightCount; ++i) {
      vec3 l = -uLightDir[i];
      float d = max(dot(n, l), 0.0);
      light += uLightColor[i] * d;
      if (d > 0.0) {
        vec3 h = normalize(l + toEye);
        shine += uLightColor[i] * pow(max(dot(n, h), 0.0), power) * uSmoothness;
      }
    }
    rgb = rgb * light + shine;
  }
  if (uWater == 1) {
    // Water looks more solid at a glancing angle, as it reflects more of the sky there.
    float facing = clamp(dot(n, toEye), 0.0, 1.0);
    alpha = mix(1.0, alpha, facing * facing);
  }
  if (uFog == 1) {
    float dist = length(world.xyz - uEye);
    float f = clamp((dist - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
    rgb = mix(rgb, uFogColor, f);
  }
  vColor = vec4(mix(rgb, uVeil.rgb, uVeil.a), alpha);
  gl_Position = uViewProj * world;
}
)";

const char* kColorFragment = R"(in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

const char* kSkyVertex = R"(layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec3 aDirection;
out vec3 vDirection;
void main() {
  vDirection = aDirection;
  // On the far plane: drawn after the opaque world, it only shades the pixels left uncovered.
  gl_Position = vec4(aPosition, 1.0, 1.0);
}
)";

// The direction is normalised per pixel because interpolation changes its length. The square root
// makes the horizon colour give way quickly: at a height of 0.25 the mix is already halfway to the
// top colour. Directions below the horizon clamp to the horizon colour. The two powers draw a
// small bright disc and a wide faint glow around it.
const char* kSkyFragment = R"(in vec3 vDirection;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform int uSun;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec4 uVeil;
out vec4 fragColor;
void main() {
  vec3 d = normalize(vDirection);
  vec3 c = mix(uHorizon, uTop, sqrt(clamp(d.y, 0.0, 1.0)));
  if (uSun == 1) {
    float s = max(dot(d, uSunDir), 0.0);
    c += uSunColor * (pow(s, 600.0) * 0.8 + pow(s, 16.0) * 0.12);
  }
  fragColor = vec4(mix(c, uVeil.rgb, uVeil.a), 1.0);
}
)";

// Takes positions in either space: lines arrive in clip space with an identity uTransform,
// particles in world space with the view-projection matrix. The veil changes only the colour, so a
// sprite keeps its own transparency.
const char* kSpriteVertex = R"(layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uTransform;
uniform vec4 uVeil;
out vec4 vColor;
out vec2 vUv;
void main() {
  vColor = vec4(mix(aColor.rgb, uVeil.rgb, uVeil.a), aColor.a);
  vUv = aUv;
  gl_Position = uTransform * aPosition;
}
)";

// Modes: 0 solid, 1 soft round sprite (splash, snow), 2 streak soft across its width (rain).
const char* kSpriteFragment = R"(in vec4 vColor;
in vec2 vUv;
uniform int uMode;
out vec4 fragColor;
void main() {
  float a = 1.0;
  if (uMode == 1) a = 1.0 - smoothstep(0.55, 1.0, length(vUv * 2.0 - 1.0));
  else if (uMode == 2) a = 1.0 - abs(vUv.x * 2.0 - 1.0);
  a *= vColor.a;
  if (a < 0.004) discard;
  fragColor = vec4(vColor.rgb, a);
}
)";

glm::vec3 Rgb(const engine::Color& c) { return {c.r, c.g, c.b}; }

}  // namespace

// Needs the context that owns these names to be current. The programs and the mesh cache release
// their own objects afterwards, as members.
GlRenderer::~GlRenderer() {
  if (skyVao_) glDeleteVertexArrays(1, &skyVao_);
  if (skyVbo_) glDeleteBuffers(1, &skyVbo_);
  if (spriteVao_) glDeleteVertexArrays(1, &spriteVao_);
  if (spriteVbo_) glDeleteBuffers(1, &spriteVbo_);
}

// Stops at the first program that fails and puts its name before the log. Buffers are created only
// once all three have linked. Both vertex arrays keep their attribute layout, so later draws only
// bind them and refill the buffer.
bool GlRenderer::Init() {
  if (!meshProgram_.Build(kMeshVertex, kColorFragment)) {
    error_ = "mesh " + meshProgram_.error();
    return false;
  }
  if (!skyProgram_.Build(kSkyVertex, kSkyFragment)) {
    error_ = "sky " + skyProgram_.error();
    return false;
  }
  if (!spriteProgram_.Build(kSpriteVertex, kSpriteFragment)) {
    error_ = "sprite " + spriteProgram_.error();
    return false;
  }

  glGenVertexArrays(1, &skyVao_);
  glGenBuffers(1, &skyVbo_);
  glBindVertexArray(skyVao_);
  glBindBuffer(GL_ARRAY_BUFFER, skyVbo_);
  // Room for four corners of five floats each, a 2D position and a 3D direction; DrawSky
  // overwrites the contents on each call.
  glBufferData(GL_ARRAY_BUFFER, 4 * 5 * sizeof(float), nullptr, GL_DYNAMIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 5 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 5 * sizeof(float),
                        reinterpret_cast<const void*>(2 * sizeof(float)));

  glGenVertexArrays(1, &spriteVao_);
  glGenBuffers(1, &spriteVbo_);
  glBindVertexArray(spriteVao_);
  glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
  const auto stride = static_cast<GLsizei>(sizeof(SpriteVertex));
  glEnableVertexAttribArray(0);
  // The pointer refers to the buffer object bound now, which has no storage yet. FlushSprites can
  // reallocate that storage later without setting the layout again.
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(SpriteVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(SpriteVertex, color)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(SpriteVertex, uv)));
  glBindVertexArray(0);
  return true;
}

// After a memory loss the context still lives, so the mesh objects are really deleted. After a
// context loss the old names mean nothing and might match objects in the new context, so they are
// forgotten without a delete before Init makes new ones.
bool GlRenderer::DropGpuCaches(GpuLoss loss) {
  if (loss == GpuLoss::kMemory) {
    meshes_.Clear(true);
    return true;
  }
  meshes_.Clear(false);
  meshProgram_.Abandon();
  skyProgram_.Abandon();
  spriteProgram_.Abandon();
  skyVao_ = skyVbo_ = spriteVao_ = spriteVbo_ = 0;
  return Init();
}

bool GlRenderer::ObjectsAlive() const {
  // Asks the current context whether it knows the program name, using the mesh program to stand
  // for the rest. The zero test makes this false before a successful Init.
  return meshProgram_.id() != 0 && glIsProgram(meshProgram_.id()) == GL_TRUE;
}

void GlRenderer::Draw(const engine::RenderScene& scene, int width, int height, double seconds,
                      const engine::Color& veil) {
  // The GL driver sets itself up lazily on the first draws and keeps that until it is
  // unloaded, by which time the leak checker can no longer see who holds it.
  const ForeignLeakGuard guard;
  stats_ = Stats{};
  glViewport(0, 0, width, height);
  // glClear obeys both the scissor box and the depth mask, so a leftover from earlier drawing
  // could leave part of the picture or the depth buffer uncleared.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  const std::optional<engine::CameraView>& camera = scene.camera;
  const bool solid = camera && camera->clearFlags == engine::Camera::ClearFlags::SolidColor;
  const engine::Color clear = solid ? camera->backgroundColor : engine::colors::black;
  const float a = std::clamp(veil.a, 0.f, 1.f);
  // The clear colour gets the veil mixed in here because no shader touches it. Clear red 0.2 under
  // veil red 1.0 at alpha 0.5 becomes 0.6.
  glClearColor(glm::mix(clear.r, veil.r, a), glm::mix(clear.g, veil.g, a),
               glm::mix(clear.b, veil.b, a), 1.f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Hidden behind the UI: the clear was the whole picture.
  if (a >= 1.f) {
    // The cache's frame still has to end, so that meshes go on ageing while the UI covers the
    // world.
    meshes_.EndFrame();
    stats_.meshesCached = meshes_.size();
    stats_.meshUploads = meshes_.uploads();
    return;
  }
  const glm::vec4 veilUniform(veil.r, veil.g, veil.b, a);
  for (GlProgram* p : {&meshProgram_, &skyProgram_, &spriteProgram_}) {
    // Uniform values belong to a program and are set on the current one, so each has to be made
    // current in turn.
    p->Use();
    p->Set("uVeil", veilUniform);
  }

  View view;
  if (camera) {
    const glm::mat4 viewMatrix = camera->viewMatrix;
    view.viewProj = camera->projectionMatrix * viewMatrix;
    // The columns of the inverted view matrix are the camera's right, up and forward axes and its
    // position in world space. Forward is the positive third column, so depths along it grow away
    // from the eye.
    const glm::mat4 cameraToWorld = glm::inverse(viewMatrix);
    view.eye = glm::vec3(cameraToWorld[3]);
    view.right = glm::normalize(glm::vec3(cameraToWorld[0]));
    view.up = glm::normalize(glm::vec3(cameraToWorld[1]));
    view.forward = glm::normalize(glm::vec3(cameraToWorld[2]));
    const float fov = glm::radians(std::clamp(camera->fieldOfView, 1e-3f, 179.f));
    // With a height of 1080 and a 60 degree field of view this is 540 / tan(30°), about 935:
    // something one unit wide at distance 10 covers about 94 pixels. The clamp on the angle keeps
    // the tangent away from zero and from its pole at 90 degrees.
    view.focalPixels = static_cast<float>(height) * 0.5f / std::tan(fov * 0.5f);
    view.viewport = {static_cast<float>(width), static_cast<float>(height)};
  }
  if (camera) {
    DrawMeshes(scene, view, seconds, /*blended=*/false);
    // After the opaque meshes, so covered pixels are skipped, and before the blended ones, which
    // need the sky already behind them.
    if (!solid) DrawSky(scene, &view);
    DrawMeshes(scene, view, seconds, /*blended=*/true);
    DrawLines(scene, view);
    DrawParticles(scene, view);
  } else if (!solid) {
    DrawSky(scene, nullptr);
  }
  meshes_.EndFrame();
  stats_.meshesCached = meshes_.size();
  stats_.meshUploads = meshes_.uploads();
  glBindVertexArray(0);
  glUseProgram(0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
}

void GlRenderer::DrawSky(const engine::RenderScene& scene, const View* view) {
  const engine::Color top = scene.settings.skyTopColor;
  const engine::Color horizon = scene.settings.skyHorizonColor;
  // Corners bottom-left, bottom-right, top-left, top-right, drawn as a strip.
  const glm::vec2 ndc[4] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
  float data[4][5];
  for (int i = 0; i < 4; ++i) {
    glm::vec3 dir;
    if (view) {
      // Directions interpolate correctly across the screen because the far plane is flat.
      const glm::vec4 far = glm::inverse(view->viewProj) * glm::vec4(ndc[i], 1.f, 1.f);
      // Dividing by w gives the world point on the far plane, and subtracting the eye turns it
      // into a view direction. It stays unnormalised here, since normalising the corners would
      // bend the interpolation.
      dir = glm::vec3(far) / far.w - view->eye;
    } else {
      // No camera (a menu over the sky): the whole gradient from the horizon at the bottom.
      const float t = (ndc[i].y + 1.f) * 0.5f;
      // The bottom corners get (0, 0, 1.001) and the top ones (0, 1, 0.001), so the shader sees
      // heights from 0 to nearly 1.
      dir = {0.f, t, 1.f - t + 1e-3f};
    }
    data[i][0] = ndc[i].x, data[i][1] = ndc[i].y;
    data[i][2] = dir.x, data[i][3] = dir.y, data[i][4] = dir.z;
  }
  // Depth-tested against what the opaque pass left (nothing, without a camera).
  glEnable(GL_DEPTH_TEST);
  // The sky sits at depth 1, the same value the clear left, so a strict less-than test would
  // reject it everywhere.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  skyProgram_.Use();
  skyProgram_.Set("uTop", Rgb(top));
  skyProgram_.Set("uHorizon", Rgb(horizon));
  const bool sun = view && !scene.lights.empty();
  skyProgram_.Set("uSun", sun ? 1 : 0);
  if (sun) {
    // The first light in the scene serves as the sun. Its direction is negated to point from the
    // viewer towards it.
    skyProgram_.Set("uSunDir", -scene.lights.front().direction);
    skyProgram_.Set("uSunColor", Rgb(scene.lights.front().color) * scene.lights.front().intensity);
  }
  glBindVertexArray(skyVao_);
  glBindBuffer(GL_ARRAY_BUFFER, skyVbo_);
  glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof(data), data);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  ++stats_.drawCalls;
  glDepthMask(GL_TRUE);
}

// Called twice per frame with the two values of blended, each call picking out its own meshes. It
// gathers jobs, sorts them by depth, sets the uniforms shared by the pass, then draws each mesh
// with its own matrices and material.
void GlRenderer::DrawMeshes(const engine::RenderScene& scene, const View& view, double seconds,
                            bool blended) {
  struct Job {
    const engine::RenderScene::MeshItem* item;
    const GpuMeshCache::Gpu* gpu;
    float depth;
    bool blended;
  };
  std::vector<Job> jobs;
  jobs.reserve(scene.meshes.size());
  for (const auto& item : scene.meshes) {
    if (item.material.IsTransparent() != blended) continue;
    const GpuMeshCache::Gpu* gpu = meshes_.Get(item.mesh, item.revision);
    // Empty or inconsistent meshes have no GPU copy and are left out.
    if (!gpu) continue;
    // Depth is the distance of the item's centre along the forward axis, so large blended meshes
    // are ordered as a whole and not triangle by triangle.
    jobs.push_back({&item, gpu, glm::dot(item.centre - view.eye, view.forward),
                    item.material.IsTransparent()});
  }
  if (jobs.empty()) return;
  // Opaque near to far so the depth test rejects hidden pixels early; blended far to near so
  // they layer correctly. Stable, so equal depths keep the scene's order.
  std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) {
    return a.blended ? a.depth > b.depth : a.depth < b.depth;
  });

  meshProgram_.Use();
  meshProgram_.Set("uViewProj", view.viewProj);
  meshProgram_.Set("uEye", view.eye);
  // Wrapped every hour to keep the float precise: just below 3600 its steps are still about
  // 0.00024 seconds.
  meshProgram_.Set("uTime", static_cast<float>(std::fmod(seconds, 3600.0)));
  const engine::RenderScene::Surroundings* settings = &scene.settings;
  meshProgram_.Set("uAmbient", Rgb(settings->ambientColor));
  const bool fog = settings->fog;
  meshProgram_.Set("uFog", fog ? 1 : 0);
  if (fog) {
    meshProgram_.Set("uFogColor", Rgb(settings->fogColor));
    glUniform2f(meshProgram_.Location("uFogRange"), settings->fogStart, settings->fogEnd);
  }
  const int lights = std::min<int>(kMaxLights, static_cast<int>(scene.lights.size()));
  // Zeroed, because the full arrays are uploaded even with fewer lights; uLightCount keeps the
  // shader's loop to the filled entries. Lights beyond the fourth are ignored.
  glm::vec3 dirs[kMaxLights]{}, colours[kMaxLights]{};
  for (int i = 0; i < lights; ++i) {
    const auto& l = scene.lights[static_cast<std::size_t>(i)];
    dirs[i] = l.direction;
    colours[i] = Rgb(l.color) * l.intensity;
  }
  meshProgram_.Set("uLightCount", lights);
  glUniform3fv(meshProgram_.Location("uLightDir"), kMaxLights, &dirs[0].x);
  glUniform3fv(meshProgram_.Location("uLightColor"), kMaxLights, &colours[0].x);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  bool blending = false;
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  for (const Job& job : jobs) {
    const auto& item = *job.item;
    const engine::Material& m = item.material;
    if (job.blended != blending) {
      blending = job.blended;
      if (blending) {
        glEnable(GL_BLEND);
        // The separate alpha factors keep the target opaque: over a destination alpha of 1, a
        // source alpha of 0.3 gives 0.3 + 0.7 = 1.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Blended surfaces must not write depth, or they would hide whatever is drawn behind them
        // later.
        glDepthMask(GL_FALSE);
      } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
      }
    }
    // A mirrored transform turns the winding around; front faces show clockwise otherwise.
    const glm::mat3 linear(item.world);
    // A scale of (-1, 1, 1) has determinant -1 and selects counter-clockwise; mirroring two axes
    // cancels out and stays clockwise.
    glFrontFace(glm::determinant(linear) < 0.f ? GL_CCW : GL_CW);
    meshProgram_.Set("uModel", item.world);
    // Keeps normals perpendicular under uneven scaling: a scale of (2, 1, 1) multiplies them by
    // (0.5, 1, 1), and the shader normalises the result.
    meshProgram_.Set("uNormalMatrix", glm::inverseTranspose(linear));
    meshProgram_.Set("uColor", m.color);
    const bool unlit =
        m.shader == engine::Material::kUnlit || m.shader == engine::Material::kParticle;
    meshProgram_.Set("uLit", unlit ? 0 : 1);
    meshProgram_.Set("uWater", m.shader == engine::Material::kWater ? 1 : 0);
    meshProgram_.Set("uSmoothness", std::clamp(m.smoothness, 0.f, 1.f));
    glBindVertexArray(job.gpu->vao);
    glDrawElements(GL_TRIANGLES, job.gpu->indexCount, GL_UNSIGNED_INT, nullptr);
    ++stats_.drawCalls;
    stats_.triangles += static_cast<std::size_t>(job.gpu->indexCount / 3);
  }
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
}

// Each segment becomes a flat quad of constant world width, built in clip space so its thickness
// can be controlled in pixels. A polyline with fewer than two points adds nothing.
void GlRenderer::DrawLines(const engine::RenderScene& scene, const View& view) {
  sprites_.clear();
  const glm::vec2 half = view.viewport * 0.5f;
  for (const auto& line : scene.lines) {
    engine::Color colour = line.color;
    colour *= line.tint;
    for (std::size_t i = 0; i + 1 < line.points.size(); ++i) {
      glm::vec4 a = view.viewProj * glm::vec4(line.points[i], 1.f);
      glm::vec4 b = view.viewProj * glm::vec4(line.points[i + 1], 1.f);
      // Cut the segment where it passes behind the eye.
      constexpr float kNear = 1e-3f;
      if (a.w < kNear && b.w < kNear) continue;
      // With w of -1 at one end and 3 at the other, the cut lies about a quarter of the way along.
      // The case with both ends behind is already gone, so the divisor is positive and at most one
      // of these two cuts applies.
      if (a.w < kNear) a = glm::mix(a, b, (kNear - a.w) / (b.w - a.w));
      if (b.w < kNear) b = glm::mix(b, a, (kNear - b.w) / (a.w - b.w));
      const glm::vec2 pa = glm::vec2(a) / a.w * half, pb = glm::vec2(b) / b.w * half;
      glm::vec2 along = pb - pa;
      const float length = glm::length(along);
      // A segment seen end-on has no usable direction on screen, and dividing by its length would
      // blow up.
      if (length < 1e-4f) continue;
      along /= length;
      const glm::vec2 side(-along.y, along.x);
      auto corner = [&](const glm::vec4& p, float sign, float stretch) {
        // Here w acts as the distance from the eye, so the width shrinks with perspective
        // separately at each end.
        float pixels = line.width * view.focalPixels / p.w;
        float alpha = colour.a;
        if (pixels < kMinPixels) {
          // At 0.75 pixels the alpha is halved. Below about 0.53 pixels the factor stops at 0.35,
          // so a distant line never fades out completely.
          alpha *= std::max(pixels / kMinPixels, 0.35f);
          pixels = kMinPixels;
        }
        // Out by half the width, and along by half the width to close the joints.
        const glm::vec2 offset = (side * sign + along * stretch) * (pixels * 0.5f) / half * p.w;
        return SpriteVertex{{p.x + offset.x, p.y + offset.y, p.z, p.w},
                            {colour.r, colour.g, colour.b, alpha},
                            {0.f, 0.f}};
      };
      const SpriteVertex a0 = corner(a, 1, -1), a1 = corner(a, -1, -1);
      const SpriteVertex b0 = corner(b, 1, 1), b1 = corner(b, -1, 1);
      sprites_.insert(sprites_.end(), {a0, a1, b1, a0, b1, b0});
    }
  }
  if (sprites_.empty()) return;
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  // The vertices are already in clip space, so the transform is the identity.
  FlushSprites(sprites_, 0, glm::mat4(1.f));
  glDepthMask(GL_TRUE);
}

void GlRenderer::DrawParticles(const engine::RenderScene& scene, const View& view) {
  // Kept apart from the round sprites because the fragment mode is a uniform and can't change
  // within one draw.
  std::vector<SpriteVertex> streaks;
  sprites_.clear();
  for (const auto& item : scene.particles) {
    const bool isRain = item.rain;
    for (const auto& p : item.particles) {
      engine::Color colour = p.color;
      colour *= item.tint;
      const float depth = glm::dot(p.position - view.eye, view.forward);
      // Drops particles behind or almost at the eye, where the size in pixels would explode, and
      // those too faint to see.
      if (depth <= 0.05f || colour.a <= 0.003f) continue;
      float size = p.size;
      const float pixels = size * view.focalPixels / depth;
      if (pixels < kMinPixels) {
        colour.a *= std::max(pixels / kMinPixels, 0.3f);
        // The inverse of the pixel formula above: the world size that covers exactly kMinPixels at
        // this depth.
        size = kMinPixels * depth / view.focalPixels;
      }
      const glm::vec4 c(colour.r, colour.g, colour.b, colour.a);
      const float speed = glm::length(p.velocity);
      // Slow rain falls through to the round sprite, which also avoids dividing by a speed near
      // zero.
      if (isRain && speed > 0.5f) {
        // A drop shows as the streak it draws in a thirtieth of a second.
        const glm::vec3 axis = p.velocity / speed;
        // Perpendicular to both the fall and the line of sight, so the streak turns its flat side
        // to the eye. A drop moving straight along that line gives a zero vector and is skipped.
        glm::vec3 side = glm::cross(axis, view.eye - p.position);
        const float sideLength = glm::length(side);
        if (sideLength < 1e-5f) continue;
        side *= size * 0.5f / sideLength;
        // A drop at 9 units per second trails 0.3 units behind its position.
        const glm::vec3 tail = p.position - axis * (speed / 30.f);
        const SpriteVertex v0{{p.position - side, 1.f}, c, {0, 0}};
        const SpriteVertex v1{{p.position + side, 1.f}, c, {1, 0}};
        const SpriteVertex v2{{tail + side, 1.f}, c, {1, 1}};
        const SpriteVertex v3{{tail - side, 1.f}, c, {0, 1}};
        streaks.insert(streaks.end(), {v0, v1, v2, v0, v2, v3});
        continue;
      }
      // Built from the camera's own axes, so the square always faces the view.
      const glm::vec3 r = view.right * (size * 0.5f), u = view.up * (size * 0.5f);
      const SpriteVertex v0{{p.position - r - u, 1.f}, c, {0, 0}};
      const SpriteVertex v1{{p.position + r - u, 1.f}, c, {1, 0}};
      const SpriteVertex v2{{p.position + r + u, 1.f}, c, {1, 1}};
      const SpriteVertex v3{{p.position - r + u, 1.f}, c, {0, 1}};
      sprites_.insert(sprites_.end(), {v0, v1, v2, v0, v2, v3});
    }
  }
  if (sprites_.empty() && streaks.empty()) return;
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  FlushSprites(sprites_, 1, view.viewProj);
  FlushSprites(streaks, 2, view.viewProj);
  glDepthMask(GL_TRUE);
}

// Uploads the triangles and draws them in one call. Blending and depth state are left to the
// caller, and an empty list costs no GL call.
void GlRenderer::FlushSprites(std::vector<SpriteVertex>& vertices, int mode,
                              const glm::mat4& transform) {
  if (vertices.empty()) return;
  spriteProgram_.Use();
  spriteProgram_.Set("uTransform", transform);
  spriteProgram_.Set("uMode", mode);
  glBindVertexArray(spriteVao_);
  glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
  // A fresh store each time lets the driver keep drawing from the last one meanwhile.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(SpriteVertex)),
               vertices.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
  ++stats_.drawCalls;
  stats_.triangles += vertices.size() / 3;
}

}  // namespace app
