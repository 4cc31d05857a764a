#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

int Depth(const GameObject& o) {
  int d = 0;
  for (const Transform* t = o.transform().parent(); t; t = t->parent()) ++d;
  return d;
}

}  // namespace

void LayoutGroup::LayoutNow() {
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

void LayoutGroup::LayoutAll(Engine& engine) {
  std::vector<LayoutGroup*> groups;
  for (LayoutGroup* g : engine.FindObjectsOfType<LayoutGroup>())
    if (g->isActiveAndEnabled()) groups.push_back(g);
  // Outer groups first: they size the groups nested inside them.
  std::stable_sort(groups.begin(), groups.end(), [](const LayoutGroup* a, const LayoutGroup* b) {
    return Depth(*a->gameObject()) < Depth(*b->gameObject());
  });
  for (LayoutGroup* g : groups) g->LayoutNow();
}

}  // namespace engine::ui
