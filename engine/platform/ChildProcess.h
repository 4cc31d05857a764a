#pragma once
// The programs the desktop platform runs (a URL opener, a download tool). They are always
// started with an argument vector and never through a shell, so a URL stays one argument
// whatever characters it holds, and nothing in it is ever interpreted.

#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ChildProcess {
 public:
  struct Output {
    int spawnError = 0;      // errno of a failed start (ENOENT: not on PATH); 0 when it ran
    int exitCode = -1;       // the program's exit status; -1 when it died of a signal
    bool cancelled = false;  // stopped by the caller's cancel flag
    bool truncated = false;  // stdout passed maxOutput and the program was stopped
    std::string out;
    std::string err;
  };

  // Runs argv (argv[0] looked up on PATH) to its end with stdin from /dev/null, collecting
  // stdout and stderr. Setting *cancel stops the program within a tenth of a second.
  static Output Run(const std::vector<std::string>& argv, const std::atomic<bool>* cancel = nullptr,
                    std::size_t maxOutput = 16u << 20);

  // Starts argv and does not wait for it; a background thread collects its exit status so
  // that no zombie is left behind. Returns 0 or the errno of a failed start.
  static int SpawnDetached(const std::vector<std::string>& argv);

  // Whether an executable of that name is on PATH (as the start would look it up).
  static bool IsOnPath(std::string_view program);
};

}  // namespace engine
