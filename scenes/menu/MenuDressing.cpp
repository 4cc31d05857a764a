/*
 * Hangs a Gradient on the menu's background and on the main screen's "Title" child, skipping
 * whichever is absent.
 */
#include "scenes/menu/MenuDressing.h"

#include "engine/scene/GameObject.h"
#include "game/effects/Gradient.h"
#include "scenes/menu/MenuSceneParts.h"

namespace scenes {

void BuildMenuDressing(UiBuilder& /*ui*/, MenuSceneParts& menu) {
  if (engine::GameObject* back = menu.background) {
    auto* sky = back->AddComponent<Gradient>();
    sky->topColor = {64, 150, 200, 255};
    sky->bottomColor = {12, 52, 82, 255};
  }
  // Looked up by name, so renaming that child silently drops the warm gradient.
  engine::Transform* title = menu.mainScreen ? menu.mainScreen->transform().Find("Title") : nullptr;
  if (title) {
    auto* warm = title->gameObject().AddComponent<Gradient>();
    warm->topColor = {255, 236, 140, 255};
    warm->bottomColor = {245, 150, 40, 255};
  }
}

}  // namespace scenes
