// The sparkles that come and go around the judges' video windows.
#pragma once

#include <optional>

class qorParticleEmitter;

namespace Frontend {

class Twinkles {
 public:
  // Places are in thousandths of the screen.
  static constexpr int kScale = 1000;
  // For a sparkle at height `y`, its x made of the random number `b`; nothing where a window is.
  using PlaceRule = std::optional<int> (*)(int y, int b);

  explicit Twinkles(PlaceRule placeRule) : m_placeRule(placeRule) {}

  // Forgets the emitters; Stop also ends them.
  void Clear() { *this = Twinkles(m_placeRule); }
  void Stop();
  // Now and then starts or moves a sparkle, and draws the lower particle layer.
  void RenderTwinkles();

 private:
  static constexpr int kEmitters = 5;

  void SparkleAt(float x, float y);

  PlaceRule m_placeRule;
  qorParticleEmitter* m_emitters[kEmitters] = {};
  int m_numEmitters = 0;
  int m_currentEmitter = 0;
};

}  // namespace Frontend
