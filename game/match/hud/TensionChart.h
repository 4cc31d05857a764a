#pragma once
// A small chart of one fight's tension: the good band as a strip, the tension as a line that
// turns orange wherever it left the band, and the end of the fight marked (red where the line
// snapped or went slack, gold where the fish came in). Drawn as flat quads, so it needs no
// texture and scales with its rect.

#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/ui/Graphic.h"
#include "game/match/fight/TensionTimeline.h"

class TensionChart : public engine::ui::Graphic {
 public:
  void SetTimeline(const TensionTimeline& timeline) { timeline_ = timeline; }
  const TensionTimeline& timeline() const { return timeline_; }

  // What the chart shows, for the script driver and tests.
  std::optional<nlohmann::json> DescribeState() const override;

  engine::Color bandColor{0.25f, 0.85f, 0.4f, 0.32f};
  engine::Color edgeColor{1.f, 1.f, 1.f, 0.55f};
  engine::Color inBandColor{1.f, 1.f, 1.f, 1.f};
  engine::Color outOfBandColor{1.f, 0.55f, 0.1f, 1.f};
  engine::Color lossColor{1.f, 0.25f, 0.2f, 1.f};
  engine::Color landedColor{1.f, 0.84f, 0.3f, 1.f};
  float lineWidth = 3.f;  // canvas units
  float markWidth = 4.f;

 protected:
  void PopulateMesh(const engine::ui::Rect& localRect,
                    std::vector<engine::ui::UIVertex>& out) const override;

 private:
  TensionTimeline timeline_;
};
