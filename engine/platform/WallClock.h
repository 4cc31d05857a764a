#pragma once
// The calendar time. The loop owns game time (Clock); the date and the time of day come from
// here and nowhere else, so that a test can put the game on any day it likes and a daily
// reward can be checked across midnight without waiting for one.

#include <chrono>
#include <string>

namespace engine {

class Clock;
class Engine;

class WallClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  virtual ~WallClock() = default;

  // The current instant (UTC, as the system clock keeps it).
  virtual TimePoint Now() const = 0;
  // How far local time is ahead of UTC at the given instant (daylight saving included).
  virtual std::chrono::seconds UtcOffsetAt(TimePoint instant) const = 0;

  std::chrono::local_seconds ToLocal(TimePoint instant) const;
  // The instant at which the local clock shows the given time; for a time that daylight
  // saving skips or repeats, one of the candidates.
  TimePoint FromLocal(std::chrono::local_seconds local) const;
  std::chrono::local_seconds LocalNow() const { return ToLocal(Now()); }
  std::chrono::local_days LocalToday() const;

  // The one date-and-time text of the game, culture-independent: "MM/dd/yyyy HH:mm:ss"
  // ("12/22/2026 19:18:20"), for UTC instants and local times alike.
  static std::string GeneralText(TimePoint instant);
  static std::string GeneralText(std::chrono::local_seconds local);

  // Whether an instant, in seconds since 1970 (UTC or local), lies in the years the game's
  // calendar keeps: 1970 to 2199, well inside the system clock's nanoseconds (which end in
  // 2262), so that a time typed or recorded far off is refused rather than wrapped round.
  static bool InCalendar(long long secondsSince1970);

  // The engine's wall clock; the system one is installed the first time it is asked for.
  static WallClock& Of(Engine& engine);
};

// The machine's clock and time zone.
class SystemWallClock : public WallClock {
 public:
  TimePoint Now() const override;
  std::chrono::seconds UtcOffsetAt(TimePoint instant) const override;
};

// A clock that shows whatever a test sets, in a fixed zone.
class FakeWallClock : public WallClock {
 public:
  explicit FakeWallClock(TimePoint now = {}, std::chrono::seconds utcOffset = {})
      : now_(now), offset_(utcOffset) {}

  TimePoint Now() const override { return now_; }
  std::chrono::seconds UtcOffsetAt(TimePoint) const override { return offset_; }

  void Set(TimePoint now) { now_ = now; }
  void Advance(std::chrono::system_clock::duration by) { now_ += by; }
  void SetUtcOffset(std::chrono::seconds offset) { offset_ = offset; }

 private:
  TimePoint now_;
  std::chrono::seconds offset_;
};

// The clock a run is told to keep (--now, a script's "clock" line): it starts at a given
// instant and then runs with the loop's real time, so a headless run sees the same calendar
// times on every replay, and a window run still sees seconds pass. The time zone is the
// machine's.
class SteppedWallClock : public WallClock {
 public:
  SteppedWallClock(const Clock& loop, TimePoint start);

  TimePoint Now() const override;
  std::chrono::seconds UtcOffsetAt(TimePoint instant) const override {
    return zone_.UtcOffsetAt(instant);
  }

  void Set(TimePoint now);
  void Advance(std::chrono::seconds by) { origin_ += by; }

  // The engine's stepped clock, made from the current wall time when the engine has another.
  static SteppedWallClock& Of(Engine& engine);

 private:
  const Clock& loop_;
  TimePoint origin_;  // what Now() shows at the loop's real time 0
  SystemWallClock zone_;
};

}  // namespace engine
