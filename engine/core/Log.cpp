#include "engine/core/Log.h"

#include <algorithm>
#include <iostream>

namespace engine {

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

void ConsoleLogSink::Write(const LogEntry& entry) {
  if (entry.level < minimum_) return;
  std::cerr << '[' << LogLevelName(entry.level) << "] " << entry.message << '\n';
}

FileLogSink::FileLogSink(const std::string& path) : out_(path, std::ios::app) {}

void FileLogSink::Write(const LogEntry& entry) {
  if (!out_) return;
  out_ << '[' << LogLevelName(entry.level) << "] " << entry.message << '\n';
  out_.flush();
}

bool CaptureLogSink::Contains(LogLevel level, std::string_view text) const {
  return std::any_of(entries.begin(), entries.end(), [&](const LogEntry& e) {
    return e.level == level && e.message.find(text) != std::string::npos;
  });
}

std::size_t CaptureLogSink::Count(LogLevel level) const {
  return static_cast<std::size_t>(std::count_if(
      entries.begin(), entries.end(), [&](const LogEntry& e) { return e.level == level; }));
}

void Log::Write(LogLevel level, std::string_view message) {
  LogEntry entry{level, std::string(message)};
  for (auto& sink : sinks_) sink->Write(entry);
  recent_.push_back(std::move(entry));
  if (recent_.size() > kRecentLines) recent_.pop_front();
}

void Log::AddSink(std::shared_ptr<LogSink> sink) { sinks_.push_back(std::move(sink)); }

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
  sinks_.erase(std::remove(sinks_.begin(), sinks_.end(), sink), sinks_.end());
}

}  // namespace engine
