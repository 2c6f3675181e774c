/*
 * Turns the chart of the running dance into timed foot movements. At each retrace Tick compares
 * the dance clock with the moves that Plan drew up when the clock started or last jumped; Begin
 * and End pass those that are due to the feet callback or to a gesture drummer. Touch records the
 * step each foot holds, so that Rest can lift whatever is still down.
 */
#include "tests/support/auto_player.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "game/dance/dance_manager.h"
#include "platform/console.h"

namespace test {
namespace {

using GLMRGame::DanceManager;
using GLMRGame::Note;

constexpr float kFrame = std::chrono::duration<float>(platform::kRetracePeriod).count();
// A gesture takes a few taps to be recognised, so the drumming starts early, once the feet are
// free.
constexpr float kGestureRunUp = 1.2f;
constexpr float kRestAfterMove = 0.2f;
// A clock that moves by more than this in a frame has been set, as the training room does.
constexpr float kClockJump = 0.5f;

}  // namespace

AutoPlayer::AutoPlayer(int player, Feet feet, DanceStyle style)
    : m_player(player), m_feet(std::move(feet)), m_style(style), m_random(player + 1) {
  platform::OnRetrace([weak = std::weak_ptr(m_self)] {
    if (const auto self = weak.lock()) (*self)->Tick();
  });
}

// Rest may call m_feet here, so whatever the callback refers to must outlive the player.
AutoPlayer::~AutoPlayer() { Rest(); }

void AutoPlayer::Tick() {
  const DanceManager* dance = DanceManager::Current();
  if (!dance || dance->m_bFinished) return Rest();

  const float clock = dance->GetStepDataTime();
  if (clock == m_lastClock) return;
  if (!m_lastClock || std::abs(clock - *m_lastClock) > kClockJump) {
    Rest();
    Plan(*DanceManager::m_Dance[m_player]);
  }
  m_lastClock = clock;

  // What is done now is judged one frame on. Half a frame more picks the nearest.
  const float due = clock + 1.5f * kFrame;
  for (auto move = m_moves.begin(); move != m_moves.end();) {
    if (!move->begun && move->start <= due && !move->note->m_bJudged) {
      Begin(*move);
      move->begun = true;
    }
    // A tap has start equal to end, so it goes down and up in one pass. A move that never began is
    // dropped here too.
    const bool over = move->end <= due;
    if (over && move->begun) End(*move);
    move = over ? m_moves.erase(move) : move + 1;
  }
  if (m_drummer) m_drummer->Drum(m_feet);
}

void AutoPlayer::Plan(GLMRGame::GLMRDance& chart) {
  std::uniform_real_distribution<float> spread(-1.0f, 1.0f);
  int seen = 0;
  for (const Note& note : chart.NotesInPlay()) {
    if (!GLMRGame::IsStepOrGesture(note)) continue;
    // Takes a note when the running share reaches a new whole number. With hits at 0.5 the floors
    // go 0, 0, 1, 1, 2, so every second note is taken.
    const float owed = std::floor(static_cast<float>(seen) * m_style.hits);
    if (std::floor(static_cast<float>(++seen) * m_style.hits) == owed) continue;

    if (GLMRGame::IsStep(note)) {
      const float start = note.m_fTime + m_style.lateness + m_style.jitter * spread(m_random);
      const float end = note.IsHeld() ? note.EndTime() + m_style.release : start;
      // An early release can fall before the start: a hold from 10.0 to 10.2 released 0.3 early
      // would end at 9.9, and is raised to 10.0.
      m_moves.push_back({&note, start, std::max(start, end)});
    } else if (m_style.gestures) {
      float start = note.m_fTime - kGestureRunUp;
      for (const Move& earlier : m_moves) start = std::max(start, earlier.end + kRestAfterMove);
      m_moves.push_back({&note, start, note.EndTime()});
    }
  }
}

void AutoPlayer::Begin(const Move& move) {
  const GLMRGame::Step step = GLMRGame::NoteToStep(move.note->m_uNote, move.start);
  if (!step.valid) {
    m_drummer.emplace(static_cast<eGesture>(GLMRGame::NoteToWave(move.note->m_uNote).gesture));
    return;
  }
  if (m_down[step.foot]) Touch(*m_down[step.foot], false);
  Touch(step, true);
}

void AutoPlayer::End(const Move& move) {
  const GLMRGame::Step step = GLMRGame::NoteToStep(move.note->m_uNote);
  if (!step.valid) {
    m_drummer.reset();
  } else if (m_down[step.foot] && m_down[step.foot]->time == move.start) {
    Touch(step, false);
  }
}

void AutoPlayer::Rest() {
  // Touch takes its step by value, so it can empty the slot that this loop is reading.
  for (const auto& step : m_down) {
    if (step) Touch(*step, false);
  }
  m_moves.clear();
  m_drummer.reset();
  m_lastClock.reset();
}

void AutoPlayer::Touch(GLMRGame::Step step, bool down) {
  const Side side = step.foot == GLMRGame::kLeftFoot ? Side::kLeft : Side::kRight;
  m_feet(side, static_cast<Direction>(step.direction), down);
  m_down[step.foot] = down ? std::optional(step) : std::nullopt;
}

}  // namespace test
