/*
 * Renders a list of notes to a stereo sound with a single FluidSynth instance. Notes become start
 * and end events on a grid of blocks, sorted by time; audio is rendered up to each event before it
 * is sent. After the last event, rendering goes on until the voices fall silent or the longest
 * tail is reached. The instance and its font are kept between calls, so each call must leave the
 * channel quiet for the next.
 */
#include "tools/disc/sound/synthesizer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

namespace disc::sound {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr int kChannel = 0;
constexpr int kDrumBank = 128;
constexpr double kLongestTail = 3;
// FluidSynth works in blocks of this many frames and starts notes only between them.
constexpr size_t kBlock = 64;

struct Event {
  size_t block;
  int velocity;  // 0 ends the note, and sorts before a note that begins in the same block.
  int pitch;

  auto operator<=>(const Event&) const = default;
};

std::vector<Event> EventsOf(std::span<const Note> notes) {
  // Rounds to the nearest block: frame 90 goes to block 1, frame 100 to block 2.
  const auto blockAt = [](double seconds) { return (FramesIn(seconds) + kBlock / 2) / kBlock; };
  std::vector<Event> events;
  for (const Note& note : notes) {
    const size_t start = blockAt(note.at);
    // At least 1, because a velocity of 0 would end the note instead of starting it.
    events.push_back({start, std::clamp(note.velocity, 1, 127), note.pitch});
    // Even the shortest note lasts one block; otherwise its end would sort before its start.
    events.push_back({std::max(blockAt(note.at + note.length), start + 1), 0, note.pitch});
  }
  std::sort(events.begin(), events.end());
  return events;
}

class Synthesizer {
 public:
  Synthesizer() {
    fluid_settings_setnum(m_settings.get(), "synth.sample-rate", kRate);
    // Only the instruments that a job uses are read from the large font.
    fluid_settings_setint(m_settings.get(), "synth.dynamic-sample-loading", 1);
    for (const char* unwanted :
         {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"}) {
      fluid_settings_setint(m_settings.get(), unwanted, 0);
    }
    m_synth.reset(new_fluid_synth(m_settings.get()));
    m_font = m_synth ? fluid_synth_sfload(m_synth.get(), kSoundFont, false) : FLUID_FAILED;
    if (m_font == FLUID_FAILED) throw std::runtime_error(std::string("cannot load ") + kSoundFont);
  }

  Sound Play(Instrument instrument, std::span<const Note> notes) {
    fluid_synth_t* synth = m_synth.get();
    const int bank = instrument.isDrumKit ? kDrumBank : 0;
    if (fluid_synth_program_select(synth, kChannel, m_font, bank, instrument.program) != FLUID_OK) {
      throw std::runtime_error("the sound font has no program " +
                               std::to_string(instrument.program));
    }
    const std::vector<Event> events = EventsOf(notes);
    const size_t longest =
        (events.empty() ? 0 : events.back().block * kBlock) + FramesIn(kLongestTail);
    Sound sound;
    sound.reserve(longest + kBlock);
    for (const Event& event : events) {
      RenderUpTo(sound, event.block * kBlock);
      fluid_synth_noteon(synth, kChannel, event.pitch, event.velocity);
    }
    // At least one block is rendered, so even an empty list of notes gives 64 frames.
    do {
      RenderUpTo(sound, sound.size() + kBlock);
    } while (sound.size() < longest && fluid_synth_get_active_voice_count(synth) > 0);
    // Cuts off whatever still rings after the longest tail, which would otherwise leak into the
    // next sound.
    fluid_synth_all_sounds_off(synth, kChannel);
    return sound;
  }

 private:
  void RenderUpTo(Sound& sound, size_t frames) {
    const size_t done = sound.size();
    // Events in the same block need no audio between them.
    if (frames <= done) return;
    sound.resize(frames);
    // Both channels go to one buffer, the right one float further on, each in steps of 2. This
    // relies on a Frame being exactly two floats, left first.
    fluid_synth_write_float(m_synth.get(), frames - done, &sound[done], 0, 2, &sound[done], 1, 2);
  }

  // Declared before the synthesizer, and so destroyed after it, since the synthesizer uses these
  // settings.
  std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> m_settings{new_fluid_settings(),
                                                                            delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> m_synth{nullptr, delete_fluid_synth};
  int m_font = FLUID_FAILED;
};

}  // namespace

Sound Play(Instrument instrument, std::span<const Note> notes) {
  // Made on first use, so a job without notes never loads the font. If the constructor throws, the
  // next call tries again.
  static Synthesizer synthesizer;
  return synthesizer.Play(instrument, notes);
}

}  // namespace disc::sound
