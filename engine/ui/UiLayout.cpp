#include "engine/ui/UiLayout.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

namespace {

int Depth(const GameObject& o) {
  int d = 0;
  for (const Transform* t = o.transform().parent(); t; t = t->parent()) ++d;
  return d;
}

}  // namespace

UiLayout& UiLayout::Of(Engine& engine) { return engine.System<UiLayout>(); }

void UiLayout::SetTextScale(float scale) {
  // NaN fails every comparison and falls to 1 with the rest of the out-of-range values.
  textScale_ = scale >= 1.f ? std::min(scale, kMaxTextScale) : 1.f;
}

void UiLayout::Add(LayoutGroup& group) {
  for (const auto& g : groups_)
    if (g.get() == &group) return;
  groups_.emplace_back(&group);
}

void UiLayout::Remove(LayoutGroup& group) {
  std::erase_if(groups_, [&](const Ref<LayoutGroup>& g) { return !g || g.get() == &group; });
}

void UiLayout::Refresh() {
  std::erase_if(groups_, [](const Ref<LayoutGroup>& g) { return !g; });
  if (groups_.empty()) return;
  // Outer groups first: they size the groups nested inside them. Stable, so groups at one
  // depth keep the order in which they were enabled.
  std::vector<std::pair<int, LayoutGroup*>> order;
  order.reserve(groups_.size());
  for (const auto& g : groups_)
    if (g->isActiveAndEnabled()) order.emplace_back(Depth(*g->gameObject()), g.get());
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [depth, group] : order)
    if (group->IsAlive() && group->LayoutIfChanged()) ++relayouts_;
}

}  // namespace engine::ui
