#pragma once
// The mix of every voice written to a 16-bit mono .wav file as the run advances, for
// headless runs that should still be listened to afterwards (--audio-out). Frames are fixed
// steps there, so the same run writes the same file.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>

#include "engine/audio/MixerAudioBackend.h"

namespace engine {
class Log;
}

namespace app {

class WaveFileAudioBackend final : public engine::MixerAudioBackend {
 public:
  // An unwritable path logs a warning and leaves the backend mixing into nothing.
  WaveFileAudioBackend(const std::filesystem::path& path, engine::Log& log);
  ~WaveFileAudioBackend() override;

  bool isOpen() const { return out_.is_open(); }
  std::uint64_t samplesWritten() const { return written_; }
  // Completes the file; nothing more is written after it. The destructor calls it.
  void Close();

 protected:
  void Consume(std::span<const float> block) override;

 private:
  void WriteHeader();

  std::ofstream out_;
  std::uint64_t written_ = 0;
  std::uint64_t sinceHeader_ = 0;
};

}  // namespace app
