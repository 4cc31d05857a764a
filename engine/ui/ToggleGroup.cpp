#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine::ui {

void ToggleGroup::Add(Toggle& toggle) {
  Remove(toggle);
  if (toggle.isOn() && ActiveToggle()) toggle.Switch(false, false);
  Ref<ToggleGroup> self = this;
  toggle.membership_.mayTurnOff = [self] {
    ToggleGroup* g = self.get();
    return !g || g->allowSwitchOff;
  };
  toggle.membership_.beforeTurningOn = [self](Toggle& turningOn, bool notify) {
    if (ToggleGroup* g = self.get()) g->TurnOthersOff(turningOn, notify);
  };
  toggles_.emplace_back(&toggle);
}

void ToggleGroup::Remove(Toggle& toggle) {
  const bool member = std::any_of(toggles_.begin(), toggles_.end(),
                                  [&](const Ref<Toggle>& t) { return t.get() == &toggle; });
  std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.get() == &toggle; });
  if (member) toggle.membership_ = {};
}

std::vector<Toggle*> ToggleGroup::toggles() const {
  std::vector<Toggle*> out;
  for (const auto& t : toggles_)
    if (Toggle* each = t.get()) out.push_back(each);
  return out;
}

Toggle* ToggleGroup::ActiveToggle() const {
  for (Toggle* t : toggles())
    if (t->isOn()) return t;
  return nullptr;
}

int ToggleGroup::ActiveIndex() const {
  const std::vector<Toggle*> members = toggles();
  const auto it = std::find_if(members.begin(), members.end(), [](Toggle* t) { return t->isOn(); });
  return it == members.end() ? -1 : static_cast<int>(it - members.begin());
}

void ToggleGroup::SetActiveIndex(int index, bool notify) {
  const std::vector<Toggle*> members = toggles();
  if (index < 0 || static_cast<std::size_t>(index) >= members.size()) return;
  Toggle* t = members[static_cast<std::size_t>(index)];
  if (notify) t->SetIsOn(true);
  else t->SetIsOnWithoutNotify(true);
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  for (Toggle* t : toggles()) t->Switch(false, notify);
}

void ToggleGroup::TurnOthersOff(const Toggle& keep, bool notify) {
  // A listener may change the group while it hears its toggle go off: walk a copy.
  for (Toggle* t : toggles())
    if (t != &keep && t->isOn()) t->Switch(false, notify);
}

void ToggleGroup::OnDestroy() {
  for (Toggle* t : toggles()) t->membership_ = {};
  toggles_.clear();
}

}  // namespace engine::ui
