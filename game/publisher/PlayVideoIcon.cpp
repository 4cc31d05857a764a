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
  ShowPlayerVideoIcon.In(engine()).Connect(this, &PlayVideoIcon::Show);
}

void PlayVideoIcon::OnDisable() {
  ShowPlayerVideoIcon.In(engine()).Disconnect(this, &PlayVideoIcon::Show);
}

void PlayVideoIcon::Show(bool show) {
  if (auto* chi = _chi.get()) chi->SetActive(show);
}
