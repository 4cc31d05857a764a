// The game as a player gets it: installed under a prefix, or unpacked from its .deb, and run
// from somewhere else without being told where its data is.

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/GameProcess.h"
#include "support/TempDir.h"
#include "support/TournamentScript.h"

namespace fs = std::filesystem;
using testsupport::RunCommand;

namespace {

// Single quotes keep the shell from splitting or expanding the path. The path itself must hold no
// single quote, as that would end the quoting early.
std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// What an install puts down besides the binary, relative to its prefix.
void ExpectInstalledFiles(const fs::path& prefix) {
  // EXPECT rather than ASSERT, so one run names all the missing files instead of stopping at the
  // first.
  for (const char* file :
       {"bin/fishing", "share/fishing/Localization/English.txt", "share/fishing/locations.json",
        "share/fishing/Fonts/wqy-microhei.ttc", "share/applications/fishing.desktop",
        "share/metainfo/fishing.metainfo.xml", "share/icons/hicolor/scalable/apps/fishing.svg",
        "share/icons/hicolor/48x48/apps/fishing.png",
        "share/icons/hicolor/256x256/apps/fishing.png"})
    EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;
}

}  // namespace

TEST(InstalledGame, RunsFromAnotherFolderWithoutDataAndPlaysATournamentToTheEnd) {
  testsupport::TempDir dir;
  // Only the folder to run from is made here, since the cd below needs it to exist; the prefix is
  // left for the install step to create.
  const fs::path prefix = dir.path / "prefix", elsewhere = dir.path / "elsewhere";
  fs::create_directories(elsewhere);
  const auto install = RunCommand(std::string(FISHING_CMAKE) + " --install " +
                                  Quoted(FISHING_BUILD_DIR) + " --prefix " + Quoted(prefix));
  ASSERT_EQ(install.exitCode, 0) << install.out;
  ExpectInstalledFiles(prefix);

  // Each command built on this changes folder first, so the binary's path must be absolute. With
  // && a failed cd gives a non-zero exit code instead of running the game from the wrong place.
  const std::string game = "cd " + Quoted(elsewhere) + " && " + Quoted(prefix / "bin/fishing");
  // The default it shows is the data it found: the install's, not the source tree's.
  const auto help = RunCommand(game + " --help");
  ASSERT_EQ(help.exitCode, 0) << help.out;
  EXPECT_NE(help.out.find("(default: " + (prefix / "share/fishing").string() + ")"),
            std::string::npos)
      << help.out;

  const std::string script = testsupport::kWholeTournamentScript;
  // The dash makes the script come from standard input, which is RunCommand's second argument. The
  // fixed seed goes with the autoplay, and the save path is explicit here, unlike in the package
  // test.
  const auto run = RunCommand(game + " --headless --autoplay --seed 7 --state --script - --save " +
                                  Quoted(dir.path / "save.db"),
                              script);
  ASSERT_EQ(run.exitCode, 0) << run.out;
  auto state = testsupport::LastJsonLine(run.out);
  // The fallbacks, false here and 0 for playerExp, are the failing values, so a field absent from
  // the state fails the test too.
  EXPECT_TRUE(state["components"]["GameMenuController"].value("endGameShown", false))
      << state["components"].dump();
  EXPECT_GT(state["prefs"].value("playerExp", 0), 0);
  EXPECT_TRUE(fs::exists(dir.path / "save.db"));
}

TEST(DebPackage, UnpacksAndRunsHeadlessSavingUnderXdgDataHome) {
  testsupport::TempDir dir;
  const fs::path out = dir.path / "out", root = dir.path / "root", xdg = dir.path / "xdg";
  const auto pack =
      RunCommand(std::string(FISHING_CPACK) + " -G DEB --config " +
                 Quoted(fs::path(FISHING_BUILD_DIR) / "CPackConfig.cmake") + " -B " + Quoted(out));
  ASSERT_EQ(pack.exitCode, 0) << pack.out;
  // Stays empty when cpack wrote no .deb, which the assertion after the loop catches. If there
  // were several, the last one listed would be used.
  fs::path deb;
  for (const auto& entry : fs::directory_iterator(out))
    if (entry.path().extension() == ".deb") deb = entry.path();
  ASSERT_FALSE(deb.empty()) << pack.out;

  // The libraries it links are declared, so apt brings them along.
  const auto depends = RunCommand("dpkg-deb -f " + Quoted(deb) + " Depends");
  ASSERT_EQ(depends.exitCode, 0) << depends.out;
  // These are substring matches: libbullet has no version in it, so a package name with any suffix
  // after it is accepted.
  for (const char* library : {"libsdl2-2.0-0", "libopenal1", "libsqlite3-0", "libbullet"})
    EXPECT_NE(depends.out.find(library), std::string::npos) << depends.out;

  // Extraction with -x only writes the files out: it installs nothing, resolves no dependencies
  // and runs no maintainer scripts.
  const auto unpack = RunCommand("dpkg-deb -x " + Quoted(deb) + " " + Quoted(root));
  ASSERT_EQ(unpack.exitCode, 0) << unpack.out;
  ExpectInstalledFiles(root / "usr");
  const auto desktop = RunCommand("desktop-file-validate " +
                                  Quoted(root / "usr/share/applications/fishing.desktop"));
  EXPECT_EQ(desktop.exitCode, 0) << desktop.out;
  const auto metainfo = RunCommand("appstreamcli validate --no-net " +
                                   Quoted(root / "usr/share/metainfo/fishing.metainfo.xml"));
  // The id is not a reverse domain name until the studio has a domain; nothing else may show.
  EXPECT_EQ(metainfo.out.find("E:"), std::string::npos) << metainfo.out;

  const std::string game = "cd " + Quoted(dir.path) + " && " + Quoted(root / "usr/bin/fishing");
  const auto version = RunCommand(game + " --version");
  ASSERT_EQ(version.exitCode, 0) << version.out;
  // Searching backwards from position 0 can match only at the very start, so this is a starts-with
  // test; text after the version is allowed.
  EXPECT_EQ(version.out.rfind("fishing " FISHING_VERSION, 0), 0u) << version.out;

  // With HOME unset and no --save given, XDG_DATA_HOME is what tells the game where to save. The
  // inner command is already inside single quotes, so its paths cannot be quoted again and must
  // hold no spaces. The exec puts the game in the shell's place, so the exit code is the game's
  // own.
  const auto run =
      RunCommand("env -u HOME XDG_DATA_HOME=" + Quoted(xdg) + " sh -c " +
                 Quoted("cd " + dir.path.string() + " && exec " +
                        (root / "usr/bin/fishing").string() + " --headless --frames 120 --state"));
  ASSERT_EQ(run.exitCode, 0) << run.out;
  EXPECT_TRUE(testsupport::LastJsonLine(run.out)["scene"].is_string()) << run.out;
  // The test never creates the xdg folder, so finding the save also shows that the run made the
  // folders above it.
  EXPECT_TRUE(fs::is_regular_file(xdg / "fishing/save.db"));
}
