#pragma once
// The publisher's test panel, standing in for a native ad during development: a slide-out box
// with a line of text. ShowTestNative makes it on first use from the "VestaTestCanvas"
// template and opens it; it survives scene loads from then on.

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Ref.h"
#include "game/publisher/SlideOutPanel.h"

namespace engine {
class Engine;
class GameObject;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

class NativeTestManager : public SlideOutPanel {
 public:
  inline static engine::Ref<NativeTestManager> instance;
  // Builds the "VestaTestCanvas" template: a canvas whose object carries a NativeTestManager
  // with its rect and label set. The scenes register it; without one nothing is shown.
  using Template = std::function<engine::GameObject*(engine::Engine&)>;
  static void SetTemplate(Template make);

  static void ShowTestNative();
  static void ShowTestNative(const std::string& info);
  // Closes the panel if there is one.
  static void CloseTestNative();

  void Awake() override;
  void Start() override;

  std::optional<nlohmann::json> DescribeState() const override;

  engine::Ref<engine::ui::Text> _infoText;
  std::string _defaultInfo;

 private:
  static NativeTestManager* Ensure(engine::Engine& engine);
  void Open(const std::string& info);
  void RememberDefault();
  bool defaultTaken_ = false;
};
