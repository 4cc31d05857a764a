/*
 * Builds the scenery for a terrain as vertex-coloured meshes and hangs them under one Props
 * object. Build runs a single random generator through trees, boulders, reeds and islands in that
 * order, so an extra draw early on shifts what follows. Candidate spots are drawn round the lake
 * and tested against TerrainBuilder and ClearOfAngler before anything is added. The Add methods
 * append transformed copies of shared unit parts to the caller's mesh and paint them before
 * merging, which lets one white material serve everything but the boat. The boat's mesh and
 * BoatWaterline read the same curves in BoatLines, so a change there moves both.
 */
#include "scenes/world/PropBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/world/MeshShapes.h"
#include "scenes/world/TerrainBuilder.h"
#include "scenes/world/WorldNoise.h"

namespace scenes {

namespace {

using engine::Color;
using engine::Mesh;

Color Scale(const Color& c, float f) {
  return {std::clamp(c.r * f, 0.f, 1.f), std::clamp(c.g * f, 0.f, 1.f),
          std::clamp(c.b * f, 0.f, 1.f), c.a};
}
// Because t is clamped, callers may pass a blend that runs past 0 or 1 and still land on one of
// the two colours.
Color Mix(const Color& a, const Color& b, float t) { return a + (b - a) * std::clamp(t, 0.f, 1.f); }

// Unit parts, made once: a cone 1 wide at the base and 1 tall standing on the origin, a ball
// of radius 1, a thin stalk.
struct Parts {
  std::shared_ptr<Mesh> cone7 = Mesh::Cylinder(1.f, 1.f, 7, 0.f);
  std::shared_ptr<Mesh> trunk = Mesh::Cylinder(1.f, 1.f, 5, 0.f);
  std::shared_ptr<Mesh> ball = Mesh::Sphere(1.f, 6, 4);
  std::shared_ptr<Mesh> rock = Mesh::Sphere(1.f, 7, 5);
  std::shared_ptr<Mesh> stalk = Mesh::Cylinder(1.f, 1.f, 3, 0.f);
  std::shared_ptr<Mesh> head = Mesh::Cylinder(1.f, 1.f, 4);
};

// The static local is built on the first call and shared from then on. The reference is const but
// the meshes behind its pointers are not, so code that wants to deform a part has to copy it
// first, as AddRock does.
const Parts& SharedParts() {
  static const Parts parts;
  return parts;
}

// Moves `part` by `m`, colours each vertex from its world position and normal, adds it.
void AddPart(Mesh& into, const Mesh& part, const glm::mat4& m,
             const std::function<Color(const glm::vec3&, const glm::vec3&)>& paint) {
  // Painting a temporary keeps the callback off the vertices already in `into`, which carry their
  // own colours.
  Mesh tmp;
  tmp.Append(part, m);
  tmp.uvs.clear();
  MeshShapes::Paint(tmp, paint);
  into.Append(tmp);
}

// Light from above, shade beneath: cheap stand-in for the crown's self-shadowing.
std::function<Color(const glm::vec3&, const glm::vec3&)> Shaded(const Color& c,
                                                                float depth = 0.35f) {
  // With the default depth of 0.35 a face looking up keeps its full colour, a vertical one gets
  // 0.825 of it and one looking down 0.65. The colour is captured by value, so the returned
  // function may outlive the caller's variables.
  return [c, depth](const glm::vec3&, const glm::vec3& n) {
    return Scale(c, 1.f - depth * (0.5f - 0.5f * n.y));
  };
}

// Scales the part first, lifts it by half its height, and only then tilts and turns it. The
// rotation therefore pivots on `base`, and a leaning stalk keeps its foot in place.
glm::mat4 StandingAt(const glm::vec3& base, float width, float height, float yaw = 0,
                     float tiltX = 0, float tiltZ = 0) {
  // The unit parts are centred on their middle; lift them so that they stand on `base`.
  const glm::mat4 place = MeshShapes::Trs(base, {tiltX, yaw, tiltZ});
  return place * MeshShapes::Trs({0.f, height * 0.5f, 0.f}, {0, 0, 0}, {width, height, width});
}

const Color kBark{0.36f, 0.25f, 0.16f, 1};
const Color kBirchBark{0.82f, 0.8f, 0.74f, 1};

// Stacks four cones on a short trunk. The trunk ends at 0.45 h, inside the lowest cone, which
// spans 0.18 h to 0.58 h. Snow changes only the paint and takes no extra draw from rng.
void AddPine(Mesh& into, const glm::vec3& base, float h, engine::Random& rng, bool snowy) {
  const Parts& p = SharedParts();
  const float yaw = rng.Range(0.f, 360.f);
  AddPart(into, *p.trunk, StandingAt(base, 0.05f * h, 0.45f * h, yaw), Shaded(kBark));
  const Color green = Mix(Color{0.12f, 0.3f, 0.16f, 1}, Color{0.2f, 0.36f, 0.18f, 1}, rng.Value());
  const Color snow{0.93f, 0.95f, 0.98f, 1};
  const int tiers = 4;
  for (int i = 0; i < tiers; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(tiers);
    // Each cone starts below the apex of the one beneath, so no trunk shows between them. The last
    // one starts at 0.75 h and is 0.25 h tall, which brings the top of the tree to exactly h;
    // changing one of these factors alone breaks that.
    const float y0 = (0.18f + 0.19f * static_cast<float>(i)) * h;
    const float tierHeight = (0.4f - 0.05f * static_cast<float>(i)) * h;
    const float radius = (0.3f - 0.055f * static_cast<float>(i)) * h;
    AddPart(into, *p.cone7,
            StandingAt(base + glm::vec3(0, y0, 0), radius, tierHeight,
                       yaw + 25.f * static_cast<float>(i)),
            [=](const glm::vec3& pos, const glm::vec3& n) {
              // Runs from 0 at the foot of this tier to 1 at its apex, so each tier brightens, and
              // gathers snow, towards its own top. Snow cover goes from 0.45 at the rim to full at
              // the apex.
              const float up = std::clamp((pos.y - base.y - y0) / tierHeight, 0.f, 1.f);
              Color c = Scale(green, 0.75f + 0.35f * up + 0.1f * t);
              // This return comes before the snow, which keeps the undersides green on snowy trees
              // too.
              if (n.y < -0.5f) return Scale(green, 0.55f);  // the dark underside
              if (snowy) c = Mix(c, snow, 0.45f + 0.55f * up);
              return c;
            });
  }
}

// The trunk reaches 0.7 h, into the middle ball of the crown, whose centre is at 0.66 h. Two
// smaller balls sit 0.14 h off the axis in random directions to break up the outline.
void AddBroadleaf(Mesh& into, const glm::vec3& base, float h, engine::Random& rng,
                  const LocationLook& look) {
  const Parts& p = SharedParts();
  // The id test short-circuits, so a forest draws nothing from rng here, while elsewhere one draw
  // is used and about three trees in ten become birches.
  const bool birch = look.id != LocationLook::kForest && rng.Value() < 0.3f;
  AddPart(into, *p.trunk, StandingAt(base, 0.06f * h, 0.7f * h, rng.Range(0.f, 360.f)),
          Shaded(birch ? kBirchBark : kBark, 0.2f));
  const Color leaves =
      Mix(Color{0.2f, 0.42f, 0.14f, 1}, Color{0.38f, 0.56f, 0.18f, 1}, rng.Value());
  const int blobs = 3;
  for (int i = 0; i < blobs; ++i) {
    const float a = rng.Range(0.f, glm::two_pi<float>());
    const float off = i == 0 ? 0.f : 0.14f * h;
    const float r = (i == 0 ? 0.3f : 0.22f) * h * rng.Range(0.85f, 1.1f);
    const glm::vec3 c =
        base + glm::vec3(off * std::cos(a), (i == 0 ? 0.66f : 0.55f + 0.12f * rng.Value()) * h,
                         off * std::sin(a));
    AddPart(into, *p.ball, MeshShapes::Trs(c, {0, rng.Range(0.f, 360.f), 0}, {r, r * 0.82f, r}),
            Shaded(Scale(leaves, rng.Range(0.9f, 1.1f)), 0.45f));
  }
}

// Gradient length by central differences over a span of 3 units on each axis, as rise over run. If
// the ground rises 1.65 across that span along x and not at all along z, the result is 0.55, the
// steepest that Build accepts for a tree.
float Slope(const TerrainBuilder& t, float x, float z) {
  const float d = 1.5f;
  const float dx = t.Height(x + d, z) - t.Height(x - d, z);
  const float dz = t.Height(x, z + d) - t.Height(x, z - d);
  return std::sqrt(dx * dx + dz * dz) / (2 * d);
}

// Nothing may stand where the angler stands or between the angler and the water in front.
bool ClearOfAngler(float x, float z, float margin) {
  // The margin widens both this circle round the origin and the lane's half-width, but leaves the
  // lane's z limits alone. The point (11, 20) is clear with margin 0 and blocked with margin 2,
  // where the lane reaches out to 12.
  if (x * x + z * z < (8.f + margin) * (8.f + margin)) return false;
  return !(std::abs(x) < 10.f + margin && z > -3.f && z < 45.f);
}

engine::GameObject* MeshObject(engine::Engine& engine, const char* name, engine::GameObject* parent,
                               std::shared_ptr<Mesh> mesh,
                               const std::shared_ptr<engine::Material>& material) {
  engine::GameObject* o = engine.CreateGameObject(name, parent);
  auto* r = o->AddComponent<engine::MeshRenderer>();
  // The name has to be set before the move on the next line, which leaves `mesh` null.
  mesh->name = name;
  r->mesh = std::move(mesh);
  r->material = material;
  return o;
}

// The boat's lines, shared by its mesh and by the water's cut-out round it.
struct BoatLines {
  static constexpr float kStern = -2.6f, kBow = 2.5f, kWidest = -0.4f;
  static constexpr int kStations = 12, kAround = 8;

