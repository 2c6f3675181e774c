// What the notes of a chart mean: each number stands for a foot and a direction, for a gesture,
// or for the finish.
#pragma once

#include <cstdint>

#include "game/chart/midi.h"

namespace GLMRGame {

using Note = GLMRMidi::Midi::PreprocessedNote;

enum Direction : int { kUp, kRight, kDown, kLeft };
inline constexpr int kNumDirections = 4;

// The right foot is the Remote's, the left the Nunchuk's.
enum Foot : int { kRightFoot, kLeftFoot };
inline constexpr int kNumFeet = 2;

struct Step {
  Foot foot = kRightFoot;
  Direction direction = kLeft;
  float time = 0.0f;
  bool valid = false;
};

inline constexpr int kNoGesture = -1;

struct Wave {
  int gesture = kNoGesture;  // An eGesture.
  float time = 0.0f;
};

Step NoteToStep(uint8_t note, float time = 0.0f);
Wave NoteToWave(uint8_t note, float time = 0.0f);

inline constexpr uint8_t kEndMarkerNote = GLMRMidi::Midi::NoteToNum('E', ' ', -2);
inline constexpr uint8_t kFlairVelocity = 70;

inline bool IsStep(const Note& note) { return NoteToStep(note.m_uNote).valid; }
inline bool IsGesture(const Note& note) { return NoteToWave(note.m_uNote).gesture != kNoGesture; }
inline bool IsStepOrGesture(const Note& note) { return IsStep(note) || IsGesture(note); }
inline bool IsEndMarker(const Note& note) { return note.m_uNote == kEndMarkerNote; }
inline bool IsFlair(const Note& note) { return note.m_uVelocity == kFlairVelocity; }

}  // namespace GLMRGame
