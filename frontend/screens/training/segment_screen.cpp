/*
 * Lets the player pick a segment and previews the one under the pointer. Each Update runs the
 * preview first and then reads the buttons, so a choice is acted on from the next update. Choosing
 * stores the segment in the shared game input and starts a fade-out; when that ends the screen
 * swaps, and TakeChoice tells the owner. B only raises a flag, which the owner reads through
 * WantsToGoBack.
 */
#include "frontend/screens/training/segment_screen.h"

#include <algorithm>

#include "engine/text/language.h"
#include "engine/time/timer.h"
#include "frontend/frontend.h"
#include "frontend/menu/pointer.h"
#include "game/dance/dance_manager.h"
#include "media/sound/dance_sound.h"
#include "media/video/game_video.h"

namespace Frontend {
namespace {

constexpr float kPreviewShare = 0.7f;  // Of the player's volume.

// In seconds on one item. The music starts unheard, and the fade moves by one volume a second.
constexpr float kPreviewDelay = 1.0f;
constexpr float kFirstFadeInDelay = 2.0f;
constexpr float kFadeInDelay = 1.15f;
constexpr float kFadeInSeconds = 1.1f;

constexpr unsigned kFramesPerSecond = 30;

// Without a chart for player one this is simply the song's start.
float FirstNoteTime(const SongData& song) {
  const GLMRGame::GLMRDance* chart = GLMRGame::DanceManager::m_Dance[GLMRGame::kPlayerOne];
  return (chart ? chart->m_Notes[0].m_fTime : 0.0f) + song.m_start;
}

// A second short of the end, which leaves time to fade out.
float LastPreviewSecond() {
  // The whole-number division drops a part second: 3650 frames give 121, and so a last second of
  // 120.
  const unsigned wholeSeconds = GameVideo::GetTotalFrames() / kFramesPerSecond;
  return static_cast<float>(wholeSeconds) - 1.0f;
}

struct PreviewWindow {
  float start;
  float duration;
};

// The preview's start and length in seconds. A segment start of 0 is replaced by the time of the
// first note, and a length no greater than kEndOfSong means the segment runs on to the last
// preview second.
PreviewWindow FindPreviewWindow(const SongData& song, bool professional, int segment) {
  if (segment == GameInput::kWholeRoutine) return {FirstNoteTime(song), LastPreviewSecond()};

  float start = song.SegmentStart(professional, segment);
  if (start == 0.0f) start = FirstNoteTime(song);
  const float length = song.SegmentEnd(professional, segment) - start;
  return {start, length <= SongData::kEndOfSong ? LastPreviewSecond() - start : length};
}

}  // namespace

SegmentScreen::SegmentScreen(Frontend& fe)
    : MenuScreen(fe),
      m_segments{BoxTextMenuItem(fe.m_textures, Strings::kFirstSegment),
                 BoxTextMenuItem(fe.m_textures, Strings::kSecondSegment),
                 BoxTextMenuItem(fe.m_textures, Strings::kThirdSegment)},
      m_wholeRoutine(fe.m_textures, Strings::kWholeRoutine),
      m_input(&fe.m_gameData.m_input) {
  for (BoxTextMenuItem& item : m_segments) m_menu.Append(&item);
  m_menu.Append(&m_wholeRoutine);
}

void SegmentScreen::OnEnter() {
  // Not the menu screen's: the song and the rehearsal room stand in for its music and its video.
  Screen::OnEnter();  // NOLINT(bugprone-parent-virtual-call)
  m_menu.m_bEnabled = false;
  m_chosen = m_swapped = m_backRequested = false;
  m_previewStarted = m_previewFadingOut = false;
  m_firstFadeIn = true;
  m_hoverTime = m_previewVolume = m_previewDuration = 0.0f;
  m_previewItem = nullptr;
  // A user volume of 0.5 gives a preview at 0.35. It is read once here, so a later change counts
  // only from the next entry.
  m_previewTargetVolume = kPreviewShare * DanceSound::getUserVolume();
}

void SegmentScreen::OnExit() {
  MenuScreen::OnExit();
  PointerSetState(kPointerOff);
}

void SegmentScreen::Update(ScreenSlot* slot) {
  MenuScreen::Update(slot);
  HitTestColumn();
  // While a transition runs there is no preview, no choice and no way back.
  if (m_fe.GetTransition().IsStarted()) return;
  if (PointerGetState() == kPointerOff) PointerSetState(kPointerPlayer1);

  UpdatePreview(slot);
  if (m_menu.IsSelected()) Choose();
  if (m_fe.GetController(0)->IsPressed(qorIO::Pad::kButtonB, 0)) {
    DanceVideo::setGlobalVolume(0.0f);
    m_backRequested = true;
    DanceSound::play(DanceSound::FE_Back);
  }
}

// The segments are appended to the menu before the whole routine, so their menu indexes 0 to 2 are
// also their segment numbers.
int SegmentScreen::CurrentSegment() const {
  return m_menu.m_pCurrent == &m_wholeRoutine ? GameInput::kWholeRoutine : m_menu.GetIndex();
}

void SegmentScreen::Choose() {
  StopPreview();
  DanceVideo::setGlobalVolume(0.0f);
  m_hoverTime = 0.0f;
  m_input->m_segment = CurrentSegment();
  m_chosen = true;
}

// The choice is made before the swap, so both flags are needed. Clearing them makes the next call
// return false.
bool SegmentScreen::TakeChoice() {
  if (!m_chosen || !m_swapped) return false;
  m_chosen = m_swapped = false;
  return true;
}

// A fade-out comes before all else, even before acting on a choice.
void SegmentScreen::UpdatePreview(ScreenSlot* slot) {
  if (m_previewFadingOut) {
    FadePreviewOut();
  } else if (m_chosen) {
    GameVideo::StopTrainingMusic();
    slot->SwapTo(m_next);
    // m_chosen stays set, so this branch is taken again at each update until TakeChoice clears it.
    m_swapped = true;
  } else if (m_menu.m_bFocus && m_menu.m_pCurrent == m_previewItem) {
    UpdateHover();
  } else {
    // The pointer has moved to another item or off the menu. Without focus this branch repeats and
    // holds the time at 0, so resting starts afresh when the pointer comes back.
    if (m_previewStarted) StopPreview();
    m_hoverTime = 0.0f;
    m_previewItem = m_menu.m_pCurrent;
  }
}

void SegmentScreen::UpdateHover() {
  // On a later item the music starts after 1 second, begins to rise at 1.15 and has until 2.25 to
  // reach its target. The first time, the rise waits until 2 seconds.
  const float fadeInStart = m_firstFadeIn ? kFirstFadeInDelay : kFadeInDelay;
  if (!m_previewStarted) {
    if (m_hoverTime > kPreviewDelay) StartPreview();
  } else if (m_hoverTime > fadeInStart && m_hoverTime < fadeInStart + kFadeInSeconds) {
    m_previewVolume = std::min(m_previewVolume + GetPrevFrameTime(), m_previewTargetVolume);
    // The exact comparison works because std::min returns the target itself once the sum passes
    // it. The longer first delay stays in use until one fade-in has got this far.
    if (m_previewVolume == m_previewTargetVolume) m_firstFadeIn = false;
    DanceVideo::setGlobalVolume(m_previewVolume);
  } else if (m_hoverTime > m_previewDuration) {
    // The fade-out that follows resets the hover time, so a pointer left resting hears the preview
    // again after the usual delay.
    StopPreview();
  }
  m_hoverTime += GetPrevFrameTime();
}

void SegmentScreen::StartPreview() {
  // With no song nothing is marked as started, so this is tried again at the next update.
  if (!m_input->m_song) return;
  const auto [start, duration] =
      FindPreviewWindow(*m_input->m_song, m_input->m_professional, CurrentSegment());
  m_previewStarted = true;
  m_previewDuration = duration;
  m_fe.GetController(0)->StopRumble();
  GameVideo::SetTrainingStartTimeForMusic(start);
}

void SegmentScreen::StopPreview() {
  m_previewStarted = false;
  m_previewFadingOut = true;
}

void SegmentScreen::FadePreviewOut() {
  // The volume falls by one a second, so a preview at 0.35 fades in about a third of a second.
  // Only then can UpdatePreview go on to a choice or a new item.
  if (m_previewVolume < 0.0f) {
    m_previewVolume = 0.0f;
    m_previewFadingOut = false;
    m_hoverTime = 0.0f;
  }
  m_previewVolume -= GetPrevFrameTime();
  DanceVideo::setGlobalVolume(m_previewVolume);
}

void SegmentScreen::Render() {
  MenuScreen::Render();
  RenderBack(kDefaultPrompt);
}

}  // namespace Frontend
