// One player's score for one dance. The judging says what became of each note; this turns it into
// points and combos, the statistics of the result screens, and the three judges' marks.
#pragma once

#include <array>

#include "game/chart/notes.h"
#include "game/display/score_display.h"
#include "game/scoring/hit_type.h"

namespace GLMRScoreManager {

// Accuracy is 1 less the seconds by which a press or a release was off. It must exceed these.
inline float gPerfectAcc = 0.99f;
inline float gGoodAcc = 0.95f;
inline float gOkAcc = 0.0f;

// What a ratio reads when nothing of its kind has been counted.
inline constexpr float kNotCounted = -1.0f;

// Everything that scoring counts, apart so that starting afresh is one assignment.
struct Tally {
  static constexpr int kSampleCount = 20;
  template <typename T>
  using PerDirectionAndSide = std::array<PerSide<T>, GLMRGame::kNumDirections>;

  int m_iScore = 0;
  // What each side's latest hit was made of.
  PerSide<int> m_iLastPoints = {};
  PerSide<int> m_iLinkFactor = {1, 1};
  PerSide<int> m_iFlairFactor = {1, 1};

  int m_nHits = 0;
  int m_nJudged = 0;  // Steps hit or missed.
  int m_nPerfectHits = 0;
  float m_fAccuracyCredit = 0.0f;
  int m_nFlairsHit = 0;
  int m_nFlairsJudged = 0;
  int m_nLinksHit = 0;
  int m_nLinksJudged = 0;
  int m_nGoodReleases = 0;
  int m_nBadReleases = 0;

  float m_fGesturePeak = 0.0f;  // The highest meter of the gesture now running.
  float m_fGestureEarned = 0.0f;
  float m_fGesturePossible = 0.0f;

  int m_iChain = 0;
  int m_iLongestChain = 0;
  int m_iComboMultiplier = 1;
  int m_iHighestMultiplier = 1;
  float m_fComboSum = 0.0f;

  PerDirectionAndSide<float> m_fDeltaSum = {};
  PerDirectionAndSide<int> m_nDirHits = {};
  PerDirectionAndSide<int> m_nDirMisses = {};

  // The latest steps, newest first: 1 for a hit, 0 for a miss.
  std::array<int, kSampleCount> m_Samples = {};
  int m_iSampleSum = 0;
};

class ScoreManager : public Tally, public ScoreDisplay {
 public:
  static void PreLoad();

  ScoreManager() { Init(); }
  void Init();
  // For a chart. No rule depends on how much there is in it.
  void Init(int /*notes*/, int /*flairs*/, int /*links*/) { Init(); }
  void Update();
  // Counts the points that stars are still carrying to the score.
  void PayOutStars() { m_Stars.PayOutStars(m_iScore); }

  // Steps. `delta` and `offset` are the seconds by which the player was off; `note` is an index.
  void AddHit(unsigned hitType, float delta);
  void AddMiss(unsigned hitType);
  // A press at nothing, or an early release. Neither costs anything of itself.
  void AddFumble() {}
  void AddHold(unsigned hitType, int note, float clock, float duration);
  void AddReleaseBonus(unsigned hitType, float offset, int note);
  void ReleasePenalty(unsigned hitType, int note);

  void StartGestureHold(int note, float clock, float duration);
  void UpdateGestureHold(float clock, float meter, int note);
  void EndGestureHold(int note);

  // These three are 0 before any step is judged.
  float GetTotalCompletedPer() const;
  float GetAverageHitDelta() const;
  float GetAveragePerfectHit() const;
  // These four can be kNotCounted. `side` is a Side, not a Foot.
  float GetAverageFlairHit() const;
  float GetAverageLinkHit() const;
  float GetAverageComboMultiplier() const;
  float GetAveHitForFoot(int direction, int side) const;
  // The mean offset of the hits, in seconds; negative when they were late.
  float GetAveAccForFoot(int direction, int side) const;
  // 1 for a dance without gestures.
  float GetAverageWiiGesterPerformance() const;
  int GetHighestComboMultiplier() const { return m_iHighestMultiplier; }
  int GetLongestCombo() const { return m_iLongestChain; }
  // The share of the latest steps that were hit.
  float GetLastSampleScore() const;

  // The judges' marks, from 0.05 to 1.
  float GetVerrasScore() const;
  float GetPozsScore() const;
  float GetToviksScore() const;

 private:
  void CountJudged(unsigned hitType, bool hit);
  void EndHold(Side side, int note, float factor, bool success);
  void IncrementComboHit();
  void DecrementComboMulti();
  void ResetChain();
  void ResetScoreMultiplyer();
  float getJudgeScore(float accuracyWeight, float flairWeight, float gestureWeight) const;

  // The loudest combo cheer since a chain last broke. There is one crowd for both players.
  static inline float mComboSoundLevel = 0.0f;
};

}  // namespace GLMRScoreManager
