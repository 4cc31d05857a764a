#include "engine/ui/DrawList.h"

#include <cmath>
#include <unordered_map>

#include <glm/gtc/constants.hpp>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiTree.h"

namespace engine::ui {

namespace {

TextLook LookOf(const Text& t) {
  return {t.text(),
          t.fontSize,
          t.fontStyle,
          t.alignment,
          t.lineSpacing,
          t.bestFit,
          t.resizeTextMinSize,
          t.resizeTextMaxSize,
          t.horizontalOverflow,
          t.verticalOverflow};
}

ImageLook LookOf(const Image& i) {
  return {i.sprite, i.type, i.fillMethod, i.fillOrigin, i.fillClockwise, i.fillAmount(), i.picture};
}

}  // namespace

std::vector<CanvasDrawList> DrawList::Build(Engine& engine) {
  UiLayout::Of(engine).Refresh();
  // Which widget shows its state on which graphic; the last one listed wins, as it did when
  // the renderer looked them up itself.
  std::unordered_map<const Graphic*, const Selectable*> selectables;
  for (const Selectable* s : engine.FindObjectsOfType<Selectable>())
    if (const Graphic* g = s->target()) selectables[g] = s;

  std::vector<CanvasDrawList> lists;
  const Canvas* current = nullptr;
  UiTree::Walk(engine, [&](const GraphicVisit& v) {
    if (lists.empty() || current != v.canvas) {
      current = v.canvas;
      lists.push_back({v.canvas->instanceId(), v.canvas->sortOrder, v.canvas->scaleFactor(), {}});
    }

    DrawItem item;
    item.objectId = v.graphic->gameObject()->instanceId();
    if (const auto* image = dynamic_cast<const Image*>(v.graphic)) item.image = LookOf(*image);
    if (const auto* text = dynamic_cast<const Text*>(v.graphic)) item.text = LookOf(*text);
    if (const auto found = selectables.find(v.graphic); found != selectables.end())
      item.selection = found->second->currentState();
    item.corners = v.frame.ScreenCorners();
    glm::vec2 lo = item.corners[0], hi = item.corners[0];
    for (const glm::vec2& c : item.corners) {
      lo = glm::min(lo, c);
      hi = glm::max(hi, c);
    }
    item.screenRect = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    const glm::vec2 xAxis = item.corners[3] - item.corners[0];
    item.rotation = std::atan2(xAxis.y, xAxis.x) * 180.f / glm::pi<float>();
    // Pixels per canvas unit where the graphic is: the canvas's scale times that of the
    // transforms above it, so that a text grows with a scaled parent as its rect does.
    const glm::mat3& m = v.frame.toCanvas;
    item.scale = v.frame.canvasScale * std::sqrt(std::abs(m[0][0] * m[1][1] - m[0][1] * m[1][0]));
    const Color tint = v.graphic->stateTint();
    item.groupAlpha = v.group.alpha;
    item.color = v.graphic->color() * tint;
    item.color.a *= v.group.alpha;

    item.vertices = v.graphic->BuildMesh(v.frame.localRect());
    for (UIVertex& vert : item.vertices) {
      vert.position = v.frame.LocalToScreen(vert.position);
      vert.color *= tint;
      vert.color.a *= v.group.alpha;
    }
    lists.back().items.push_back(std::move(item));
  });
  return lists;
}

}  // namespace engine::ui
