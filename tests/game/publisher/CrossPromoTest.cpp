/*
 * Runs the cross-promotion banner, the store buttons and the share buttons against fake downloads
 * and a fake link opener, so no network or browser is involved. The banner composes a list
 * address, fetches the list, picks a game, fetches its picture and only then shows its canvas. The
 * tests set all answers first, start the banner, let half a second of frames pass and then look at
 * its public fields. The button tests need no frames, as their results can be read right after the
 * call.
 */
#include "game/publisher/CrossPromoBanner.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/platform/Downloader.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Image.h"
#include "game/publisher/TarnSocialButtons.h"
#include "game/publisher/URLButton.h"
#include "tests/game/publisher/PublisherFixture.h"

using engine::Engine;

namespace {

// A whole PNG of one pixel.
const std::vector<std::uint8_t> kPng{
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
    0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x04, 0x00, 0x00,
    0x00, 0xb5, 0x1c, 0x0c, 0x02, 0x00, 0x00, 0x00, 0x0b, 0x49, 0x44, 0x41, 0x54, 0x78,
    0xda, 0x63, 0x64, 0x60, 0x00, 0x00, 0x00, 0x06, 0x00, 0x02, 0x30, 0x81, 0xd0, 0x2f,
    0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// The address the banner has to compose from its template: for com.studio.Fishing, {0} becomes
// studio and {1} becomes android. Answers are keyed by address, so a different result would miss
// the list.
constexpr const char* kList = "http://promo.test/studio/android/list.txt";

// A banner on a canvas of its own, downloads and links answered by the test.
struct Banner {
  // Declared first because both fakes are constructed with it; members are built in this order and
  // destroyed in reverse.
  Engine e;
  std::shared_ptr<engine::FakeDownloader> downloads = std::make_shared<engine::FakeDownloader>(e);
  std::shared_ptr<engine::FakeUrlOpener> links = std::make_shared<engine::FakeUrlOpener>(e);
  CrossPromoBanner* banner = nullptr;
  engine::GameObject* canvas = nullptr;

  // Both fakes are in place before a banner exists, so its first request already reaches them.
  Banner() {
    e.SetService<engine::Downloader>(downloads);
    e.SetService<engine::UrlOpener>(links);
  }
  // Builds the scene with the holder inactive, so the banner starts only once its fields are
  // filled. The answers for the list and the picture have to be set before this call, since the
  // requests run within it.
  void Start(bool removeThisApp = false) {
    canvas = e.CreateGameObject("PromoCanvas");
    // Hidden from the outset, so Shown() turns true only if the banner activates the canvas
    // itself.
    canvas->SetActive(false);
    auto* image = e.CreateGameObject("Picture", canvas)->AddComponent<engine::ui::Image>();
    engine::GameObject* holder = e.CreateGameObject("Banner");
    holder->SetActive(false);
    banner = holder->AddComponent<CrossPromoBanner>();
    banner->showOnStart = true;
    banner->removeThisApp = removeThisApp;
    banner->bannerServerURL = "http://promo.test/{0}/{1}/list.txt";
    banner->applicationIdentifier = "com.studio.Fishing";
    banner->uiBannerImg = image;
    holder->SetActive(true);
    // Half a second is 30 frames, time for the list and then the picture to arrive.
    publisher_test::Seconds(e, 0.5);
  }
  bool Shown() const { return canvas->activeSelf(); }
};

}  // namespace

TEST(CrossPromoBanner, ShowsOneListedGamesPictureAndOpensItsStorePage) {
  Banner b;
  // Both rows share one picture, so it can be served whichever game is picked. The first row ends
  // in a Windows line end and carries an id after the comma; the second has neither.
  b.downloads->SetText(
      kList,
      "http://promo.test/a.png;com.studio.lake,123\r\nhttp://promo.test/a.png;com.studio.pike\n");
  b.downloads->SetPicture("http://promo.test/a.png", kPng);
  b.Start();
  EXPECT_EQ(b.downloads->requested().front(), kList)
      << "company and platform composed into the address";
  ASSERT_TRUE(b.Shown());
  ASSERT_TRUE(b.banner->uiBannerImg->picture);
  EXPECT_EQ(b.banner->uiBannerImg->picture->width, 1);
  ASSERT_EQ(b.banner->tempBase.size(), 2u);
  // The id is exactly 123, with no carriage return left on it.
  EXPECT_EQ(b.banner->tempBase[0].iosId, "123");
  EXPECT_EQ(b.banner->tempBase[1].iosId, "") << "a line of picture and package only";
  // Either game may be chosen, so both store addresses are accepted.
  EXPECT_TRUE(b.banner->bannerAppURL == "market://details?id=com.studio.lake" ||
              b.banner->bannerAppURL == "market://details?id=com.studio.pike");

  // A press opens the address chosen earlier and hides the canvas at once, with no frame in
  // between.
  b.banner->BtnBanner();
  EXPECT_EQ(b.links->opened(), std::vector<std::string>{b.banner->bannerAppURL});
  EXPECT_FALSE(b.Shown());
}

// The app's identifier is com.studio.Fishing and the rows say com.studio.fishing, so the match
// ignores case. Of three rows one is removed: the second matching row stays, followed by the other
// game.
TEST(CrossPromoBanner, TheGameIsNeverOfferedToItselfAndOnlyItsFirstRowGoes) {
  Banner b;
  b.downloads->SetText(kList, "p;com.studio.fishing\np;com.studio.fishing\np;com.studio.other\n");
  b.downloads->SetPicture("p", kPng);
  b.Start(true);
  ASSERT_EQ(b.banner->tempBase.size(), 2u);
  EXPECT_EQ(b.banner->tempBase[0].bundle, "com.studio.fishing");
  EXPECT_EQ(b.banner->tempBase[1].bundle, "com.studio.other");
}

TEST(CrossPromoBanner, AnythingWrongOnTheWayLeavesTheBannerHidden) {
  struct Case {
    const char* what;
    bool listFails;
    std::string list;
    bool pictureFails;
    std::vector<std::uint8_t> picture;
  };
  // Ordered along the banner's path: the list download, its parsing, the picture download, its
  // decoding. In the fourth case no line yields both a picture and a package: two are blank, one
  // is a bare separator and one has a single field. The last case keeps only the first 40 bytes of
  // the picture.
  const std::vector<Case> cases{
      {"no network", true, "", false, kPng},
      {"an empty list", false, "", false, kPng},
      {"a garbled list", false, "{\"games\": [1, 2, \x01\xff", false, kPng},
      {"lines without a package", false, "\n\n;\njustone\n", false, kPng},
      {"the picture fails", false, "p;com.a.b\n", true, {}},
      {"a picture that does not decode",
       false,
       "p;com.a.b\n",
       false,
       {'<', 'h', 't', 'm', 'l', '>'}},
      {"a cut-off picture", false, "p;com.a.b\n", false,
       std::vector<std::uint8_t>(kPng.begin(), kPng.begin() + 40)},
  };
  for (const Case& c : cases) {
    // A new engine and banner for each case, so no picture or address carries over from the one
    // before.
    Banner b;
    if (c.listFails) b.downloads->SetFailure(kList, "Could not resolve host");
    else b.downloads->SetText(kList, c.list);
    if (c.pictureFails) b.downloads->SetFailure("p", "HTTP 404");
    else b.downloads->SetPicture("p", c.picture);
    b.Start();
    EXPECT_FALSE(b.Shown()) << c.what;
    EXPECT_FALSE(b.banner->uiBannerImg->picture) << c.what;
    // The address stays empty even when a row was read and only its picture failed, so no link is
    // left behind a hidden banner.
    EXPECT_TRUE(b.banner->bannerAppURL.empty()) << c.what;
    // The reason for staying hidden has to be readable in the described state.
    EXPECT_FALSE(b.banner->DescribeState()->at("failure").get<std::string>().empty()) << c.what;
  }
}

TEST(URLButton, RateAndMoreGamesOpenTheStore) {
  Engine e;
  auto links = std::make_shared<engine::FakeUrlOpener>(e);
  e.SetService<engine::UrlOpener>(links);
  auto* store = e.CreateGameObject("Store")->AddComponent<URLButton>();
  store->bundle = "com.studio.fishing.deluxe";
  // The key is a prefix of the bundle, not the whole of it: com.studio.fish matches
  // com.studio.fishing.deluxe, and its account replaces Fallback in the search address.
  store->accounts = {{"com.studio.fish", "Studio+Games"}};
  store->companyName = "Fallback";
  store->RateUs();
  store->FreeGamesBtn();
  EXPECT_EQ(links->opened(),
            (std::vector<std::string>{"market://details?id=com.studio.fishing.deluxe",
                                      "market://search?q=pub:Studio+Games"}));
  store->bundle = "org.other.app";
  store->companyName = "Fallback";
  store->SetCompanyName();
  EXPECT_EQ(store->companyName, "Fallback") << "an unknown prefix leaves the name";
}

// The store page is the constant part plus the bundle, percent-encoded as one query value: the
// colon becomes %3A, the slash %2F, the question mark %3F and the equals sign %3D. Without a title
// no title parameter is added.
TEST(TarnSocialButtons, ShareAddressesCarryTheStorePageAndPrivacyFollowsTheAccount) {
  Engine e;
  auto* social = e.CreateGameObject("Social")->AddComponent<Tarn::Utilites::TarnSocialButtons>();
  social->bundle = "com.studio.fishing";
  social->ANDROID_URL_CONSTANT_PART = "https://store.test/details?id=";
  social->firstShareEndpoint = "https://m.first.test/sharer.php";
  social->secondShareEndpoint = "https://second.test/share.php";
  social->privacyPolicies = {{"com.studio", "https://studio.test/privacy"}};
  EXPECT_EQ(social->FirstShareAddress(),
            "https://m.first.test/"
            "sharer.php?u=https%3A%2F%2Fstore.test%2Fdetails%3Fid%3Dcom.studio.fishing");
  EXPECT_EQ(social->SecondShareAddress(),
            "https://second.test/"
            "share.php?url=https%3A%2F%2Fstore.test%2Fdetails%3Fid%3Dcom.studio.fishing");
  // Left unencoded, the ampersand would end the title parameter early; it becomes %26 and each
  // space %20.
  social->title = "Fish & chips";
  EXPECT_EQ(social->SecondShareAddress().substr(social->SecondShareAddress().find("&title")),
            "&title=Fish%20%26%20chips");
  EXPECT_EQ(social->PrivacyAddress(), "https://studio.test/privacy");
  // No policy prefix matches this bundle, so the address is empty.
  social->bundle = "net.unknown.app";
  EXPECT_EQ(social->PrivacyAddress(), "");
}
