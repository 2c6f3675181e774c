// Runs one dance for one or two players: it keeps a clock in step with the dance video, judges the
// controllers against the charts, and draws it all. It lives and dies with the dance's heap.
//
// Call Init, the setters and Enter; Update and Render until m_bFinished is set; then Exit.
#pragma once

#include <array>

#include "game/chart/chart.h"
#include "game/dance/players.h"
#include "game/display/dance_layout.h"
#include "game/display/dance_textures.h"
#include "game/gestures/gesture_database.h"
#include "game/gestures/gesture_recogniser.h"
#include "game/scoring/score_manager.h"

namespace Frontend {
struct SongData;
}
namespace qorIO {
class Pad;
}

namespace GLMRGame {

class FlairEmmiterManager;
class SpecialEffectsManager;

class DanceManager : public DanceLayout, public DanceTextures {
 public:
  using Players = GLMRGame::Players;
  using Sex = GLMRGame::Sex;
  using Direction = GLMRGame::Direction;
  using Step = GLMRGame::Step;
  using StepStates = GLMRGame::StepStates;

  // Once, at start-up: the scripts and pictures that all dances share.
  static void PreLoad();
  // The dance that is between its Enter and its Exit, if any.
  static const DanceManager* Current() { return ms_pCurrent; }

  // Makes the dance's objects in the active heap.
  void Init();

  void SetController(int playerId, qorIO::Pad* pad);
  const qorIO::Pad* GetController(int player) const { return m_Pads[player]; }
  void SetPlayerSex(int playerId, Sex sex);
  // The names are not copied.
  void SetVideoFilename(const char* name) { m_VideoFilename = name; }
  const char* GetVideoFilename() const { return m_VideoFilename; }
  void SetMidiFilename(const char* name, int player) { m_MidiFilename[player] = name; }
  const char* GetMidiFilename(int player) const { return m_MidiFilename[player]; }
  // The time in the video at which the charts' time is 0.
  void SetStepStartTime(float seconds) { m_fStepStartTime = seconds; }

  // Back to the start of the same charts. The video is left as it is.
  virtual void Reset();
  virtual void PlayIntro() {}
  virtual void Start() {}
  virtual void Enter();
  virtual void Update();
  virtual void UpdateMusic() {}
  virtual void Render();
  virtual bool ShowContinue() { return false; }
  virtual void Exit();

  // After a pause, during which the triggers will have been let go.
  void ReleaseAllSteps();
  // Counts the points of stars still in flight. Call it before reading the results.
  void PayOutStars();

  // The dance clock, in the charts' seconds.
  float GetStepDataTime() const { return m_fClock; }
  float GetVideoTime() const;

  // Null outside a dance.
  static inline PerPlayer<GLMRDance*> m_Dance = {};
  static inline SpecialEffectsManager* m_SEMan = nullptr;

  PerPlayer<GLMRScoreManager::ScoreManager> m_ScoreManager;
  const Frontend::SongData* m_pSong = nullptr;
  bool m_bPlaceholder = false;
  bool m_bPro = false;
  bool m_bFinished = false;

 protected:
  static constexpr float kNominalClockStep = 0.01668335f;  // One frame at 59.94 Hz.

  // False when the heap was too small for Init, and after Exit. Such a dance is simply over.
  bool IsComplete() const;
  // Catches the metronome up after the clock has jumped.
  void FindTempoChange();
  // Puts the display off the screen, from where it slides in at once.
  static void ResetHud();

  float m_fClock = 0.0f;
  float m_fLastClock = 0.0f;
  float m_fStepStartTime = 0.0f;
  static inline float m_stepSequenceStart = 0.0f;  // When the beat dots appear, in video time.
  static inline float m_trackEndTime = 0.0f;  // Out of reach: it is the video that ends a dance.
  PerPlayer<qorIO::Pad*> m_Pads = {};

 private:
  enum FootMask : unsigned { kRightFootMask = 1, kLeftFootMask = 2, kBothFeetMask = 3 };
  static constexpr int kNotHeld = -1;
  static constexpr float kNotePulseGrowth = 0.03f;  // Screen units, on the beat.

  // dance_manager.cpp
  void RewindState();
  void ParseSongData();
  void ResetScoreManager(int player);
  void KillAllEmitters();
  void UpdateTags();
  void UpdateCutAways();

