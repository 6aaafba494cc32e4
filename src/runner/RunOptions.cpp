// Command line parsing with CLI11.
#include "runner/RunOptions.h"

#include <cstdio>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "platform/core/LocalDate.h"
#include "platform/core/Log.h"

namespace ww {

// Builds a CLI11 parser whose options write straight into the given RunOptions, so a field whose
// option is absent keeps its default. Value checks run during the parse, and a failed one returns
// code 2. After a good parse the derived fields are filled in and chooseSeed settles the seed. The
// date stays plain text here: applyFixedToday turns it into the game's date when a run starts, and
// reports a bad one itself.
std::optional<int> parseCommandLine(int argc, char** argv, RunOptions& out) {
  CLI::App app{"whirlwind: steer a tornado through the city and wreck it.", "whirlwind"};
  app.add_flag("--headless", out.headless, "run without window or sound at a fixed 60 Hz step");
  app.add_option("--scene", out.scene, "scene to start in (default: the start-up scene)");
  // Zero passes this check. A scripted window run then ends right after its actions, while an
  // unscripted one with --screenshot still draws one frame.
  app.add_option("--frames", out.frames, "frames to step after the actions (default 1)")->check(CLI::NonNegativeNumber);
  app.add_option("--seed", out.seed, "seed of the shared random generator (default: drawn at launch; the log names it)");
  app.add_option("--prefs", out.prefsPath, "saved-state file (default $XDG_DATA_HOME/whirlwind/prefs.sqlite3)");
  app.add_option("--lang", out.lang, "language: pt or en (default: the system locale)")->check(CLI::IsMember({"pt", "en"}));
  app.add_option("--today", out.today, "the local date the game sees, YYYY-MM-DD");
  app.add_option("--do", out.actions,
                 "an action, run in order once the scene has started (repeatable):\n"
                 "  wait SECONDS                 advance simulated time\n"
                 "  press TYPE.OPERATION(ARG)    call an operation as a button would, on the\n"
                 "                               first active component of that type\n"
                 "  press @id#TYPE.OPERATION(ARG)  the same on one object's component\n"
                 "  stick H V                    set the joystick axes (-1..1)\n"
                 "  click ID                     click the button with that scene-data id\n"
                 "  tap X Y                      press and lift a pointer at shares of the\n"
                 "                               screen (0..1 across, 0..1 down)\n"
                 "  set KEY int|float|text VALUE write a saved key\n"
                 "  load SCENE                   load a scene directly");
  app.add_flag("--dump-prefs", out.dumpPrefs, "print every saved key at exit as one JSON object");
  app.add_flag("--bot", out.bot, "let the bot play the map to its results (with --screenshot: the frames shown)");
  app.add_option("--soak", out.soak,
                 "play N bot matches on one store (maps and seeds alternating from --seed), checking\n"
                 "the saved state after each; prints one summary line, exits 1 on any violation")
      ->check(CLI::PositiveNumber);
  app.add_option("--screenshot", out.screenshot, "window mode: save the last frame as PNG");
  auto* record = app.add_option("--record", out.recordPath, "write the run's seed, start and input per step to FILE");
  app.add_option("--replay", out.replayPath, "play a recording back (headless or in the window); exits 3 if this build plays it otherwise")
      ->excludes(record);
  // Checks apply only to values given on the command line, so the default 0, which means real
  // time, survives although it lies outside 1 to 600.
  app.add_option("--steps-per-frame", out.stepsPerFrame,
                 "window mode: N fixed 1/60 s steps between drawn frames, as fast as drawing allows")
      ->check(CLI::Range(1, 600));
  app.add_option("--until-step", out.untilStep,
                 "window mode: end the run after N fixed steps, even in the bot's match\n"
                 "(with --screenshot: the picture at that step)")
      ->check(CLI::PositiveNumber);
  std::string windowSize;
  app.add_option("--window-size", windowSize, "window mode: WIDTHxHEIGHT (default 1280x720)")
      ->check([](const std::string& text) {
        // The last %c catches leftovers, so exactly three conversions means the text ended after
        // the height. "1280x720" gives 3 and passes, "1280x720p" gives 4, "1280*720" fails on the
        // separator and "100x720" on the width. CLI11 takes an empty string as valid and other
        // text as the error.
        int w = 0, h = 0;
        char x = 0, extra = 0;
        return std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) == 3 && x == 'x' && w >= 160 && h >= 120
                   ? std::string()
                   : std::string("needs WIDTHxHEIGHT, at least 160x120");
      });
  app.add_option("--audio-out", out.audioOut,
                 "headless: mix the run's sound, as the game would play it, into this WAV file\n"
                 "(44.1 kHz 16-bit stereo, the run's length); the result line gains an \"audio\" summary");
  app.footer(
      "The last line printed is one JSON object: {\"scene\":...,\"frames\":N,\"seconds\":T},\n"
      "or the match result with --bot. In the window, --do and --bot run at the same fixed\n"
      "steps as headless; --frames then adds that many steps before the run ends.\n"
      "Errors exit with status 2; headless they leave the saved state untouched.");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // exit prints the help or the error. Help yields 0; the library's various error codes are
    // folded into 2.
    const int code = app.exit(e);
    return code == 0 ? 0 : 2;
  }
  // frames is 1 by default, so its value cannot show whether it was asked for; prepareRun needs to
  // know, to decide whether a script gets extra steps.
  out.framesGiven = app.count("--frames") > 0;
  // The check has already proved the format, so both numbers get written; without the option the
  // text is empty and 1280x720 stands.
  if (!windowSize.empty()) std::sscanf(windowSize.c_str(), "%dx%d", &out.windowWidth, &out.windowHeight);
  chooseSeed(out);
  return std::nullopt;
}

void chooseSeed(RunOptions& options) {
  // Without --seed every launch draws its own stream, so relaunching never
  // replays the same prizes; the line below lets any run be repeated.
  if (!options.seed) options.seed = std::random_device{}();
  log::info(fmt::format("random seed {} (repeat with --seed {})", *options.seed, *options.seed));
}

// Without --today this succeeds and leaves the date alone. The soak and the window run call it
// before opening the store, so a bad date ends them with the saved state untouched.
bool applyFixedToday(const RunOptions& options) {
  if (options.today.empty()) return true;
  std::optional<LocalDate> date = parseIsoDate(options.today);
  if (!date) {
    std::fprintf(stderr, "error: --today needs a real date as YYYY-MM-DD, got '%s'\n", options.today.c_str());
    return false;
  }
  setFixedToday(date);
  return true;
}

}  // namespace ww
