#include "engine/platform/LocalNotifications.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/platform/ServiceOrDesktop.h"

namespace engine {

LocalNotifications& LocalNotifications::Of(Engine& engine) {
  return ServiceOrDesktop<LocalNotifications, DesktopLocalNotifications>(engine);
}

void DesktopLocalNotifications::Schedule(const LocalNotification& notification) {
  ++scheduleCalls_;
  if (!std::isfinite(notification.delaySeconds) || !std::isfinite(notification.repeatSeconds)) {
    engine_.log().Warning("Notification " + std::to_string(notification.id) +
                          " not scheduled: its delay is not a number");
    return;
  }
  Scheduled entry{notification, 0};
  // A delay in the past means "now" to the device; a negative repeat means no repeat.
  entry.notification.delaySeconds = std::max(0.0, notification.delaySeconds);
  entry.notification.repeatSeconds = std::max(0.0, notification.repeatSeconds);
  entry.fireAt = engine_.clock().unscaledTime() + entry.notification.delaySeconds;
  Cancel(notification.id);
  scheduled_.push_back(std::move(entry));
  engine_.log().Info(
      "Notification " + std::to_string(notification.id) + " \"" + notification.title +
      "\" scheduled in " +
      std::to_string(static_cast<long long>(scheduled_.back().notification.delaySeconds)) + " s");
}

void DesktopLocalNotifications::Cancel(int id) {
  std::erase_if(scheduled_, [id](const Scheduled& s) { return s.notification.id == id; });
}

const DesktopLocalNotifications::Scheduled* DesktopLocalNotifications::Find(int id) const {
  for (const auto& s : scheduled_)
    if (s.notification.id == id) return &s;
  return nullptr;
}

}  // namespace engine
