// Playing, seeking and drawing. The codec says when a frame is due; the player never decodes more
// than two in one update, however late it is.

#include <algorithm>

#include "engine/debug/assert.h"
#include "engine/gfx/drawing.h"
#include "media/video/dance_video.h"

namespace {

// Keeps the conversion to the codec's whole numbers in range; far above any volume in use.
constexpr float kLoudestVolume = 1000.0f;

bool IsOnLast(HBINK bink) { return bink->FrameNum == bink->Frames; }

// Gives a frame from 1 to the last one: with 500 frames, 900 becomes 500 and 0 becomes 1. An
// answer of 0 from the key frame search is raised to 1 as well, because a stored gotoFrame of 0
// means that no seek is pending.
unsigned SeekTarget(HBINK bink, unsigned frame, bool keyFrame) {
  frame = std::clamp(frame, 1u, bink->Frames);
  return keyFrame ? std::max(BinkGetKeyFrame(bink, frame, kBinkKeyAtOrBefore), 1u) : frame;
}

}  // namespace

void DanceVideo::Update(dvHandle handle) { UpdateVideo(handle); }

void DanceVideo::UpdateVideo(dvHandle handle) {
  if (Find(handle)) UpdateVid(TranslateHandle(handle));
}

void DanceVideo::UpdateVid(int slot) {
  Slot& video = BinkHandleSet[slot];
  if (video.state != kLoaded || !video.playing) return;
  // Done before the wait, so that a seek is carried out even when no frame is due yet.
  PerformPendingSeek(video);
  if (BinkWait(video.bink)) return;
  BinkDoFrame(video.bink);
  SynchBink(slot);
  if (video.videoOn) UpdateTexture(slot);
}

// The current frame is already decoded; this moves on from it. A late video drops one picture: on
// frame 40 it decodes 41 as well and goes on to 42. Without a loop it stays on the last frame,
// where IsOnLastFrame keeps reporting the end, and a further update stops it.
void DanceVideo::SynchBink(int slot) {
  Slot& video = BinkHandleSet[slot];
  const HBINK bink = video.bink;
  const auto mayAdvance = [&] { return !bink->ReadError && (video.loop || !IsOnLast(bink)); };
  if (!video.loop && IsOnLast(bink)) return Stop(video);

  if (BinkShouldSkip(bink)) {
    BinkNextFrame(bink);
    if (!bink->ReadError) BinkDoFrame(bink);
  }
  if (mayAdvance()) BinkNextFrame(bink);

  if (bink->ReadError) RecoverFromReadError(slot);
}

// Shows a picture at once, without asking BinkWait whether it is due. It moves on even from the
// last frame, which is why a video that has ended starts again when played.
void DanceVideo::UpdateVideoImmeadiate(dvHandle handle) {
  Slot* video = Find(handle);
  if (!video || !video->playing) return;
  const int slot = TranslateHandle(handle);
  PerformPendingSeek(*video);
  BinkDoFrame(video->bink);
  BinkNextFrame(video->bink);
  if (video->bink->ReadError) RecoverFromReadError(slot);
  if (video->videoOn) UpdateTexture(slot);
}

void DanceVideo::PerformPendingSeek(Slot& video) {
  if (video.gotoFrame == 0) return;
  BinkGoto(video.bink, video.gotoFrame, kBinkGotoExact);
  video.gotoFrame = 0;
}

void DanceVideo::RecoverFromReadError(int slot) {
  Slot& video = BinkHandleSet[slot];
  HandleReadError();
  // Read before ReLoad closes this codec handle, and the position with it.
  const unsigned reached = video.bink->FrameNum;
  ReLoad(slot);
  video.gotoFrame = reached;
  // At once as well: the dance clock reads the frame number before the next update.
  BinkGoto(video.bink, reached, kBinkGotoQuick);
  BinkSetVolume(video.bink, kSoundtrack, mSoundVolume);
}

bool DanceVideo::UpdateTexture(int slot, bool /*unused*/) {
  Sync_Bink_textures(&BinkHandleSet[slot].textures);
  return true;
}

void DanceVideo::Render(dvHandle handle, float x, float y, float /*z*/, float w, float h) {
  Slot* video = Find(handle);
  if (!video || video->bink->Damaged) return;
  const ScopedBlendMode restore;
  qorGlLoadCurrentMatrix();
  const uint32_t width = video->bink->Width;
  const uint32_t height = video->bink->Height;
  // The drawing call takes scales, not sizes: a picture 640 pixels wide drawn at width 1 is scaled
  // by 1/640.
  Draw_Bink_textures(&video->textures, width, height, x, y, w / static_cast<float>(width),
                     h / static_cast<float>(height), 1.0f);
}

