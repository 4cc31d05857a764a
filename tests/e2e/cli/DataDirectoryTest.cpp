// Where the game looks for its data when --data does not say.

#include <fstream>

#include <gtest/gtest.h>

#include "app/DataDirectory.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using app::DataDirectory;

namespace {

void MakeData(const fs::path& dir) {
  fs::create_directories(dir / "Localization");
  std::ofstream(dir / "Localization" / "English.txt") << "key,text\n";
}

}  // namespace

TEST(DataDirectory, PrefersTheInstalledDataThenTheSourceTreeAndNamesThePlacesWhenNeither) {
  testsupport::TempDir dir;
  const fs::path bin = dir.path / "prefix/bin", installed = dir.path / "prefix/share/fishing";
  const fs::path source = dir.path / "src/data";
  fs::create_directories(bin);
  MakeData(source);

  auto search = DataDirectory::Find(bin, source);
  EXPECT_EQ(search.found, source);

  // A folder of the right name is not enough: it must hold the game's data.
  fs::create_directories(installed);
  EXPECT_EQ(DataDirectory::Find(bin, source).found, source);
  MakeData(installed);
  search = DataDirectory::Find(bin, source);
  EXPECT_EQ(search.found, installed);
  EXPECT_EQ(search.looked.size(), 1u);

  search = DataDirectory::Find(dir.path / "elsewhere/bin", std::nullopt);
  EXPECT_FALSE(search.found);
  const std::string message = DataDirectory::NotFoundMessage(search);
  EXPECT_NE(message.find((dir.path / "elsewhere/share/fishing").string()), std::string::npos)
      << message;
  EXPECT_NE(message.find("--data"), std::string::npos);
}

TEST(DataDirectory, TheBinaryKnowsItsOwnFolderAndTheVersion) {
  EXPECT_EQ(DataDirectory::ExecutableDirectory().filename(), "");  // SDL ends it with a '/'
  EXPECT_TRUE(fs::is_directory(DataDirectory::ExecutableDirectory()));
  const auto version = testsupport::RunGame("--version");
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out.rfind("fishing " FISHING_VERSION, 0), 0u) << version.out;
  // Neither --version nor --help needs the data.
  EXPECT_EQ(testsupport::RunGame("--help --data /nonexistent").exitCode, 0);
}
