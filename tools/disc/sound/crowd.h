// An audience, made person by person: hands that clap and throats that hold a vowel.
#pragma once

#include "tools/disc/sound/sound.h"

namespace disc::sound {

struct Crowd {
  int people = 1;
  double seconds = 1;
  // People join in at random over this share of the time, and drop out over that one.
  double joining = 0;
  double leaving = 0;
  uint32_t seed = 1;
};

struct Call {
  double firstFormant = 0;  // The vowel, in hertz.
  double secondFormant = 0;
  std::vector<Point> pitch;  // Against speaking pitch, over the call from 0 to 1.
};

Sound Applause(const Crowd& crowd);
Sound Voices(const Crowd& crowd, const Call& call);

}  // namespace disc::sound
