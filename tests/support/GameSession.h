#pragma once
// The real game binary driven a line at a time: the test writes script commands to its input
// and reads the state lines it answers with, so that it can play by what is on the screen, as
// a person would, rather than by a script fixed in advance. The arguments are fixed strings
// written by the tests themselves, never outside input.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

namespace testsupport {

class GameSession {
 public:
  // Starts FISHING_BINARY with `args`, which must read its script from the input (--script -).
  explicit GameSession(const std::string& args) {
    // A game that has gone must fail the test, not kill it with a write to a closed pipe.
    ::signal(SIGPIPE, SIG_IGN);
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(in[0], 0);
      ::dup2(out[1], 1);
      ::dup2(out[1], 2);
      ::close(in[0]);
      ::close(in[1]);
      ::close(out[0]);
      ::close(out[1]);
      const std::string command = std::string(FISHING_BINARY) + " " + args;
      ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    input_ = ::fdopen(in[1], "w");
    output_ = ::fdopen(out[0], "r");
  }
  ~GameSession() { Finish(); }
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  void Send(const std::string& lines) {
    if (!input_) return;
    std::fputs(lines.c_str(), input_);
    std::fflush(input_);
  }

  // The state the game answers "state" with; null once the game has gone (its last words are
  // in transcript()).
  nlohmann::json State() {
    Send("state\n");
    char* line = nullptr;
    std::size_t size = 0;
    nlohmann::json state;
    while (output_ && ::getline(&line, &size, output_) > 0) {
      if (line[0] == '{') {
        state = nlohmann::json::parse(line, nullptr, false);
        break;
      }
      transcript_ += line;
    }
    std::free(line);
    return state;
  }

  // Ends the script and waits for the game; its exit code.
  int Finish() {
    if (input_) std::fclose(input_);
    input_ = nullptr;
    if (output_) {
      char* line = nullptr;
      std::size_t size = 0;
      while (::getline(&line, &size, output_) > 0)
        if (line[0] != '{') transcript_ += line;
      std::free(line);
      std::fclose(output_);
      output_ = nullptr;
    }
    if (pid_ > 0) {
      int status = 0;
      ::waitpid(pid_, &status, 0);
      code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      pid_ = -1;
    }
    return code_;
  }

  // What the game printed besides its state lines.
  const std::string& transcript() const { return transcript_; }

 private:
  pid_t pid_ = -1;
  FILE* input_ = nullptr;
  FILE* output_ = nullptr;
  std::string transcript_;
  int code_ = -1;
};

}  // namespace testsupport
