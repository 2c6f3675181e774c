// The ballroom's acoustics.
#pragma once

#include "tools/disc/sound/sound.h"

namespace disc::sound {

// The echoes alone, `seconds` longer than the sound: the time in which they fall by 60 dB.
Sound Reverberation(const Sound& sound, double seconds);

}  // namespace disc::sound
