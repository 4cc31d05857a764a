/*
 * Runs the banner as one coroutine: wait, download the list, parse it into tempBase, pick a game,
 * download and decode its picture, then fill the image and activate the canvas. A step that fails
 * writes its reason to failure_, logs it and ends the coroutine, so the canvas is activated only
 * once a decoded picture exists. The press handler depends on bannerAppURL, which the coroutine
 * sets in its last steps.
 */
#include "game/publisher/CrossPromoBanner.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/platform/Downloader.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Image.h"
#include "engine/ui/Picture.h"

namespace {

// At most this many games are read from a list; a banner list is a handful of lines.
constexpr std::size_t kMostGames = 256;

// Empty pieces are kept, so fields hold their positions: "a;;b" gives "a", "" and "b". Empty text
// gives one empty piece, so the result has at least one element.
std::vector<std::string> SplitAny(const std::string& text, std::string_view separators) {
  std::vector<std::string> out(1);
  for (char c : text) {
    if (separators.find(c) != std::string_view::npos) out.emplace_back();
    else out.back() += c;
  }
  return out;
}

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// "com.acme.game" gives "acme"; an identifier without a dot gives an empty name.
std::string CompanyName(const std::string& identifier) {
  const auto pieces = SplitAny(identifier, ".");
  return pieces.size() > 1 ? pieces[1] : std::string();
}

}  // namespace

void CrossPromoBanner::Start() {
  // Without showOnStart the configured delay is dropped: -1 makes a later Show fall back to the
  // 0.15 s wait in ShowBanner.
  if (showOnStart) Show();
  else delay = -1.f;
}

void CrossPromoBanner::Show() { StartCoroutine(ShowBanner()); }

// Null when bannerCanvas is empty and the image is missing or has no parent, so callers check the
// result.
engine::GameObject* CrossPromoBanner::Canvas() const {
  if (bannerCanvas) return bannerCanvas.get();
  engine::ui::Image* image = uiBannerImg.get();
  engine::Transform* parent = image ? image->transform().parent() : nullptr;
  return parent ? &parent->gameObject() : nullptr;
}

void CrossPromoBanner::Init(const std::string& text) {
  tempBase.clear();
  // A "\r\n" line end splits twice and leaves an empty line between, which the next check skips.
  for (const std::string& line : SplitAny(text, "\r\n")) {
    if (line.empty()) continue;
    const auto fields = SplitAny(line, ";,");
    // A line without a package name is no game: there would be no store page to open.
    if (fields.size() < 2 || fields[1].empty()) continue;
    tempBase.push_back(
        CrossGame{fields[0], fields[1], fields.size() > 2 ? fields[2] : std::string()});
    // The limit counts games kept, not lines read.
    if (tempBase.size() == kMostGames) break;
  }
  if (removeThisApp) {
    const std::string self = Lower(applicationIdentifier);
    auto it = std::find_if(tempBase.begin(), tempBase.end(),
                           [&](const CrossGame& g) { return g.bundle == self; });
    // This can empty a list that named only this game, which is why ShowBanner tests tempBase
    // after Init.
    if (it != tempBase.end()) tempBase.erase(it);
  }
}

engine::Routine CrossPromoBanner::ShowBanner() {
  const std::string platform = "android";
  co_await engine::WaitForSeconds{delay > 0.f ? delay : 0.15f};
  const std::string url =
      engine::Format(bannerServerURL, CompanyName(applicationIdentifier), platform);
  auto list = engine::Downloader::Of(engine()).GetText(url);
  // Named, not a temporary: GCC 12 destroys a capturing temporary awaiter twice.
  const engine::WaitUntil listArrived{[list] { return list->isDone(); }};
  co_await listArrived;
  if (!list->succeeded() || list->text().empty()) {
    failure_ = list->succeeded() ? "the list is empty" : list->error();
    engine().log().Info("CrossPromoBanner: no banner (" + failure_ + ")");
    co_return;
  }
  Init(list->text());
  if (tempBase.empty()) {
    failure_ = "no game in the list";
    engine().log().Info("CrossPromoBanner: no banner (" + failure_ + ")");
    co_return;
  }
  // A copy, because the coroutine suspends below and another Init in the meantime would clear
  // tempBase under a reference. The index is valid only as long as Range excludes its upper bound.
  const CrossGame game = tempBase[static_cast<std::size_t>(
      engine().random().Range(0, static_cast<int>(tempBase.size())))];
  auto picture = engine::Downloader::Of(engine()).GetPicture(game.img);
  const engine::WaitUntil pictureArrived{[picture] { return picture->isDone(); }};
  co_await pictureArrived;
  std::string why;
  std::shared_ptr<const engine::ui::Picture> decoded =
      picture->succeeded() ? engine::ui::Picture::Decode(picture->bytes(), &why) : nullptr;
  if (!decoded) {
    failure_ = picture->succeeded() ? why : picture->error();
    engine().log().Info("CrossPromoBanner: no banner (" + failure_ + ")");
    co_return;
  }
  // The picture goes in before the canvas is activated, so the banner does not appear with its
  // previous content.
  if (auto* image = uiBannerImg.get()) image->picture = decoded;
  if (engine::GameObject* canvas = Canvas()) canvas->SetActive(true);
  // No suspension lies between the activation and this line, so the address changes in the same
  // step as the picture.
  bannerAppURL = game.GetUrl();
  failure_.clear();
}

void CrossPromoBanner::BtnBanner() {
  engine().log().Info("OPEN " + bannerAppURL);
  engine::UrlOpener::Of(engine()).Open(bannerAppURL);
  if (engine::GameObject* canvas = Canvas()) canvas->SetActive(false);
}

std::optional<nlohmann::json> CrossPromoBanner::DescribeState() const {
  const engine::GameObject* canvas = Canvas();
  return nlohmann::json{{"shown", canvas && canvas->activeInHierarchy()},
                        {"bannerAppURL", bannerAppURL},
                        {"games", tempBase.size()},
                        {"failure", failure_}};
}
