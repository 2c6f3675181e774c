// The couples' reaction clips, by couple, song and mood. The judges' comments and their scores each
// keep a catalogue of them, read from the same script.
#pragma once

#include <span>

#include "frontend/data/game_data.h"
#include "media/video/dance_video.h"

class LuaWrapper;

inline constexpr char kReactionScript[] = "DancerReactions.lua";
inline constexpr int kClipPathSize = 152;

// A clip that a sequence shows more than once is loaded once.
struct ReactionClip {
  dvHandle Load();
  void UnLoad();

  char fileName[kClipPathSize] = {};
  int used = 0;  // It has been chosen in this sequence.
  int loadCount = 0;
  dvHandle handle = kNoVideo;
};

enum eReactionMood : int { kGoodMood, kIdleMood, kBadMood, kNumberOfMoods };

// One couple's reactions to one song.
struct ReactionCollectionStruct {
  static constexpr int kCodeSize = Frontend::SongData::kCodeSize;

  std::span<ReactionClip> Clips(eReactionMood mood) const;
  // Makes every clip unused and not loaded.
  void StartSequence();
  // A random clip, if possible one that is not used yet. Null when the mood has none.
  ReactionClip* Choose(eReactionMood mood);

  char couple[kCodeSize] = {};
  char male[kCodeSize] = {};
  char female[kCodeSize] = {};
  char song[kCodeSize] = {};
  int total = 0;
  int numberGood = 0;
  int numberIdle = 0;
  int numberBad = 0;
  ReactionClip* clips = nullptr;  // One block, in the order of the moods.
  // The script names these two, but no screen shows them.
  char success[kClipPathSize] = {};
  char failure[kClipPathSize] = {};
};

class ReactionCatalogue {
 public:
  static constexpr int kMaxCouples = 10;
  static constexpr int kMaxSongs = 4;

  // Couples and songs beyond the limits are reported and left out.
  void LoadAllReactions(LuaWrapper& lua, const Frontend::FEData& data);

  // Sets the two places to those of the dance's couple and song; without a match, leaves them.
  void Find(const Frontend::GameInput& dance, int& couple, int& song) const;
  ReactionCollectionStruct& At(int couple, int song) { return m_sets[couple][song]; }

 private:
  static void LoadReactions(LuaWrapper& lua, const char* male, const char* female,
                            const char* dance, ReactionCollectionStruct& set);

  ReactionCollectionStruct m_sets[kMaxCouples][kMaxSongs];
};

// Starting and putting away a clip of a sequence.
void PlayFromStart(dvHandle clip);
void PutAway(dvHandle clip);
