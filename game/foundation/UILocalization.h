#pragma once
// A label that shows the text of its key in the player's language, on the object's UI text
// or 3D text mesh (or both), and follows every change of language. Markers are shown in red
// so that a missing key is seen in play instead of reading as a real text.

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace Tarn::Localization {

class LocalizationService;

class UILocalization : public engine::Component {
 public:
  std::string _key;  // set by the scene; changed at run time through Key(value)
  engine::Ref<engine::ui::Text> UiText;
  engine::Ref<engine::TextMesh> MeshText;

  const std::string& Key() const { return _key; }
  void Key(std::string key);

  void Initialize();
  void Localize();
  void OnChangeLocalization();
  void SetTextValue(std::string_view text);
  // Texts write a line break as backslash + n; labels show a real one.
  static std::string ParceText(std::string_view text);
  // Fetches the widgets anew; true when the object has something to show the text on.
  bool IsHasOutputHelper();

 protected:
  void Start() override { Initialize(); }

 private:
  engine::Ref<LocalizationService> subscribedTo_;
  engine::ScopedConnection localizationChanged_;
};

}  // namespace Tarn::Localization
