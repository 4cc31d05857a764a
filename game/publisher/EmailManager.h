#pragma once
// The customer-service e-mail line. Each time it is shown it asks the publisher's activity
// ("SetEmail"); the answer is the address's local part, shown with the support mail domain,
// or "-1", which hides it. An activity that does not answer leaves the scene's own text.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::ui {
class Text;
}

class EmailManager : public engine::Component {
 public:
  void OnEnable() override;

  void setEmail(const std::string& value);

  engine::Ref<engine::ui::Text> EmailNum;
  std::string TestValue = "1234567890";  // "1234567890"  what the query passes on
  std::string mailDomain;                // "@..." appended to the answer
};
