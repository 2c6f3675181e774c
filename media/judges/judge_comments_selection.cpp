// The catalogue of comments, and the weighted draw that picks a dance's six with their reactions.

#include <cstdlib>

#include "engine/debug/assert.h"
#include "engine/io/io.h"
#include "media/judges/judge_comments.h"
#include "media/sound/dance_sound.h"

namespace {

// Each takes the next byte of a comment's topic bits.
constexpr const char* kGroupKeys[] = {"GroupA", "GroupB", "GroupC"};

constexpr int kAnyDance = 0;
// A mark of 7 admits comments ranked 6 to 8.
constexpr int kRankTolerance = 1;
// A chosen comment falls from 1 to 0.5; eight growths by a tenth bring it back above 1, as 0.5 *
// 1.1^8 is about 1.07.
constexpr float kWeightWhenChosen = 0.5f;
constexpr float kWeightWhenPassedOver = 1.1f;
constexpr int kDrawSteps = 100000;
constexpr int kLowestIdleRank = 4;
constexpr int kLowestGoodRank = 7;
constexpr int kWidestWhim = 2;  // Ranks by which a couple may take a comment better or worse.
constexpr float kShareOfVolumeUnderJudge = 0.4f;

// From the table on top. False when it names no clip.
bool ReadComment(LuaWrapper& lua, JudgeComments::Comment& comment) {
  const char* title = lua.GetStringField("title");
  if (!title) return false;
  FormatText(comment.fileName, "video/j_comm/%s", title);
  comment.rank = ReadCount(lua, "rank");
  comment.danceType = ReadCount(lua, "danceType");
  // With values up to 255, GroupA fills bits 0 to 7, GroupB 8 to 15 and GroupC 16 to 23: a GroupA
  // of 1 and a GroupB of 2 give 1 | 2 << 8 = 513.
  int shift = 0;
  for (const char* key : kGroupKeys) {
    comment.groups |= ReadCount(lua, key) << shift;
    shift += 8;
  }
  return true;
}

// The random numbers end far below kDrawSteps, so one alone would never reach the last candidates.
float DrawShare() {
  // Two random numbers serve as the digits of one larger number. Its remainder gives a share from
  // 0 to 0.99999, which never reaches 1.
  const int number = OSRand() * (kOSRandMax + 1);
  return static_cast<float>((number + OSRand()) % kDrawSteps) / kDrawSteps;
}

}  // namespace

JudgeComments::Turn JudgeComments::judgeComments[kNumberOfJudges][kCommentsPerJudge];

void JudgeComments::Initialise(const Frontend::GameData& game) {
  pFE = &game;
  {
    LuaWrapper lua;
    IO::LoadLua(&lua, "judgeComments.lua");
    for (int judge = 0; judge < kNumberOfJudges; ++judge) {
      LoadJudge(lua, kJudgeKeys[judge], judgeCommentLists[judge]);
    }
  }
  LuaWrapper lua;
  IO::LoadLua(&lua, kReactionScript);
  reactionList.LoadAllReactions(lua, *game.m_input.m_data);
  OSSeedRand(static_cast<uint32_t>(OSGetTime()));
  NoteUserVolume();
}

void JudgeComments::LoadJudge(LuaWrapper& lua, const char* table, CommentCollectionStruct& list) {
  list = {};
  if (!lua.GlobalExists(table)) return;
  lua.PushGlobalTable(table);
  const int count = ReadCount(lua, "numberOfComments");
  list.comments = new Comment[count];
  for (int number = 0; number < count && QOR_ASSERT(list.comments); ++number) {
    const bool exists = lua.PushTableField(NumberedKey("comment", number).text);
    // The count is both the next free slot and the number read so far. An entry without a title
    // leaves its slot to the next one, so the list has no gaps.
    if (exists && ReadComment(lua, list.comments[list.count])) {
      ++list.count;
    } else {
      QOR_REPORT("%s has no comment%d with a title", table, number);
    }
    if (exists) lua.Pop();
  }
  lua.Pop();
}

