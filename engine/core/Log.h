#pragma once
// The engine log: every diagnostic of the game goes here, never to stdout directly, so that
// tests can capture it and the script driver can report the last lines.

#include <cstddef>
#include <deque>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

struct LogEntry {
  LogLevel level;
  std::string message;
};

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(const LogEntry& entry) = 0;
};

// Writes "[warning] text" lines to standard error.
class ConsoleLogSink : public LogSink {
 public:
  explicit ConsoleLogSink(LogLevel minimum = LogLevel::Info) : minimum_(minimum) {}
  void Write(const LogEntry& entry) override;

 private:
  LogLevel minimum_;
};

// Appends to a file, flushing every line so that a crash keeps what led up to it.
class FileLogSink : public LogSink {
 public:
  explicit FileLogSink(const std::string& path);
  bool IsOpen() const { return out_.is_open(); }
  void Write(const LogEntry& entry) override;

 private:
  std::ofstream out_;
};

// Keeps every entry in memory; tests assert on what the game logged.
class CaptureLogSink : public LogSink {
 public:
  void Write(const LogEntry& entry) override { entries.push_back(entry); }
  bool Contains(LogLevel level, std::string_view text) const;
  std::size_t Count(LogLevel level) const;
  void Clear() { entries.clear(); }

  std::vector<LogEntry> entries;
};

class Log {
 public:
  void Info(std::string_view message) { Write(LogLevel::Info, message); }
  void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  void Error(std::string_view message) { Write(LogLevel::Error, message); }
  void Write(LogLevel level, std::string_view message);

  // Sinks are shared so that a test can keep a capture sink after handing it over.
  void AddSink(std::shared_ptr<LogSink> sink);
  void RemoveSink(const std::shared_ptr<LogSink>& sink);

  // The newest lines, oldest first; the script driver prints them with the state.
  const std::deque<LogEntry>& Recent() const { return recent_; }

 private:
  static constexpr std::size_t kRecentLines = 20;
  std::vector<std::shared_ptr<LogSink>> sinks_;
  std::deque<LogEntry> recent_;
};

}  // namespace engine