void DanceVideo::Play(dvHandle handle, int loop) {
  Slot* video = Find(handle);
  if (!video || video->playing) return;
  BinkSetVolume(video->bink, kSoundtrack, mSoundVolume);
  BinkPause(video->bink, false);
  // Set before the immediate update, which does nothing for a video that is not playing. That
  // update also moves the frame number on, so a video started on frame 1 stands on 2 afterwards.
  video->playing = 1;
  video->loop = loop;
  video->bink->Loops = loop;
  ++ms_numberPlaying;
  if (video->videoOn) {
    UpdateVideoImmeadiate(handle);
    DoPendingTextureUpdates();
  }
}

void DanceVideo::Pause(dvHandle handle) {
  if (Slot* video = Find(handle)) Stop(*video);
}

void DanceVideo::Stop(Slot& video) {
  if (!video.playing) return;
  BinkPause(video.bink, true);
  video.playing = 0;
  --ms_numberPlaying;
}

bool DanceVideo::IsPaused(dvHandle handle) {
  const Slot* video = Find(handle);
  return video && !video->playing;
}

// A nonzero soundOn makes the soundtrack audible at the common volume; 0 silences it.
void DanceVideo::MuteSound(dvHandle handle, int soundOn) {
  Slot* video = Find(handle);
  if (!video) return;
  BinkSetVolume(video->bink, kSoundtrack, soundOn ? mSoundVolume : 0);
  video->soundOn = soundOn;
}

void DanceVideo::BlankVideo(dvHandle handle, int videoOn) {
  Slot* video = Find(handle);
  if (!video) return;
  BinkSetVideoOnOff(video->bink, videoOn != 0);
  // The textures still hold the picture from before it was blanked.
  if (videoOn && !video->videoOn) UpdateTexture(TranslateHandle(handle));
  // Stored last, because the test above needs the former setting.
  video->videoOn = videoOn;
}

void DanceVideo::JumpToFrame(dvHandle handle, unsigned frame, bool keyFrame) {
  if (Slot* video = Find(handle)) {
    BinkGoto(video->bink, SeekTarget(video->bink, frame, keyFrame), kBinkGotoExact);
  }
}

// The target is worked out now, and a later call replaces it. On a paused video it stays pending
// until the video plays again.
void DanceVideo::JumpToFrameDeferred(dvHandle handle, unsigned frame, bool keyFrame) {
  if (Slot* video = Find(handle)) video->gotoFrame = SeekTarget(video->bink, frame, keyFrame);
}

void DanceVideo::SetToBeginningFrame(dvHandle handle) {
  const Slot* video = Find(handle);
  if (!video) return;
  // Asks for the key frame at or before frame 2, which is frame 1 as long as frame 2 is not itself
  // a key frame.
  JumpToFrame(handle, kOpeningFrame, true);
  QOR_ASSERT_TEXT(video->bink->FrameNum == 1, "BinkHandleSet[dvHandle].bink->FrameNum==1");
}

unsigned DanceVideo::GetNextKeyFrame(dvHandle handle, unsigned frame) {
  const Slot* video = Find(handle);
  if (!video) return 0;
  return BinkGetKeyFrame(video->bink, std::min(frame, video->bink->Frames), kBinkKeyAtOrAfter);
}

unsigned DanceVideo::GetCurrentFrame(dvHandle handle) {
  const Slot* video = Find(handle);
  return video ? video->bink->FrameNum : 0;
}

unsigned DanceVideo::GetTotalFrame(dvHandle handle) {
  const Slot* video = Find(handle);
  return video ? video->bink->Frames : 0;
}

float DanceVideo::GetFrameRate(dvHandle handle) {
  const Slot* video = Find(handle);
  if (!video) return 0.0f;
  // The rate is kept as a fraction: 30000 over 1001 gives about 29.97.
  return static_cast<float>(video->bink->FrameRate) / static_cast<float>(video->bink->FrameRateDiv);
}

void DanceVideo::setGlobalVolume(float volume) {
  // Zero, negative and NaN volumes all end up as 0.
  const int level =
      volume > 0 ? static_cast<int>(std::min(volume, kLoudestVolume) * kBinkFullVolume) : 0;
  if (level == mSoundVolume) return;
  mSoundVolume = level;
  for (const Slot& video : BinkHandleSet) {
    // ReLoad leaves a loaded slot without a codec handle while it opens the file again, and the
    // volume may be set during that time.
    if (video.bink && video.state == kLoaded) BinkSetVolume(video.bink, kSoundtrack, level);
  }
}

float DanceVideo::getGlobalVolume() { return static_cast<float>(mSoundVolume) / kBinkFullVolume; }
