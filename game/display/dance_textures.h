// The pictures of the lanes, the arrows and the gesture cues, loaded once for all dances.
#pragma once

#include "engine/gfx/qor_gl.h"
#include "game/chart/notes.h"
#include "game/dance/players.h"
#include "game/gestures/gesture_database.h"

namespace GLMRGame {

// The values index m_FootTextures and the list of state words in the loader, so a new state needs
// a word there and a higher kNumStepStates.
enum StepStates : int { kStepNormal, kStepHit, kStepMissed, kStepFlair };
inline constexpr int kNumStepStates = 4;

// One dancer's silhouette for one gesture.
struct GestureTextureData {
  // The start of the file name, up to the frame number.
  const char* prefix;
  // At most kMaxGestureFrames, because the loader writes one handle per frame into arrays of that
  // length.
  int frames;
  // Set on one of two gestures that share a set of pictures. The loader ignores it.
  bool mirrored;
  // A frame index, so it must stay below frames.
  int stillFrame;
};
extern const GestureTextureData g_GestureTextureData[kNumSexes][kGesture_Num];

struct DanceTextures {
  // Raise this before adding a longer animation.
  static constexpr int kMaxGestureFrames = 20;

  static void SetupTextures();
  static int GetNumFrames(Sex sex, eGesture gesture) {
    return g_GestureTextureData[sex][gesture].frames;
  }

  static inline TextureHandle m_FootTextures[kNumStepStates][kNumFeet][kNumDirections];
  static inline TextureHandle m_FlairGlowTexture[kNumFeet];
  static inline TextureHandle m_HoldDownTrackTexture[kNumDirections][2];  // Plain, flair.
  static inline TextureHandle m_PlayerOneTrackTexture;                    // Serves both players.
  static inline TextureHandle m_PlayerTag[MAX_PLAYERS];
  static inline TextureHandle m_WinningGlow;
  static inline TextureHandle m_BeatDotTexture;
  static inline TextureHandle m_PedestalTexture;
  static inline TextureHandle m_FootDockTexture[kNumFeet];

  static inline TextureHandle m_GestureTexture[kGesture_Num];
  static inline TextureHandle m_GestureText[kGesture_Num];
  // The empty and full sets run in step: the same indices give the same frame in both.
  static inline TextureHandle m_GestureEmptyAnim[kNumSexes][kGesture_Num][kMaxGestureFrames];
  static inline TextureHandle m_GestureFullAnim[kNumSexes][kGesture_Num][kMaxGestureFrames];

 private:
  static void SetupStepTextures();
  static void SetupGestureTextures();
};

}  // namespace GLMRGame
