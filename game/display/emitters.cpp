/*
 * Ties each handle to the one run of a pooled emitter that it started. Operations reach the
 * emitter through Get, which yields null once the pool has dropped the emitter or given it a new
 * run. EmitterTrio repeats each operation over three such handles.
 */
#include "game/display/emitters.h"

#include "engine/particles/particle_manager.h"
#include "engine/util/text.h"

namespace GLMRGame {

void KeptEmitter::Start(const char* name, const qorMath::vector3& position,
                        const qorMath::vector3& direction) {
  // A handle that already holds an effect just lets go of it here, so call Stop first if that
  // effect should end.
  m_pEmitter = qorParticleMgr::AddEmitter(name, position, direction, kCoordNormalised, 0);
  if (m_pEmitter) m_uRun = m_pEmitter->GetRun();
}

qorParticleEmitter* KeptEmitter::Get() const {
  // Registration is tested first, because GetRun may be called only on a pointer the pool still
  // knows. A handle that kept run 5 refuses the same emitter in run 6.
  const bool ours = qorParticleMgr::IsRegistered(m_pEmitter) && m_pEmitter->GetRun() == m_uRun;
  return ours ? m_pEmitter : nullptr;
}

void KeptEmitter::MoveTo(const qorMath::vector3& position) const {
  if (qorParticleEmitter* emitter = Get()) emitter->SetLocation(position, kCoordNormalised);
}

void KeptEmitter::SetVisible(bool visible) const {
  if (qorParticleEmitter* emitter = Get()) visible ? emitter->Show() : emitter->Hide();
}

void KeptEmitter::Stop() {
  if (qorParticleEmitter* emitter = Get()) emitter->Stop();
  // Cleared even when the effect had already ended, so WasStarted turns false either way.
  m_pEmitter = nullptr;
}

void KeptEmitter::Kill() {
  // Hiding has to come first: Stop clears the pointer, and after that Get finds nothing to hide.
  SetVisible(false);
  Stop();
}

void EmitterTrio::Start(const char* prefix, const qorMath::vector3& position,
                        const qorMath::vector3& direction) {
  int number = 0;
  for (KeptEmitter& emitter : *this) {
    char name[32];
    FormatText(name, "%s%i", prefix, number++);
    emitter.Start(name, position, direction);
  }
}

void EmitterTrio::MoveTo(const qorMath::vector3& position) const {
  for (const KeptEmitter& emitter : *this) emitter.MoveTo(position);
}

void EmitterTrio::SetVisible(bool visible) const {
  for (const KeptEmitter& emitter : *this) emitter.SetVisible(visible);
}

void EmitterTrio::Stop() {
  for (KeptEmitter& emitter : *this) emitter.Stop();
}

void EmitterTrio::Kill() {
  for (KeptEmitter& emitter : *this) emitter.Kill();
}

}  // namespace GLMRGame
