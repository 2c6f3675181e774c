// An open movie: its frame counter, the soundtrack that paces it, and its pictures. Stepping a
// frame only notes which picture is wanted; decoding waits until someone takes it.
#pragma once

#include "platform/audio/soundtrack.h"
#include "platform/movie.h"
#include "platform/movie/picture_reader.h"
#include "platform/movie/sound_reader.h"

namespace platform::movie {

class Playback : public BINK {
 public:
  explicit Playback(std::shared_ptr<const MovieFile> file);

  static Playback& Of(HBINK bink) { return *static_cast<Playback*>(bink); }

  // `frame` may be one past the last, which is the next lap's first.
  bool IsDue(uint32_t frame) { return soundtrack.Heard() > DueAt(frame); }
  void FeedSoundtrack();
  void NextFrame();
  void Goto(uint32_t frame);
  // They come back if the movie is played on.
  void ReleaseDecoders();

  const std::shared_ptr<const Clip> clip;
  const std::shared_ptr<PictureReader> pictures;
  audio::Soundtrack soundtrack;
  bool picturesOn = true;
  uint32_t newestPicture = 0;  // 0 before the first BinkDoFrame.

 private:
  // The length of that many frames in the mixer's.
  int64_t LengthOf(double frames) const;
  int64_t DueAt(uint32_t frame) const;

  int64_t m_lapStart = 0;       // Where frame 1 of this lap is, or would be, in the soundtrack.
  int64_t m_soundPosition = 0;  // Where in the movie the sound to be fed next lies.
  std::optional<SoundReader> m_sound;
  std::vector<float> m_values;
};

// The test form decodes a picture only when a screenshot shows it, unless told otherwise here.
void DecodeEveryPicture();

}  // namespace platform::movie
