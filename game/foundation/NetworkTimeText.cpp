#include "game/foundation/NetworkTimeText.h"

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/platform/NetworkTimeService.h"
#include "engine/platform/WallClock.h"

namespace Tarn::Utils {

void NetworkTimeText::RunMethod() {
  if (!TimeText) TimeText = GetComponent<engine::ui::Text>();
  engine::Engine& e = engine();
  engine::NetworkTimeService& network = engine::NetworkTimeService::Of(e);
  // Answers come on a later frame; by then this text may be gone.
  const engine::Ref<NetworkTimeText> self = this;

  switch (currentType) {
    case TypeTime::local:
      Show(engine::Format("Local time = {0}",
                          engine::WallClock::GeneralText(engine::WallClock::Of(e).LocalNow())));
      break;
    case TypeTime::internet:
      network.RequestTime([self](bool success, const std::string& error,
                                 std::chrono::system_clock::time_point utc) {
        if (!self) return;
        self->Show(success ? engine::Format("Network time (UTC+0) = {0}",
                                            engine::WallClock::GeneralText(utc))
                           : error);
      });
      break;
    case TypeTime::all:
      network.RequestTime([self](bool success, const std::string& error,
                                 std::chrono::system_clock::time_point utc) {
        if (self) self->OnTimeReceived(success, error, utc);
      });
      network.CheckConnection([&log = e.log()](bool connected) {
        log.Info(std::string("Connection: ") + (connected ? "True" : "False"));
      });
      break;
  }
}

void NetworkTimeText::OnTimeReceived(bool success, const std::string& error,
                                     std::chrono::system_clock::time_point utc) {
  if (!success) {
    Show(error);
    return;
  }
  const auto& clock = engine::WallClock::Of(engine());
  Show(engine::Format("Network time (UTC+0) = {0}\nTo local time = {1}",
                      engine::WallClock::GeneralText(utc),
                      engine::WallClock::GeneralText(clock.ToLocal(utc))));
}

void NetworkTimeText::Show(const std::string& text) {
  if (TimeText) TimeText->SetText(text);
}

}  // namespace Tarn::Utils
