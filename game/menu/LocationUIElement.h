#pragma once
// One location of the location list: the button that chooses it, its picture, the lock
// overlay and the two requirement texts. The list sets all of it; the element holds the
// references.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class LocationUIElement : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> selectButton;
  engine::Ref<engine::ui::Image> coloredImage;
  engine::Ref<engine::GameObject> lockObject;
  engine::Ref<engine::ui::Text> requiredLevelText;
  engine::Ref<engine::ui::Text> greatFishText;
  // Laid over the element inside the lock, so it only takes presses while locked.
  engine::Ref<engine::ui::Button> showClosePoppupButton;
};
