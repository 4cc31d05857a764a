/*
 * Keeps one notification record and hands it to the engine's local notification service. The
 * overload with arguments stores the text and delay in the object, and the one without converts
 * the delay to seconds and schedules whatever is stored, so calling it again reuses the last
 * values.
 */
#include "game/rewards/Tarn_Notifications.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "game/foundation/ClaimInstance.h"

namespace Tarn::Plugins::DailyReward {

Tarn_Notifications* Tarn_Notifications::instance() {
  // Without a running engine there is nothing to look the instance up in, so the caller gets null.
  engine::Engine* e = engine::Engine::CurrentOrNull();
  return e ? Tarn::Utils::LiveInstance(instance_, *e) : nullptr;
}

void Tarn_Notifications::Awake() { Tarn::Utils::ClaimInstance(instance_, *this, true); }

void Tarn_Notifications::OnDestroy() {
  if (instance_.get() == this) instance_.reset();
}

void Tarn_Notifications::SendNotification(const std::string& title, const std::string& message,
                                          int delayUnits) {
  notification.title = title;
  notification.text = message;
  delay = delayUnits;
  SendNotification();
}

void Tarn_Notifications::SendNotification() {
  notification.delaySeconds = static_cast<double>(delay) * delayUnitSeconds;
  engine::LocalNotifications::Of(engine()).Schedule(notification);
}

std::optional<nlohmann::json> Tarn_Notifications::DescribeState() const {
  // Just the registered object reports, so a duplicate does not list the same schedule twice.
  if (instance_.get() != this) return std::nullopt;
  nlohmann::json scheduled = nlohmann::json::array();
  // The cast gives null for another kind of service or none, and the list then stays empty.
  if (const auto* desktop = dynamic_cast<const engine::DesktopLocalNotifications*>(
          engine().Service<engine::LocalNotifications>())) {
    for (const auto& s : desktop->scheduled())
      scheduled.push_back({{"id", s.notification.id},
                           {"title", s.notification.title},
                           {"text", s.notification.text},
                           {"delaySeconds", s.notification.delaySeconds},
                           {"fireAt", s.fireAt}});
  }
  return nlohmann::json{{"scheduled", scheduled}};
}

}  // namespace Tarn::Plugins::DailyReward
