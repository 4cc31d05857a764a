#pragma once
// The publisher bridge: asks the publisher's Android activity for its ads by method name. The
// activity decides whether an ad is really shown; the game only marks the moments. A method
// the activity lacks (or no activity at all, as on a desktop without the stand-in) is logged
// as "接口：<method><signature>没有实现" and the game carries on.
//
// Every operation is static and speaks to the current engine; without one it does nothing.
// The manager object ("Vesta_ADManager") carries this component and the button scanner
// (ShowADManager); the registered manager holds the "btnManager" asset.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/platform/PublisherActivity.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class ADList;

class VestaADManager : public engine::Component {
 public:
  inline static engine::Ref<VestaADManager> _instance;
  inline static std::shared_ptr<ADList> _ADList;  // the loaded asset

  void Awake() override;
  void OnDestroy() override;
  // The set-up step: a line in the log. The scanner beside it comes from
  // ShowADManager::SetUpAdObject, which builds the pair.
  void Reset();

  static void ShowTestNative();
  static void ShowTestTable();  // the activity calls it "ShowTestChaPing"
  static void ShowADOnPlay();
  static void ShowADOnAnyWhere();
  static void ShowADOnStart();
  static void ShowADOnSetting();
  static void ShowADOnFinish();
  static void ShowADOnPause();
  static void ShowADOnBack();
  static void HostExit();
  static void ShowOPPO();
  static void ShowVIVO();
  static void Show233();
  static void ShowSanXing();
  // Both brands' ads.
  static void ShowOV();
  // Counted: the preference int under Key counts calls, and every (clickNum + 1)-th call asks
  // for both brands' ads (the count then starts again).
  static void ShowOV(const std::string& Key, int clickNum);

  // "ShowVideo" with the receiver's object name, its method and a value for it.
  static void ShowVideoAD(const std::string& ObjectName, const std::string& Method,
                          const std::string& Value);

  // A rewarded video through the publisher. action runs once, in a later frame, when the
  // activity reports the video watched to the end; a video closed early (or a call that failed)
  // runs nothing, and the next request replaces the action still waiting. The action may run
  // after a scene change: hold what it touches through engine::Ref.
  static void ShowVideo(std::function<void()> action);

  // The generic bridge call: the activity's method ADName with up to three string arguments.
  template <class... Args>
  static void ShowAD(std::string_view ADName, const Args&... args) {
    if (engine::Engine* e = engine::Engine::CurrentOrNull())
      engine::PublisherActivity::Of(*e).CallOrLog(e->log(), ADName, args...);
  }
};
