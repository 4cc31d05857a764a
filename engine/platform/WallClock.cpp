#include "engine/platform/WallClock.h"

#include <cstdio>
#include <ctime>
#include <memory>

#include "engine/core/Engine.h"

namespace engine {

namespace {

using std::chrono::floor;
using std::chrono::seconds;

// Days and time of day of a count of seconds since the epoch of its own clock.
template <class Clock>
std::string GeneralTextOf(std::chrono::time_point<Clock, seconds> t) {
  const auto day = floor<std::chrono::days>(t);
  const std::chrono::year_month_day date{day};
  const std::chrono::hh_mm_ss<seconds> time{t - day};
  char text[32];
  std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d:%02d",
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(date.year()), static_cast<int>(time.hours().count()),
                static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()));
  return text;
}

}  // namespace

std::chrono::local_seconds WallClock::ToLocal(TimePoint instant) const {
  const auto utc = floor<seconds>(instant);
  return std::chrono::local_seconds{utc.time_since_epoch() + UtcOffsetAt(instant)};
}

WallClock::TimePoint WallClock::FromLocal(std::chrono::local_seconds local) const {
  // The offset depends on the instant we are looking for; two rounds settle it except inside
  // a daylight-saving jump, where either neighbour will do.
  TimePoint guess{local.time_since_epoch()};
  guess -= UtcOffsetAt(guess);
  return TimePoint{local.time_since_epoch() - UtcOffsetAt(guess)};
}

std::chrono::local_days WallClock::LocalToday() const {
  return floor<std::chrono::days>(LocalNow());
}

std::string WallClock::GeneralText(TimePoint instant) {
  return GeneralTextOf(floor<seconds>(instant));
}

std::string WallClock::GeneralText(std::chrono::local_seconds local) {
  return GeneralTextOf(local);
}

bool WallClock::InCalendar(long long secondsSince1970) {
  // A day's margin at both ends leaves room for any time zone's offset.
  constexpr long long kDay = 86400;
  constexpr long long kEnd =
      std::chrono::sys_days{std::chrono::year{2200} / 1 / 1}.time_since_epoch().count() * kDay;
  return secondsSince1970 >= kDay && secondsSince1970 < kEnd - kDay;
}

WallClock& WallClock::Of(Engine& engine) {
  if (WallClock* clock = engine.Service<WallClock>()) return *clock;
  auto made = std::make_shared<SystemWallClock>();
  engine.SetService<WallClock>(made);
  return *made;
}

WallClock::TimePoint SystemWallClock::Now() const { return std::chrono::system_clock::now(); }

seconds SystemWallClock::UtcOffsetAt(TimePoint instant) const {
  const std::time_t t = std::chrono::system_clock::to_time_t(instant);
  std::tm local{};
  if (!localtime_r(&t, &local)) return seconds{0};
  return seconds{local.tm_gmtoff};
}

SteppedWallClock::SteppedWallClock(const Clock& loop, TimePoint start) : loop_(loop) { Set(start); }

WallClock::TimePoint SteppedWallClock::Now() const {
  const auto elapsed = std::chrono::duration_cast<std::chrono::system_clock::duration>(
      std::chrono::duration<double>(loop_.unscaledTime()));
  return origin_ + elapsed;
}

void SteppedWallClock::Set(TimePoint now) {
  origin_ = now - std::chrono::duration_cast<std::chrono::system_clock::duration>(
                      std::chrono::duration<double>(loop_.unscaledTime()));
}

SteppedWallClock& SteppedWallClock::Of(Engine& engine) {
  if (auto* stepped = dynamic_cast<SteppedWallClock*>(engine.Service<WallClock>())) return *stepped;
  auto made = std::make_shared<SteppedWallClock>(engine.clock(), WallClock::Of(engine).Now());
  engine.SetService<WallClock>(made);
  return *made;
}

}  // namespace engine
