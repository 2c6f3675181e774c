#include "tools/disc/sound/reverb.h"

#include <array>
#include <cmath>

#include "tools/disc/sound/biquad.h"

namespace disc::sound {
namespace {

// Primes, so that the echoes of different lines never pile up.
constexpr std::array<size_t, 8> kLineFrames = {1153, 1399, 1721, 2017, 2371, 2741, 3221, 3739};
constexpr std::array<size_t, 4> kDiffuserFrames = {167, 239, 431, 617};
constexpr float kDiffusion = 0.65f;
constexpr float kBrightness = 0.6f;  // Each reflection loses some treble.
constexpr double kLowestHertz = 180;
constexpr float kOutputGain = 0.25f;
constexpr float kNeverZero = 1e-12f;  // Keeps the lines clear of denormal numbers.

class Delay {
 public:
  explicit Delay(size_t frames) : m_values(frames) {}

  float Out() const { return m_values[m_at]; }
  void In(float value) {
    m_values[m_at] = value;
    if (++m_at == m_values.size()) m_at = 0;
  }
  // Smears a click into many without colouring it.
  float Diffuse(float in) {
    const float stored = in + kDiffusion * Out();
    const float out = Out() - kDiffusion * stored;
    In(stored);
    return out;
  }

 private:
  std::vector<float> m_values;
  size_t m_at = 0;
};

struct Line {
  Delay delay;
  float decay;
  float dulled = 0;
};

}  // namespace

// Eight delay lines feed one another through a reflection that keeps their energy.
Sound Reverberation(const Sound& sound, double seconds) {
  std::vector<Delay> diffusers(kDiffuserFrames.begin(), kDiffuserFrames.end());
  std::vector<Line> lines;
  for (const size_t frames : kLineFrames) {
    lines.push_back({Delay(frames), GainOf(-60.0 * frames / (seconds * kRate))});
  }
  Biquad lowCut = Biquad::HighPass(kLowestHertz);

  Sound echoes(sound.size() + FramesIn(seconds));
  for (size_t i = 0; i < echoes.size(); ++i) {
    float in = lowCut(i < sound.size() ? sound[i].Middle() : 0) + kNeverZero;
    for (Delay& diffuser : diffusers) in = diffuser.Diffuse(in);

    float sum = 0;
    for (Line& line : lines) {
      line.dulled += kBrightness * (line.delay.Out() * line.decay - line.dulled);
      sum += line.dulled;
    }
    for (size_t n = 0; n < lines.size(); ++n) {
      const float sign = n & 2 ? -1 : 1;
      (n & 1 ? echoes[i].left : echoes[i].right) += sign * kOutputGain * lines[n].dulled;
      lines[n].delay.In(in + lines[n].dulled - sum * 2 / lines.size());
    }
  }
  return echoes;
}

}  // namespace disc::sound
