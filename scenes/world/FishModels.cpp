/*
 * Builds each species of fish as a coloured mesh from one row of proportions and colours in
 * kLooks. BuildMesh turns the row into a BodyShape, a function giving any surface point from a
 * position along the body and an angle round it. The body is sampled from it first, then fins,
 * tail, eyes and special parts are hung on points taken from the same shape, so a change of
 * outline carries them along. All of this happens at a body length of 1, with the snout towards
 * +z, and only at the end is the mesh scaled to the weight wanted. MakeFishModel wraps the result
 * in a game object, taking name and weight from the fish catalog when it belongs to the same
 * engine.
 */
#include "scenes/world/FishModels.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/match/catalog/FishData.h"
#include "scenes/world/MeshShapes.h"
#include "scenes/world/WorldNoise.h"

namespace scenes {

namespace {

using engine::Color;
using engine::Mesh;

// BodyColor picks the painting rule from this. LightSpots and DarkSpots share one rule, and only
// the row's mark colour makes them pale or dark.
enum class Pattern { None, Bars, LightSpots, DarkSpots, Speckles, Mottled, TroutStripe };
enum class Tail { Forked, Round, Shark, Pointed, Lunate };

// Bits combined in FishLook::features. Some act together: kBigMouth lengthens the kBarbels
// whiskers, and on a body of height below 0.1 it also adds a hanging pouch.
enum Feature : unsigned {
  kBarbels = 1u << 0,
  kBeak = 1u << 1,
  kSaw = 1u << 2,
  kLure = 1u << 3,
  kStilts = 1u << 4,
  kScutes = 1u << 5,
  kBigMouth = 1u << 6,
  kComb = 1u << 7,      // dorsal of tall separate spines
  kFlatfish = 1u << 8,  // coloured by side, both eyes on the upper side
  kLongFins = 1u << 9,  // dorsal and anal fringe running most of the body
};

// The rows of kLooks fill these fields by position, so a field added, removed or moved here means
// changing every row in step. Sizes are fractions of a body length of 1.
struct FishLook {
  float height;    // body depth / length
  float width;     // body thickness / length
  // Must lie strictly between 0 and 1, since BodyShape divides by its logarithm.
  float peak;      // where the body is deepest: 0 tail .. 1 snout
  // An exponent on a profile running from 0 to 1: where the profile is 0.7, a fullness of 0.5
  // lifts it to about 0.84, while 1 leaves it alone.
  float fullness;  // below 1 fills the body out towards its ends (blunt head, thick tail)
  float headFlat;  // flattens the head from above (pike, catfish)
  float wiggle;    // sideways S of the long bodies
  Color back, side, belly, fin;
  // For a kFlatfish row BodyColor returns before it looks at this.
  Pattern pattern;
  Color mark;  // colour of the pattern
  Tail tail;
  float tailSize;  // of the body length
  float dorsal;    // fin height / length; 0 for none
  float dorsalAt;  // centre along the body, 0 tail .. 1 snout
  float dorsalLen;
  float pectoral;  // side fin size / length
  float eye;       // eye radius / length
  unsigned features;
};

// By catalog id; see FishData for the names.
const FishLook kLooks[FishModels::kSpeciesCount] = {
    // Ruffe: a small spiny perch, olive with dark speckles.
    {0.28f,
     0.14f,
     0.55f,
     0.8f,
     0,
     0,
     {0.4f, 0.38f, 0.22f, 1},
     {0.62f, 0.58f, 0.36f, 1},
     {0.88f, 0.86f, 0.74f, 1},
     {0.55f, 0.5f, 0.34f, 1},
     Pattern::Speckles,
     {0.2f, 0.18f, 0.1f, 1},
     Tail::Forked,
     0.2f,
     0.16f,
     0.52f,
     0.46f,
     0.08f,
     0.05f,
     kComb},
    // Sabrefish: straight-backed and silver.
    {0.2f,
     0.08f,
     0.62f,
     0.8f,
     0,
     0,
     {0.33f, 0.4f, 0.45f, 1},
     {0.8f, 0.82f, 0.84f, 1},
     {0.93f, 0.92f, 0.9f, 1},
     {0.6f, 0.62f, 0.62f, 1},
     Pattern::None,
     {},
     Tail::Forked,
     0.24f,
     0.1f,
     0.3f,
     0.1f,
     0.12f,
     0.04f,
     0},
    // Bream: deep, flat-sided, bronze.
    {0.44f,
     0.1f,
     0.55f,
     0.7f,
     0,
     0,
     {0.32f, 0.27f, 0.18f, 1},
     {0.72f, 0.58f, 0.34f, 1},
     {0.86f, 0.8f, 0.64f, 1},
     {0.3f, 0.28f, 0.26f, 1},
     Pattern::None,
     {},
     Tail::Forked,
     0.24f,
     0.18f,
     0.55f,
     0.14f,
     0.09f,
     0.04f,
     0},
    // Northern pike: long green hunter with pale bean-shaped spots, fins far back.
    {0.16f,
     0.12f,
     0.45f,
     0.6f,
     0.45f,
     0,
     {0.18f, 0.3f, 0.14f, 1},
     {0.36f, 0.5f, 0.22f, 1},
     {0.88f, 0.86f, 0.68f, 1},
     {0.55f, 0.4f, 0.2f, 1},
     Pattern::LightSpots,
     {0.74f, 0.78f, 0.46f, 1},
     Tail::Forked,
     0.18f,
     0.1f,
     0.22f,
     0.12f,
     0.06f,
     0.025f,
     0},
    // Eel: a brown-olive tube with a yellow belly.
    {0.07f,
     0.06f,
     0.6f,
     0.45f,
     0.2f,
     0.05f,
     {0.24f, 0.23f, 0.11f, 1},
     {0.4f, 0.36f, 0.18f, 1},
     {0.82f, 0.74f, 0.4f, 1},
     {0.3f, 0.28f, 0.14f, 1},
     Pattern::None,
     {},
     Tail::Pointed,
     0.05f,
     0.03f,
     0.3f,
     0.5f,
     0.03f,
     0.012f,
     kLongFins},
    // Catfish: dark, broad-headed, whiskered.
    {0.18f,
     0.18f,
     0.72f,
     0.5f,
     0.35f,
     0.01f,
     {0.1f, 0.1f, 0.09f, 1},
     {0.26f, 0.25f, 0.2f, 1},
     {0.72f, 0.68f, 0.6f, 1},
     {0.16f, 0.15f, 0.13f, 1},
     Pattern::Mottled,
     {0.4f, 0.38f, 0.3f, 1},
     Tail::Round,
     0.14f,
     0.05f,
     0.66f,
     0.05f,
     0.07f,
     0.012f,
     kBarbels | kBigMouth},
    // Trout: speckled, with the pink band along its side.
    {0.23f,
     0.12f,
     0.55f,
     0.75f,
     0,
     0,
     {0.3f, 0.36f, 0.22f, 1},
     {0.76f, 0.7f, 0.6f, 1},
     {0.94f, 0.92f, 0.88f, 1},
     {0.5f, 0.46f, 0.34f, 1},
     Pattern::TroutStripe,
     {0.1f, 0.1f, 0.08f, 1},
     Tail::Forked,
     0.2f,
     0.12f,
     0.56f,
     0.13f,
     0.08f,
     0.03f,
     0},
    // Garfish: a green-blue needle with a beak.
    {0.08f,
     0.07f,
     0.5f,
     0.5f,
     0.1f,
     0,
     {0.1f, 0.34f, 0.4f, 1},
     {0.74f, 0.8f, 0.82f, 1},
     {0.94f, 0.95f, 0.95f, 1},
     {0.2f, 0.36f, 0.4f, 1},
     Pattern::None,
     {},
     Tail::Forked,
     0.14f,
     0.06f,
     0.16f,
     0.1f,
     0.04f,
     0.016f,
     kBeak},
    // Sturgeon: grey, shark-tailed, rows of bony plates.
    {0.13f,
     0.14f,
     0.6f,
     0.6f,
     0.2f,
     0,
     {0.3f, 0.3f, 0.28f, 1},
     {0.5f, 0.5f, 0.47f, 1},
     {0.86f, 0.84f, 0.78f, 1},
     {0.36f, 0.35f, 0.33f, 1},
     Pattern::None,
     {},
     Tail::Shark,
     0.24f,
     0.07f,
     0.24f,
     0.1f,
     0.07f,
     0.012f,
     kScutes | kBarbels},
    // Grouper: heavy, brown, spotted, a big mouth.
    {0.32f,
     0.2f,
     0.55f,
     0.55f,
     0,
     0,
     {0.34f, 0.24f, 0.15f, 1},
     {0.56f, 0.42f, 0.26f, 1},
     {0.76f, 0.66f, 0.5f, 1},
     {0.38f, 0.28f, 0.18f, 1},
     Pattern::DarkSpots,
     {0.2f, 0.13f, 0.08f, 1},
     Tail::Round,
     0.18f,
     0.1f,
     0.52f,
     0.46f,
     0.1f,
     0.025f,
     kBigMouth | kComb},
    // Ling: a long mottled cod with one chin barbel.
    {0.15f,
     0.12f,
     0.62f,
     0.6f,
     0.1f,
     0.015f,
     {0.34f, 0.3f, 0.2f, 1},
     {0.56f, 0.5f, 0.34f, 1},
     {0.86f, 0.83f, 0.72f, 1},
     {0.3f, 0.28f, 0.2f, 1},
     Pattern::Mottled,
     {0.24f, 0.2f, 0.12f, 1},
     Tail::Round,
     0.12f,
     0.06f,
     0.42f,
     0.55f,
     0.07f,
     0.022f,
     kBarbels | kLongFins},
    // Triggerfish: a deep rhombus, banded.
    {0.55f,
     0.13f,
     0.55f,
     0.9f,
     0,
     0,
     {0.34f, 0.36f, 0.4f, 1},
     {0.72f, 0.7f, 0.62f, 1},
     {0.9f, 0.88f, 0.8f, 1},
     {0.3f, 0.32f, 0.4f, 1},
     Pattern::Bars,
     {0.16f, 0.18f, 0.26f, 1},
     Tail::Lunate,
     0.2f,
     0.16f,
     0.4f,
     0.22f,
     0.06f,
     0.03f,
     0},
    // Blackfin icefish: pale, glassy, big-headed, with black fins.
    {0.16f,
     0.1f,
     0.7f,
     0.6f,
     0.25f,
     0,
     {0.74f, 0.78f, 0.82f, 1},
     {0.85f, 0.88f, 0.9f, 1},
     {0.93f, 0.94f, 0.95f, 1},
     {0.06f, 0.06f, 0.09f, 1},
     Pattern::Bars,
     {0.58f, 0.62f, 0.66f, 1},
     Tail::Round,
     0.18f,
     0.16f,
     0.48f,
     0.32f,
     0.14f,
     0.035f,
     0},
    // Footballfish: a dark ball with a glowing lure and a wide mouth.
    {0.75f,
     0.62f,
     0.55f,
     0.35f,
     0,
     0,
     {0.16f, 0.1f, 0.08f, 1},
     {0.24f, 0.16f, 0.12f, 1},
     {0.28f, 0.2f, 0.16f, 1},
     {0.14f, 0.1f, 0.08f, 1},
     Pattern::Mottled,
     {0.1f, 0.06f, 0.05f, 1},
     Tail::Round,
     0.16f,
     0.06f,
     0.3f,
     0.1f,
     0.08f,
     0.02f,
     kLure | kBigMouth},
    // Tripod fish: slender, standing on three long fin rays.
    {0.12f,
     0.09f,
     0.65f,
     0.6f,
     0.1f,
     0,
     {0.24f, 0.21f, 0.19f, 1},
     {0.4f, 0.36f, 0.32f, 1},
     {0.6f, 0.55f, 0.5f, 1},
     {0.2f, 0.18f, 0.16f, 1},
     Pattern::None,
     {},
     Tail::Forked,
     0.14f,
     0.08f,
     0.58f,
     0.12f,
     0.1f,
     0.014f,
     kStilts},
    // Reef shark: grey, white belly, a tall dorsal.
    {0.15f,
     0.13f,
     0.6f,
     0.62f,
     0.1f,
     0,
     {0.44f, 0.46f, 0.5f, 1},
     {0.6f, 0.62f, 0.66f, 1},
     {0.94f, 0.94f, 0.93f, 1},
     {0.3f, 0.31f, 0.34f, 1},
     Pattern::None,
     {},
     Tail::Shark,
     0.28f,
     0.16f,
     0.56f,
     0.16f,
     0.17f,
     0.012f,
     0},
    // Carpenter shark: sandy, flat, with a toothed saw.
    {0.1f,
     0.12f,
     0.6f,
     0.6f,
     0.35f,
     0.01f,
     {0.54f, 0.44f, 0.3f, 1},
     {0.66f, 0.56f, 0.4f, 1},
     {0.9f, 0.86f, 0.76f, 1},
     {0.48f, 0.4f, 0.28f, 1},
     Pattern::None,
     {},
     Tail::Shark,
     0.22f,
     0.08f,
     0.52f,
     0.1f,
     0.13f,
     0.012f,
     kSaw},
    // Roosterfish: silver with dark bands and its comb of spines.
    {0.3f,
     0.12f,
     0.58f,
     0.75f,
     0,
     0,
     {0.3f, 0.35f, 0.35f, 1},
     {0.76f, 0.77f, 0.73f, 1},
     {0.92f, 0.92f, 0.9f, 1},
     {0.36f, 0.38f, 0.38f, 1},
     Pattern::Bars,
     {0.12f, 0.13f, 0.13f, 1},
     Tail::Lunate,
     0.24f,
     0.4f,
     0.64f,
     0.22f,
     0.1f,
     0.026f,
     kComb},
    // Gulper eel: a black whip behind a huge mouth.
    {0.09f,
     0.07f,
     0.9f,
     0.5f,
     0,
     0.05f,
     {0.05f, 0.05f, 0.06f, 1},
     {0.08f, 0.08f, 0.09f, 1},
     {0.1f, 0.1f, 0.12f, 1},
     {0.06f, 0.06f, 0.07f, 1},
     Pattern::None,
     {},
     Tail::Pointed,
     0.06f,
     0.02f,
     0.4f,
     0.5f,
     0.02f,
     0.01f,
     kBigMouth | kLongFins},
    // Atlantic halibut: a great flatfish, dark above and white below.
    {0.5f,
     0.09f,
     0.55f,
     0.7f,
     0,
     0,
     {0.26f, 0.24f, 0.18f, 1},
     {0.32f, 0.3f, 0.22f, 1},
     {0.95f, 0.94f, 0.92f, 1},
     {0.28f, 0.26f, 0.2f, 1},
     Pattern::DarkSpots,
     {0.18f, 0.16f, 0.12f, 1},
     Tail::Lunate,
     0.2f,
     0.05f,
     0.5f,
     0.75f,
     0.08f,
     0.025f,
     kFlatfish | kLongFins},
};

// Eases from 0 at e0 to 1 at e1 with no slope at either end, and holds those values outside. The
// edges must differ, or the division fails. With edges 0.12 and 0.42, x = 0.27 gives t = 0.5 and a
// result of 0.5.
float SmoothStep(float e0, float e1, float x) {
  const float t = std::clamp((x - e0) / (e1 - e0), 0.f, 1.f);
  return t * t * (3.f - 2.f * t);
}
// The clamp keeps t from overshooting past either colour.
Color Mix(const Color& a, const Color& b, float t) { return a + (b - a) * std::clamp(t, 0.f, 1.f); }

// Maps the unit cone or cylinder (along Y, centred) onto the segment a -> b.
glm::mat4 Segment(const glm::vec3& a, const glm::vec3& b, float radius) {
  const glm::vec3 d = b - a;
  const float len = glm::length(d);
  // Coinciding ends have no direction, so up is used instead of dividing by zero; the shape then
  // collapses to no length.
  const glm::vec3 y = len > 1e-6f ? d / len : glm::vec3(0, 1, 0);
  // The helper axis must not run along y, or the cross product below vanishes and cannot be
  // normalized. A nearly vertical segment therefore uses the x axis.
  const glm::vec3 ref = std::abs(y.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  const glm::vec3 x = glm::normalize(glm::cross(y, ref));
  // Taking z as x cross y keeps the basis right-handed, so the mapped shape is not mirrored and
  // its triangles still face outward.
  const glm::vec3 z = glm::cross(x, y);
  glm::mat4 m(1.f);
  m[0] = glm::vec4(x * radius, 0);
  // The column holds the full length and the centre sits midway, so local y = 0.5 lands exactly on
  // b and y = -0.5 on a. Callers give the root first and the far end second.
  m[1] = glm::vec4(y * len, 0);
  m[2] = glm::vec4(z * radius, 0);
  m[3] = glm::vec4((a + b) * 0.5f, 1);
  return m;
}

// The body's shape along its length t (0 tail end .. 1 snout) and round it (phi 0 on the
// back, pi under the belly; x > 0 is the fish's left side).
class BodyShape {
 public:
  // k_ bends the length axis so that peak raised to k_ is 0.5, the point where the sine in Radius
  // is largest. For a peak of 0.72, k_ is about 2.11 and 0.72^2.11 = 0.5. Only a reference to the
  // look is kept, so the look must outlive the shape.
  explicit BodyShape(const FishLook& look)
      : look_(look), k_(std::log(0.5f) / std::log(look.peak)) {}

  float Radius(float t) const {
    const float u = std::pow(std::clamp(t, 0.f, 1.f), k_);
    // At the snout the sine of pi in floats can come out slightly negative, and a negative number
    // raised to a fraction is NaN, hence the max with 0.
    const float r = std::pow(std::max(0.f, std::sin(glm::pi<float>() * u)), look_.fullness);
    // The tail stalk keeps some thickness where the tail fin grows from it.
    return std::max(r, 0.09f * (1.f - t) * (1.f - t));
  }
  float HalfHeight(float t) const {
    // Only the front part beyond t = 0.72 is flattened, and only in height: a headFlat of 0.45
    // leaves 55% of the height at the snout while the width stays, which makes the head look
    // broad.
    const float flat = 1.f - look_.headFlat * SmoothStep(0.72f, 1.f, t);
    return 0.5f * look_.height * Radius(t) * flat;
  }
  float HalfWidth(float t) const { return 0.5f * look_.width * Radius(t); }
  // Sideways offset of the spine: 1.2 waves along the body, starting from 0 at the tail end and
  // damped to 40% of the wiggle by the snout.
  float CentreX(float t) const {
    return look_.wiggle * std::sin(glm::two_pi<float>() * 1.2f * t) * (1.f - 0.6f * t);
  }
  // The one source of surface positions for the body and for what is attached to it. Length 0 to 1
  // maps to z from -0.5 to 0.5. The belly factor switches in at the flank, where the cosine passes
  // through 0, so it leaves no step there.
  glm::vec3 Point(float t, float phi) const {
    const float c = std::cos(phi), s = std::sin(phi);
    const float belly = c < 0 ? 1.1f : 1.f;  // the belly hangs a little lower than the back rises
    return {CentreX(t) + HalfWidth(t) * s, HalfHeight(t) * c * belly, t - 0.5f};
  }
  float Top(float t) const { return HalfHeight(t); }
  // The 1.1 repeats the belly factor in Point; the two must change together, or belly fins float
  // off or sink in.
  float Bottom(float t) const { return -HalfHeight(t) * 1.1f; }

 private:
  const FishLook& look_;
  float k_;
};

// Expects phi folded to 0..pi, the same for both flanks, and x measured from the spine. Adding x
// to the noise coordinates makes the two flanks differ, yet the pattern still joins along the back
// and belly, where x is about 0.
Color BodyColor(const FishLook& look, const WorldNoise& noise, float t, float phi, float x) {
  const float down = phi / glm::pi<float>();  // 0 back .. 1 belly
  Color c;
  if (look.features & kFlatfish) {
    // Lying on its side in life: the eyed (left) side is dark, the blind side white.
    c = x > 0 ? Mix(look.back, look.side, 0.5f + 0.5f * noise.Value(t * 9.f, phi * 3.f))
              : look.belly;
    // Blotches go on the eyed side alone. Returning here skips the back-to-belly shading, the
    // pattern and the mouth and lip colouring below.
    if (x > 0 && noise.Value(t * 14.f, phi * 5.f) > 0.45f) c = Mix(c, look.mark, 0.7f);
    return c;
  }
  // Plain side colour holds between 0.42 and 0.58 of the way down; above that it blends into the
  // back, below it into the belly.
  c = Mix(look.back, look.side, SmoothStep(0.12f, 0.42f, down));
  c = Mix(c, look.belly, SmoothStep(0.58f, 0.82f, down));
  // Weight that fades a pattern out before the belly: full down to 0.55, gone from 0.75.
  const float upper = 1.f - SmoothStep(0.55f, 0.75f, down);
  switch (look.pattern) {
    case Pattern::None: break;
    case Pattern::Bars: {
      // Seven bands along the body, bent slightly by the inner sine so they are not straight
      // hoops. x plays no part, so both flanks carry the same bars. The later factors clear the
      // tail stalk and the face.
      const float band = std::sin(glm::two_pi<float>() * (t * 7.f + 0.15f * std::sin(phi * 2.f)));
      c = Mix(c, look.mark,
              SmoothStep(0.35f, 0.75f, band) * upper * SmoothStep(0.1f, 0.25f, t) *
                  (1.f - SmoothStep(0.85f, 0.95f, t)));
      break;
    }
    case Pattern::LightSpots:
    case Pattern::DarkSpots: {
      const float n = noise.Value(t * 16.f, phi * 4.f + x * 7.f);
      // At least 30% of the spot strength remains on the belly, unlike bars and speckles, which
      // fade out there.
      c = Mix(c, look.mark, SmoothStep(0.25f, 0.55f, n) * (0.3f + 0.7f * upper));
      break;
    }
    case Pattern::Speckles: {
      // Higher noise frequencies than for spots give smaller marks, and the narrow step from 0.4
      // to 0.6 gives them harder edges.
      const float n = noise.Value(t * 24.f, phi * 6.f + x * 9.f);
      c = Mix(c, look.mark, SmoothStep(0.4f, 0.6f, n) * upper);
      break;
    }
    case Pattern::Mottled: {
      const float n = noise.Fractal(t * 8.f, phi * 2.5f + x * 5.f, 2);
      // The step starts below zero, so patches cover much more of the fish than spots do, belly
      // included; the 0.8 lets the base colour show through.
      c = Mix(c, look.mark, SmoothStep(-0.1f, 0.5f, n) * 0.8f);
      break;
    }
    case Pattern::TroutStripe: {
      // Full pink within 0.04 of the middle of the flank and gone by 0.12 from it. The speckles
      // are mixed in afterwards so that they lie over the band.
      c = Mix(c, Color{0.86f, 0.45f, 0.5f, 1},
              1.f - SmoothStep(0.04f, 0.12f, std::abs(down - 0.5f)));
      const float n = noise.Value(t * 26.f, phi * 7.f + x * 9.f);
      c = Mix(c, look.mark, SmoothStep(0.45f, 0.62f, n) * (1.f - SmoothStep(0.5f, 0.65f, down)));
      break;
    }
  }
  // Paints the mouth line as colour alone, between 0.48 and 0.68 of the way down. Vertices from
  // AddBody stand 1/9 apart in this measure, so on each flank the columns at 0.56 and 0.67 take
  // it. A coarser ring could miss the band.
  if ((look.features & kBigMouth) && t > 0.9f && std::abs(down - 0.58f) < 0.1f)
    c = Mix(c, {0.05f, 0.03f, 0.03f, 1}, 0.9f);
  if (t > 0.985f) c = c * 0.75f;  // the lips
  // The mixing and darkening above work on whole colours, so opacity is set back to 1 here.
  c.a = 1;
  return c;
}

// Appends rings of positions and colours but no normals; BuildMesh computes those straight
// afterwards.
void AddBody(Mesh& m, const FishLook& look, const BodyShape& body, const WorldNoise& noise) {
  const int along = 34, around = 18;
  // Rings bunch up at both ends where the shape turns fastest; ring 0 closes the tail end.
  std::vector<float> ts{0.f};
  // Together with the extra 0 already in the list this makes 36 rings. The first two share t = 0:
  // one is pulled to a single point, the other keeps the stalk's thickness, and the triangles
  // between them form the flat cap.
  for (int i = 0; i <= along; ++i)
    ts.push_back(0.5f - 0.5f * std::cos(glm::pi<float>() * static_cast<float>(i) / along));
  const auto base = static_cast<std::uint32_t>(m.positions.size());
  // One column more than there are segments, because the last repeats the first to close the ring.
  // This is also the index step from one ring to the next.
  const auto columns = static_cast<std::uint32_t>(around + 1);
  for (std::size_t r = 0; r < ts.size(); ++r) {
    for (int j = 0; j <= around; ++j) {
      const float phi = glm::two_pi<float>() * static_cast<float>(j) / static_cast<float>(around);
      glm::vec3 p = body.Point(ts[r], phi);
      // The cap's centre lies on the spine line, so that the cap is not skewed.
      if (r == 0) p = {body.CentreX(0.f), 0.f, -0.5f};
      m.positions.push_back(p);
      // Folds the full turn onto 0..pi for BodyColor: 300 degrees becomes 60, and the closing
      // column comes back to the colour of the first.
      const float side = std::fmod(phi, glm::two_pi<float>());
      const float down = side <= glm::pi<float>() ? side : glm::two_pi<float>() - side;
      // Subtracting the spine offset leaves an x whose sign tells the flank, even where a wiggling
      // body swings across the centre plane.
      m.colors.push_back(BodyColor(look, noise, ts[r], down, p.x - body.CentreX(ts[r])));
    }
  }
  // Winding: along the rings (a -> d) then round them (a -> b) faces outward.
  for (std::uint32_t r = 0; r + 1 < ts.size(); ++r)
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(around); ++j) {
      // a and b are neighbours on one ring, d and c the matching pair on the next ring towards the
      // snout.
      const std::uint32_t a = base + r * columns + j, b = a + 1, d = a + columns, c = d + 1;
      for (const auto& tri : {glm::uvec3(a, d, c), glm::uvec3(a, c, b)}) {
        const glm::vec3 n = glm::cross(m.positions[tri.y] - m.positions[tri.x],
                                       m.positions[tri.z] - m.positions[tri.x]);
        // At the cap's centre and at the snout a whole ring falls on one point, so one triangle of
        // each quad has no area. Leaving these out avoids faces without a direction.
        if (glm::length(n) > 1e-10f) m.indices.insert(m.indices.end(), {tri.x, tri.y, tri.z});
      }
    }
}

// A fin along the back or the belly between t0 and t1, `h` high at its tallest, spines
// separate when `comb`.
void AddRidgeFin(Mesh& m, const BodyShape& body, float t0, float t1, float h, bool top, bool comb,
                 const Color& color) {
  const float sign = top ? 1.f : -1.f;
  // The fin's base is drawn in to 90% of the body height so that no gap shows along the curved
  // back or belly.
  const auto surface = [&](float t) { return top ? body.Top(t) * 0.9f : body.Bottom(t) * 0.9f; };
  const float tc = 0.5f * (t0 + t1);
  // The first point lies still deeper in the body, below the middle of the fin; the rim follows
  // it.
  std::vector<glm::vec2> pts{{tc - 0.5f, surface(tc) * 0.6f}};
  // Nine steps give ten rim points, which alternate between full and 0.45 height to form the
  // comb's teeth; a plain fin needs only a few points for its curve.
  const int steps = comb ? 9 : 4;
  pts.push_back({t0 - 0.5f, surface(t0)});
  for (int i = 0; i <= steps; ++i) {
    // u runs from the tail-side end to the head-side end. The plain curve crests where u^1.6 =
    // 0.5, at about u = 0.65.
    const float u = static_cast<float>(i) / static_cast<float>(steps);
    const float t = t0 + (t1 - t0) * u;
    // Tallest a third of the way from the front, trailing off behind.
    const float shape =
        comb ? (i % 2 == 0 ? 1.f : 0.45f) *
                   (0.55f + 0.45f * std::sin(glm::pi<float>() * std::pow(u, 0.7f)))
             : std::pow(std::max(0.f, std::sin(glm::pi<float>() * std::pow(u, 1.6f))), 0.7f);
    // A plain fin leans back in proportion to its height. The floor of 0.15 keeps some height at
    // both ends, where the plain curve drops to 0.
    pts.push_back({t - 0.5f + (comb ? 0.f : -0.04f * h * shape),
                   surface(t) + sign * h * std::max(shape, 0.15f)});
  }
  pts.push_back({t1 - 0.5f, surface(t1)});
  // Mirroring the fin below the body turns its outline the other way round; reversing the rim
  // restores the direction while the inner point stays first.
  if (!top) std::reverse(pts.begin() + 1, pts.end());
  // The fin is one flat sheet placed at the spine's offset in its middle, so on a wiggling body it
  // does not follow the bends.
  MeshShapes::AddFin(m, pts, {body.CentreX(tc), 0.f, 0.f}, {0, 0, 1}, {0, 1, 0}, color);
}

// Each outline runs from the upper root to the lower one, with negative first coordinates pointing
// backwards from the tail end.
void AddTail(Mesh& m, const FishLook& look, const BodyShape& body, const Color& color) {
  const float s = look.tailSize;
  // Thin bodies would give a root too narrow to see: the eel's half height here is about 0.005, so
  // the floor of 0.01 applies.
  const float stalk = std::max(body.HalfHeight(0.02f), 0.01f);
  std::vector<glm::vec2> outline;
  switch (look.tail) {
    case Tail::Forked:
      outline = {{0.f, stalk},
                 {-0.85f * s, 0.85f * s},
                 {-0.5f * s, 0.f},
                 {-0.85f * s, -0.85f * s},
                 {0.f, -stalk}};
      break;
    case Tail::Lunate:
      outline = {{0.f, stalk},
                 {-0.8f * s, 1.1f * s},
                 {-0.35f * s, 0.f},
                 {-0.8f * s, -1.1f * s},
                 {0.f, -stalk}};
      break;
    case Tail::Round:
      outline = {{0.f, stalk}, {-0.5f * s, 0.6f * s},   {-0.9f * s, 0.35f * s},
                 {-s, 0.f},    {-0.9f * s, -0.35f * s}, {-0.5f * s, -0.6f * s},
                 {0.f, -stalk}};
      break;
    case Tail::Shark:
      // The lobes are uneven: the upper reaches 0.95 of the tail size, the lower only 0.45.
      outline = {{0.f, stalk},
                 {-0.95f * s, 0.95f * s},
                 {-0.62f * s, 0.15f * s},
                 {-0.5f * s, -0.05f * s},
                 {-0.35f * s, -0.45f * s},
                 {0.f, -stalk}};
      break;
    case Tail::Pointed: outline = {{0.f, stalk}, {-s, 0.f}, {0.f, -stalk}}; break;
  }
  // The first point sits 0.02 inside the body, so the fin overlaps the stalk instead of merely
  // touching it.
  std::vector<glm::vec2> pts{{0.02f, 0.f}};
  pts.insert(pts.end(), outline.begin(), outline.end());
  MeshShapes::AddFin(m, pts, {body.CentreX(0.f), 0.f, -0.5f}, {0, 0, 1}, {0, 1, 0}, color);
}

// The two roots are mirror angles, 0.62 pi and 2 pi - 0.62 pi = 1.38 pi, just below the middle of
// each flank. Narrowing x to 90% sinks them into the body, and each fin then spreads backwards,
// outwards and a little down.
void AddPectorals(Mesh& m, const FishLook& look, const BodyShape& body, const Color& color) {
  const float p = look.pectoral, t = 0.72f;
  for (float side : {-1.f, 1.f}) {
    const glm::vec3 at =
        body.Point(t, glm::pi<float>() * (side > 0 ? 0.62f : 1.38f)) * glm::vec3(0.9f, 1, 1);
    const glm::vec3 u(0, 0, -1), v = glm::normalize(glm::vec3(side * 0.85f, -0.45f, 0.1f));
    MeshShapes::AddFin(
        m, {{0, 0}, {0.f, 0.2f * p}, {0.75f * p, 0.95f * p}, {p, 0.55f * p}, {0.5f * p, 0.f}}, at,
        u, v, color);
  }
}

void AddEyes(Mesh& m, const FishLook& look, const BodyShape& body) {
  // Built on first use and shared by later calls; only transformed copies go into the fish.
  static const auto ball = Mesh::Sphere(1.f, 8, 6);
  const float r = look.eye;
  const Color iris{0.85f, 0.75f, 0.3f, 1}, pupil{0.02f, 0.02f, 0.02f, 1};
  // Larger eyes sit further back so that they clear the snout: a radius of 0.05 gives 0.775, one
  // of 0.012 gives 0.908. A big mouth pushes them back a further 0.02.
  const float t = 0.95f - 3.5f * r - (look.features & kBigMouth ? 0.02f : 0.f);
  const bool flat = look.features & kFlatfish;
  for (int e = 0; e < 2; ++e) {
    // A flatfish has both eyes on its upper side.
    const float side = flat ? 1.f : (e == 0 ? 1.f : -1.f);
    const float phi = flat ? glm::pi<float>() * (e == 0 ? 0.3f : 0.42f) : glm::pi<float>() * 0.36f;
    // The second eye of a flatfish is set a little behind the first. Other fish get the same angle
    // on both flanks, mirrored for the right one.
    glm::vec3 at = body.Point(flat ? t - 0.02f * static_cast<float>(e) : t,
                              side > 0 ? phi : glm::two_pi<float>() - phi);
    const glm::vec3 out = glm::normalize(glm::vec3(side, 0.25f, 0.1f));
    // Sinks the ball by about a third of its radius so that it sits in the head rather than on it.
    at -= out * (r * 0.35f);
    MeshShapes::AppendColored(m, *ball, iris, MeshShapes::Trs(at, {}, glm::vec3(r)));
    // Offset and radius are both 0.55 r, so the pupil reaches 1.1 r and stands just proud of the
    // iris.
    MeshShapes::AppendColored(m, *ball, pupil,
                              MeshShapes::Trs(at + out * (r * 0.55f), {}, glm::vec3(r * 0.55f)));
  }
}

// Runs through the flags independently, so a fish can carry several parts. Sizes are absolute in
// the unit-length model and do not follow the body's depth or width.
void AddFeatures(Mesh& m, const FishLook& look, const BodyShape& body) {
  static const auto cone = Mesh::Cylinder(1.f, 1.f, 5, 0.f);
  static const auto rod = Mesh::Cylinder(1.f, 1.f, 5);
  static const auto ball = Mesh::Sphere(1.f, 8, 6);
  static const auto box = Mesh::Box({1, 1, 1});
  // The radius is 0 at t = 1, so any angle would give this same tip.
  const glm::vec3 snout = body.Point(1.f, 0.f);
  if (look.features & kBarbels) {
    const bool whiskers = look.features & kBigMouth;  // the catfish's long pair
    // Zeroing x puts the root on the centre plane, and the barbels of both sides spread from that
    // one point.
    const glm::vec3 mouth = body.Point(0.97f, glm::pi<float>() * 0.55f) * glm::vec3(0, 1, 1);
    for (float side : {-1.f, 1.f}) {
      // A big mouth gets whiskers of 0.3, other barbelled fish stubs of 0.06. Each side also gets
      // a short one pointing down.
      const float len = whiskers ? 0.3f : 0.06f;
      MeshShapes::AppendColored(
          m, *cone, look.fin,
          Segment(mouth, mouth + glm::vec3(side * len * 0.8f, -len * 0.2f, len * 0.4f), 0.006f));
      MeshShapes::AppendColored(
          m, *cone, look.fin,
          Segment(mouth, mouth + glm::vec3(side * 0.03f, -0.07f, 0.02f), 0.004f));
    }
  }
  // Two cones that begin 0.02 inside the head, so no seam shows; the lower jaw ends a little short
  // of the upper.
  if (look.features & kBeak) {
    MeshShapes::AppendColored(
        m, *cone, look.back,
        Segment(snout - glm::vec3(0, 0, 0.02f), snout + glm::vec3(0, 0.004f, 0.3f), 0.012f));
    MeshShapes::AppendColored(
        m, *cone, look.side,
        Segment(snout - glm::vec3(0, 0.01f, 0.02f), snout + glm::vec3(0, -0.008f, 0.26f), 0.01f));
  }
  if (look.features & kSaw) {
    const float len = 0.32f;
    // Centred so that the blade starts 0.02 inside the snout and ends 0.30 ahead of it.
    MeshShapes::AppendColored(
        m, *box, look.side,
        MeshShapes::Trs(snout + glm::vec3(0, 0, len * 0.5f - 0.02f), {}, {0.045f, 0.01f, len}));
    for (int i = 0; i < 9; ++i) {
      // Nine pairs of teeth from 0.03 to 0.03 + 0.27 = 0.30 ahead of the snout, the last at the
      // blade's end. Their roots at x = 0.02 lie just inside its half width of 0.0225.
      const float z = snout.z + 0.03f + (len - 0.05f) * static_cast<float>(i) / 8.f;
      for (float side : {-1.f, 1.f})
        MeshShapes::AppendColored(
            m, *cone, {0.92f, 0.9f, 0.84f, 1},
            Segment({side * 0.02f, snout.y, z}, {side * 0.045f, snout.y, z + 0.008f}, 0.004f));
    }
    for (float side : {-1.f, 1.f})
      MeshShapes::AppendColored(m, *cone, look.fin,
                                Segment({side * 0.015f, snout.y - 0.005f, snout.z + 0.14f},
                                        {side * 0.02f, snout.y - 0.08f, snout.z + 0.1f}, 0.004f));
  }
  if (look.features & kLure) {
    const glm::vec3 a = body.Point(0.86f, 0.f);
    // The stalk rises first and then runs forward: from z = 0.36 by 0.08 and 0.12 to 0.56, which
    // hangs the light 0.06 in front of the snout.
    const glm::vec3 b = a + glm::vec3(0, 0.14f, 0.08f), c = b + glm::vec3(0, 0.02f, 0.12f);
    MeshShapes::AppendColored(m, *rod, look.fin, Segment(a, b, 0.006f));
    MeshShapes::AppendColored(m, *rod, look.fin, Segment(b, c, 0.005f));
    MeshShapes::AppendColored(m, *ball, {0.85f, 1.f, 0.55f, 1},
                              MeshShapes::Trs(c, {}, glm::vec3(0.035f)));
  }
  // Two legs start side by side under the body at t = 0.6, and the third under the tail stalk.
  if (look.features & kStilts) {
    for (float side : {-1.f, 1.f}) {
      const glm::vec3 a = body.Point(0.6f, glm::pi<float>()) + glm::vec3(side * 0.02f, 0, 0);
      MeshShapes::AppendColored(m, *cone, look.fin,
                                Segment(a, a + glm::vec3(side * 0.05f, -0.45f, -0.05f), 0.006f));
    }
    const glm::vec3 a = body.Point(0.02f, glm::pi<float>());
    MeshShapes::AppendColored(m, *cone, look.fin,
                              Segment(a, a + glm::vec3(0, -0.4f, -0.12f), 0.006f));
  }
  if (look.features & kScutes) {
    const Color bone{0.84f, 0.82f, 0.74f, 1};
    // Five rows, as fractions of pi from the back: one along the top and two mirrored pairs, on
    // the upper flanks and near the belly.
    for (float phi : {0.f, 0.36f, -0.36f, 0.68f, -0.68f}) {
      const float a = glm::pi<float>() * phi;
      for (int i = 0; i < 11; ++i) {
        const float t = 0.16f + 0.62f * static_cast<float>(i) / 10.f;
        const glm::vec3 p = body.Point(t, a < 0 ? glm::two_pi<float>() + a : a);
        // This is the normal of a circle, not of the body's oval. It is close enough because the
        // sturgeon, the only row with this flag, is nearly as wide as it is high.
        const glm::vec3 n = glm::normalize(glm::vec3(std::sin(a), std::cos(a), 0));
        // Each plate begins slightly under the skin, so its base shows no gap.
        MeshShapes::AppendColored(m, *cone, bone, Segment(p - n * 0.008f, p + n * 0.022f, 0.013f));
      }
    }
  }
  // Of the rows with a big mouth only the gulper eel is this slim; lowering another below 0.1
  // would give it the pouch too.
  if ((look.features & kBigMouth) && look.height < 0.1f) {
    // The gulper's jaws open wide below a slim head.
    const glm::vec3 jaw = body.Point(0.96f, glm::pi<float>() * 0.6f) * glm::vec3(0, 1, 1);
    // A pouch hanging from the snout back under the head.
    MeshShapes::AddFin(m,
                       {{0, 0},
                        {0.03f, 0.005f},
                        {0.035f, -0.02f},
                        {-0.04f, -0.08f},
                        {-0.14f, -0.07f},
                        {-0.12f, -0.01f}},
                       jaw, {0, 0, 1}, {0, 1, 0}, {0.1f, 0.07f, 0.09f, 1});
  }
}

}  // namespace

// Returns null for a species outside the table, so callers must check the id or the result.
// Otherwise each call builds a new mesh with its origin at mid-body, where later scaling leaves
// it.
std::shared_ptr<Mesh> FishModels::BuildMesh(int species, float weightKg) {
  if (species < 0 || species >= kSpeciesCount) return nullptr;
  const FishLook& look = kLooks[species];
  const BodyShape body(look);
  // Seeding from the species alone gives every fish of a kind the same markings each time it is
  // built.
  const WorldNoise noise(static_cast<std::uint32_t>(species) * 7919u + 13u);
  auto m = std::make_shared<Mesh>();
  AddBody(*m, look, body, noise);
  // Done while the mesh holds only the body, which came without normals; fins and parts are
  // appended after it.
  m->RecalculateNormals();
  AddTail(*m, look, body, look.fin);
  // The row gives the fin's centre and length, so its ends lie half a length either way; for the
  // ruffe that is 0.52 - 0.23 = 0.29 to 0.75.
  if (look.dorsal > 0) {
    const float half = 0.5f * look.dorsalLen;
    AddRidgeFin(*m, body, look.dorsalAt - half, look.dorsalAt + half, look.dorsal, true,
                look.features & kComb, look.fin);
  }
  // The anal fin mirrors a short dorsal; long-finned fish get a fringe along the belly.
  if (look.features & kLongFins)
    AddRidgeFin(*m, body, 0.06f, 0.6f, look.dorsal * 0.8f + 0.01f, false, false, look.fin);
  else
    AddRidgeFin(*m, body, 0.18f, 0.3f, std::max(0.04f, look.dorsal * 0.5f), false, false, look.fin);
  if (look.pectoral > 0) AddPectorals(*m, look, body, look.fin);
  AddEyes(*m, look, body);
  AddFeatures(*m, look, body);
  // The body has no texture coordinates, so any brought in by appended parts would not line up
  // with the positions.
  m->uvs.clear();

  // Scale the unit-length fish so that its body holds its weight in water.
  const float volume = MeshShapes::EnclosedVolume(*m);
  // Water weighs 1000 kg per cubic metre, so this is a volume in cubic metres and the model comes
  // out in metres. The floor of 10 g keeps a zero or negative weight from collapsing the fish.
  const float wanted = std::max(weightKg, 0.01f) / 1000.f;
  // Volume grows with the cube of the scale: 1 kg wants 0.001, and a unit fish of volume 0.008 is
  // scaled by 0.5. The volume is taken after all parts are added, so resizing a part can shift the
  // size of the whole fish. Without a positive volume the unit length stays.
  const float scale = volume > 0 ? std::cbrt(wanted / volume) : 1.f;
  for (glm::vec3& p : m->positions) p *= scale;
  m->name = "Fish_" + std::to_string(species);
  m->MarkChanged();
  return m;
}

// An unknown species gets a neutral grey fish of medium depth instead of an error, so the result
// can be used unchecked.
FishModels::Colours FishModels::ColoursOf(int species) {
  if (species < 0 || species >= kSpeciesCount)
    return {{0.4f, 0.42f, 0.45f, 1},
            {0.6f, 0.62f, 0.65f, 1},
            {0.85f, 0.86f, 0.88f, 1},
            {0.5f, 0.52f, 0.55f, 1},
            0.3f};
  const FishLook& look = kLooks[species];
  return {look.back, look.side, look.belly, look.fin, look.height};
}

float FishModels::ModelWeight(engine::Engine& engine, int species) {
  const FishData* catalog = FishData::instance.get();
  // The catalog is a shared instance that may belong to another engine, so it is used only when
  // the engine matches and its list reaches this species.
  if (catalog && &catalog->engine() == &engine && species >= 0 &&
      species < static_cast<int>(catalog->Fishes.size()))
    return catalog->Fishes[static_cast<std::size_t>(species)].minWeight;
  return kFallbackWeight;
}

// Entry i makes species i. Nothing is built until an entry is called. Each captures its number by
// value but the engine by reference, so the engine must outlive the list.
std::vector<FishModelTemplate> FishModels::Templates(engine::Engine& engine) {
  std::vector<FishModelTemplate> out;
  out.reserve(kSpeciesCount);
  for (int i = 0; i < kSpeciesCount; ++i)
    out.push_back(
        [&engine, i](engine::GameObject* parent) { return MakeFishModel(engine, i, parent); });
  return out;
}

// Returns null, with a warning, for a species that has no row. A missing catalog is not fatal: the
// fish is still made, with a substitute name and weight.
engine::GameObject* MakeFishModel(engine::Engine& engine, int species, engine::GameObject* parent) {
  if (species < 0 || species >= FishModels::kSpeciesCount) {
    engine.log().Warning("MakeFishModel: no model for species " + std::to_string(species));
    return nullptr;
  }
  const FishData* catalog = FishData::instance.get();
  // The same test as in ModelWeight, so the warning below appears exactly when the mesh is built
  // at the fallback weight. Negative ids have already been turned away above.
  const bool known = catalog && &catalog->engine() == &engine &&
                     species < static_cast<int>(catalog->Fishes.size());
  if (!known)
    engine.log().Warning("MakeFishModel: no fish catalog; species " + std::to_string(species) +
                         " shown at " + std::to_string(FishModels::kFallbackWeight) + " kg");
  const std::string name = known ? catalog->Fishes[static_cast<std::size_t>(species)].name
                                 : "Fish_" + std::to_string(species);
  engine::GameObject* fish = engine.CreateGameObject(name, parent);
  auto* renderer = fish->AddComponent<engine::MeshRenderer>();
  // Every fish gets its own mesh and material, so changing one does not alter another.
  renderer->mesh = FishModels::BuildMesh(species, FishModels::ModelWeight(engine, species));
  // White, because the fish's colours are stored in the mesh's vertices.
  renderer->material = engine::Material::Create(engine::Material::kStandard, engine::colors::white);
  renderer->material->name = "Fish";
  renderer->material->smoothness = 0.65f;  // wet
  return fish;
}

}  // namespace scenes