  // Two curves that meet at kWidest with 0.86: aft of it a parabola narrows to 0.72 at the stern,
  // forward of it an ellipse closes to 0 at the bow. The max keeps rounding at the bow from
  // putting a negative number under the root.
  static float HalfWidth(float z) {
    if (z <= kWidest) {
      const float t = (kWidest - z) / (kWidest - kStern);
      return 0.86f - 0.14f * t * t;
    }
    const float t = (z - kWidest) / (kBow - kWidest);
    return 0.86f * std::sqrt(std::max(0.f, 1.f - t * t));
  }
  // Height of the top edge, from 0.42 at the stern to 0.58 at the bow. z must not lie aft of
  // kStern, since a negative base with the power 2.5 gives NaN.
  static float Sheer(float z) {
    return 0.42f + 0.16f * std::pow((z - kStern) / (kBow - kStern), 2.5f);
  }
  // Flat at -0.32 as far as z = 0.8, then curving up to 0.3 at the bow. It crosses y = 0 near z =
  // 2.02, so the last stretch of the bow hangs clear of the water.
  static float Keel(float z) {
    const float t = std::max(0.f, (z - 0.8f) / (kBow - 0.8f));
    return -0.32f + 0.62f * t * t;
  }
  // Point k (port gunwale 0 .. keel .. starboard gunwale kAround) of station st, `inset`
  // inside the outer skin.
  static glm::vec3 Point(int st, int k, float inset) {
    const float z =
        kStern + (kBow - kStern) * static_cast<float>(st) / static_cast<float>(kStations);
    // Sweeps from -pi/2 to pi/2, so k = 0 lies at -w on the top edge, k = 4 on the keel and k = 8
    // at +w.
    const float phi =
        glm::pi<float>() * (static_cast<float>(k) / static_cast<float>(kAround) - 0.5f);
    // The inset narrows the section and raises its bottom but leaves `top` alone, so both skins
    // end at the same height and the gunwale strip between them lies level across the hull.
    const float w = std::max(0.f, HalfWidth(z) - inset);
    const float top = Sheer(z), low = Keel(z) + inset;
    // At the gunwales cos(±pi/2) comes out a hair below zero in floats, and a fractional
    // power of a negative number is NaN: the top edge would vanish.
    const float c = std::max(0.f, std::cos(phi));
    // The power 0.6 makes the section fuller than an ellipse: at k = 2 the point is 0.71 of the
    // half-width out and already about 0.81 of the way down to the keel.
    return glm::vec3(w * std::sin(phi), top - (top - low) * std::pow(c, 0.6f), z);
  }
  // Half the beam where the outer skin meets y = 0; 0 where the keel is out of the water.
  static float WaterlineHalfWidth(float z) {
    const float top = Sheer(z), low = Keel(z);
    if (low >= 0) return 0;
    // Solves Point's height formula for y = 0 to get the cosine, then turns it into the sine that
    // scales the half-width. At the stern 0.42 / 0.74 gives c of about 0.39 and a half-width of
    // 0.66 out of 0.72. Any change to the power in Point has to be made here as well.
    const float c = std::pow(top / (top - low), 1.f / 0.6f);
    return HalfWidth(z) * std::sqrt(std::max(0.f, 1.f - c * c));
  }
};

}  // namespace

// Passes the height on as given, except that a broadleaf in a mixed wood gets 0.8 of it: asked for
// 10, a pine stands 10 tall and a broadleaf 8. About 62 in 100 mixed trees are pines.
void PropBuilder::AddTree(Mesh& into, TreeKind kind, const glm::vec3& base, float height,
                          engine::Random& rng, const LocationLook& look) {
  switch (kind) {
    case TreeKind::Deciduous: AddBroadleaf(into, base, height, rng, look); break;
    case TreeKind::Pine: AddPine(into, base, height, rng, false); break;
    case TreeKind::SnowyPine: AddPine(into, base, height, rng, true); break;
    case TreeKind::Mixed:
      if (rng.Value() < 0.62f) AddPine(into, base, height, rng, false);
      else AddBroadleaf(into, base, height * 0.8f, rng, look);
      break;
  }
}

void PropBuilder::AddRock(Mesh& into, const glm::vec3& base, float size, engine::Random& rng,
                          const LocationLook& look) {
  const Parts& p = SharedParts();
  // A deep copy, because the bumps below would otherwise pile up in the shared ball from one
  // boulder to the next.
  Mesh rock = *p.rock;
  rock.uvs.clear();
  // Knock the ball about so that no two boulders are alike.
  const WorldNoise bumps(static_cast<std::uint32_t>(rng.Range(1, 1 << 30)));
  // The factor depends only on the vertex's position, so vertices that share a point move together
  // and the surface does not split there.
  for (glm::vec3& v : rock.positions)
    v *= 1.f + 0.28f * bumps.Value(v.x * 1.7f + v.y * 0.9f, v.z * 1.7f - v.y * 0.9f);
  const float r = size * 0.5f;
  // The centre sits only 0.15 r above `base` while the vertical half-size is 0.5 to 0.75 r, so the
  // lower part of the ball is buried. For size 2, r is 1 and the centre is 0.15 up.
  const glm::mat4 m = MeshShapes::Trs(
      base + glm::vec3(0, r * 0.15f, 0), {rng.Range(-10.f, 10.f), rng.Range(0.f, 360.f), 0},
      {r * rng.Range(0.9f, 1.3f), r * rng.Range(0.5f, 0.75f), r * rng.Range(0.8f, 1.1f)});
  const Color stone = Scale(look.palette.rock, rng.Range(0.85f, 1.15f));
  const Color moss = look.id == LocationLook::kWinter
                         ? look.palette.snow
                         : Mix(look.palette.grass, look.palette.forestFloor, 0.5f);
  const float mossAmount =
      look.id == LocationLook::kWinter ? 0.95f : (look.id == LocationLook::kForest ? 0.7f : 0.25f);
  Mesh placed;
  placed.Append(rock, m);
  // Bumps and uneven scaling have changed the surface, and the paint below reads the normals, so
  // they must be recomputed between the two steps.
  placed.RecalculateNormals();
  MeshShapes::Paint(placed, [&](const glm::vec3& pos, const glm::vec3& n) {
    Color c = Scale(stone, 0.8f + 0.25f * n.y);
    // Cover fades in from nothing at n.y = 0.55 to mossAmount on level faces. In a forest, with
    // 0.7, a face at n.y = 0.775 gets 0.35.
    if (n.y > 0.55f) c = Mix(c, moss, mossAmount * (n.y - 0.55f) / 0.45f);
    if (pos.y < 0.05f && look.hasShore && !look.isIce) c = Scale(c, 0.7f);  // wet at the waterline
    return c;
  });
  into.Append(placed);
}

// Scatters leaning stalks within 1.2 of `base`. Each stalk is h + 0.3 long because its foot starts
// 0.3 down, which leaves about h showing above `base`.
void PropBuilder::AddReeds(Mesh& into, const glm::vec3& base, engine::Random& rng,
                           const LocationLook& look) {
  const Parts& p = SharedParts();
  const bool dry = look.isIce;
  const Color stem = dry ? Color{0.7f, 0.62f, 0.42f, 1} : Color{0.36f, 0.5f, 0.2f, 1};
  const Color tip = dry ? Color{0.82f, 0.76f, 0.6f, 1} : Color{0.55f, 0.62f, 0.3f, 1};
  const Color cattail{0.35f, 0.22f, 0.12f, 1};
  const int stems = rng.Range(6, 11);
  for (int i = 0; i < stems; ++i) {
    const glm::vec2 off = rng.InsideUnitCircle() * 1.2f;
    const glm::vec3 at = base + glm::vec3(off.x, 0.f, off.y);
    const float h = rng.Range(1.1f, 2.1f) * (dry ? 0.7f : 1.f);
    const float tiltX = rng.Range(-9.f, 9.f), tiltZ = rng.Range(-9.f, 9.f);
    // Stalks start a little under the surface so they never float above it.
    const glm::vec3 foot = at + glm::vec3(0, -0.3f, 0);
    AddPart(into, *p.stalk, StandingAt(foot, 0.03f, h + 0.3f, 0, tiltX, tiltZ),
            [=](const glm::vec3& pos, const glm::vec3&) {
              return Mix(stem, tip, std::clamp((pos.y - foot.y) / (h + 0.3f), 0.f, 1.f));
            });
    if (!dry && rng.Value() < 0.35f) {
      // Uses the same foot and tilt as the stalk, so the head stays on it however it leans. With h
      // = 1.7 the stalk is 2 long and the head sits 1.56 along it.
      const glm::mat4 tilt = MeshShapes::Trs(foot, {tiltX, 0, tiltZ});
      AddPart(into, *p.head,
              tilt * MeshShapes::Trs({0, (h + 0.3f) * 0.78f, 0}, {0, 0, 0}, {0.05f, 0.22f, 0.05f}),
              Shaded(cattail, 0.2f));
    }
  }
}

// Makes the ground as a fan of rings, shades it, then appends the trees to the same mesh. Local y
// = 0 is the water level, so bedDepth must be negative and the object has to be placed at height
// 0, as Build does.
std::shared_ptr<Mesh> PropBuilder::Island(float radius, float height, float bedDepth,
                                          engine::Random& rng, const LocationLook& look) {
  const int rings = 7, segments = 18;
  const WorldNoise noise(static_cast<std::uint32_t>(rng.Range(1, 1 << 30)));
  auto m = std::make_shared<Mesh>();
  // Rings from the top down to a skirt well under the water, so no gap shows at the bed.
  const auto ringRadius = [&](int k) {
    return k == rings ? radius * 1.35f
                      : radius * 1.12f * static_cast<float>(k) / static_cast<float>(rings - 1);
  };
  const auto heightAt = [&](float r, float a) {
    // Sampling the noise on a circle makes the wobble come back to its starting value after a full
    // turn, so the shoreline closes.
    const float wobble =
        1.f + 0.18f * noise.Value(2.f * std::cos(a) + 5.f, 2.f * std::sin(a) + 5.f);
    const float u = r / (radius * wobble);
    // Past the shore the ground starts 0.4 down and drops 12 per unit of u, but no deeper than the
    // bed. With a bed at -5, u = 1.1 gives -1.6 and u = 2 stops at -5.
    if (u >= 1.f) return -std::min(-bedDepth, 0.4f + (u - 1.f) * 12.f);
    return height * std::pow(1.f - u * u, 0.8f) * (0.85f + 0.15f * noise.Value(r / 6.f, a * 2.f)) -
           0.3f * u;
  };
  m->positions.emplace_back(0.f, heightAt(0.f, 0.f), 0.f);
  for (int k = 1; k <= rings; ++k)
    for (int s = 0; s < segments; ++s) {
      const float a = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
      const float r = ringRadius(k);
      m->positions.emplace_back(r * std::cos(a), k == rings ? bedDepth : heightAt(r, a),
                                r * std::sin(a));
    }
  // Vertex 0 is the centre and each ring adds 18 more. Wrapping s lets callers pass s + 1 for the
  // last segment: at(2, 18) is at(2, 0), vertex 19.
  const auto at = [&](int k, int s) {
    return k == 0 ? 0u
                  : static_cast<std::uint32_t>(1 + (k - 1) * segments +
                                               ((s % segments) + segments) % segments);
  };
  for (int s = 0; s < segments; ++s)
    MeshShapes::AddTriangle(*m, at(0, 0), at(1, s), at(1, s + 1), {0, 1, 0});
  for (int k = 1; k < rings; ++k)
    for (int s = 0; s < segments; ++s) {
      // Outwards and up in equal parts. The flattened position must not be zero or normalize gives
      // NaN, which is why the centre has its own fan and this loop starts at ring 1.
      const glm::vec3 out =
          glm::normalize(m->positions[at(k, s)] * glm::vec3(1, 0, 1)) + glm::vec3(0, 1, 0);
      MeshShapes::AddTriangle(*m, at(k, s), at(k + 1, s), at(k + 1, s + 1), out);
      MeshShapes::AddTriangle(*m, at(k, s), at(k + 1, s + 1), at(k, s + 1), out);
    }
  // Normals and paint are done before any tree is added, so the trees keep their own normals and
  // colours.
  m->RecalculateNormals();
  const TerrainPalette& pal = look.palette;
  MeshShapes::Paint(*m, [&](const glm::vec3& p, const glm::vec3& n) {
    // Under water it darkens with depth as the bed round it does.
    if (p.y < -0.1f) return Scale(pal.lakeBed, 1.f - 0.55f * std::clamp(-p.y / 7.f, 0.f, 1.f));
    Color c = p.y < 0.8f ? pal.sand : Mix(pal.grass, pal.forestFloor, 0.3f);
    // Steep ground above the beach turns to rock: n.y = 0.5 gives a blend of 0.6, and from about
    // 0.37 down it is all rock.
    if (n.y < 0.7f && p.y > 0.8f) c = Mix(c, pal.rock, (0.7f - n.y) * 3.f);
    return Scale(c, 0.92f + 0.1f * noise.Value(p.x / 3.f, p.z / 3.f));
  });
  // A few trees on the high ground.
  const int trees = static_cast<int>(radius * 0.35f) + rng.Range(2, 6);
  for (int i = 0; i < trees; ++i) {
    const glm::vec2 d = rng.InsideUnitCircle() * radius * 0.6f;
    const float r = glm::length(d);
    const float y = heightAt(r, std::atan2(d.y, d.x)) - 0.2f;
    // Skipped spots are not tried again, so `trees` is an upper limit and a low island may end up
    // with fewer or none.
    if (y < 1.f) continue;
    const TreeKind kind = look.trees == TreeKind::SnowyPine
                              ? TreeKind::SnowyPine
                              : (rng.Value() < 0.5f ? TreeKind::Pine : TreeKind::Deciduous);
    AddTree(*m, kind, {d.x, y, d.y}, rng.Range(5.f, 9.f) * std::clamp(radius / 20.f, 0.8f, 1.6f),
            rng, look);
  }
  m->MarkChanged();
  return m;
}

std::vector<glm::vec2> PropBuilder::BoatWaterline() {
  // Starboard from the transom to the bow, then back along port; (x, z) pairs.
  const int steps = 24;
  std::vector<glm::vec2> right, out;
  for (int i = 0; i <= steps; ++i) {
    const float z =
        BoatLines::kStern + (BoatLines::kBow - BoatLines::kStern) * static_cast<float>(i) / steps;
    const float w = BoatLines::WaterlineHalfWidth(z);
    // The waterline ends where the keel leaves the water. With steps of 0.2125 the last point kept
    // is at z = 1.86, as the next, at 2.075, is already past the crossing.
    if (w <= 0 && i > 0) break;
    right.emplace_back(w, z);
  }
  out = right;
  // Mirrors the points in reverse so that the outline runs on round the bow without crossing
  // itself. Points on the centre line are left out to avoid doubling them, and the first point is
  // not repeated at the end.
  for (auto it = right.rbegin(); it != right.rend(); ++it)
    if (it->x > 0) out.emplace_back(-it->x, it->y);
  return out;
}

std::shared_ptr<Mesh> PropBuilder::Boat() {
  auto hull = std::make_shared<Mesh>();
  const float stern = BoatLines::kStern;
  const int stations = BoatLines::kStations, around = BoatLines::kAround;
  const Color paint{0.93f, 0.93f, 0.9f, 1}, stripe{0.12f, 0.3f, 0.58f, 1},
      bottom{0.62f, 0.18f, 0.14f, 1};
  const Color wood{0.62f, 0.45f, 0.28f, 1}, darkWood{0.45f, 0.31f, 0.19f, 1};
  const auto halfWidth = BoatLines::HalfWidth;
  const auto sheer = BoatLines::Sheer;
  const auto keel = BoatLines::Keel;
  const auto point = BoatLines::Point;
  // Skin 0 is the outside of the hull and skin 1 the inside, 0.04 further in. Each is a grid of 13
  // stations by 9 points.
  for (int skin = 0; skin < 2; ++skin) {
    Mesh part;
    const float inset = skin == 0 ? 0.f : 0.04f;
    for (int st = 0; st <= stations; ++st)
      for (int k = 0; k <= around; ++k) part.positions.push_back(point(st, k, inset));
    const auto idx = [&](int st, int k) {
      return static_cast<std::uint32_t>(st * (around + 1) + k);
    };
    for (int st = 0; st < stations; ++st)
      for (int k = 0; k < around; ++k) {
        const std::uint32_t a = idx(st, k), b = idx(st + 1, k), c = idx(st + 1, k + 1),
                            d = idx(st, k + 1);
        const glm::vec3 mid = (part.positions[a] + part.positions[c]) * 0.5f;
        // Points away from a line along the boat at y = 0.5, which suits the sides and the bottom
        // alike. The last station also leans towards the bow, and the inner skin takes the
        // opposite direction.
        glm::vec3 out = mid - glm::vec3(0.f, 0.5f, mid.z);
        if (st == stations - 1) out.z += 0.5f;
        if (skin == 1) out = -out;
        for (auto [p, q, r] :
             {std::array<std::uint32_t, 3>{a, b, c}, std::array<std::uint32_t, 3>{a, c, d}}) {
          const glm::vec3 n = glm::cross(part.positions[q] - part.positions[p],
                                         part.positions[r] - part.positions[p]);
          // Where corners coincide or fall in line the cross product is practically zero, and such
          // a triangle has no usable normal, so it is left out.
          if (glm::length(n) > 1e-7f) MeshShapes::AddTriangle(part, p, q, r, out);
        }
      }
    part.RecalculateNormals();
    MeshShapes::Paint(part, [&](const glm::vec3& p, const glm::vec3&) {
      if (skin == 1) return wood;
      // The stripe follows the sheer, 0.1 deep along the top edge, and the bottom paint ends at
      // 0.02, just above the waterline at y = 0.
      if (p.y > sheer(p.z) - 0.1f) return stripe;
      return p.y < 0.02f ? bottom : paint;
    });
    hull->Append(part);
  }
  // The gunwale: a strip over the top edge from the outer skin to the inner one.
  for (int st = 0; st < stations; ++st)
    for (int side = 0; side < 2; ++side) {
      const int k = side == 0 ? 0 : around;
      const glm::vec3 o0 = point(st, k, 0), o1 = point(st + 1, k, 0), i0 = point(st, k, 0.04f),
                      i1 = point(st + 1, k, 0.04f);
      Mesh strip;
      strip.positions = {o0, o1, i1, i0};
      MeshShapes::AddTriangle(strip, 0, 1, 2, {0, 1, 0});
      MeshShapes::AddTriangle(strip, 0, 2, 3, {0, 1, 0});
      strip.RecalculateNormals();
      strip.SetColor(darkWood);
      hull->Append(strip);
    }
  // The transom closes the stern, painted outside, bare wood inside.
  for (int face = 0; face < 2; ++face) {
    Mesh panel;
    const float z = stern + (face == 0 ? 0.f : 0.04f);
    panel.positions.emplace_back(0.f, (sheer(stern) + keel(stern)) * 0.5f, z);
    for (int k = 0; k <= around; ++k) {
      // The rim reuses the points of station 0 and flattens them to the panel's own z, so the
      // panel follows the hull's section.
      glm::vec3 p = point(0, k, face == 0 ? 0.f : 0.04f);
      p.z = z;
      panel.positions.push_back(p);
    }
    const glm::vec3 out(0, 0, face == 0 ? -1.f : 1.f);
    // Vertex 0 is the middle and 1 to 9 the rim. This fan covers the eight steps round the hull,
    // and the triangle after it closes the side from gunwale to gunwale.
    for (std::uint32_t k = 1; k <= static_cast<std::uint32_t>(around); ++k)
      MeshShapes::AddTriangle(panel, 0, k, k + 1, out);
    // The top edge of the panel.
    MeshShapes::AddTriangle(panel, 0, static_cast<std::uint32_t>(around + 1), 1, out);
    panel.normals.assign(panel.positions.size(), out);
    panel.SetColor(face == 0 ? paint : wood);
    hull->Append(panel);
  }
  // Floor boards, two thwarts and a pair of oars along the sides.
  const auto box = Mesh::Box({1.f, 1.f, 1.f});
  // The centre lies half the board's 0.04 thickness below kBoatFloor, so its top face is the
  // floor.
  MeshShapes::AppendColored(
      *hull, *box, darkWood,
      MeshShapes::Trs({0, kBoatFloor - 0.02f, -0.3f}, {}, {0.8f, 0.04f, 3.6f}));
  for (float z : {-1.9f, 1.1f}) {
    const float w = 2.f * halfWidth(z) - 0.06f;
    MeshShapes::AppendColored(*hull, *box, wood,
                              MeshShapes::Trs({0, sheer(z) - 0.16f, z}, {}, {w, 0.05f, 0.32f}));
  }
  const auto shaft = Mesh::Cylinder(0.025f, 2.3f, 5);
  for (float side : {-1.f, 1.f}) {
    // Shaft and blade share this transform, so they stay in line. The blade's centre at -1.3 is
    // beyond the shaft's end at -1.15, and its length of 0.45 makes the two overlap.
    const glm::mat4 along = MeshShapes::Trs({side * 0.62f, 0.34f, -0.6f}, {90.f, 0, 0});
    MeshShapes::AppendColored(*hull, *shaft, wood, along);
    MeshShapes::AppendColored(*hull, *box, wood,
                              along * MeshShapes::Trs({0, -1.3f, 0}, {}, {0.15f, 0.45f, 0.02f}));
  }
  hull->name = "Boat";
  hull->MarkChanged();
  return hull;
}

engine::GameObject* PropBuilder::Build(engine::Engine& engine, const TerrainBuilder& terrain,
                                       std::uint32_t seed, engine::GameObject* parent) {
  const LocationLook& look = terrain.look();
  engine::GameObject* props = engine.CreateGameObject("Props", parent);
  auto material = engine::Material::Create(engine::Material::kStandard, engine::colors::white);
  material->name = std::string("Props_") + look.name;
  material->smoothness = 0.1f;
  // The product and sum wrap as unsigned 32-bit numbers, and seed 0 still gives a start value
  // other than 0.
  engine::Random rng(seed * 747796405u + 2891336453u);

  if (look.hasShore) {
    // Trees: tried at random over the ground and kept where the woods are, on gentle dry land.
    auto trees = std::make_shared<Mesh>();
    const int wanted = static_cast<int>(40.f + 220.f * look.treeDensity);
    int planted = 0;
    // The cap on attempts ends the loop when the terrain offers too few fitting spots. A density
    // of 0.5 asks for 150 trees and allows 4500 tries.
    for (int attempt = 0; attempt < wanted * 30 && planted < wanted; ++attempt) {
      // Most of them within sight of the water, a few on the far hills.
      const float angle = rng.Range(0.f, glm::two_pi<float>());
      // The power 1.8 pulls trees towards the lake: a draw of 0.5 lands about 61 beyond
      // lakeRadius, not the 101 an even spread would give.
      const float dist = look.lakeRadius + 6.f + 190.f * std::pow(rng.Value(), 1.8f);
      const float x = terrain.lakeCenter().x + dist * std::cos(angle);
      const float z = terrain.lakeCenter().y + dist * std::sin(angle);
      if (std::abs(x) > terrain.halfWidth() - 5 || z < terrain.nearZ() + 5 ||
          z > terrain.farZ() - 5)
        continue;
      if (!ClearOfAngler(x, z, 2.f) || terrain.ShoreDistance(x, z) < 5.f) continue;
      if (Slope(terrain, x, z) > 0.55f) continue;
      // Where the mask is 0 about 15 in 100 candidates still pass, which leaves single trees in
      // the open; at 1 they all do.
      if (rng.Value() > 0.15f + 0.85f * terrain.WoodlandMask(x, z)) continue;
      const float h = terrain.Height(x, z);
      float height = rng.Range(6.f, 11.f);
      if (look.id == LocationLook::kForest) height = rng.Range(10.f, 18.f);
      if (look.id == LocationLook::kWinter) height = rng.Range(7.f, 13.f);
      AddTree(*trees, look.trees, {x, h - 0.2f, z}, height, rng, look);
      ++planted;
    }
    if (!trees->positions.empty()) MeshObject(engine, "Trees", props, trees, material);

    // Boulders: half along the water's edge, half out in the fields.
    auto rocks = std::make_shared<Mesh>();
    for (int i = 0, attempt = 0; i < look.rockCount && attempt < look.rockCount * 40; ++attempt) {
      // i advances only when a boulder is placed, so a failed shore try is followed by another
      // shore try and the two kinds stay balanced.
      const bool shore = i % 2 == 0;
      const float angle = rng.Range(0.f, glm::two_pi<float>());
      const float dist = look.lakeRadius + (shore ? rng.Range(-3.f, 5.f) : rng.Range(8.f, 90.f));
      const float x = terrain.lakeCenter().x + dist * std::cos(angle);
      const float z = terrain.lakeCenter().y + dist * std::sin(angle);
      if (!ClearOfAngler(x, z, 0.f)) continue;
      const float s = terrain.ShoreDistance(x, z);
      // The distance above is measured from a circle of lakeRadius, so ShoreDistance has the final
      // say on which side of the shore the spot lies.
      if (shore ? (s < -3.f || s > 5.f) : s < 6.f) continue;
      AddRock(*rocks, {x, terrain.Height(x, z), z},
              shore ? rng.Range(0.6f, 1.8f) : rng.Range(0.8f, 3.f), rng, look);
      ++i;
    }
    // A couple the angler can see close by, on the bank to either side.
    AddRock(*rocks, {-5.5f, terrain.Height(-5.5f, 1.5f), 1.5f}, 1.1f, rng, look);
    AddRock(*rocks, {6.5f, terrain.Height(6.5f, 2.f), 2.f}, 0.8f, rng, look);
    if (!rocks->positions.empty()) MeshObject(engine, "Rocks", props, rocks, material);

    if (look.hasReeds) {
      auto reeds = std::make_shared<Mesh>();
      const int clumps = look.isIce ? 16 : 34;
      for (int i = 0, attempt = 0; i < clumps && attempt < clumps * 60; ++attempt) {
        const float angle = rng.Range(0.f, glm::two_pi<float>());
        const float dist = look.lakeRadius + rng.Range(-5.f, 1.f);
        const float x = terrain.lakeCenter().x + dist * std::cos(angle);
        const float z = terrain.lakeCenter().y + dist * std::sin(angle);
        const float s = terrain.ShoreDistance(x, z);
        if (s < -4.f || s > 0.8f || !ClearOfAngler(x, z, 0.f)) continue;
        AddReeds(*reeds, {x, 0.f, z}, rng, look);
        ++i;
      }
      if (!reeds->positions.empty()) MeshObject(engine, "Reeds", props, reeds, material);
    }
  }

  if (look.islandCount > 0) {
    engine::GameObject* islands = engine.CreateGameObject("Islands", props);
    for (int i = 0; i < look.islandCount; ++i) {
      glm::vec3 at;
      float radius, height;
      if (look.hasShore) {
        // A little wooded island out in the lake, off to one side, beyond casting range.
        const float side = rng.Value() < 0.5f ? -1.f : 1.f;
        at = {side * rng.Range(0.2f, 0.4f) * look.lakeRadius, 0.f,
              terrain.lakeCenter().y + rng.Range(0.1f, 0.35f) * look.lakeRadius};
        radius = rng.Range(6.f, 9.f);
        height = rng.Range(1.8f, 3.f);
      } else {
        // Spread across the view ahead and to the sides, far out.
        const float a =
            glm::radians(-60.f + 120.f * (static_cast<float>(i) + rng.Range(0.2f, 0.8f)) /
                                     static_cast<float>(look.islandCount)) +
            glm::half_pi<float>();
        const float dist = rng.Range(170.f, 340.f);
        at = {dist * std::cos(a), 0.f, dist * std::sin(a)};
        radius = rng.Range(22.f, 55.f);
        height = rng.Range(7.f, 22.f);
      }
      // Puts the skirt 0.5 under the terrain at the island's centre and at least 1 under the
      // water: ground at -4 gives -4.5, ground at 0.2 gives -1. This also keeps the depth
      // negative, as Island needs.
      const float bed = std::min(-1.f, terrain.Height(at.x, at.z) - 0.5f);
      auto mesh = Island(radius, height, bed, rng, look);
      engine::GameObject* island = MeshObject(engine, "Island", islands, mesh, material);
      // Turning about Y alone leaves heights unchanged, so the shore colours baked in by Island
      // still match the water level.
      island->transform().localPosition = at;
      island->transform().localRotation =
          glm::angleAxis(rng.Range(0.f, glm::two_pi<float>()), glm::vec3(0, 1, 0));
    }
  }

  if (look.hasBoat) {
    // A material of its own, because the hull is glossier than the 0.1 smoothness shared by the
    // other props.
    auto boatMaterial =
        engine::Material::Create(engine::Material::kStandard, engine::colors::white);
    boatMaterial->name = "Boat";
    boatMaterial->smoothness = 0.35f;
    engine::GameObject* boat = engine.CreateGameObject("Boat", props);
    auto* r = boat->AddComponent<engine::MeshRenderer>();
    r->mesh = Boat();
    r->material = boatMaterial;
  }
  return props;
}

}  // namespace scenes
