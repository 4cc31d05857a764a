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

// Walk's order backwards: the canvas's last child's subtree first, the object's own graphics
// after its children, its last graphic first. Nothing is changed on the way, so nothing is
// copied.
bool TopMostUnder(GameObject& object, const RectFrame& frame, const CanvasGroup::Effect& group,
                  Canvas& canvas, glm::vec2 screen, RaycastHit& out) {
  const auto& children = object.transform().children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    GameObject& child = (*it)->gameObject();
    if (!child.IsAlive() || !child.activeSelf()) continue;
    if (TopMostUnder(child, RectTransform::ChildFrame(frame, child),
                     CanvasGroup::Combine(group, child), canvas, screen, out))
      return true;
  }
  if (!group.blocksRaycasts || !frame.ContainsScreenPoint(screen)) return false;
  Graphic* last = nullptr;
  object.ForEachComponent<Graphic>([&](Graphic* g) {
    if (g->isActiveAndEnabled() && g->raycastTarget) last = g;
  });
  if (!last) return false;
  out = RaycastHit{last, last->gameObject(), &canvas};
  return true;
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

std::optional<RaycastHit> UiTree::TopMost(Engine& engine, glm::vec2 screen) {
  const std::vector<Canvas*> canvases = Canvas::RootCanvasesInDrawOrder(engine);
  RaycastHit hit;
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    GameObject& root = *(*it)->gameObject();
    if (TopMostUnder(root, (*it)->rootFrame(), CanvasGroup::EffectOn(root), **it, screen, hit))
      return hit;
  }
  return std::nullopt;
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
