// Plays notes on an instrument of the General MIDI sound font, through FluidSynth.
#pragma once

#include "tools/disc/sound/sound.h"

namespace disc::sound {

struct Instrument {
  int program = 0;  // From 0.
  bool isDrumKit = false;
};

struct Note {
  double at = 0;  // Seconds, like the length.
  double length = 0;
  int pitch = 60;
  int velocity = 100;
};

// Dry, and until the last note has died away. Throws if the sound font lacks the instrument.
Sound Play(Instrument instrument, std::span<const Note> notes);

}  // namespace disc::sound
