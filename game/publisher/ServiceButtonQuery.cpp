/*
 * Pairs a button's query to the activity with the listener for its reply, and handles the "-1"
 * answer.
 */
#include "game/publisher/ServiceButtonQuery.h"

#include "engine/core/Engine.h"
#include "engine/platform/PublisherActivity.h"
#include "engine/platform/SceneMessages.h"

void AskWhetherShown(engine::Component& button, std::string_view method, const std::string& reply,
                     const std::string& testValue,
                     std::function<void(const std::string&)> onAnswer) {
  engine::Engine& e = button.engine();
  // Listening starts before the call, so a reply that arrives during it finds its listener.
  engine::SceneMessages::Of(e).Listen(button, reply, std::move(onAnswer));
  engine::PublisherActivity::Of(e).CallOrLog(e.log(), method, button.gameObject()->name(), reply,
                                             testValue);
}

bool HideOnMinusOne(engine::Component& button, const std::string& value) {
  // Other values leave the object alone, and false tells the caller to go on using them.
  if (value != "-1") return false;
  button.engine().log().Info("隐藏" + button.gameObject()->name());
  button.gameObject()->SetActive(false);
  return true;
}
