#pragma once
// A slide-out panel for any scene, opened and closed by its tab button (ChangePanelState),
// whose label tells a closed panel ("<") from an open one (">").

#include <string>

#include "engine/scene/Ref.h"
#include "game/publisher/SlideOutPanel.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class PopOutController : public SlideOutPanel {
 public:
  void Start() override;
  void ChangePanelState();

  engine::Ref<engine::ui::Text> Btn_text;
  std::string _openStr = ">";
  std::string _closeStr = "<";
  engine::Ref<engine::ui::Image> _image;
  // What the panel holds: shown only while it is fully open, as a closed panel is too narrow.
  engine::Ref<engine::GameObject> content;

 protected:
  void OnOpened() override;
  void OnClosed() override;

 private:
  void Label(const std::string& text);
};
