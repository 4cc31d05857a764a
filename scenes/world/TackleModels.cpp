/*
 * Makes the fishing tackle's models in code: rods, bobbers and the marker that shows where a cast
 * will land. The mesh methods turn an id into a profile of radius, height and colour points, have
 * MeshShapes::Lathe spin it round the Y axis and append the small fittings. The Make methods wrap
 * those meshes in game objects with a material, and MakeRod adds a kinematic anchor at the tip.
 * Ids are clamped on entry, so mesh, name and length agree even for an id outside the catalog.
 */
#include "scenes/world/TackleModels.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/world/MeshShapes.h"

namespace scenes {

namespace {

using engine::Color;
using P = MeshShapes::ProfilePoint;

struct RodLook {
  Color blank;
  Color accent;  // thread wraps and the ferrules
  Color grip;
  Color reel;
};

// By catalog id: bamboo for the starter rod, fibreglass, then carbon with brighter fittings
// as the price rises; the last one is all black and gold.
const RodLook kRodLooks[TackleModels::kRodCount] = {
    {{0.78f, 0.64f, 0.36f, 1},
     {0.32f, 0.2f, 0.1f, 1},
     {0.72f, 0.58f, 0.4f, 1},
     {0.6f, 0.6f, 0.6f, 1}},
    {{0.36f, 0.46f, 0.2f, 1},
     {0.95f, 0.82f, 0.2f, 1},
     {0.72f, 0.58f, 0.4f, 1},
     {0.62f, 0.62f, 0.64f, 1}},
    {{0.12f, 0.2f, 0.45f, 1},
     {0.82f, 0.84f, 0.88f, 1},
     {0.72f, 0.58f, 0.4f, 1},
     {0.65f, 0.66f, 0.7f, 1}},
    {{0.1f, 0.3f, 0.18f, 1},
     {0.85f, 0.68f, 0.22f, 1},
     {0.7f, 0.56f, 0.38f, 1},
     {0.55f, 0.56f, 0.58f, 1}},
    {{0.22f, 0.23f, 0.25f, 1},
     {0.95f, 0.45f, 0.1f, 1},
     {0.1f, 0.1f, 0.1f, 1},
     {0.3f, 0.3f, 0.32f, 1}},
    {{0.82f, 0.84f, 0.86f, 1},
     {0.8f, 0.1f, 0.1f, 1},
     {0.12f, 0.12f, 0.12f, 1},
     {0.75f, 0.76f, 0.78f, 1}},
    {{0.08f, 0.08f, 0.09f, 1},
     {0.55f, 0.9f, 0.15f, 1},
     {0.1f, 0.1f, 0.1f, 1},
     {0.2f, 0.2f, 0.22f, 1}},
    {{0.05f, 0.22f, 0.4f, 1},
     {0.9f, 0.72f, 0.25f, 1},
     {0.1f, 0.1f, 0.12f, 1},
     {0.8f, 0.66f, 0.3f, 1}},
    {{0.42f, 0.45f, 0.48f, 1},
     {0.85f, 0.12f, 0.12f, 1},
     {0.1f, 0.1f, 0.1f, 1},
     {0.3f, 0.32f, 0.34f, 1}},
    {{0.18f, 0.19f, 0.21f, 1},
     {0.1f, 0.8f, 0.9f, 1},
     {0.08f, 0.08f, 0.08f, 1},
     {0.25f, 0.26f, 0.28f, 1}},
    {{0.06f, 0.05f, 0.08f, 1},
     {0.6f, 0.25f, 0.85f, 1},
     {0.08f, 0.08f, 0.08f, 1},
     {0.15f, 0.15f, 0.17f, 1}},
    {{0.04f, 0.04f, 0.04f, 1},
     {0.95f, 0.78f, 0.3f, 1},
     {0.06f, 0.06f, 0.06f, 1},
     {0.9f, 0.74f, 0.32f, 1}},
};

// An id outside the table falls back to the nearest end, so -1 gives the first rod, and kRodLooks
// is never read out of bounds.
int ClampRod(int id) { return std::clamp(id, 0, TackleModels::kRodCount - 1); }
int ClampBobber(int id) { return std::clamp(id, 0, TackleModels::kBobberCount - 1); }

// A washer standing across the blank: a line guide.
std::shared_ptr<engine::Mesh> Guide(float radius, const Color& color) {
  // The profile ends on the point it began with, which closes the ring's cross-section. The hole
  // is 0.6 of the outer radius and the ring 0.003 thick.
  const float inner = radius * 0.6f, half = 0.0015f;
  return MeshShapes::Lathe({{inner, -half, color},
                            {radius, -half, color},
                            {radius, half, color},
                            {inner, half, color},
                            {inner, -half, color}},
                           8);
}

engine::GameObject* WithMesh(engine::Engine& engine, std::string name, engine::GameObject* parent,
                             std::shared_ptr<engine::Mesh> mesh,
                             std::shared_ptr<engine::Material> material) {
  engine::GameObject* o = engine.CreateGameObject(std::move(name), parent);
  auto* r = o->AddComponent<engine::MeshRenderer>();
  r->mesh = std::move(mesh);
  r->material = std::move(material);
  r->castShadows = false;
  return o;
}

}  // namespace

float TackleModels::RodLength(int rodId) {
  return 1.8f + 0.11f * static_cast<float>(ClampRod(rodId));
}

std::shared_ptr<engine::Mesh> TackleModels::RodMesh(int rodId) {
  const int id = ClampRod(rodId);
  const RodLook& look = kRodLooks[id];
  const float length = RodLength(id);
  const Color butt{0.1f, 0.1f, 0.1f, 1}, metal{0.7f, 0.72f, 0.75f, 1};
  // Built standing along +Y, turned onto +Z at the end.
  std::vector<P> profile{
      {0.f, -0.47f, butt},         {0.018f, -0.47f, butt},       {0.018f, -0.45f, butt},
      {0.017f, -0.45f, look.grip}, {0.018f, -0.2f, look.grip},   {0.016f, 0.f, look.grip},
      {0.013f, 0.f, metal},        {0.013f, 0.12f, metal},       {0.015f, 0.12f, look.grip},
      {0.013f, 0.26f, look.grip},  {0.011f, 0.26f, look.accent}, {0.0105f, 0.29f, look.accent}};
  // The blank tapers to the tip; thread wraps mark the ferrules.
  const float start = 0.29f, blankRoot = 0.0098f, blankTip = 0.0022f;
  const int sections = 4;
  // Five joints divide the blank into four equal lengths; on rod 0 they lie at 0.29, 0.6675,
  // 1.045, 1.4225 and 1.8. The last gets no wrap, since the tip points after the loop finish it.
  for (int s = 0; s <= sections; ++s) {
    const float t = static_cast<float>(s) / static_cast<float>(sections);
    const float y = start + (length - start) * t;
    const float r = blankRoot + (blankTip - blankRoot) * std::pow(t, 0.8f);
    if (s > 0) profile.push_back({r, y - 0.02f, look.blank});
    if (s < sections) {
      // A wrap is 1.25 times as thick as the blank and runs from 0.02 below the joint to 0.03
      // above. The first one starts at the joint itself, as the profile would otherwise turn back
      // down into the handle.
      profile.push_back({r * 1.25f, y - (s > 0 ? 0.02f : 0.f), look.accent});
      profile.push_back({r * 1.25f, y + 0.03f, look.accent});
      profile.push_back({r, y + 0.03f, look.blank});
    }
  }
  profile.push_back({blankTip, length, look.accent});
  profile.push_back({0.f, length + 0.004f, look.accent});
  auto rod = MeshShapes::Lathe(profile, 8);

  // Guides under the blank (+Z here, below once turned), closer together towards the tip.
  const int guides = 5 + id / 4;
  for (int g = 0; g < guides; ++g) {
    const float t =
        0.12f + 0.86f * std::pow(static_cast<float>(g + 1) / static_cast<float>(guides), 1.3f);
    const float y = start + (length - start) * std::min(t, 0.985f);
    // Repeats the taper used for the blank above, so the two have to change together or the guides
    // will no longer sit at the rod's surface.
    const float r = blankRoot + (blankTip - blankRoot) * std::pow(std::min(t, 1.f), 0.8f);
    // Rings shrink towards the tip; the last guide, at t = 0.98, has a radius of about 0.008.
    const float ring = 0.012f * (1.f - 0.6f * t) + 0.003f;
    const auto guide = Guide(ring, metal);
    // Stand the washer up across the rod: its axis along the blank is already +Y.
    rod->Append(*guide, MeshShapes::Trs({0.f, y, r + ring + 0.003f}));
  }

  // A spinning reel hanging under the seat.
  const auto box = engine::Mesh::Box({1, 1, 1});
  MeshShapes::AppendColored(*rod, *box, look.reel,
                            MeshShapes::Trs({0.f, 0.06f, 0.032f}, {}, {0.008f, 0.05f, 0.04f}));
  const auto body = MeshShapes::Lathe({{0.f, -0.03f, look.reel},
                                       {0.026f, -0.03f, look.reel},
                                       {0.03f, 0.f, look.reel},
                                       {0.022f, 0.012f, look.accent},
                                       {0.024f, 0.012f, {0.85f, 0.85f, 0.8f, 1}},
                                       {0.024f, 0.038f, {0.85f, 0.85f, 0.8f, 1}},
                                       {0.027f, 0.04f, look.reel},
                                       {0.01f, 0.05f, look.reel},
                                       {0.f, 0.05f, look.reel}},
                                      12);
  rod->Append(*body, MeshShapes::Trs({0.f, 0.04f, 0.08f}));
  // The crank on the right-hand side.
  MeshShapes::AppendColored(*rod, *box, look.reel,
                            MeshShapes::Trs({0.045f, 0.03f, 0.08f}, {}, {0.05f, 0.006f, 0.006f}));
  MeshShapes::AppendColored(*rod, *box, look.accent,
                            MeshShapes::Trs({0.07f, 0.03f, 0.095f}, {}, {0.01f, 0.012f, 0.03f}));

  // Along +Y -> along +Z; what was +Z (the reel side) ends up below.
  engine::Mesh turned;
  // Has to come last, since all the parts above are placed in the upright frame. The turn takes
  // (x, y, z) to (x, -z, y): the reel body at (0, 0.04, 0.08) ends up at (0, -0.08, 0.04), under
  // the rod, and the tip lies on +Z.
  turned.Append(*rod, glm::rotate(glm::mat4(1.f), glm::radians(90.f), glm::vec3(1, 0, 0)));
  auto out = std::make_shared<engine::Mesh>(std::move(turned));
  out->uvs.clear();
  out->name = "Rod_" + std::to_string(id);
  out->MarkChanged();
  return out;
}

// The origin is the middle of the body, where the bottom colour gives way to the top one. A thin
// stem hangs down to -0.16 and an antenna rises 0.175 above the body, so float 0 tops out at 0.25.
std::shared_ptr<engine::Mesh> TackleModels::BobberMesh(int bobberId) {
  const int id = ClampBobber(bobberId);
  const Color red{0.9f, 0.1f, 0.08f, 1}, white{0.96f, 0.96f, 0.94f, 1},
      black{0.08f, 0.08f, 0.08f, 1};
  const Color yellow{1.f, 0.85f, 0.1f, 1}, orange{1.f, 0.45f, 0.05f, 1}, glow{0.7f, 1.f, 0.2f, 1};
  const Color top = id == 0 ? red : (id == 1 ? orange : yellow);
  const Color bottom = id == 2 ? black : white;
  const float r = id == 1 ? 0.055f : 0.075f;
  const float stretch =
      id == 1 ? 2.f : (id == 2 ? 0.85f : 1.f);  // the pencil float is long, the last one squat
  std::vector<P> profile{
      {0.f, -0.16f, black}, {0.005f, -0.155f, black}, {0.005f, -r * stretch, bottom}};
  const int steps = 6;
  for (int i = 0; i <= 2 * steps; ++i) {
    // Goes from the lower pole to the upper one in 12 steps of 15 degrees, so i = 6 is the widest
    // point.
    const float a =
        -1.5707964f + 3.1415927f * static_cast<float>(i) / static_cast<float>(2 * steps);
    // The lower limit keeps the poles as thick as the stem, so that the body runs into it instead
    // of pinching to a point.
    const float pr = std::max(r * std::cos(a), 0.005f), py = r * stretch * std::sin(a);
    if (i == steps) {
      profile.push_back({pr, py, bottom});
      if (id != 0) {
        // A dark band round the widest part of the better floats.
        profile.push_back({pr * 1.02f, py, black});
        profile.push_back({pr * 1.02f, py + 0.008f, black});
        profile.push_back({pr, py + 0.008f, top});
        // The band has already added the point where the top colour starts, so the shared push
        // below is skipped. Float 0 has no band and falls through to it, which doubles the point
        // at the equator and gives a hard edge between the colours.
        continue;
      }
    }
    profile.push_back({pr, py, i < steps ? bottom : top});
  }
  const float stem = r * stretch;
  profile.push_back({0.006f, stem + 0.002f, top});
  profile.push_back({0.006f, stem + 0.13f, top});
  profile.push_back({0.006f, stem + 0.13f, id == 2 ? glow : white});
  profile.push_back({0.007f, stem + 0.17f, id == 2 ? glow : white});
  profile.push_back({0.f, stem + 0.175f, id == 2 ? glow : white});
  auto mesh = MeshShapes::Lathe(profile, 12);
  mesh->name = "Bobber_" + std::to_string(id);
  return mesh;
}

std::shared_ptr<engine::Mesh> TackleModels::AimMarkerMesh() {
  auto ring = MeshShapes::Ring(0.5f, 0.68f, 32);
  // Four short ticks inside the ring point at where the bobber will fall.
  for (int k = 0; k < 4; ++k) {
    const float a = 1.5707964f * static_cast<float>(k);
    auto tick = engine::Mesh::Plane(0.06f, 0.22f);
    // The tick is moved out first and then turned about the centre, which spreads the four a
    // quarter turn apart inside the inner radius of 0.5.
    ring->Append(*tick, glm::rotate(glm::mat4(1.f), a, glm::vec3(0, 1, 0)) *
                            glm::translate(glm::mat4(1.f), glm::vec3(0.f, 0.f, 0.34f)));
  }
  ring->uvs.clear();
  ring->SetColor(engine::colors::white);
  // The lift is part of the mesh, so an object placed at water level shows its marker 0.08 above
  // the surface.
  for (auto& p : ring->positions) p.y += 0.08f;
  ring->name = "AimMarker";
  ring->MarkChanged();
  return ring;
}

engine::GameObject* TackleModels::MakeRod(engine::Engine& engine, int rodId,
                                          engine::GameObject* parent) {
  const int id = ClampRod(rodId);
  auto material = engine::Material::Create(engine::Material::kStandard, engine::colors::white);
  material->name = "Rod_" + std::to_string(id);
  // Later rods are glossier: 0.3 for the first, 0.55 for rod 5.
  material->smoothness = 0.3f + 0.05f * static_cast<float>(id);
  engine::GameObject* rod =
      WithMesh(engine, "Rod_" + std::to_string(id), parent, RodMesh(id), material);
  engine::GameObject* anchor = engine.CreateGameObject(kLineAnchor, rod);
  anchor->transform().localPosition = {0.f, 0.f, RodLength(id)};
  auto* body = anchor->AddComponent<engine::Rigidbody>();
  // Kinematic and without gravity, so the physics step does not pull the anchor off the tip; it
  // goes where its parent rod is moved.
  body->isKinematic = true;
  body->useGravity = false;
  return rod;
}

engine::GameObject* TackleModels::MakeBobber(engine::Engine& engine, int bobberId,
                                             engine::GameObject* parent) {
  engine::GameObject* bobber =
      engine.CreateGameObject("Bobber_" + std::to_string(ClampBobber(bobberId)), parent);
  DressBobber(*bobber, bobberId);
  return bobber;
}

// Adds the float's mesh and material to an existing bobber. It does not remove an earlier Float
// child, so call it once per bobber; MakeBobber already does.
void TackleModels::DressBobber(engine::GameObject& bobber, int bobberId) {
  const int id = ClampBobber(bobberId);
  auto material = engine::Material::Create(engine::Material::kStandard, engine::colors::white);
  material->name = "Bobber_" + std::to_string(id);
  material->smoothness = 0.6f;
  // On a child, so that the match's own components on the bobber stay as they are.
  WithMesh(bobber.engine(), "Float", &bobber, BobberMesh(id), material);
}

engine::GameObject* TackleModels::MakeAimMarker(engine::Engine& engine,
                                                engine::GameObject* parent) {
  // Unlit and a little see-through: a sign laid on the water, not a thing floating on it.
  auto material = engine::Material::Create(engine::Material::kUnlit, {1.f, 0.92f, 0.45f, 0.85f});
  material->name = "AimMarker";
  return WithMesh(engine, "AimMarker", parent, AimMarkerMesh(), material);
}

}  // namespace scenes
