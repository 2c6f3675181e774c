// The glowing bar that runs along the seam between two screens during a swipe, shedding sparks.
#pragma once

#include "frontend/menu/fe_particles.h"

namespace Frontend {

class Frontend;

inline constexpr int NUM_EMITTERS = 20;
inline constexpr int TOTAL_RATE = 1000;  // Sparks a second, from all the emitters together.

class SwipeEffectParticleSet : public FEParticleSet {
 public:
  explicit SwipeEffectParticleSet(unsigned int count);

 private:
  static void InitType();

  static inline FEParticleType ms_type;
};

// The pool that every swipe shares. The screen flow creates it.
extern SwipeEffectParticleSet* g_SwipeEffectParticleSet;

class SwipeEffect {
 public:
  // The way the sparks drift. kLeft also mirrors the bar.
  enum Direction : int { kRight = 0, kLeft = 1 };

  SwipeEffect(Frontend& frontend, SwipeEffectParticleSet& set);

  void Update() { m_system.Update(); }
  void Render();

  void SetPos(float x);
  void SetDir(Direction direction);
  // Sparks that are in flight when it is switched off finish their lives.
  void SwitchOn() { m_system.SwitchOn(); }
  void SwitchOff() { m_system.SwitchOff(); }
  bool On() const { return m_system.On(); }

 private:
  void InitParticles();
  void RenderBar() const;

  float m_position = 0.0f;
  const TextureHandle* m_bar;  // A slot of the frontend's texture set.
  Direction m_direction = kRight;
  FEParticleSystem m_system;
};

}  // namespace Frontend
