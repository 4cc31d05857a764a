#include "engine/platform/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <initializer_list>
#include <thread>

extern char** environ;

namespace engine {

namespace {

// posix_spawn wants a null-terminated array of mutable C strings.
std::vector<char*> ArgvOf(const std::vector<std::string>& argv) {
  std::vector<char*> out;
  out.reserve(argv.size() + 1);
  for (const auto& a : argv) out.push_back(const_cast<char*>(a.c_str()));
  out.push_back(nullptr);
  return out;
}

class FileActions {
 public:
  FileActions() { posix_spawn_file_actions_init(&actions_); }
  ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
  FileActions(const FileActions&) = delete;
  FileActions& operator=(const FileActions&) = delete;
  posix_spawn_file_actions_t* get() { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

void CloseIfOpen(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

int WaitFor(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

ChildProcess::Output ChildProcess::Run(const std::vector<std::string>& argv,
                                       const std::atomic<bool>* cancel, std::size_t maxOutput) {
  Output result;
  if (argv.empty()) {
    result.spawnError = EINVAL;
    return result;
  }
  int outPipe[2] = {-1, -1};
  int errPipe[2] = {-1, -1};
  // Close-on-exec on both ends: a program another thread starts meanwhile must not inherit
  // them, or our reads would never see the end of the stream.
  if (pipe2(outPipe, O_CLOEXEC) != 0 || pipe2(errPipe, O_CLOEXEC) != 0) {
    result.spawnError = errno;
    for (int* fd : {&outPipe[0], &outPipe[1], &errPipe[0], &errPipe[1]}) CloseIfOpen(*fd);
    return result;
  }
  FileActions actions;
  posix_spawn_file_actions_addopen(actions.get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(actions.get(), outPipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(actions.get(), errPipe[1], STDERR_FILENO);

  pid_t pid = -1;
  auto args = ArgvOf(argv);
  const int rc = posix_spawnp(&pid, args[0], actions.get(), nullptr, args.data(), environ);
  CloseIfOpen(outPipe[1]);
  CloseIfOpen(errPipe[1]);
  if (rc != 0) {
    result.spawnError = rc;
    CloseIfOpen(outPipe[0]);
    CloseIfOpen(errPipe[0]);
    return result;
  }

  int fds[2] = {outPipe[0], errPipe[0]};
  std::string* sinks[2] = {&result.out, &result.err};
  bool killed = false;
  char buffer[16384];
  while (fds[0] >= 0 || fds[1] >= 0) {
    if (!killed && cancel && cancel->load()) {
      result.cancelled = true;
      kill(pid, SIGKILL);  // still ours: it is reaped only below
      killed = true;
    }
    pollfd polls[2];
    nfds_t count = 0;
    int which[2];
    for (int i = 0; i < 2; ++i)
      if (fds[i] >= 0) {
        polls[count] = pollfd{fds[i], POLLIN, 0};
        which[count++] = i;
      }
    const int ready = poll(polls, count, 100);
    if (ready < 0 && errno != EINTR) break;
    for (nfds_t k = 0; ready > 0 && k < count; ++k) {
      if (!(polls[k].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      const int i = which[k];
      const ssize_t n = read(fds[i], buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<std::size_t>(n));
        if (i == 0 && result.out.size() > maxOutput && !killed) {
          result.truncated = true;
          kill(pid, SIGKILL);
          killed = true;
        }
      } else if (n == 0 || errno != EINTR) {
        CloseIfOpen(fds[i]);
      }
    }
  }
  CloseIfOpen(fds[0]);
  CloseIfOpen(fds[1]);
  result.exitCode = WaitFor(pid);
  return result;
}

int ChildProcess::SpawnDetached(const std::vector<std::string>& argv) {
  if (argv.empty()) return EINVAL;
  FileActions actions;
  posix_spawn_file_actions_addopen(actions.get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  pid_t pid = -1;
  auto args = ArgvOf(argv);
  const int rc = posix_spawnp(&pid, args[0], actions.get(), nullptr, args.data(), environ);
  if (rc != 0) return rc;
  std::thread([pid] { WaitFor(pid); }).detach();
  return 0;
}

bool ChildProcess::IsOnPath(std::string_view program) {
  if (program.empty()) return false;
  if (program.find('/') != std::string_view::npos)
    return access(std::string(program).c_str(), X_OK) == 0;
  const char* path = std::getenv("PATH");
  std::string_view dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
  while (true) {
    const auto colon = dirs.find(':');
    std::string dir(dirs.substr(0, colon));
    if (dir.empty()) dir = ".";
    const std::string candidate = dir + "/" + std::string(program);
    if (access(candidate.c_str(), X_OK) == 0) return true;
    if (colon == std::string_view::npos) return false;
    dirs.remove_prefix(colon + 1);
  }
}

}  // namespace engine
