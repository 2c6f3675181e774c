/*
 * Turns a chart's note numbers into steps and gestures by looking them up in fixed tables. A
 * number that fits neither foot gives a step with valid false, and one that is no gesture gives
 * kNoGesture; IsStep and IsGesture rest on those defaults.
 */
#include "game/chart/notes.h"

#include "game/gestures/gesture_database.h"

namespace GLMRGame {
namespace {

constexpr auto NoteToNum = GLMRMidi::Midi::NoteToNum;

// Each foot has four semitones, from a C upwards.
constexpr int kLowestStepNote[kNumFeet] = {NoteToNum('C', ' ', 2), NoteToNum('C', ' ', 3)};
constexpr Direction kDirectionOfSemitone[kNumDirections] = {kLeft, kDown, kRight, kUp};

// The position in the table is the gesture's number, so the order must follow eGesture.
constexpr int kGestureNotes[kGesture_Num] = {
    NoteToNum('A', ' ', 1), NoteToNum('B', ' ', 1), NoteToNum('C', ' ', 1), NoteToNum('C', '#', 1),
    NoteToNum('D', ' ', 1), NoteToNum('E', ' ', 1), NoteToNum('F', ' ', 1), NoteToNum('G', ' ', 1),
};

}  // namespace

Step NoteToStep(uint8_t note, float time) {
  for (Foot foot : {kRightFoot, kLeftFoot}) {
    // The D above the right foot's C is semitone 2, which gives kRight.
    const int semitone = note - kLowestStepNote[foot];
    if (semitone >= 0 && semitone < kNumDirections) {
      return {foot, kDirectionOfSemitone[semitone], time, true};
    }
  }
  return {.time = time};
}

Wave NoteToWave(uint8_t note, float time) {
  for (int gesture = 0; gesture < kGesture_Num; ++gesture) {
    if (kGestureNotes[gesture] == note) return {gesture, time};
  }
  return {.time = time};
}

}  // namespace GLMRGame
