// The loudness shape of one synthesized note: a linear attack, an exponential
// fall towards the sustain level while the note is held, and a release that
// reaches exactly zero, so no note ever ends on a click.
#pragma once

namespace ww {

class Envelope {
 public:
  // decay is the time constant of the fall (the level drops by about 63% of
  // the way to sustain per decay); sustain 0 makes a plucked or struck note.
  constexpr Envelope(float attack, float decay, float sustain, float release)
      : attack_(attack), decay_(decay), sustain_(sustain), release_(release) {}

  // Level 0..1 at t seconds after the note starts, the key held for `gate` seconds.
  float level(float t, float gate) const;

  // When the note has died away completely.
  float end(float gate) const { return gate + release_; }

 private:
  float held(float t) const;

  float attack_;
  float decay_;
  float sustain_;
  float release_;
};

}  // namespace ww
