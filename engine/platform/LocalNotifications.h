#pragma once
// Local notifications: reminders the device shows later even when the game is not running.
// A notification is scheduled by id; scheduling an id again replaces the earlier one, as the
// device does.

#include <string>
#include <vector>

namespace engine {

class Engine;

struct LocalNotification {
  int id = 0;
  std::string title;
  std::string text;
  double delaySeconds = 0;   // from the moment it is scheduled
  double repeatSeconds = 0;  // 0: fires once
  std::string smallIcon;     // names of icons among the app's resources; empty: the app icon
  std::string largeIcon;
  bool sound = true;
  bool vibrate = true;
};

class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;

  // The engine's service; the desktop one is installed the first time it is asked for.
  static LocalNotifications& Of(Engine& engine);

  virtual void Schedule(const LocalNotification& notification) = 0;
  virtual void Cancel(int id) = 0;
  virtual void CancelAll() = 0;
};

// A desktop has no notification tray of the game's own: this one only keeps what is scheduled,
// which is also all that tests need to ask about, so it serves them as the double too.
class DesktopLocalNotifications : public LocalNotifications {
 public:
  struct Scheduled {
    LocalNotification notification;
    double fireAt;  // the engine's real time at which it is due
  };

  explicit DesktopLocalNotifications(Engine& engine) : engine_(engine) {}

  void Schedule(const LocalNotification& notification) override;
  void Cancel(int id) override;
  void CancelAll() override { scheduled_.clear(); }

  const std::vector<Scheduled>& scheduled() const { return scheduled_; }
  const Scheduled* Find(int id) const;
  int scheduleCalls() const { return scheduleCalls_; }

 private:
  Engine& engine_;
  std::vector<Scheduled> scheduled_;
  int scheduleCalls_ = 0;
};

}  // namespace engine
