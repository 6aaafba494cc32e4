// Hands out the game's sounds by name. Every clip is synthesized from a
// built-in recipe the first time its samples are needed (its first play, not
// when a scene that names it loads) and shared from then on, so the
// repository carries no sound files and unused sounds cost nothing.
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace ww {

class ClipLibrary {
 public:
  // The clip for `name`, its samples made when first asked for; nullptr for
  // a name no recipe has (the caller then plays nothing).
  ClipPtr clip(std::string_view name);

  bool hasClip(std::string_view name) const;
  static std::vector<std::string_view> recipeNames();

  // Synthesizes everything not yet made, e.g. behind a loading screen, so no
  // first play stalls a frame.
  void prepareAll();
  std::size_t preparedCount() const { return clips_.size(); }  // handed out
  std::size_t madeCount() const;                                // synthesized

 private:
  std::map<std::string, ClipPtr, std::less<>> clips_;
};

}  // namespace ww
