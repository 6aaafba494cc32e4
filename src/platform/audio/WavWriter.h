// Writes 16-bit PCM to a WAV file as it comes, and fills in the header's
// sizes when closed. A file that cannot be opened or written is reported,
// never thrown.
#pragma once
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

namespace ww {

class WavWriter {
 public:
  WavWriter(const std::string& path, int sampleRate, int channels);
  ~WavWriter();
  WavWriter(const WavWriter&) = delete;
  WavWriter& operator=(const WavWriter&) = delete;

  bool ok() const { return file_ != nullptr && !failed_; }
  void write(std::span<const std::int16_t> interleaved);
  // Completes the header; false if anything went wrong on the way.
  bool close();

 private:
  void writeHeader(std::uint32_t dataBytes);

  std::FILE* file_ = nullptr;
  int sampleRate_;
  int channels_;
  std::uint64_t dataBytes_ = 0;
  bool failed_ = false;
};

}  // namespace ww
