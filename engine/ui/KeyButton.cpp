#include "engine/ui/KeyButton.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

bool KeyButton::Ready() const {
  if (!isActiveAndEnabled()) return false;
  const auto* selectable = GetComponent<Selectable>();
  if (!selectable || !selectable->IsInteractable()) return false;
  // Covered (a message box over it) is not pressable, as for a finger.
  GameObject* top =
      engine().System<EventSystem>().TopMostObject(RectTransform::Of(*gameObject()).screenCenter());
  for (GameObject* o = top; o;
       o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
    if (o == gameObject()) return true;
  return false;
}

bool KeyButton::AnyReady(Engine& engine, std::string_view key) {
  // As the buttons themselves judge a press: by how things stood before it.
  for (KeyButton* b : engine.FindObjectsOfType<KeyButton>())
    if (Input::IsKnownKey(key) && b->key.size() == key.size() && b->readyLastFrame_ && b->Ready() &&
        std::equal(key.begin(), key.end(), b->key.begin(), [](char x, char y) {
          return std::tolower(static_cast<unsigned char>(x)) ==
                 std::tolower(static_cast<unsigned char>(y));
        }))
      return true;
  return false;
}

void KeyButton::Update() {
  const Input& input = engine().System<Input>();
  auto& events = engine().System<EventSystem>();
  if (!held_ && input.GetKeyDown(key) && readyLastFrame_ && Ready())
    held_ = events.PressObject(*gameObject()).ok;
  if (held_ && !input.GetKey(key)) {
    held_ = false;
    events.ReleaseObject(*gameObject());
  }
}

void KeyButton::OnDisable() {
  if (!held_) return;
  held_ = false;
  engine().System<EventSystem>().ReleaseObject(*gameObject());
}

}  // namespace engine::ui
