#pragma once
// The boot canvas of the publisher kit: the home panel with its start button, the loading
// panel that loads the next scene of the build while it shows at least MINI_LOADING_TIME real
// seconds (the game frozen meanwhile), and the pause panel that any code can raise through
// ShowPausePanel with a localization key, asking for the publisher's two interstitials as it
// opens. One per run; it survives scene loads.

#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/ads/EngineLocalEvent.h"

namespace engine {
class AsyncOperation;
namespace ui {
class Button;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

class Vesta_CanvasController : public engine::Component {
 public:
  inline static engine::Ref<Vesta_CanvasController> instance;
  inline static EngineLocalEvent ALL_Vesta_Panel_Close;
  // The argument is the localization key of the line the pause panel shows.
  inline static EngineLocalEventOf<std::string> ShowPausePanel;

  void Start() override;

  void StartGame();
  void ShowPauseInfo(std::string str);
  void closeallPanel();

  float MINI_LOADING_TIME = 2.f;  // 2  real seconds the loading panel shows at least
  std::shared_ptr<engine::AsyncOperation> async;
  engine::Ref<engine::GameObject> HomePanel;
  engine::Ref<engine::GameObject> LoadingPanel;
  engine::Ref<engine::GameObject> PausePanel;
  engine::Ref<engine::ui::Button> StartButton;
  engine::Ref<engine::ui::Slider> LoadingSlider;
  engine::Ref<engine::ui::Text> _infoText;
  float progressValue = 0.f;

 private:
  engine::Routine LoadRoutine();
  engine::ScopedConnection closeAll_, showPause_, startClicked_;
};
