#pragma once
// Runs the real game binary for end-to-end tests. The arguments are fixed strings written by
// the tests themselves, never outside input.

#include <unistd.h>
#include <sys/wait.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testsupport {

struct GameRun {
  int exitCode;
  std::string out;  // standard output and standard error together
};

// Script lines that take a new run from the boot screen into the menu, as a player would:
// start, the loading panel's two seconds, then the welcome panel's continue button once it
// takes presses.
inline constexpr const char* kPastTheBootScreen =
    "frames 1\n"
    "click Vesta_Canvas/HomePanel/StartButton\n"
    "wait 4.5\n"
    "click Vesta_Canvas/PausePanel/Box/Vesta_ContinueButton\n"
    "frames 1\n";

// Script lines that read a new save's first-match lesson to its end, page by page, as a
// player would: it comes half a second of play after the match's welcome is closed.
inline constexpr const char* kThroughTheLesson =
    "wait 0.6\n"
    "click HUD/Tutorial/Page1/NextButton\n"
    "click HUD/Tutorial/Page2/NextButton\n"
    "click HUD/Tutorial/Page3/NextButton\n"
    "click HUD/Tutorial/Page4/NextButton\n"
    "click HUD/Tutorial/Page5/NextButton\n";

// Runs a whole command line (the binary and what runs it) through the shell.
inline GameRun RunCommand(std::string command, const std::string& stdinText = "") {
  const std::string args = command;
  command += " 2>&1";
  std::filesystem::path input;
  if (!stdinText.empty()) {
    // The same command with the same input can run in another checkout's suite at the same
    // moment; whichever finished first would delete the other's input from under it.
    static std::atomic<int> calls{0};
    input = std::filesystem::temp_directory_path() /
            ("fishing-stdin-" + std::to_string(static_cast<long>(::getpid())) + "-" +
             std::to_string(calls++) + "-" +
             std::to_string(std::hash<std::string>{}(args + stdinText)));
    if (FILE* f = std::fopen(input.c_str(), "w")) {
      std::fputs(stdinText.c_str(), f);
      std::fclose(f);
    }
    command += " < " + input.string();
  }
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  std::array<char, 4096> buf{};
  while (pipe && std::fgets(buf.data(), static_cast<int>(buf.size()), pipe)) out += buf.data();
  const int status = pipe ? pclose(pipe) : -1;
  if (!input.empty()) std::filesystem::remove(input);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

inline GameRun RunGame(const std::string& args, const std::string& stdinText = "") {
  return RunCommand(std::string(FISHING_BINARY) + " " + args, stdinText);
}

inline std::filesystem::path FreshSavePath(const std::string& name) {
  // The test's own process id keeps two checkouts testing on one machine off each other's saves.
  const auto p =
      std::filesystem::temp_directory_path() /
      ("fishing-e2e-" + name + "-" + std::to_string(static_cast<long>(::getpid())) + ".db");
  // A crash leaves the write-ahead log beside the save; a fresh save starts without it.
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(p.string() + suffix);
  return p;
}

// Every line of the output that is a JSON object (state lines), in order; a line that does not
// parse is kept as a discarded value.
inline std::vector<nlohmann::json> JsonLines(const std::string& out) {
  std::vector<nlohmann::json> lines;
  std::size_t from = 0;
  while (from < out.size()) {
    std::size_t end = out.find('\n', from);
    if (end == std::string::npos) end = out.size();
    if (out[from] == '{')
      lines.push_back(nlohmann::json::parse(out.substr(from, end - from), nullptr, false));
    from = end + 1;
  }
  return lines;
}

// The last line of the output that is a JSON object (state lines).
inline nlohmann::json LastJsonLine(const std::string& out) {
  std::size_t end = out.size();
  while (end > 0) {
    const std::size_t start = out.rfind('\n', end - 1);
    const std::size_t from = start == std::string::npos ? 0 : start + 1;
    const std::string line = out.substr(from, end - from);
    if (!line.empty() && line.front() == '{') return nlohmann::json::parse(line);
    if (start == std::string::npos) break;
    end = start;
  }
  return nlohmann::json();
}

}  // namespace testsupport
