/*
 * Switches the object's first child whenever ShowPlayerVideoIcon is raised, listening only between
 * OnEnable and OnDisable.
 */
#include "game/publisher/PlayVideoIcon.h"

#include "engine/core/Engine.h"

void PlayVideoIcon::ShowVideoIcon(bool show) {
  if (!ShowPlayerVideoIcon.Empty()) ShowPlayerVideoIcon.Raise(show);
}

void PlayVideoIcon::Awake() {
  const auto& children = transform().children();
  if (!children.empty()) _chi = &children.front()->gameObject();
}

void PlayVideoIcon::OnEnable() {
  shown_ = ShowPlayerVideoIcon.In(engine()).ConnectScoped(this, &PlayVideoIcon::Show);
}

void PlayVideoIcon::OnDisable() { shown_.Disconnect(); }

void PlayVideoIcon::Show(bool show) {
  // Only the child is toggled, so this component stays enabled and hears the next event.
  if (auto* chi = _chi.get()) chi->SetActive(show);
}
