/*
 * Turns the drive's reports into a suspended game with a message on the screen. The first error
 * closes the frame being recorded, pauses the loading screens and silences the sound, and a report
 * of kIOErrorNone undoes this. Two flags carry the state between calls: whether an error is up,
 * and whether a frame was open when it began.
 */
#include "engine/app/disc_error_screen.h"

#include "engine/app/frame.h"
#include "engine/app/reset.h"
#include "engine/gfx/drawing.h"
#include "engine/io/io.h"
#include "engine/text/font.h"
#include "frontend/screens/loading/loading_manager.h"
#include "media/sound/dance_sound.h"
#include "media/sound/music_manager.h"
#include "media/video/dance_video.h"

namespace {

struct Message {
  qorIO::eIOError error;
  float y;
  float width;
  const char* text;
};

constexpr Message kMessages[] = {
    {qorIO::kIOErrorNoDisc, 0.4f, 0.7f, "Please insert the Glimmerball Game Disc."},
    {qorIO::kIOErrorFatal, 0.35f, 0.75f,
     "An error has occurred. Press the Eject Button, remove the Game Disc, and turn the power OFF. "
     "Please read the Wii Operations Manual for more information."},
    {qorIO::kIOErrorUnreadable, 0.4f, 0.7f,
     "The Game Disc could not be read. Please read the Wii Operations Manual for more "
     "information."},
};
// Positions are fractions of the screen: a width of 0.7 from 0.15 ends at 0.85, which leaves equal
// margins.
constexpr float kMessageX = 0.15f;
constexpr float kMessageHeight = 0.7f;
constexpr float kMessageSize = 30.0f;
// Enough for the message to get through both display lists and onto the screen.
constexpr int kFramesPerReport = 3;

bool g_bDriveError = false;
bool g_errorRender = false;

void SuspendGame() {
  // Read before glmrStopRender, because ending the frame clears the state that this asks for.
  g_errorRender = glmrIsRendering();
  glmrStopRender();
  LoadingManager::Pause(true);
  // A read can fail before start-up has reached DanceSound::init, so the sound is touched only
  // once it exists.
  if (DanceSound::isInitialised()) {
    DanceSound::setPausedAllSounds(true);
    MusicManager::setMusicVolume(0.0f);
    DanceSound::setGlobalVolume(0.0f);
    DanceVideo::setGlobalVolume(0.0f);
    DanceSound::setOvarSoundVolume(0.0f);
  }
  StopAllRumble();
}

void ResumeGame() {
  // The interrupted code goes on recording where it stopped, so it needs an open list again. What
  // it had recorded before the error was already shown by glmrStopRender.
  if (g_errorRender) glmrStartRender();
  if (DanceSound::isInitialised()) {
    DanceSound::resetUserVolume();
    // The user volume leaves the voices alone, and the error screen silenced them too.
    DanceSound::setOvarSoundVolume(DanceSound::getUserVolume());
    // The volumes are restored first, so the sounds do not start again while muted.
    DanceSound::setPausedAllSounds(false);
  }
  LoadingManager::Pause(false);
}

// Records and shows a whole frame without StartRender and EndRender, so the profiler and the video
// thread are left out and glmrIsRendering stays false. It uses the shared display lists, which is
// why SuspendGame must close an open frame first.
void DrawFrame(qorIO::eIOError error) {
  qorGlClear(kClearColorWrites | kClearDepthWrites);
  qorGlStart(GetDisplayList(), GetDisplayListSize());
  FillScreen(kOpaqueBlack);
  qorGlColor(kOpaqueWhite);
  qorSetBlendmode(Blend::kAlpha);
  for (const Message& message : kMessages) {
    // An error without an entry in the table leaves a plain black screen.
    if (message.error != error) continue;
    QorFont::PrintText(kMessageX, message.y, 0.0f, message.width, kMessageHeight, message.text,
                       QorFont::Font(kMessageSize), QorFont::kAlignLeft);
  }
  qorGlEnd();
  qorGlSync();
  qorGlDisplayWaitVSync();
  ShowRecordedFrame();
}

}  // namespace

bool IsDiscErrorShown() { return g_bDriveError; }

// Reports may repeat: no disc, no disc, none suspends once, draws six frames and resumes once.
void IO::DriveErrorCallback(qorIO::eIOError error) {
  if (error == qorIO::kIOErrorNone) {
    if (g_bDriveError) ResumeGame();
    g_bDriveError = false;
    return;
  }
  if (!g_bDriveError) SuspendGame();
  g_bDriveError = true;
  // The main loop stands still while a read waits, so the buttons are honoured here.
  HonourResetRequest();
  for (int frame = 0; frame < kFramesPerReport; ++frame) DrawFrame(error);
}
