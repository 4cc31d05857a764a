/*
 * Turns a stored timeline into flat coloured quads inside the given rect. PopulateMesh maps time
 * to x and tension to y, then appends the band, its edges, the tension line and, for a finished
 * fight, the end mark. The order matters where shapes overlap, as later quads are meant to lie
 * over earlier ones.
 */
#include "game/match/hud/TensionChart.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

namespace {

using engine::Color;
using engine::ui::UIVertex;

// Corners go round the shape from bottom left through top left; callers keep that order so that
// all quads wind the same way.
void Quad(std::vector<UIVertex>& out, glm::vec2 bl, glm::vec2 tl, glm::vec2 tr, glm::vec2 br,
          const Color& c) {
  out.push_back({bl, c, {0.f, 0.f}});
  out.push_back({tl, c, {0.f, 1.f}});
  out.push_back({tr, c, {1.f, 1.f}});
  out.push_back({br, c, {1.f, 0.f}});
}

void Box(std::vector<UIVertex>& out, glm::vec2 min, glm::vec2 max, const Color& c) {
  Quad(out, min, {min.x, max.y}, max, {max.x, min.y}, c);
}

// A stroke from a to b, width w: a quad along the segment.
void Segment(std::vector<UIVertex>& out, glm::vec2 a, glm::vec2 b, float w, const Color& c) {
  const glm::vec2 d = b - a;
  const float length = glm::length(d);
  // Two samples at the same point have no direction, and dividing by their length would give NaN
  // corners.
  if (length < 1e-4f) return;
  // Half the width, at right angles to the stroke: a level one of width 3 gets n = (0, 1.5).
  const glm::vec2 n = glm::vec2(-d.y, d.x) / length * (0.5f * w);
  // Stretched a little along the segment, so that neighbours overlap at their joints.
  const glm::vec2 ext = d / length * (0.25f * w);
  Quad(out, a - ext - n, a - ext + n, b + ext + n, b + ext - n, c);
}

}  // namespace

void TensionChart::PopulateMesh(const engine::ui::Rect& r, std::vector<UIVertex>& out) const {
  auto y = [&](float tension) { return r.y + std::clamp(tension, 0.f, 1.f) * r.height; };
  const float low = timeline_.bandLow();
  const float high = timeline_.bandHigh();
  Box(out, {r.x, y(low)}, {r.x + r.width, y(high)}, bandColor);
  for (float edge : {low, high})
    Box(out, {r.x, y(edge) - 1.f}, {r.x + r.width, y(edge) + 1.f}, edgeColor);

  const auto& samples = timeline_.samples();
  if (samples.empty()) return;
  // A fight with a single sample at time 0 may last 0 seconds; the floor keeps the division below
  // finite.
  const float span = std::max(timeline_.duration(), 1e-3f);
  auto point = [&](const TensionTimeline::Sample& s) {
    return glm::vec2(r.x + std::clamp(s.time / span, 0.f, 1.f) * r.width, y(s.tension));
  };
  for (std::size_t i = 1; i < samples.size(); ++i) {
    const auto& a = samples[i - 1];
    const auto& b = samples[i];
    // Inside means strictly inside, as the fight judges it.
    const bool inside = low < b.tension && b.tension < high && low < a.tension && a.tension < high;
    // Both ends must lie in the band, so a piece that crosses an edge is drawn wholly in the
    // out-of-band colour.
    Segment(out, point(a), point(b), lineWidth, inside ? inBandColor : outOfBandColor);
  }

  if (timeline_.outcome() == TensionTimeline::Outcome::Fighting) return;
  const glm::vec2 end = point(samples.back());
  const Color& mark = timeline_.lost() ? lossColor : landedColor;
  // The end of the fight: a line across the whole height and a diamond where the line gave.
  Box(out, {end.x - markWidth * 0.5f, r.y}, {end.x + markWidth * 0.5f, r.y + r.height}, mark);
  // Half the diamond's diagonal: a markWidth of 4 gives 10, so it spans 20 units against the
  // line's 4.
  const float d = markWidth * 2.5f;
  Quad(out, {end.x, end.y - d}, {end.x - d, end.y}, {end.x, end.y + d}, {end.x + d, end.y}, mark);
}

std::optional<nlohmann::json> TensionChart::DescribeState() const {
  return nlohmann::json{{"outcome", TensionTimeline::OutcomeName(timeline_.outcome())},
                        {"samples", timeline_.samples().size()},
                        {"seconds", timeline_.duration()},
                        {"band", {timeline_.bandLow(), timeline_.bandHigh()}}};
}
