// The game's components may only lean one way: a parent includes its children, a child never
// includes its parent back. A class's header and source count as one unit, since either one
// including the other side closes the loop just the same.

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

using Graph = std::map<std::string, std::set<std::string>>;

// The unit of a file: its path without extension, and without the part name of a class whose
// source is split over several files (Name.Part.cpp and Name.Part.h belong to Name).
std::string UnitOf(const std::string& pathWithoutExtension) {
  const auto slash = pathWithoutExtension.rfind('/');
  const auto dot = pathWithoutExtension.find('.', slash == std::string::npos ? 0 : slash + 1);
  return pathWithoutExtension.substr(0, dot);
}

// Units under root/layer (paths relative to root, without extension), each with the units of
// that layer it includes.
Graph IncludeGraph(const fs::path& root, const std::string& layer) {
  static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)\.(h|hpp|cpp)")re");
  Graph graph;
  for (const auto& entry : fs::recursive_directory_iterator(root / layer)) {
    const auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    const std::string unit =
        UnitOf(fs::relative(entry.path(), root).replace_extension().generic_string());
    auto& edges = graph[unit];
    std::ifstream in(entry.path());
    std::string line;
    std::smatch m;
    while (std::getline(in, line)) {
      if (!std::regex_search(line, m, include)) continue;
      const std::string target = UnitOf(m[1].str());
      if (target != unit && target.rfind(layer + "/", 0) == 0) edges.insert(target);
    }
  }
  return graph;
}

// Each group of units that reach one another, with one loop through it spelled out. A group
// whose members are exactly one of `tolerated` is left out.
std::vector<std::string> Cycles(const Graph& graph,
                                const std::vector<std::set<std::string>>& tolerated = {}) {
  // Tarjan's strongly connected components.
  std::map<std::string, int> index, low;
  std::set<std::string> onStack;
  std::vector<std::string> stack;
  std::vector<std::vector<std::string>> groups;
  int next = 0;
  std::function<void(const std::string&)> visit = [&](const std::string& v) {
    index[v] = low[v] = next++;
    stack.push_back(v);
    onStack.insert(v);
    if (auto it = graph.find(v); it != graph.end()) {
      for (const auto& w : it->second) {
        if (!index.count(w)) {
          visit(w);
          low[v] = std::min(low[v], low[w]);
        } else if (onStack.count(w)) {
          low[v] = std::min(low[v], index[w]);
        }
      }
    }
    if (low[v] != index[v]) return;
    std::vector<std::string> group;
    std::string w;
    do {
      w = stack.back();
      stack.pop_back();
      onStack.erase(w);
      group.push_back(w);
    } while (w != v);
    if (group.size() > 1) groups.push_back(group);
  };
  for (const auto& [v, edges] : graph)
    if (!index.count(v)) visit(v);

  std::vector<std::string> described;
  for (const auto& group : groups) {
    const std::set<std::string> members(group.begin(), group.end());
    if (std::find(tolerated.begin(), tolerated.end(), members) != tolerated.end()) continue;
    // A shortest way back to the first member, inside the group.
    const std::string& start = *members.begin();
    std::map<std::string, std::string> from;
    std::vector<std::string> frontier{start};
    std::string last;
    while (!frontier.empty() && last.empty()) {
      std::vector<std::string> after;
      for (const auto& v : frontier) {
        for (const auto& w : graph.at(v)) {
          if (!members.count(w) || from.count(w)) continue;
          from[w] = v;
          if (w == start) {
            last = v;
            break;
          }
          after.push_back(w);
        }
        if (!last.empty()) break;
      }
      frontier = std::move(after);
    }
    std::vector<std::string> loop{start};
    for (std::string v = last; v != start; v = from.at(v)) loop.insert(loop.begin() + 1, v);
    std::string text = std::to_string(group.size()) + " units include one another, e.g. ";
    for (const auto& v : loop) text += v + " -> ";
    described.push_back(text + start);
  }
  return described;
}

class TreeFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // Named for this process: other checkouts run the same tests at the same time.
    root_ = fs::temp_directory_path() /
            ("include-cycles-" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
             std::to_string(static_cast<long>(::getpid())));
    fs::remove_all(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  void Write(const std::string& path, const std::vector<std::string>& includes) {
    fs::create_directories((root_ / path).parent_path());
    std::ofstream out(root_ / path);
    for (const auto& i : includes) out << "#include \"" << i << "\"\n";
  }

  fs::path root_;
};

TEST_F(TreeFixture, FindsALoopThroughHeaderAndSourceAndIgnoresOtherLayers) {
  // a.cpp -> b.h and b.cpp -> c.h, c.cpp -> a.h: no file includes a file that includes it,
  // yet the three classes lean on one another.
  Write("game/x/A.h", {"engine/core/Event.h"});
  Write("game/x/A.cpp", {"game/x/A.h", "game/y/B.h"});
  Write("game/y/B.h", {});
  Write("game/y/B.cpp", {"game/y/B.h", "game/z/C.h"});
  Write("game/z/C.h", {});
  Write("game/z/C.cpp", {"game/z/C.h", "game/x/A.h"});
  // A leaf outside the loop and a layer below that includes back do not count.
  Write("game/z/Leaf.h", {"game/x/A.h"});
  Write("engine/core/Event.h", {"game/x/A.h"});

  const auto cycles = Cycles(IncludeGraph(root_, "game"));
  ASSERT_EQ(cycles.size(), 1u);
  EXPECT_EQ(cycles[0],
            "3 units include one another, e.g. game/x/A -> game/y/B -> game/z/C -> game/x/A");
}

TEST_F(TreeFixture, ASourceSplitIntoPartsStillCountsAsItsClass) {
  // Only the part file includes the child, and only the child's source includes the parent
  // back: a loop all the same.
  Write("game/x/A.h", {});
  Write("game/x/A.cpp", {"game/x/A.h"});
  Write("game/x/A.Fight.cpp", {"game/x/A.h", "game/x/A.Helpers.h", "game/y/B.h"});
  Write("game/x/A.Helpers.h", {});
  Write("game/y/B.h", {});
  Write("game/y/B.cpp", {"game/y/B.h", "game/x/A.h"});

  const auto cycles = Cycles(IncludeGraph(root_, "game"));
  ASSERT_EQ(cycles.size(), 1u);
  EXPECT_EQ(cycles[0], "2 units include one another, e.g. game/x/A -> game/y/B -> game/x/A");
}

TEST_F(TreeFixture, ATreeThatLeansOneWayHasNoLoop) {
  Write("game/x/Parent.h", {"game/y/Child.h"});
  Write("game/x/Parent.cpp", {"game/x/Parent.h", "game/y/Child.h", "game/z/Shared.h"});
  Write("game/y/Child.cpp", {"game/y/Child.h", "game/z/Shared.h"});
  Write("game/y/Child.h", {});
  Write("game/z/Shared.h", {});
  EXPECT_TRUE(Cycles(IncludeGraph(root_, "game")).empty());
}

TEST(IncludeCycles, NoUnitOfTheGameIncludesItselfBack) {
  const fs::path root = fs::path(FISHING_DATA_DIR).parent_path();
  // Every loop the menu's shop and the reward panels brought in is untangled: none is let
  // through any more.
  const auto cycles = Cycles(IncludeGraph(root, "game"));
  std::string all;
  for (const auto& c : cycles) all += c + "\n";
  EXPECT_TRUE(cycles.empty()) << all;
}

}  // namespace
