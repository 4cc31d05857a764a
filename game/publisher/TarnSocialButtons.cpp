/*
 * Connects up to three buttons to addresses composed once in Start. Each handler keeps its own
 * copy of the address, so bundle, the texts and the configuration must be set before Start; later
 * changes do not reach the buttons.
 */
#include "game/publisher/TarnSocialButtons.h"

#include <cctype>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Button.h"

namespace Tarn::Utilites {

namespace {

// A query value as a URL carries it: the text may hold spaces, "&" or "#".
std::string Escaped(const std::string& text) {
  // Letters, digits and "-_.~" pass through, and each other byte becomes "%" with two hex digits:
  // a space gives "%20", "&" gives "%26".
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      // Room for "%", two digits and the terminating zero; a byte never needs more than two
      // digits.
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    }
  }
  return out;
}

}  // namespace

void TarnSocialButtons::Start() {
  if (!instance) instance = this;
  auto open = [this](std::string url) {
    return [this, url] { engine::UrlOpener::Of(engine()).Open(url); };
  };
  if (auto* b = facebookButton.get())
    linkClicks_[0] = b->onClick.ConnectScoped(open(FirstShareAddress()));
  if (auto* b = vkButton.get())
    linkClicks_[1] = b->onClick.ConnectScoped(open(SecondShareAddress()));
  if (auto* b = privacyButton.get())
    linkClicks_[2] = b->onClick.ConnectScoped(open(PrivacyAddress()));
}

std::string TarnSocialButtons::PrivacyAddress() {
  // "com.example.game" is looked up as "com.exampl", so the table's keys must be cut to the same
  // 10 characters. A shorter identifier is used whole.
  auto it = privacyPolicies.find(bundle.substr(0, 10));
  if (it == privacyPolicies.end()) {
    engine().log().Warning("Tarn.Utilites.TarnSocialButtons: Unknown account");
    // Cleared so that an address from an earlier lookup is not returned.
    privacyButtonURL.clear();
  } else {
    privacyButtonURL = it->second;
  }
  return privacyButtonURL;
}

std::string TarnSocialButtons::FirstShareAddress() const {
  return firstShareEndpoint + "?u=" + Escaped(ANDROID_URL_CONSTANT_PART + bundle);
}

std::string TarnSocialButtons::SecondShareAddress() const {
  std::string url = secondShareEndpoint + "?url=" + Escaped(ANDROID_URL_CONSTANT_PART + bundle);
  if (!title.empty()) url += "&title=" + Escaped(title);
  if (!description.empty()) url += "&description=" + Escaped(description);
  return url;
}

}  // namespace Tarn::Utilites
