#pragma once
// The publisher's configuration, read from the "publisher" data asset: what a new publisher
// account changes without touching the code (the ad network's app key, the application
// identifier the store knows the game by, the cross-promotion list server, the support mail
// domain, the store and share addresses and the two prefix tables).

#include <map>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

struct PublisherConfig {
  std::string adAppKey;
  std::string applicationIdentifier;
  std::string supportMailDomain;
  std::string bannerServerURL;
  std::map<std::string, std::string, std::less<>>
      storePublisherAccounts;  // first 15 characters of the identifier
  std::map<std::string, std::string, std::less<>>
      privacyPolicies;  // first 10 characters of the identifier
  std::string androidStorePage;
  std::string iosStorePage;
  std::string firstShareEndpoint;
  std::string secondShareEndpoint;

  // Missing fields stay empty, each with a warning; a missing asset gives an empty config.
  static PublisherConfig Load(engine::Engine& engine, std::string_view name = "publisher");
  static PublisherConfig Parse(std::string_view json, std::string* problems = nullptr);
};
