// The dance video, and its part in the training room.

#include "media/video/game_video.h"

#include <algorithm>

#include "engine/debug/assert.h"
#include "engine/util/text.h"

namespace {

// Training times become frames at this rate, whatever the video's own.
constexpr float kTrainingFrameRate = 30.0f;
// Keeps the conversion from float to unsigned in range; the seek itself then limits the frame to
// the video's length.
constexpr float kFurthestFrame = 1e9f;
constexpr unsigned kOpeningFrame = DanceVideo::kOpeningFrame;
constexpr unsigned kIntroEndFrame = 100;
constexpr unsigned kIntroOvershootFrame = 102;

// The held stages take one update each.
enum TrainingStage : int {
  kStageLoaded = 0,
  kStageIntro = 1,
  kStageFirstHeld = 2,
  kStageIntroFinished = 6,
  kStageLastHeld = 9,
  kStagePractice = 10,
  kStageEnded = 11,
};

// Frames count from 1, so 0 seconds gives frame 1 and 2 seconds give frame 61. A negative time
// also gives 1.
unsigned TrainingFrame(float seconds) {
  return static_cast<unsigned>(std::clamp(kTrainingFrameRate * seconds + 1, 1.0f, kFurthestFrame));
}

// A video that was cut short gets no further than its end.
bool HasReached(dvHandle video, unsigned frame) {
  return DanceVideo::GetCurrentFrame(video) >= frame || DanceVideo::IsOnLastFrame(video);
}

// Playing a video that has ended would start it again.
void PlayOn(dvHandle video) {
  if (!DanceVideo::IsOnLastFrame(video)) DanceVideo::Play(video, false);
}

void SetPaused(dvHandle video, bool paused) {
  if (paused) {
    DanceVideo::Pause(video);
  } else {
    PlayOn(video);
  }
}

}  // namespace

void GameVideo::Start(const char* videoFileName) {
  DanceVideo::InitMemory();
  m_started = true;
  m_trainingMode = false;
  DropCutAway();

  // Kept because End needs the same name to pop the video's heap.
  CopyText(m_gameVideoFilename, videoFileName);
  if (QOR_ASSERT(videoFileName)) {
    m_gameDanceDVHandle =
        DanceVideo::LoadInOwnHeap(m_gameVideoFilename, DanceVideo::kOwnHeapSize, qorMem::MEM1);
  }
  DanceVideo::ClaimTextureSlot(m_gameDanceDVHandle);
  SelectCutAways();
  DanceVideo::Play(m_gameDanceDVHandle, false);
}

// The videos go before DanceVideo::Reset, which pops the phase's heap and changes the handle base.
// Through m_started a second call does nothing, so no heap is popped twice.
void GameVideo::End() {
  if (!m_started) return;
  DanceVideo::WaitForDecodeThread();
  DanceVideo::ReleaseTextureSlot(m_gameDanceDVHandle);
  DanceVideo::UnLoadHeap(m_gameVideoFilename, m_gameDanceDVHandle);
  m_gameDanceDVHandle = kNoVideo;
  UnloadCutAways();
  if (m_trainingMode) {
    DanceVideo::ReleaseTextureSlot(m_trainingDanceDVHandle);
    DanceVideo::UnLoad(m_trainingDanceDVHandle);
    m_trainingDanceDVHandle = kNoVideo;
    m_trainingMode = false;
  }
  DanceVideo::Reset();
  m_started = false;
}

void GameVideo::Update() {
  if (m_ErrorInsert) UpdateCutAway();
  DanceVideo::Update(m_gameDanceDVHandle);
  if (m_trainingMode) {
    UpdateTraining();
    DanceVideo::Update(m_trainingDanceDVHandle);
  }
}

void GameVideo::Render(float w, float h) {
  const dvHandle danceOrClip = m_InsertRender ? m_DvError : m_gameDanceDVHandle;
  DanceVideo::Render(m_trainingMode ? m_trainingDanceDVHandle : danceOrClip, 0, 0, 0, w, h);
}

void GameVideo::Pause(bool pause) {
  SetPaused(m_gameDanceDVHandle, pause);
  // A clip whose last picture is only being held stays paused.
  if (m_InsertRender && m_InsertEnd == 0) SetPaused(m_DvError, pause);
}

void GameVideo::SetTrainingMode(const char* name, float seconds) {
  m_trainingMode = true;
  DanceVideo::JumpToFrame(m_gameDanceDVHandle, TrainingFrame(seconds), false);
  DanceVideo::BlankVideo(m_gameDanceDVHandle, false);
  DanceVideo::Pause(m_gameDanceDVHandle);

  // Loaded as a temporary video, so it needs the phase that Start opens, and its handle lapses
  // with End.
  m_trainingDanceDVHandle = DanceVideo::Load(name, false);
  DanceVideo::ClaimTextureSlot(m_trainingDanceDVHandle);
  DanceVideo::Play(m_trainingDanceDVHandle, false);
  m_trainingVideoStage = kStageLoaded;
}

