#pragma once
// The button scanner of the publisher kit. Once a scene has loaded it hears every button and
// toggle of every loaded scene (those that survive scene loads included) and, on each click,
// decides from the clicked object's name and the "btnManager" lists which ad to ask for: by
// default the anywhere ad. Held keys file the clicked name into a list for the rest of the run
// (A+N, A+O, A+V, T+N, T+I, T+P, T+V, H+D, T+C) or take it out of every list (T+D).
//
// Each button or toggle is heard once however many scenes load while it lives, so a button
// that survives scene loads reports one click per press.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/ads/ADType.h"

namespace engine {
class Scene;
namespace ui {
class Button;
class Toggle;
}  // namespace ui
}  // namespace engine

class ADList;

class ShowADManager : public engine::Component {
 public:
  inline static engine::Ref<ShowADManager> _instance;
  inline static std::shared_ptr<ADList> _ADList;

  void Awake() override;
  void OnDestroy() override;
  // The set-up step: zeroed transform, the bridge beside it, the object's fixed name.
  void Reset();
  // The kit's ad object as its set-up makes it: the bridge (VestaADManager), then this scanner
  // beside it.
  static void SetUpAdObject(engine::GameObject& object);

  // The decision for one click on the object named btn_name.
  static void ClickEvent(const std::string& btn_name);
  static bool checkButton(ADType ad_type, std::string_view btn_name);
  template <class F>
  static bool checkButton(ADType ad_type, std::string_view btn_name, F&& ADMethpd) {
    if (!checkButton(ad_type, btn_name)) return false;
    ADMethpd();
    return true;
  }

  // Files btn_name under adType while both keys are held (and it is not there yet).
  static void AdAddBtn(std::string_view key_1, std::string_view key_2, ADType adType,
                       const std::string& btn_name);
  // Takes btn_name out of every list while both keys are held.
  static void AdRemoveBtn(std::string_view key_1, std::string_view key_2,
                          std::string_view btn_name);

  // Wires buttons made since the last scan, a second from now.
  void RefreshBtnList();
  void RefreshBtnList_Con();
  void CreateListener();
  void isNewScene();

  static ShowADManager* ShowADOnAnyWhereInstance();
  void doNothing() {}
  void ShowClickTipe(const std::string&) {}

  std::optional<nlohmann::json> DescribeState() const override;

  const std::vector<engine::Ref<engine::ui::Button>>& allButtons() const { return _allButton; }
  const std::vector<engine::Ref<engine::ui::Toggle>>& allToggles() const { return _allToggle; }

 private:
  // Wires the widget unless it already is; true when it was new.
  bool Wire(engine::ui::Button& button);
  bool Wire(engine::ui::Toggle& toggle);
  // Notes the widget as heard; false when it already was.
  bool MarkWired(engine::Component& widget);

  const engine::Scene* _thisScene = nullptr;  // the scene whose buttons are wired
  std::vector<engine::Ref<engine::ui::Button>> _allButton;
  std::vector<engine::Ref<engine::ui::Toggle>> _allToggle;
  // Every widget ever wired, so none is heard twice.
  std::vector<engine::Ref<engine::Component>> wired_;
  engine::ScopedConnection sceneLoaded_;
};
