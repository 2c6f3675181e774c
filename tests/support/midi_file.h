// Writing small Standard MIDI Files, for charts that a test makes up.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace test {

// At the usual tempo of 500 ms to the beat, a tick is then a millisecond.
inline constexpr int kTicksPerBeat = 500;

class MidiTrack {
 public:
  // Events may be added in any order; those of one tick keep theirs.
  MidiTrack& Event(int tick, std::initializer_list<int> bytes);
  MidiTrack& Tempo(int tick, int microsecondsPerBeat = 500000);
  MidiTrack& Note(int tick, int number, int length = 100, int velocity = 100);

  std::string Chunk() const;

 private:
  std::multimap<int, std::string> m_events;
};

std::string MidiFile(const std::vector<MidiTrack>& tracks, int division = kTicksPerBeat);

// The notes of a chart.
namespace notes {
inline constexpr int kRightFootLeft = 48, kRightFootDown = 49, kRightFootRight = 50,
                     kRightFootUp = 51;
inline constexpr int kLeftFootLeft = 60, kLeftFootDown = 61, kLeftFootRight = 62, kLeftFootUp = 63;
inline constexpr int kTwist = 47, kWhoop = 38;
inline constexpr int kEndMarker = 4;
inline constexpr int kTap = 100;   // A length.
inline constexpr int kFlair = 70;  // A velocity.
}  // namespace notes

// A chart of steps twice a second from 2 s on, left and right in turn.
MidiTrack Taps(int count);

}  // namespace test
