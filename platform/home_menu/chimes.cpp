/*
 * Synthesises chimes as overlapping, decaying sine notes: Play queues one for each pitch under the
 * mixer's lock, and Render adds them to the block, ages them and drops the finished ones.
 */
#include "platform/home_menu/chimes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::home_menu {
namespace {

constexpr float kSecondsBetweenNotes = 0.06f;
constexpr float kAttackSeconds = 0.003f;
constexpr float kDecaySeconds = 0.07f;
// By then the envelope is down to e^-7, about 0.001, so cutting the note off leaves no click.
constexpr float kNoteSeconds = 7 * kDecaySeconds;
constexpr float kLoudness = 0.12f;

float Bell(float pitch, float age) {
  if (age < 0.0f) return 0.0f;
  const float envelope = std::min(age / kAttackSeconds, 1.0f) * std::exp(-age / kDecaySeconds);
  return kLoudness * envelope * std::sin(2 * std::numbers::pi_v<float> * pitch * age);
}

}  // namespace

Chimes::~Chimes() {
  const auto lock = audio::LockMixer();
  audio::RemoveSource(this);
}

void Chimes::Play(const std::string& name) {
  if (!m_chimes.contains(name)) return;
  const auto lock = audio::LockMixer();
  float age = 0.0f;
  // A negative age is a delay: the third note starts at -0.12, and Bell keeps it silent until its
  // age reaches zero.
  for (const float pitch : m_chimes.at(name)) {
    m_ringing.push_back({pitch, age});
    age -= kSecondsBetweenNotes;
  }
  audio::AddSource(this);
}

bool Chimes::Render(const audio::Block& block) {
  for (Note& note : m_ringing) {
    // Without an output buffer the notes still age, and so end on time.
    for (int frame = 0; block.out && frame < block.frames; ++frame) {
      const float value = Bell(note.pitch, note.age + static_cast<float>(frame) / audio::kRate);
      for (int side = 0; side < audio::kChannels; ++side) {
        block.out[frame * audio::kChannels + side] += value;
      }
    }
    note.age += block.Seconds();
  }
  std::erase_if(m_ringing, [](const Note& note) { return note.age > kNoteSeconds; });
  return !m_ringing.empty();
}

}  // namespace platform::home_menu
