// What the page's driver can read of the game running in it: the scene, the
// game's clock, what it has told its sound, whether it shows that progress
// is not being saved, the joystick's axes and, in a
// match, the tornado's place and the destruction so far, as one JSON line. The page calls whirlwind_match_status() (exported by
// the browser build); the desktop build has it too, unused.
#pragma once
#include <string>

namespace ww {

class Engine;

class MatchProbe {
 public:
  static void watch(Engine* engine);  // the running game's engine; null when it is gone
  static std::string status();        // {"scene":...,"time":T,"sound":{...},"saveNotice":B,"stick":[h,v],"tornado":[x,z],"destroyed":N,"percent":P}
};

}  // namespace ww

extern "C" const char* whirlwind_match_status();
