// How loud a sound is, and keeping its peaks down.
#pragma once

#include "tools/disc/sound/sound.h"

namespace disc::sound {

inline constexpr double kSilence = -120;

// Integrated loudness in LUFS (ITU-R BS.1770). Pauses do not count, so a part that plays now and
// then measures as loud as it is while it plays.
double Loudness(const Sound& sound);

// Eases the gain down around every peak above `ceiling`. Nothing moves in time.
void Limit(Sound& sound, float ceiling);

}  // namespace disc::sound
