/*
 * Lends spark trails from a fixed pool, each tied to one note of one player's chart. A trail is
 * claimed when its step is added, follows the note's head position on each Update and is given
 * back once the chart marks the note hit or missed. The charts are held by pointer, so they must
 * stay alive while trails are in use.
 */
#include "game/display/flair_trails.h"

#include <algorithm>

#include "engine/particles/emitter.h"

namespace GLMRGame {
namespace {

constexpr float kTapParticleLife = 0.3f;

}  // namespace

void FlairEmmiterManager::AddEmitterToStep(int note, int player, bool hold) {
  for (const Trail& trail : m_Trails) {
    // Both players' charts number their own notes, so the note alone would not identify a step.
    if (trail.note == note && trail.player == player) return;
  }
  const auto trail = std::ranges::find(m_Trails, kFree, &Trail::note);
  if (trail == m_Trails.end()) return;

  // The sparks fly back up the lane. They start at the step, or the first would show in the
  // corner of the screen.
  const GLMRDance& chart = *m_Charts[player];
  const bool left = NoteToStep(chart.m_Notes[note].m_uNote).foot == kLeftFoot;
  trail->note = note;
  trail->player = player;
  trail->emitters.Start("FlairTrail_", chart.m_HeadPos[note], {left ? -1.0f : 1.0f, 0.0f});
  // A hold keeps the particle life that the effect came with; taps get the shorter one below.
  if (hold) return;
  for (const KeptEmitter& kept : trail->emitters) {
    if (qorParticleEmitter* emitter = kept.Get()) emitter->SetParticleLife(kTapParticleLife);
  }
}

void FlairEmmiterManager::Update() {
  for (Trail& trail : m_Trails) {
    if (trail.note == kFree) continue;
    const GLMRDance& chart = *m_Charts[trail.player];
    trail.emitters.MoveTo(chart.m_HeadPos[trail.note]);
    if (chart.m_bHit[trail.note] || chart.m_bMissed[trail.note]) StopEmitter(trail);
  }
}

void FlairEmmiterManager::KillAllFlairEmitters() {
  // Free slots pass through here too, which does no harm, since stopping an empty handle does
  // nothing.
  for (Trail& trail : m_Trails) StopEmitter(trail);
}

void FlairEmmiterManager::StopEmitter(Trail& trail) {
  trail.note = kFree;
  trail.emitters.Stop();
}

}  // namespace GLMRGame