  // clock.cpp
  void UpdateClock(float videoTime);
  void UpdateMetronome();
  bool TakeTempoChange();
  void UpdateHUDPulse(bool active);

  // pad_input.cpp
  void UpdatePadInput();

  // judging.cpp
  void ClearHoldData();
  unsigned GetHitType(Players player, const Note& note) const;
  void PlayerHitStep(float time, Direction dir, Players player, unsigned footMask);
  void HitStep(Note& note, float time, Players player, unsigned footMask);
  void PlayerReleaseStep(float time, Direction dir, Players player, unsigned footMask);
  void UpdateDanceSteps();
  void UpdateEndMarkers(GLMRDance& chart) const;
  void UpdateStep(Note& note, Players player);
  void UpdateGesture(Note& note, Players player);

  // game/display/hud_slide.cpp
  void UpdateHud() const;
  static void UpdateHudTransition();
  static void BringHudIn();
  static void TakeHudOut();
  static float SlideOffset(int player) { return Downwards(player) * m_fTrackYOffset; }

  // game/display/lanes.cpp
  void DrawWinningGlow() const;
  void DrawTrackFrames() const;
  void DrawBeatDots() const;
  void DrawFootDocks(Players player) const;
  void DrawPlayerTags();
  // Hooks for a tie between linked steps, and for the lanes' curves. Neither is shown.
  void DrawLink(bool) const {}
  void DrawDebugSplines() const {}

  // game/display/steps.cpp
  void PlaceOnLane(const Note& note, Players player) const;
  static void GetSizePosOnSpline(qorMath::vector3& pos, qorMath::vector3& size, const Note& note,
                                 float t, Players player);
  void DrawNotes(Players player);
  void DrawStep(const Note& note, Players player);
  StepStates SetStepTexture(const Note& note);
  void DrawStepLength(const Note& note, Foot foot, StepStates state, Players player) const;
  void DrawStepHit(const Note& note, Players player) const;
  void DrawStepRelease(const Note& note, Players player) const;
  void DrawArrow(qorMath::vector3 pos, const qorMath::vector3& size, bool flair,
                 Players player) const;

  // game/display/gesture_cues.cpp
  void DrawGesture(const Note& note, Players player, eGesture gesture) const;

  static inline const DanceManager* ms_pCurrent = nullptr;
  static inline GestureDatabase ms_GestureDatabase;

  // The slide of the display: 0 is on the screen, 1 a whole screen away.
  static inline float m_fTrackYOffset = 1.0f;
  static inline float m_fDesiredYOffset = 0.0f;
  static inline bool m_bHudIn = false;
  static inline float m_fPutInHudTime = 0.0f;
  static inline float m_fTakeHudOutTime = 0.0f;
  // Whether any note has been given its place on a lane yet.
  static inline bool gStepUpdated = false;

  float m_fClockStep = kNominalClockStep;
  PerPlayer<Sex> m_Sex = {};
  PerPlayer<const char*> m_MidiFilename = {};
  const char* m_VideoFilename = nullptr;
  GLMRMidi::Midi* m_pMidi = nullptr;
  FlairEmmiterManager* m_pFlairManager = nullptr;

  int m_iTempoIndex = 0;
  float m_fBeatPhase = 0.0f;
  float m_fBeatStart = 0.0f;
  float m_fHudPulse = 0.0f;

  // A copy of the step being held in each direction, whichever foot holds it.
  PerPlayer<std::array<Note, kNumDirections>> m_HeldNotes;

  PerPlayer<GestureRecogniser> m_Recogniser;
  PerPlayer<float> m_fGestureMeter = {};
  PerPlayer<float> m_fGestureGrace = {};
  PerPlayer<bool> m_bGestureActive = {};

  bool m_bCutAwayPending = false;
  int m_iCutAwayThreshold = 0;  // Judged steps, after which the next cut-away is due.

  float m_fTagTime = 0.0f;
  bool m_bShowTags = false;
  float m_fTagAlpha = 0.0f;

  // Of the step being drawn.
  TextureHandle m_StepTexture = 0;
  TextureHandle m_StepGlowTexture = 0;
  TextureHandle m_StepTailTexture = 0;
};

}  // namespace GLMRGame
