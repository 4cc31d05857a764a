#pragma once
// The publisher's Android activity, reached through the engine's bridge: a method of the
// activity is called by name with zero to three string arguments and no result is read. The
// activity answers, when it answers at all, with named messages to scene objects
// (SceneMessages), delivered at the start of a later frame.
//
// A call that fails (no activity, or the activity lacks the method) returns false and is
// otherwise silent; whoever called decides whether to log it. Most callers write the line
// NotImplementedMessage builds, which CallOrLog does for them.

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Engine;
class Log;

class PublisherActivity {
 public:
  // The fixed names of the contract.
  static constexpr std::string_view kRewardReceiver = "Vesta_RewardManager";
  static constexpr std::string_view kRewardMessage = "RewardCallBack";
  static constexpr std::string_view kLogOutReceiver = "Vesta_LogOutButton";
  static constexpr std::string_view kCleanPackageMessage = "CleanPackageCallBack";

  struct CallRecord {
    std::string method;
    std::vector<std::string> args;
    bool succeeded;
  };

  virtual ~PublisherActivity() = default;

  // The engine's service; the desktop stand-in is installed the first time it is asked for.
  static PublisherActivity& Of(Engine& engine);

  template <class... Args>
  bool Call(std::string_view method, const Args&... args) {
    static_assert(sizeof...(Args) <= 3, "the bridge passes at most three arguments");
    return Dispatch(method, std::vector<std::string>{std::string(args)...});
  }

  // Call, and on failure log "接口：" + method + the signature + "没有实现" as a warning.
  template <class... Args>
  bool CallOrLog(Log& log, std::string_view method, const Args&... args) {
    const bool ok = Call(method, args...);
    if (!ok) LogNotImplemented(log, method, sizeof...(Args));
    return ok;
  }

  // "接口：ShowVideo(String GameObjectName,String Method,String CallbackValue)没有实现"
  static std::string NotImplementedMessage(std::string_view method, std::size_t argumentCount);

  // Every call so far, answered or not, in order: what a click asked for, for tests and the
  // script driver's state.
  const std::vector<CallRecord>& calls() const { return calls_; }
  // How many calls named method were made.
  int CallCount(std::string_view method) const;

 protected:
  // The call itself; args holds at most three strings.
  virtual bool Invoke(std::string_view method, const std::vector<std::string>& args) = 0;

 private:
  bool Dispatch(std::string_view method, std::vector<std::string> args);
  static void LogNotImplemented(Log& log, std::string_view method, std::size_t argumentCount);

  std::vector<CallRecord> calls_;
};

// The desktop stands in for the activity and speaks its contract: the ad entry points are
// noted in the log, "ShowVideo" plays the stand-in video (StandInAdOverlay) and, when it is
// watched to the end, sends the requested message back ("RewardCallBack" to the reward
// receiver); the service queries "SetPolicy", "SetEmail" and "SetMoreGame" are answered with
// the value the button passed (its test value) unless SetAnswer says otherwise;
// "CleanPackageData" answers "CleanPackageCallBack" to "Vesta_LogOutButton"; "HostExit" asks
// the game to quit. Any other method, or a known one with the wrong number of arguments, is
// missing, as the real activity's method lookup would find it.
class DesktopPublisherActivity : public PublisherActivity {
 public:
  explicit DesktopPublisherActivity(Engine& engine) : engine_(engine) {}

  double videoSeconds = 3.0;  // length of the stand-in rewarded video

  // Pretend the activity lacks method (or has it again).
  void SetMissing(std::string method, bool missing = true);
  // No activity at all: every call fails.
  void SetAvailable(bool available) { available_ = available; }
  // The value the activity answers to a service query ("SetEmail", ...): "-1" hides the button.
  void SetAnswer(std::string method, std::string value);

 protected:
  bool Invoke(std::string_view method, const std::vector<std::string>& args) override;

 private:
  bool Implements(std::string_view method, std::size_t argumentCount) const;
  void Answer(std::string_view method, const std::vector<std::string>& args);

  Engine& engine_;
  bool available_ = true;
  std::set<std::string, std::less<>> missing_;
  std::vector<std::pair<std::string, std::string>> answers_;
};

// For tests: records every call and answers nothing by itself; a test answers with Reply
// (posted like the activity's own messages) and decides which methods are missing.
class FakePublisherActivity : public PublisherActivity {
 public:
  explicit FakePublisherActivity(Engine& engine) : engine_(engine) {}

  void SetMissing(std::string method, bool missing = true);
  void SetAvailable(bool available) { available_ = available; }
  // A message from the activity, delivered at the start of the next frame.
  void Reply(std::string objectName, std::string method, std::string argument = {});

 protected:
  bool Invoke(std::string_view method, const std::vector<std::string>& args) override;

 private:
  Engine& engine_;
  bool available_ = true;
  std::set<std::string, std::less<>> missing_;
};

}  // namespace engine
