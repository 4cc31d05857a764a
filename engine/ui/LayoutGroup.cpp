#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace engine::ui {

void LayoutGroup::LayoutNow() {
  ++timesLaidOut_;
  std::vector<RectTransform*> children;
  for (Transform* t : transform().children())
    if (t->gameObject().activeSelf() && t->gameObject().IsAlive())
      children.push_back(&RectTransform::Of(t->gameObject()));
  if (reverseArrangement) std::reverse(children.begin(), children.end());
  const std::size_t n = children.size();
  if (n == 0) return;

  // Positions are measured from the group's top-left corner, x to the right and y downwards;
  // "along" is the axis the children line up on (x for a row), "across" the other.
  const int along = vertical_ ? 1 : 0;
  const int across = 1 - along;
  const glm::vec2 groupSize = RectTransform::Of(*gameObject()).size();
  const glm::vec2 inner{groupSize.x - padding.left - padding.right,
                        groupSize.y - padding.top - padding.bottom};
  const glm::vec2 start{padding.left, padding.top};
  const glm::vec2 anchor = AnchorFraction(childAlignment);
  const glm::vec2 align{anchor.x, 1.f - anchor.y};  // as fractions in the top-down frame

  const bool control[2] = {childControlWidth, childControlHeight};
  const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};

  const float gaps = spacing * static_cast<float>(n - 1);
  std::vector<glm::vec2> sizes(n);
  float used = 0.f;
  for (std::size_t i = 0; i < n; ++i) {
    glm::vec2 s = children[i]->size();
    if (control[along] && expand[along])
      s[along] = std::max(0.f, (inner[along] - gaps) / static_cast<float>(n));
    if (control[across] && expand[across]) s[across] = std::max(0.f, inner[across]);
    sizes[i] = s;
    used += s[along];
  }

  // Spare room either widens every child's slot or moves the whole line by the alignment.
  const float spare = inner[along] - used - gaps;
  const bool spread = !control[along] && expand[along] && spare > 0;
  const float slotExtra = spread ? spare / static_cast<float>(n) : 0.f;
  float cursor = start[along] + (spread ? 0.f : std::max(0.f, spare) * align[along]);

  for (std::size_t i = 0; i < n; ++i) {
    RectTransform& rt = *children[i];
    const glm::vec2 s = sizes[i];
    glm::vec2 topLeft;
    topLeft[along] = cursor + slotExtra * align[along];
    topLeft[across] = start[across] + (inner[across] - s[across]) * align[across];
    cursor += s[along] + slotExtra + spacing;

    rt.anchorMin = rt.anchorMax = glm::vec2(0.f, 1.f);
    rt.sizeDelta = s;
    rt.SetAnchoredPosition({topLeft.x + rt.pivot.x * s.x, -topLeft.y - (1.f - rt.pivot.y) * s.y});
  }
}

void LayoutGroup::OnEnable() {
  placed_ = false;  // whatever happened while it was off, it places its children anew
  UiLayout::Of(engine()).Add(*this);
}

void LayoutGroup::OnDisable() { UiLayout::Of(engine()).Remove(*this); }

void LayoutGroup::Snapshot(std::vector<float>& numbers, std::vector<const void*>& children) const {
  const glm::vec2 size = RectTransform::Of(*gameObject()).size();
  numbers.assign({size.x, size.y, padding.left, padding.right, padding.top, padding.bottom, spacing,
                  static_cast<float>(childAlignment), static_cast<float>(childControlWidth),
                  static_cast<float>(childControlHeight), static_cast<float>(childForceExpandWidth),
                  static_cast<float>(childForceExpandHeight),
                  static_cast<float>(reverseArrangement)});
  children.clear();
  for (Transform* t : transform().children()) {
    GameObject& child = t->gameObject();
    if (!child.activeSelf() || !child.IsAlive()) continue;
    const RectTransform* rt = child.GetComponent<RectTransform>();
    children.push_back(rt);  // null until the first placement gives the child a rect
    if (!rt) continue;
    const glm::vec3& p = child.transform().localPosition;
    numbers.insert(numbers.end(),
                   {rt->sizeDelta.x, rt->sizeDelta.y, rt->anchorMin.x, rt->anchorMin.y,
                    rt->anchorMax.x, rt->anchorMax.y, rt->pivot.x, rt->pivot.y, p.x, p.y});
  }
}

bool LayoutGroup::LayoutIfChanged() {
  std::vector<float> numbers;
  std::vector<const void*> children;
  Snapshot(numbers, children);
  const bool missingRect = std::find(children.begin(), children.end(), nullptr) != children.end();
  if (placed_ && !missingRect && numbers == placedFrom_ && children == placedChildren_)
    return false;
  LayoutNow();
  // Taken after placing: the children's own fields now hold what the placement gave them.
  Snapshot(placedFrom_, placedChildren_);
  placed_ = true;
  return true;
}

}  // namespace engine::ui
