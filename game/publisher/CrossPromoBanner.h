#pragma once
// The cross-promotion banner: a list of the maker's other games is downloaded from the
// address bannerServerURL composes from the company name (the second piece of the application
// identifier) and the platform; one game is picked at random (this game left out when
// removeThisApp is set), its picture downloaded and shown, and a press opens its store page.
// Whatever goes wrong on the way (no network, an error, an empty, huge or garbled list, a
// picture that does not decode) leaves the banner hidden and the game as it was.
//
// The list is text, one game a line: picture address, package name and, optionally, the other
// store's id, separated by ";" or ",".

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::ui {
class Image;
}

struct CrossGame {
  std::string img;
  std::string bundle;
  std::string iosId;
  std::string GetUrl() const { return "market://details?id=" + bundle; }
};

class CrossPromoBanner : public engine::Component {
 public:
  void Start() override;

  void Show();
  // The banner pressed: the shown game's store page, and the banner goes.
  void BtnBanner();

  // Parses a downloaded list into tempBase (a new list every time).
  void Init(const std::string& text);

  bool showOnStart = false;
  float delay = 0.f;
  bool removeThisApp = false;
  std::string bannerServerURL;        // {0} company name, {1} platform
  std::string applicationIdentifier;  // the running game's package name
  std::string bannerAppURL;
  engine::Ref<engine::ui::Image> uiBannerImg;
  engine::Ref<engine::GameObject> bannerCanvas;  // shown with a banner; empty: the picture's parent
  std::vector<CrossGame> tempBase;

  std::optional<nlohmann::json> DescribeState() const override;

 private:
  engine::Routine ShowBanner();
  engine::GameObject* Canvas() const;
  std::string failure_;
};
