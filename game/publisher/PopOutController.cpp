#include "game/publisher/PopOutController.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void PopOutController::Start() {
  if (auto* rect = _rect.get()) initSize = rect->rect().width;
  Label(_closeStr);
}

// The label a closed panel starts with stays the closed one; an open panel shows the other.
void PopOutController::OnOpened() { Label(_openStr); }

void PopOutController::OnClosed() { Label(_closeStr); }

void PopOutController::Label(const std::string& text) {
  if (auto* t = Btn_text.get()) t->SetText(text);
}
