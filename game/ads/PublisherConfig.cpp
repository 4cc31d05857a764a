#include "game/ads/PublisherConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"

PublisherConfig PublisherConfig::Parse(std::string_view json, std::string* problems) {
  auto note = [&](const std::string& text) {
    if (problems) *problems += (problems->empty() ? "" : "; ") + text;
  };
  PublisherConfig c;
  const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  if (!doc.is_object()) {
    note("not a JSON object");
    return c;
  }
  auto text = [&](const char* key, std::string& field) {
    auto it = doc.find(key);
    if (it != doc.end() && it->is_string()) field = it->get<std::string>();
    else note(std::string(key) + " is missing or not text");
  };
  auto table = [&](const char* key, std::map<std::string, std::string, std::less<>>& field) {
    auto it = doc.find(key);
    if (it == doc.end() || !it->is_object()) {
      note(std::string(key) + " is missing or not a table");
      return;
    }
    for (const auto& [k, v] : it->items())
      if (v.is_string()) field[k] = v.get<std::string>();
      else note(std::string(key) + "." + k + " is not text");
  };
  text("adAppKey", c.adAppKey);
  text("applicationIdentifier", c.applicationIdentifier);
  text("supportMailDomain", c.supportMailDomain);
  text("bannerServerURL", c.bannerServerURL);
  table("storePublisherAccounts", c.storePublisherAccounts);
  table("privacyPolicies", c.privacyPolicies);
  text("androidStorePage", c.androidStorePage);
  text("iosStorePage", c.iosStorePage);
  text("firstShareEndpoint", c.firstShareEndpoint);
  text("secondShareEndpoint", c.secondShareEndpoint);
  return c;
}

PublisherConfig PublisherConfig::Load(engine::Engine& engine, std::string_view name) {
  auto text = engine.resources().LoadText(name);
  if (!text) {
    engine.log().Warning("Publisher configuration \"" + std::string(name) + "\" is missing");
    return {};
  }
  std::string problems;
  PublisherConfig c = Parse(*text, &problems);
  if (!problems.empty())
    engine.log().Warning("Publisher configuration \"" + std::string(name) + "\": " + problems);
  return c;
}
