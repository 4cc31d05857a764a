#pragma once
// A thin, run-long wrapper over the device's local notifications: the daily reward's reminder
// goes through it. The first one made registers itself and survives scene loads; a copy that a
// later scene brings along removes itself.

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/platform/LocalNotifications.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Tarn::Plugins::DailyReward {

class Tarn_Notifications : public engine::Component {
 public:
  // The registered wrapper of the current engine; null when there is none.
  static Tarn_Notifications* instance();

  void Awake() override;
  void OnDestroy() override;

  // The configured notification with this title, message and delay (in delayUnitSeconds).
  void SendNotification(const std::string& title, const std::string& message, int delay);
  // The configured notification as it stands.
  void SendNotification();

  // What the device has scheduled, for the script driver (the desktop service keeps a list).
  std::optional<nlohmann::json> DescribeState() const override;

  engine::LocalNotification notification{1, "", "", 0, 0, "", "", true, true};
  double delayUnitSeconds = 1.0;  // how a delay is read: seconds
  int delay = 0;                  // in delay units

 private:
  inline static engine::Ref<Tarn_Notifications> instance_;
};

}  // namespace Tarn::Plugins::DailyReward
