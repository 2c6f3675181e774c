// The catalogue of paddle clips, and loading and unloading what one reveal needs.

#include <cmath>
#include <utility>

#include "engine/gfx/texture_manager.h"
#include "engine/io/io.h"
#include "media/judges/judge_scores.h"

namespace {

constexpr const char* kCardPrefixes[kNumberOfJudges] = {"Verra", "Poz", "Tovik"};
constexpr float kShareOfOneJudge = 0.333f;

// The list `key` of the table on top, one path for each mark.
void ReadPaths(LuaWrapper& lua, const char* key, auto& paths) {
  if (!lua.PushTableField(key)) return;
  int mark = 0;
  for (auto& path : paths) {
    // Score1 fills path 0. A missing name leaves its path empty, and LoadReveal then loads no
    // paddle for that mark.
    const char* name = lua.GetStringField(NumberedKey("Score", ++mark).text);
    if (name) FormatText(path, "video/scores/%s", name);
  }
  lua.Pop();
}

}  // namespace

JudgeScores::Reveal JudgeScores::scoreSequence[kNumberOfJudges];

void JudgeScores::Initialise(const Frontend::GameData& game) {
  if (std::exchange(initialised, true)) return;
  pFE = &game;
  LoadPaddleClips();
  LuaWrapper lua;
  IO::LoadLua(&lua, kReactionScript);
  reactionSets.LoadAllReactions(lua, *game.m_input.m_data);
}

void JudgeScores::LoadPaddleClips() {
  LuaWrapper lua;
  IO::LoadLua(&lua, "judgeScores.lua");
  for (int judge = 0; judge < kNumberOfJudges; ++judge) {
    lua.PushGlobalTable(kJudgeKeys[judge]);
    ReadPaths(lua, "StillScores", scoreVideos[judge].stillScores);
    ReadPaths(lua, "HoldUpScores", scoreVideos[judge].holdUpScores);
    lua.Pop();
  }
}

void JudgeScores::CreateScoreSequence(unsigned m0, unsigned m1, unsigned m2, unsigned reference) {
  if (!initialised) return;
  // These values stand when Find has no match, so the first couple's first song is used.
  int couple = 0;
  int song = 0;
  reactionSets.Find(pFE->m_input, couple, song);
  REACTIONSTRUCT& set = reactionSets.At(couple, song);
  // Forgets the clip handles of the last sequence, so UnloadAll must have run since then.
  set.StartSequence();

  DanceVideo::InitMemory();
  phaseOpen = true;
  IO::AllowLoad(true);
  const unsigned marks[kNumberOfJudges] = {m0, m1, m2};
  for (int judge = 0; judge < kNumberOfJudges; ++judge) LoadReveal(judge, marks[judge]);
  IO::AllowLoad(false);

  const std::span<ReactionClip> idleClips = set.Clips(kIdleMood);
  // Loaded without ReactionClip::Load, so the idle picture has its own handle even if the same
  // clip is chosen as a reaction.
  idleVideo = idleClips.empty() ? kNoVideo : DanceVideo::Load(idleClips[0].fileName, false);
  for (Reveal& reveal : scoreSequence) {
    // A mood with too few clips can give two judges the same one; Load then returns the handle
    // that is already open.
    reveal.reaction =
        SelectReaction(set, reveal.markIndex, kShareOfOneJudge * static_cast<float>(reference));
    if (reveal.reaction) reveal.reactionVideo = reveal.reaction->Load();
  }
  // Only playing puts a picture into its textures.
  PlayFromStart(idleVideo);
  DanceVideo::Pause(idleVideo);

  Enter(kOpening);
  currentJudge = kNoJudge;
  mInitialReactionTimer = mVOTimer = mNextStingTimer = 0;
}

void JudgeScores::LoadReveal(int judge, unsigned mark) {
  Reveal& reveal = scoreSequence[judge];
  // A mark of 0 becomes index 0 and a mark of 14 becomes index 9, so the index fits the arrays.
  // The other fields go back to their defaults.
  reveal = {.markIndex = static_cast<int>(std::clamp<unsigned>(mark, 1, kHighestMark)) - 1};

  char name[64];
  FormatText(name, "frontend/scores/%sSt", kCardPrefixes[judge]);
  reveal.blankCard = DanceVideo::LoadTexture(name);
  // Judge 0 with a mark of 7 gets frontend/scores/Verra07.
  FormatText(name, "frontend/scores/%s%.2d", kCardPrefixes[judge], reveal.markIndex + 1);
  reveal.numberedCard = DanceVideo::LoadTexture(name);

  const char* paddle = scoreVideos[judge].holdUpScores[reveal.markIndex];
  if (*paddle) reveal.paddleVideo = DanceVideo::Load(paddle, false);
}

ReactionClip* JudgeScores::SelectReaction(REACTIONSTRUCT& set, int markIndex, float reference) {
  // Here markIndex is one less than the mark. With a reference of 21 the share is 6.993: an index
  // of 6 or 7 is taken calmly, 5 is bad and 8 is good.
  const float surprise = static_cast<float>(markIndex) - reference;
  if (std::abs(surprise) < 1.0f) return set.Choose(kIdleMood);
  return set.Choose(surprise < 0 ? kBadMood : kGoodMood);
}

void JudgeScores::setTotalVO(DanceSound::eDanceSounds s) {
  mTotalVO = s;
  if (s != DanceSound::kNoSound) DanceSound::loadOvarSound(s);
}

void JudgeScores::UnloadAll() {
  // Further calls do nothing until CreateScoreSequence opens the phase again.
  if (!std::exchange(phaseOpen, false)) return;
  // The decode thread may still be at work on a clip, so it is waited for before anything is
  // freed.
  DanceVideo::WaitForDecodeThread();
  for (Reveal& reveal : scoreSequence) {
    TextureManager::FreeTexture(reveal.blankCard);
    TextureManager::FreeTexture(reveal.numberedCard);
    DanceVideo::UnLoad(reveal.paddleVideo);
    // Where two judges share a clip, the first call closes it and the second finds nothing loaded.
    if (reveal.reaction) reveal.reaction->UnLoad();
    reveal = {};
  }
  DanceVideo::UnLoad(std::exchange(idleVideo, kNoVideo));
  DanceVideo::Reset();
}
