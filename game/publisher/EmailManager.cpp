/*
 * Asks the activity on each enable and puts its answer, joined with mailDomain, into the localized
 * "serviceEmail" text.
 */
#include "game/publisher/EmailManager.h"

#include "engine/core/Format.h"
#include "engine/ui/Text.h"
#include "game/foundation/LocalizationService.h"
#include "game/publisher/ServiceButtonQuery.h"

void EmailManager::OnEnable() {
  AskWhetherShown(*this, "SetEmail", "setEmail", TestValue,
                  [this](const std::string& value) { setEmail(value); });
}

void EmailManager::setEmail(const std::string& value) {
  // Must come first, or "-1" would be shown as an address.
  if (HideOnMinusOne(*this, value)) return;
  if (auto* text = EmailNum.get())
    text->SetText(engine::Format(
        Tarn::Localization::LocalizationService::Instance().GetTextByKey("serviceEmail"),
        value + mailDomain));
}
