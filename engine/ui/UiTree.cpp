#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {

void Visit(GameObject& object, const RectFrame& frame, const CanvasGroup::Effect& group,
           Canvas& canvas, const std::function<void(const GraphicVisit&)>& visit) {
  for (Graphic* g : object.GetComponents<Graphic>())
    if (g->isActiveAndEnabled()) visit(GraphicVisit{g, &canvas, frame, group});
  // Copy: a visitor may re-order or add children.
  std::vector<Ref<GameObject>> children;
  for (Transform* t : object.transform().children()) children.emplace_back(&t->gameObject());
  for (const auto& ref : children) {
    GameObject* child = ref.get();
    if (!child || !child->activeSelf()) continue;
    Visit(*child, RectTransform::ChildFrame(frame, *child), CanvasGroup::Combine(group, *child),
          canvas, visit);
  }
}

}  // namespace

void UiTree::Walk(Engine& engine, const std::function<void(const GraphicVisit&)>& visit) {
  for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder(engine)) {
    GameObject& root = *canvas->gameObject();
    Visit(root, canvas->rootFrame(), CanvasGroup::EffectOn(root), *canvas, visit);
  }
}

std::vector<RaycastHit> UiTree::RaycastAll(Engine& engine, glm::vec2 screen) {
  std::vector<RaycastHit> hits;
  Walk(engine, [&](const GraphicVisit& v) {
    if (v.graphic->raycastTarget && v.group.blocksRaycasts && v.frame.ContainsScreenPoint(screen))
      hits.push_back({v.graphic, v.graphic->gameObject(), v.canvas});
  });
  std::reverse(hits.begin(), hits.end());
  return hits;
}

std::vector<ActiveText> UiTree::ActiveTexts(Engine& engine) {
  std::vector<ActiveText> out;
  Walk(engine, [&](const GraphicVisit& v) {
    if (const auto* t = dynamic_cast<const Text*>(v.graphic))
      out.push_back({t->gameObject()->Path(), t->text(), t->color().a * v.group.alpha});
  });
  for (Text* t : engine.FindObjectsOfType<Text>())
    if (t->isActiveAndEnabled() && !t->rectTransform().rootCanvas())
      out.push_back({t->gameObject()->Path(), t->text(),
                     t->color().a * CanvasGroup::EffectOn(*t->gameObject()).alpha});
  return out;
}

}  // namespace engine::ui
