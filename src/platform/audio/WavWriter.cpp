// The canonical 44-byte RIFF/WAVE header and little-endian sample writes.
#include "platform/audio/WavWriter.h"

#include <bit>
#include <vector>

namespace ww {
namespace {

// Streams 16-bit samples to disk behind a header whose sizes are unknown until the end. The
// constructor writes the header with a data size of zero to hold its place, write() appends
// samples and counts their bytes, and close() seeks back and overwrites the header with the final
// count. The first failure sets failed_ for good: later writes do nothing and close() returns
// false.
void putLittle(std::vector<unsigned char>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xFF));
}

void putTag(std::vector<unsigned char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

WavWriter::WavWriter(const std::string& path, int sampleRate, int channels)
    : file_(std::fopen(path.c_str(), "wb")), sampleRate_(sampleRate), channels_(channels) {
  if (file_ != nullptr) writeHeader(0);
}

WavWriter::~WavWriter() { close(); }

void WavWriter::write(std::span<const std::int16_t> interleaved) {
  if (!ok() || interleaved.empty()) return;
  static_assert(std::endian::native == std::endian::little, "samples are written in memory order");
  if (std::fwrite(interleaved.data(), sizeof(std::int16_t), interleaved.size(), file_) != interleaved.size())
    failed_ = true;
  dataBytes_ += interleaved.size_bytes();
}

bool WavWriter::close() {
  // A second close() returns false even if the first succeeded, so the first result is the one to
  // keep; the destructor's call then does nothing.
  if (file_ == nullptr) return false;
  // The RIFF size field holds 36 + dataBytes, which must itself fit in 32 bits.
  if (dataBytes_ > 0xFFFFFFFFull - 36) failed_ = true;  // past what the format can say
  if (std::fseek(file_, 0, SEEK_SET) != 0) failed_ = true;
  writeHeader(static_cast<std::uint32_t>(dataBytes_));
  if (std::fclose(file_) != 0) failed_ = true;
  file_ = nullptr;
  return !failed_;
}

void WavWriter::writeHeader(std::uint32_t dataBytes) {
  const auto blockAlign = static_cast<std::uint32_t>(channels_ * 2);
  std::vector<unsigned char> header;
  putTag(header, "RIFF");
  putLittle(header, 36 + dataBytes, 4);
  putTag(header, "WAVE");
  putTag(header, "fmt ");
  putLittle(header, 16, 4);
  putLittle(header, 1, 2);  // PCM
  putLittle(header, static_cast<std::uint32_t>(channels_), 2);
  putLittle(header, static_cast<std::uint32_t>(sampleRate_), 4);
  // Bytes per second: 44100 Hz stereo has a blockAlign of 4 and gives 176400.
  putLittle(header, static_cast<std::uint32_t>(sampleRate_) * blockAlign, 4);
  putLittle(header, blockAlign, 2);
  putLittle(header, 16, 2);
  putTag(header, "data");
  putLittle(header, dataBytes, 4);
  if (std::fwrite(header.data(), 1, header.size(), file_) != header.size()) failed_ = true;
}

}  // namespace ww
