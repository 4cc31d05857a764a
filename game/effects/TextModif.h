#pragma once
// Changes the text of the label on its object once, when it is created: upper case for
// captions that are set in capitals. Latin, Cyrillic and Chinese text alike.

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

enum class TextModifType { None = 0, Upper = 1 };

class TextModif : public engine::Component {
 public:
  TextModifType modif = TextModifType::None;

  void Awake() override;

  // Upper case of UTF-8 text: Latin (with its accented letters) and Cyrillic change, other
  // scripts and bytes that are not UTF-8 pass through as they are.
  static std::string ToUpper(std::string_view text);
};
