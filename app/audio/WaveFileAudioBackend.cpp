#include "app/audio/WaveFileAudioBackend.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Log.h"

namespace app {

namespace {

constexpr std::uint64_t kHeaderBytes = 44;
// A RIFF file counts its size in 32 bits.
constexpr std::uint64_t kMaxSamples =
    (std::numeric_limits<std::uint32_t>::max() - kHeaderBytes) / 2;

void PutU32(std::ofstream& out, std::uint32_t v) {
  const char b[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                     static_cast<char>(v >> 24)};
  out.write(b, 4);
}

void PutU16(std::ofstream& out, std::uint16_t v) {
  const char b[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
  out.write(b, 2);
}

}  // namespace

WaveFileAudioBackend::WaveFileAudioBackend(const std::filesystem::path& path, engine::Log& log)
    : out_(path, std::ios::binary | std::ios::trunc) {
  if (!out_) {
    log.Warning("Cannot write the audio file " + path.string());
    out_ = std::ofstream();
    return;
  }
  WriteHeader();
}

WaveFileAudioBackend::~WaveFileAudioBackend() { Close(); }

void WaveFileAudioBackend::WriteHeader() {
  const auto dataBytes = static_cast<std::uint32_t>(written_ * 2);
  const auto rate = static_cast<std::uint32_t>(sampleRate());
  out_.seekp(0);
  out_.write("RIFF", 4);
  PutU32(out_, static_cast<std::uint32_t>(kHeaderBytes - 8) + dataBytes);
  out_.write("WAVEfmt ", 8);
  PutU32(out_, 16);
  PutU16(out_, 1);  // PCM
  PutU16(out_, 1);  // mono
  PutU32(out_, rate);
  PutU32(out_, rate * 2);
  PutU16(out_, 2);
  PutU16(out_, 16);
  out_.write("data", 4);
  PutU32(out_, dataBytes);
  out_.seekp(0, std::ios::end);
}

void WaveFileAudioBackend::Consume(std::span<const float> block) {
  if (!out_.is_open()) return;
  const std::size_t n =
      static_cast<std::size_t>(std::min<std::uint64_t>(block.size(), kMaxSamples - written_));
  std::vector<char> bytes(n * 2);
  for (std::size_t i = 0; i < n; ++i) {
    const auto v =
        static_cast<std::int16_t>(std::lround(std::clamp(block[i], -1.f, 1.f) * 32767.f));
    bytes[2 * i] = static_cast<char>(v & 0xff);
    bytes[2 * i + 1] = static_cast<char>((v >> 8) & 0xff);
  }
  out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  written_ += n;
  // Keep the header current about once a second, so a run that dies still leaves a
  // playable file.
  sinceHeader_ += n;
  if (sinceHeader_ >= static_cast<std::uint64_t>(sampleRate())) {
    sinceHeader_ = 0;
    WriteHeader();
  }
}

void WaveFileAudioBackend::Close() {
  if (!out_.is_open()) return;
  WriteHeader();
  out_.close();
}

}  // namespace app
