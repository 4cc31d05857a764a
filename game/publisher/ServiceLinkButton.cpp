/*
 * Enabling sends the query, whose answer may hide the object; a press calls the page method
 * without waiting for that answer.
 */
#include "game/publisher/ServiceLinkButton.h"

#include "engine/core/Engine.h"
#include "engine/platform/PublisherActivity.h"
#include "game/publisher/ServiceButtonQuery.h"

void ServiceLinkButton::OnEnable() {
  AskWhetherShown(*this, query_, reply_, TestValue,
                  [this](const std::string& value) { Answer(value); });
}

void ServiceLinkButton::OnPointerDown(const engine::ui::PointerEventData&) {
  engine::PublisherActivity::Of(engine()).CallOrLog(engine().log(), page_);
}

// The result is dropped because the button is already visible.
void ServiceLinkButton::Answer(const std::string& value) { HideOnMinusOne(*this, value); }