void JudgeComments::CreateJudgingSequence(const unsigned* scores) {
  DanceVideo::InitMemory();
  phaseOpen = true;
  currentJudge = currentJudgeComment = 0;
  endedComments = false;
  if (QOR_ASSERT(pFE)) reactionList.Find(pFE->m_input, mCouple, mDance);

  for (int judge = 0; judge < kNumberOfJudges; ++judge) {
    BuildCommentRefs(judgeCommentLists[judge], scores[judge], kAnyDance);
    for (Turn& turn : judgeComments[judge]) {
      turn = {.comment = noCommentRefs > 0 ? CommentRefs[SelectComment()] : nullptr};
      if (turn.comment) UpdateCommentRefs(turn.comment->groups);
    }
    // Waits until both draws are done: a weight that grew between them would no longer agree with
    // totalCommentWeight.
    UpdateWeights(judgeCommentLists[judge]);
  }

  ReactionCollectionStruct& set = reactionList.At(mCouple, mDance);
  set.StartSequence();
  for (auto& turns : judgeComments) {
    for (Turn& turn : turns) {
      // The couple answer the rank of the comment, not the judge's mark, which may differ from it
      // by one.
      if (turn.comment) turn.reaction = SelectReaction(set, turn.comment->rank, true);
    }
  }
  currentJudgeVid = currentReactionVid = kNoVideo;
  NoteUserVolume();
}

void JudgeComments::BuildCommentRefs(const CommentCollectionStruct& list, unsigned rank,
                                     int danceType) {
  noCommentRefs = 0;
  totalCommentWeight = 0;
  for (Comment& comment : list.All()) {
    // The difference is taken in signed 64 bits; in unsigned arithmetic a rank of 6 against a mark
    // of 7 would wrap to a huge number instead of giving -1.
    const bool suits = std::abs(int64_t{comment.rank} - rank) <= kRankTolerance;
    if (!suits || comment.danceType != danceType) continue;
    if (noCommentRefs == kMaxCandidates) {
      QOR_REPORT("more than %d comments suit the mark %u", kMaxCandidates, rank);
      return;
    }
    comment.state = kCandidate;
    // The total covers just the entries that are still kCandidate, so whatever changes such a
    // state must also take the weight off.
    totalCommentWeight += comment.weight;
    CommentRefs[noCommentRefs++] = &comment;
  }
}

int JudgeComments::SelectComment() {
  // Walks the weights until the target is used up, so a comment's chance is in proportion to its
  // weight. With weights 1, 0.5 and 1.5 and a share of 0.4, the target of 1.2 falls to 0.2, then
  // to -0.3, and the second comment is chosen.
  float target = totalCommentWeight * DrawShare();
  for (int index = 0; index < noCommentRefs; ++index) {
    Comment& comment = *CommentRefs[index];
    if (comment.state != kCandidate) continue;
    target -= comment.weight;
    if (target > 0) continue;
    comment.state = kChosen;
    totalCommentWeight -= comment.weight;
    comment.weight *= kWeightWhenChosen;
    return index;
  }
  // Reached when no candidate is left, or when rounding leaves a trace of the target. It can give
  // a comment already chosen or excluded, and changes no state or weight.
  return OSRand() % noCommentRefs;
}

void JudgeComments::UpdateCommentRefs(int groups) {
  for (Comment* comment : std::span(CommentRefs, noCommentRefs)) {
    if (comment->state != kCandidate || !(comment->groups & groups)) continue;
    comment->state = kExcluded;
    totalCommentWeight -= comment->weight;
  }
}

void JudgeComments::UpdateWeights(const CommentCollectionStruct& list) {
  for (Comment& comment : list.All()) {
    if (comment.state != kChosen) comment.weight *= kWeightWhenPassedOver;
  }
}

ReactionClip* JudgeComments::SelectReaction(ReactionCollectionStruct& set, unsigned rank,
                                            bool exact) {
  // The whim runs from -2 to 2. A rank of 5 is idle when exact, but with a whim of 2 it counts as
  // 7, which is good.
  const int whim = exact ? 0 : OSRand() % (2 * kWidestWhim + 1) - kWidestWhim;
  const int felt = static_cast<int>(rank) + whim;
  if (felt < kLowestIdleRank) return set.Choose(kBadMood);
  return set.Choose(felt < kLowestGoodRank ? kIdleMood : kGoodMood);
}

void JudgeComments::NoteUserVolume() {
  mFullVolume = DanceSound::getUserVolume();
  mFadedVolume = kShareOfVolumeUnderJudge * mFullVolume;
}
