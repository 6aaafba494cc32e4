// The loudness meter of the browser build, which has no loudness library:
// it measures nothing and answers NaN ("not measured", never the -inf of
// silence), and says so once in the log when a run first asks.
#include <limits>

#include "platform/audio/LoudnessMeter.h"
#include "platform/core/Log.h"

namespace ww {

struct LoudnessMeter::State {};

namespace {

double notMeasured() {
  static bool told = false;
  if (!told) log::warning("audio: the browser build does not measure loudness");
  told = true;
  return std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

LoudnessMeter::LoudnessMeter(int, int) : state_(std::make_unique<State>()) {}
LoudnessMeter::~LoudnessMeter() = default;
void LoudnessMeter::add(std::span<const float>) {}
void LoudnessMeter::add(std::span<const std::int16_t>) {}
double LoudnessMeter::integratedLufs() const { return notMeasured(); }
double LoudnessMeter::loudestMomentLufs() const { return notMeasured(); }

}  // namespace ww
