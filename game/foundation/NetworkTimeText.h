#pragma once
// A debug text that shows the local time, the network (UTC) time, or both with the network
// time converted to local time, whenever its RunOnState schedule says.

#include <chrono>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/foundation/RunOnState.h"

namespace Tarn::Utils {

enum class TypeTime { local = 0, internet = 1, all = 2 };

class NetworkTimeText : public RunOnState {
 public:
  TypeTime currentType = TypeTime::local;
  engine::Ref<engine::ui::Text> TimeText;  // the object's own text when unset

  void RunMethod() override;
  // The answer to a request made in the "all" mode.
  void OnTimeReceived(bool success, const std::string& error,
                      std::chrono::system_clock::time_point utc);

 private:
  void Show(const std::string& text);
};

}  // namespace Tarn::Utils
