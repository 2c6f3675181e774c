#include "platform/movie/playback.h"

#include <algorithm>
#include <cmath>

#include "platform/disc/drive.h"

namespace platform::movie {
namespace {

// Sound is supplied this far ahead of the frame counter. A hitch up to this long goes unheard;
// during a longer one the sound runs out and the movie waits.
constexpr int64_t kSoundLead = audio::kRate * 3 / 10;

}  // namespace

Playback::Playback(std::shared_ptr<const MovieFile> file)
    : clip(std::make_shared<Clip>(std::move(file))),
      pictures(std::make_shared<PictureReader>(clip)) {
  const VideoFrame first = pictures->Get(1);
  pictures->Rest();
  Damaged = first.width == 0;
  if (Damaged) return;
  Width = first.width;
  Height = first.height;
  Frames = clip->Frames();
  CutShort = clip->cutShort;
  FrameRate = clip->frameRate.num;
  FrameRateDiv = clip->frameRate.den;
}

int64_t Playback::LengthOf(double frames) const {
  return std::llround(frames * audio::kRate * FrameRateDiv / FrameRate);
}

// The counter moves on as a frame is decoded, which puts it half a frame ahead of the sound on
// average. The dance reads it a retrace later, when it is neither ahead nor behind.
int64_t Playback::DueAt(uint32_t frame) const { return m_lapStart + LengthOf(frame - 1.0); }

void Playback::FeedSoundtrack() {
  const int64_t length = std::max<int64_t>(LengthOf(Frames), 1);
  for (int64_t wanted; (wanted = DueAt(FrameNum) + kSoundLead - soundtrack.Appended()) > 0;) {
    if (Loops && m_soundPosition >= length) {
      m_soundPosition %= length;
      m_sound.reset();
    }
    const bool pastEnd = m_soundPosition >= length;
    const int64_t frames = pastEnd ? wanted : std::min(wanted, length - m_soundPosition);
    m_values.assign(frames * audio::kChannels, 0.0f);
    if (!pastEnd && !Damaged) {
      if (!m_sound) m_sound.emplace(*clip, m_soundPosition);
      m_sound->Read(m_values);
    }
    soundtrack.Append(m_values);
    m_soundPosition += frames;
  }
}

void Playback::NextFrame() {
  if (clip->file->IsOnDisc() && disc::GetCondition() != disc::Condition::kReadable) {
    ReadError = true;
  }
  if (FrameNum < Frames) {
    ++FrameNum;
  } else if (Loops) {
    FrameNum = 1;
    m_lapStart += LengthOf(Frames);
  } else {
    Goto(1);
  }
}

void Playback::Goto(uint32_t frame) {
  FrameNum = std::clamp(frame, 1u, Frames);
  m_soundPosition = LengthOf(FrameNum - 1);
  m_lapStart = -m_soundPosition;
  m_sound.reset();
  soundtrack.Clear();
}

void Playback::ReleaseDecoders() {
  pictures->Rest();
  m_sound.reset();
}

}  // namespace platform::movie