void GameVideo::SetTrainingStartTime(float seconds) {
  m_trainingMode = true;
  DanceVideo::JumpToFrame(m_gameDanceDVHandle, TrainingFrame(seconds), false);
  DanceVideo::BlankVideo(m_gameDanceDVHandle, false);
  RestartTrainingVideo(kStageLoaded);
}

// The dance video is blanked before Play, so Play decodes nothing itself and the seek waits for
// the next update. A video that is already playing takes the seek there too.
void GameVideo::SetTrainingStartTimeForMusic(float seconds) {
  m_trainingMode = true;
  DanceVideo::JumpToFrameDeferred(m_gameDanceDVHandle, TrainingFrame(seconds), false);
  DanceVideo::BlankVideo(m_gameDanceDVHandle, false);
  DanceVideo::Play(m_gameDanceDVHandle, false);
}

void GameVideo::StopTrainingMusic() { DanceVideo::Pause(m_gameDanceDVHandle); }

void GameVideo::PlayIntro() { RestartTrainingVideo(kStageIntro); }

void GameVideo::PlayTrainingEnd() {
  PlayOn(m_trainingDanceDVHandle);
  DanceVideo::Pause(m_gameDanceDVHandle);
}

// The first held stage is 2, so this turns true four updates later, and IsTrainingSongStarted four
// updates after that.
bool GameVideo::IsTrainingIntroFinished() { return m_trainingVideoStage >= kStageIntroFinished; }

bool GameVideo::IsTrainingSongStarted() { return m_trainingVideoStage >= kStagePractice; }

bool GameVideo::IsTrainingEndFinished() {
  return DanceVideo::IsOnLastFrame(m_trainingDanceDVHandle);
}

void GameVideo::Reset() {
  DanceVideo::JumpToFrame(m_gameDanceDVHandle, kOpeningFrame, true);
  DanceVideo::BlankVideo(m_gameDanceDVHandle, false);
  DanceVideo::Pause(m_gameDanceDVHandle);
  DanceVideo::Pause(m_trainingDanceDVHandle);
  RestartTrainingVideo(kStageLoaded);
}

void GameVideo::PauseTrainingRoom(bool pause) {
  if (m_trainingMode) SetPaused(m_trainingDanceDVHandle, pause);
}

bool GameVideo::IsTrainingRoomPaused() {
  return !m_trainingMode || DanceVideo::IsPaused(m_trainingDanceDVHandle);
}

void GameVideo::RestartTrainingVideo(int stage) {
  // Requested before Play, whose immediate update carries the seek out. If the video is already
  // playing, the next update does it.
  DanceVideo::JumpToFrameDeferred(m_trainingDanceDVHandle, kOpeningFrame, true);
  DanceVideo::Play(m_trainingDanceDVHandle, false);
  m_trainingVideoStage = stage;
}

// The room's video plays a few frames and is rewound, waits for PlayIntro, plays to frame 100 and
// is held there. After eight held updates the music starts, and PlayTrainingEnd later runs the
// video to its end.
void GameVideo::UpdateTraining() {
  const dvHandle room = m_trainingDanceDVHandle;
  int& stage = m_trainingVideoStage;

  // By frame 3 a picture has reached the textures. The jump back does not touch them, so the room
  // shows a still picture until PlayIntro.
  if (stage == kStageLoaded && HasReached(room, kOpeningFrame + 1)) {
    DanceVideo::Pause(room);
    DanceVideo::JumpToFrame(room, kOpeningFrame, true);
    stage = kStageIntro;
  }
  // Stands before the introduction's test, so a stage set there is first counted in the next
  // update.
  if (stage >= kStageFirstHeld && stage <= kStageLastHeld && HasReached(room, kIntroEndFrame)) {
    DanceVideo::Pause(room);
    // Starts the music in the same update that makes IsTrainingSongStarted true.
    if (stage == kStageLastHeld) DanceVideo::Play(m_gameDanceDVHandle, false);
    ++stage;
  }
  if (stage == kStageIntro && !DanceVideo::IsPaused(room) && HasReached(room, kIntroEndFrame)) {
    stage = kStageFirstHeld;
    // A late video moves two frames in one update, so frame 101 is accepted as it is; from 102 on,
    // the video goes back to 100.
    if (DanceVideo::GetCurrentFrame(room) >= kIntroOvershootFrame) {
      DanceVideo::JumpToFrame(room, kIntroEndFrame, false);
    }
  }
  if (stage == kStagePractice && DanceVideo::IsOnLastFrame(room)) {
    DanceVideo::Pause(room);
    stage = kStageEnded;
  }
}
