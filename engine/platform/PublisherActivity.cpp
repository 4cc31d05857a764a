#include "engine/platform/PublisherActivity.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/ServiceOrDesktop.h"
#include "engine/platform/SceneMessages.h"
#include "engine/platform/StandInAdOverlay.h"

namespace engine {

namespace {

struct Method {
  std::string_view name;
  std::size_t arguments;
};

// The activity's side of the contract: every method it has, with its number of arguments.
constexpr std::array kContract{
    Method{"ShowADOnPlay", 0},    Method{"ShowADOnAnyWhere", 0}, Method{"ShowADOnStart", 0},
    Method{"ShowADOnSetting", 0}, Method{"ShowADOnFinish", 0},   Method{"ShowADOnPause", 0},
    Method{"ShowADOnBack", 0},    Method{"Show233", 0},          Method{"ShowSanXing", 0},
    Method{"ShowTestNative", 0},  Method{"ShowTestChaPing", 0},  Method{"HostExit", 0},
    Method{"ShowOPPO", 0},        Method{"ShowVIVO", 0},         Method{"ShowVideo", 3},
    Method{"SetPolicy", 3},       Method{"SetEmail", 3},         Method{"SetMoreGame", 3},
    Method{"Policy", 0},          Method{"MoreGame", 0},         Method{"CleanPackageData", 0},
};

std::string Describe(std::string_view method, const std::vector<std::string>& args) {
  std::string text(method);
  text += '(';
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i) text += ", ";
    text += '"' + args[i] + '"';
  }
  return text + ')';
}

}  // namespace

PublisherActivity& PublisherActivity::Of(Engine& engine) {
  return ServiceOrDesktop<PublisherActivity, DesktopPublisherActivity>(engine);
}

std::string PublisherActivity::NotImplementedMessage(std::string_view method,
                                                     std::size_t argumentCount) {
  static constexpr std::array<std::string_view, 4> kSignatures{
      "()",
      "(String GameObjectName)",
      "(String GameObjectName,String Method)",
      "(String GameObjectName,String Method,String CallbackValue)",
  };
  return "接口：" + std::string(method) +
         std::string(kSignatures[std::min<std::size_t>(argumentCount, 3)]) + "没有实现";
}

bool PublisherActivity::Dispatch(std::string_view method, std::vector<std::string> args) {
  const bool ok = args.size() <= 3 && Invoke(method, args);
  calls_.push_back(CallRecord{std::string(method), std::move(args), ok});
  return ok;
}

int PublisherActivity::CallCount(std::string_view method) const {
  return static_cast<int>(std::count_if(calls_.begin(), calls_.end(),
                                        [&](const CallRecord& c) { return c.method == method; }));
}

void PublisherActivity::LogNotImplemented(Log& log, std::string_view method,
                                          std::size_t argumentCount) {
  log.Warning(NotImplementedMessage(method, argumentCount));
}

// ---------------------------------------------------------------------------------------------

void DesktopPublisherActivity::SetMissing(std::string method, bool missing) {
  if (missing) missing_.insert(std::move(method));
  else missing_.erase(method);
}

void DesktopPublisherActivity::SetAnswer(std::string method, std::string value) {
  for (auto& [m, v] : answers_)
    if (m == method) {
      v = std::move(value);
      return;
    }
  answers_.emplace_back(std::move(method), std::move(value));
}

bool DesktopPublisherActivity::Implements(std::string_view method,
                                          std::size_t argumentCount) const {
  if (!available_ || missing_.contains(method)) return false;
  return std::any_of(kContract.begin(), kContract.end(), [&](const Method& m) {
    return m.name == method && m.arguments == argumentCount;
  });
}

bool DesktopPublisherActivity::Invoke(std::string_view method,
                                      const std::vector<std::string>& args) {
  if (!Implements(method, args.size())) return false;
  engine_.log().Info("Publisher activity (desktop stand-in): " + Describe(method, args));
  Answer(method, args);
  return true;
}

void DesktopPublisherActivity::Answer(std::string_view method,
                                      const std::vector<std::string>& args) {
  SceneMessages& messages = SceneMessages::Of(engine_);
  if (method == "ShowVideo") {
    // The activity answers only a video watched to the end; one closed early says nothing.
    std::string receiver = args[0], reply = args[1], value = args[2];
    const bool playing = StandInAdOverlay::Of(engine_).Play(
        "Video ad", videoSeconds,
        [&messages, receiver, reply, value](StandInAdOverlay::Outcome outcome) {
          if (outcome == StandInAdOverlay::Outcome::Completed)
            messages.Post(receiver, reply, value);
        });
    if (!playing) engine_.log().Info("Publisher activity: another ad is showing, no video");
  } else if (method == "SetPolicy" || method == "SetEmail" || method == "SetMoreGame") {
    std::string value = args[2];
    for (const auto& [m, v] : answers_)
      if (m == method) value = v;
    messages.Post(args[0], args[1], std::move(value));
  } else if (method == "CleanPackageData") {
    messages.Post(std::string(kLogOutReceiver), std::string(kCleanPackageMessage), "");
  } else if (method == "HostExit") {
    engine_.RequestQuit();
  }
}

// ---------------------------------------------------------------------------------------------

void FakePublisherActivity::SetMissing(std::string method, bool missing) {
  if (missing) missing_.insert(std::move(method));
  else missing_.erase(method);
}

void FakePublisherActivity::Reply(std::string objectName, std::string method,
                                  std::string argument) {
  SceneMessages::Of(engine_).Post(std::move(objectName), std::move(method), std::move(argument));
}

bool FakePublisherActivity::Invoke(std::string_view method, const std::vector<std::string>& args) {
  return available_ && !missing_.contains(method);
}

}  // namespace engine
