/*
 * Start reads the next scene's name from the profile, checks it and begins an asynchronous load;
 * Update copies that load's progress to the slider.
 */
#include "game/menu/LoadingScreen.h"

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Slider.h"
#include "game/profile/PlayerData.h"

namespace scenes {

void LoadingScreen::Start() {
  const PlayerData* profile = PlayerData::instance.get();
  target_ = profile ? profile->loadSceneName : std::string();
  auto& scenes = engine().scenes();
  // Without a scene the name is empty; the const reference keeps the temporary string alive to the
  // end of Start.
  const std::string& here = gameObject()->scene() ? gameObject()->scene()->name() : std::string();
  if (target_.empty() || target_ == here || !scenes.HasScene(target_)) {
    engine().log().Warning("Loading: no scene to go to ('" + target_ + "'); going to " +
                           fallbackScene);
    target_ = fallbackScene;
  }
  asyncO = scenes.LoadSceneAsync(target_);
}

void LoadingScreen::Update() {
  if (auto* bar = loadingSlider.get(); bar && asyncO) bar->SetValue(asyncO->progress());
}

}  // namespace scenes
