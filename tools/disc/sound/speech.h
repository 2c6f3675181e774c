// Spoken English, through Flite.
#pragma once

#include <string>

#include "tools/disc/sound/sound.h"

namespace disc::sound {

struct Voice {
  std::string name;  // "slt", "rms", "awb" or "kal16".
  double pitch = 0;  // The mean in hertz, and the spread around it.
  double spread = 0;
  double pace = 1;
};

// Throws if there is no such voice.
Sound Speak(const std::string& text, const Voice& voice);

}  // namespace disc::sound
