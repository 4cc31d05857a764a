/*
 * Checks the static PrefsEx accessors against the preference store of a live engine, reading each
 * result back both through PrefsEx and straight from the store. The engine has to exist before the
 * first call, since PrefsEx is given no store of its own. A getter also writes: it stores the
 * default it returns, so a read can change what is saved.
 */
#include "game/profile/PrefsEx.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

using Tarn::Utils::DateTime;
using Tarn::Utils::PrefsEx;

namespace {

// Builds a local time with no zone attached, so no zone conversion enters the expected texts.
DateTime At(int y, unsigned mo, unsigned d, int h, int mi, int s) {
  using namespace std::chrono;
  return local_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s};
}

}  // namespace

TEST(PrefsEx, GettersStoreTheirDefaultAndSettersSaveAtOnce) {
  engine::Engine e;
  auto& prefs = e.prefs();
  EXPECT_EQ(PrefsEx::GetInt("days", 1), 1);
  EXPECT_FLOAT_EQ(PrefsEx::GetFloat("volume", 0.5f), 0.5f);
  EXPECT_EQ(PrefsEx::GetString("lang", "English"), "English");
  EXPECT_TRUE(PrefsEx::GetBool("claimed", true));
  EXPECT_EQ(prefs.GetInt("days"), 1);
  EXPECT_FLOAT_EQ(prefs.GetFloat("volume"), 0.5f);
  EXPECT_EQ(prefs.GetString("lang"), "English");
  EXPECT_EQ(prefs.GetInt("claimed"), 1);
  EXPECT_FALSE(prefs.HasUnsavedChanges());

  // A stored value wins over the caller's default.
  PrefsEx::SetInt("days", 4);
  PrefsEx::SetBool("claimed", false);
  EXPECT_FALSE(prefs.HasUnsavedChanges());
  EXPECT_EQ(PrefsEx::GetInt("days", 1), 4);
  EXPECT_FALSE(PrefsEx::GetBool("claimed", true));
  EXPECT_EQ(prefs.GetInt("claimed"), 0);

  // Only 1 is true.
  prefs.SetInt("odd", 2);
  // The default passed here is true, so a fallback to it would show; the stored 2 itself has to
  // read as false.
  EXPECT_FALSE(PrefsEx::GetBool("odd", true));

  // A null key lands under the empty key instead of being dropped.
  const char* none = nullptr;
  PrefsEx::SetInt(none, 9);
  EXPECT_EQ(prefs.GetInt(""), 9);
}

TEST(PrefsEx, DatesRoundTripInOneFixedForm) {
  engine::Engine e;
  const DateTime when = At(2024, 3, 5, 7, 8, 9);
  PrefsEx::SetDateTime("CheckDailyReward", when);
  EXPECT_EQ(e.prefs().GetString("CheckDailyReward"), "2024-03-05 07:08:09");
  EXPECT_EQ(PrefsEx::GetDateTime("CheckDailyReward", At(2000, 1, 1, 0, 0, 0)), when);

  // Nothing is stored under this key yet, so the read returns the fallback and also writes it in
  // the fixed form.
  const DateTime fallback = At(2031, 12, 31, 23, 59, 59);
  EXPECT_EQ(PrefsEx::GetDateTime("nextCountdownStart", fallback), fallback);
  EXPECT_EQ(e.prefs().GetString("nextCountdownStart"), "2031-12-31 23:59:59");
}

TEST(PrefsEx, ATextThatIsNotADateReadsAsTheDefaultAndIsReplaced) {
  engine::Engine e;
  auto cap = std::make_shared<engine::CaptureLogSink>();
  e.log().AddSink(cap);
  const DateTime fallback = At(2024, 2, 29, 0, 0, 0);
  // Some entries have the right shape but a wrong value: February has no day 30, and hour 24 is
  // out of range. The last differs from a good date only by its trailing space.
  for (const char* bad : {"05.03.2024 7:08:09", "3/5/2024 7:08:09 AM", "2024-02-30 00:00:00",
                          "2024-03-05 24:00:00", "2024-03-05", "", "2024-03-05 07:08:09 "}) {
    SCOPED_TRACE(bad);
    // Overwrites the fallback text that the previous round left, so each round starts from its own
    // bad value.
    e.prefs().SetString("CheckDailyReward", bad);
    EXPECT_EQ(PrefsEx::GetDateTime("CheckDailyReward", fallback), fallback);
    EXPECT_EQ(e.prefs().GetString("CheckDailyReward"), "2024-02-29 00:00:00");
  }
  EXPECT_TRUE(cap->Contains(engine::LogLevel::Warning, "CheckDailyReward"));
}
