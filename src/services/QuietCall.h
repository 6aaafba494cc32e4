// Calls into outside facilities (game services, advertising) that must never
// stop the game: whatever they throw is written to the debug log as a
// warning and dropped, and the caller carries on as if the call had no effect.
#pragma once
#include <exception>
#include <string>
#include <string_view>

#include "platform/EngineDoor.h"

namespace ww {

template <class Call>
void callQuietly(std::string_view what, Call&& call) noexcept {
  try {
    call();
  } catch (const std::exception& failure) {
    log::warning(std::string(what) + " failed: " + failure.what());
  } catch (...) {
    log::warning(std::string(what) + " failed");
  }
}

}  // namespace ww
