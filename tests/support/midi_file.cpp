/*
 * Builds Standard MIDI Files in memory. A track keeps its events sorted by absolute tick, Chunk
 * turns those into the time since the event before, and MidiFile puts the header in front of the
 * chunks.
 */
#include "tests/support/midi_file.h"

namespace test {
namespace {

std::string BigEndian(size_t value, int size) {
  std::string bytes;
  while (size-- > 0) bytes += static_cast<char>(value >> 8 * size);
  return bytes;
}

std::string VarLen(int value) {
  // Seven bits to a byte, highest first, with the top bit set on all but the last: 500 becomes
  // 0x83 0x74. The value must not be negative, or the shifting would never reach 0.
  std::string bytes(1, static_cast<char>(value & 0x7F));
  while (value >>= 7) bytes.insert(bytes.begin(), static_cast<char>(value | 0x80));
  return bytes;
}

}  // namespace

MidiTrack& MidiTrack::Event(int tick, std::initializer_list<int> bytes) {
  m_events.emplace(tick, std::string(bytes.begin(), bytes.end()));
  return *this;
}

MidiTrack& MidiTrack::Tempo(int tick, int microsecondsPerBeat) {
  // The length byte promises three bytes: 500000 goes out as 07 A1 20.
  m_events.emplace(tick, "\xFF\x51\x03" + BigEndian(microsecondsPerBeat, 3));
  return *this;
}

MidiTrack& MidiTrack::Note(int tick, int number, int length, int velocity) {
  return Event(tick, {0x90, number, velocity}).Event(tick + length, {0x80, number, 0});
}

std::string MidiTrack::Chunk() const {
  std::string data;
  int now = 0;
  for (const auto& [tick, bytes] : m_events) {
    data += VarLen(tick - now) + bytes;
    now = tick;
  }
  // A time of 0 and the end-of-track event FF 2F 00, written as one number.
  data += BigEndian(0x00FF2F00, 4);
  return "MTrk" + BigEndian(data.size(), 4) + data;
}

std::string MidiFile(const std::vector<MidiTrack>& tracks, int division) {
  // Format 1 for several tracks, otherwise 0.
  std::string file = "MThd" + BigEndian(6, 4) + BigEndian(tracks.size() > 1, 2) +
                     BigEndian(tracks.size(), 2) + BigEndian(division, 2);
  for (const MidiTrack& track : tracks) file += track.Chunk();
  return file;
}

MidiTrack Taps(int count) {
  MidiTrack chart;
  chart.Tempo(0);
  for (int i = 0; i < count; ++i) {
    chart.Note(2000 + 500 * i, i % 2 ? notes::kRightFootDown : notes::kLeftFootUp);
  }
  return chart;
}

}  // namespace test
