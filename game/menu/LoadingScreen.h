#pragma once
// The loading scene's one job: load the scene the profile names next in the background and
// show how far it has got. Every scene change of the game passes through here, so a name that
// leads nowhere (none given, unknown, or this scene itself) goes to the menu instead of
// leaving the player on a loading screen for good.

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class AsyncOperation;
namespace ui {
class Slider;
}  // namespace ui
}  // namespace engine

namespace scenes {

class LoadingScreen : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  // The scene that Start chose to load.
  const std::string& target() const { return target_; }

  engine::Ref<engine::ui::Slider> loadingSlider;
  std::shared_ptr<engine::AsyncOperation> asyncO;
  std::string fallbackScene = "Menu";

 private:
  std::string target_;
};

}  // namespace scenes
