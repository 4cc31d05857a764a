#include "game/publisher/PopOutController.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void PopOutController::Start() {
  if (auto* rect = _rect.get()) initSize = rect->rect().width;
  Label(_closeStr);
}

// The label a closed panel starts with stays the closed one; an open panel shows the other.
void PopOutController::OnOpened() {
  Label(_openStr);
  if (auto* c = content.get()) c->SetActive(true);
}

void PopOutController::OnClosed() { Label(_closeStr); }

void PopOutController::ChangePanelState() {
  // The contents go before the panel starts to close, not after.
  if (!animating() && isOpen())
    if (auto* c = content.get()) c->SetActive(false);
  SlideOutPanel::ChangePanelState();
}

void PopOutController::Label(const std::string& text) {
  if (auto* t = Btn_text.get()) t->SetText(text);
}
