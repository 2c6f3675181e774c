/*
 * Reads the couples' reaction clips from a script and hands them out by mood, repeating one only
 * when its mood has no unused clip left. LoadAllReactions fills a set for each couple and song
 * that fits, Find turns the current dance into the indices of a set, and Choose draws from it.
 * StartSequence clears the marks of use and forgets the handles, so loaded clips must be unloaded
 * before it. PlayFromStart and PutAway take and give back a clip's texture slot.
 */
#include "media/judges/reactions.h"

#include <algorithm>
#include <cstring>

#include "engine/debug/assert.h"
#include "engine/script/lua_wrapper.h"
#include "engine/util/text.h"

namespace {

// Indexed by eReactionMood, so the order must be that of the enum.
constexpr const char* kMoodKeys[kNumberOfMoods] = {"Good", "Idle", "Bad"};
constexpr int kDrawSteps = 100;

bool Same(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

void MakePath(std::span<char> path, const char* directory, const char* name) {
  FormatText(path, "video/d_react/%s%s", directory, name);
}

// Adds the clips that the table on top lists for a mood, and gives their number.
int ReadMood(LuaWrapper& lua, eReactionMood mood, const char* directory,
             ReactionCollectionStruct& set) {
  if (!lua.PushTableField(kMoodKeys[mood])) return 0;
  const int before = set.total;
  for (int index = 1; index <= lua.TableSize(); ++index) {
    if (const char* name = lua.GetStringArrayField(index)) {
      MakePath(set.clips[set.total++].fileName, directory, name);
    }
  }
  lua.Pop();
  return set.total - before;
}

void ReadClips(LuaWrapper& lua, ReactionCollectionStruct& set) {
  // This is an upper bound, since ReadMood skips the entries that give no name.
  int room = 0;
  for (const char* key : kMoodKeys) room += std::max(lua.GetSizeOfTableField(key), 0);
  set.clips = new ReactionClip[room];
  if (!set.clips) return;

  char directory[kClipPathSize];
  CopyText(directory, lua.GetStringField("directory"));
  set.numberGood = ReadMood(lua, kGoodMood, directory, set);
  set.numberIdle = ReadMood(lua, kIdleMood, directory, set);
  set.numberBad = ReadMood(lua, kBadMood, directory, set);
}

}  // namespace

dvHandle ReactionClip::Load() {
  if (loadCount++ == 0) handle = DanceVideo::Load(fileName, false);
  return handle;
}

void ReactionClip::UnLoad() {
  // Closes the clip however often it was loaded, so a handle that another holder has kept is no
  // longer valid.
  if (loadCount > 0) DanceVideo::UnLoad(handle);
  loadCount = 0;
  handle = kNoVideo;
}

std::span<ReactionClip> ReactionCollectionStruct::Clips(eReactionMood mood) const {
  // With 4 good, 3 idle and 2 bad clips the moods take places 0 to 3, 4 to 6 and 7 to 8; ReadClips
  // must add them in this order.
  const std::span all(clips, total);
  if (mood == kGoodMood) return all.first(numberGood);
  return mood == kIdleMood ? all.subspan(numberGood, numberIdle) : all.last(numberBad);
}

void ReactionCollectionStruct::StartSequence() {
  for (ReactionClip& clip : std::span(clips, total)) {
    clip.used = clip.loadCount = 0;
    clip.handle = kNoVideo;
  }
}

ReactionClip* ReactionCollectionStruct::Choose(eReactionMood mood) {
  const std::span<ReactionClip> choice = Clips(mood);
  if (choice.empty()) return nullptr;
  // Of 7 clips, a draw of 50 starts at 7 * 50 / 100 = 3. The walk passes over used clips and wraps
  // at the end; when all are used it comes back to its start, and that clip is repeated.
  const size_t start = choice.size() * (OSRand() % kDrawSteps) / kDrawSteps;
  size_t step = 0;
  while (step < choice.size() && choice[(start + step) % choice.size()].used) ++step;
  ReactionClip& clip = choice[(start + step) % choice.size()];
  clip.used = 1;
  return &clip;
}

void ReactionCatalogue::LoadAllReactions(LuaWrapper& lua, const Frontend::FEData& data) {
  for (int couple = 0; couple < data.m_pairs.Num(); ++couple) {
    const Frontend::PairData& pair = *data.m_pairs[couple];
    const Frontend::PairSongs* songs = data.m_pairSongs.SongsFor(pair.m_code);
    for (int song = 0; songs && song < songs->Num(); ++song) {
      const char* dance = (*songs)[song]->m_code;
      if (couple < kMaxCouples && song < kMaxSongs) {
        LoadReactions(lua, pair.Male().m_code, pair.Female().m_code, dance, m_sets[couple][song]);
      } else {
        QOR_REPORT("no room for the reactions of %s to %s", pair.m_code, dance);
      }
    }
  }
}

void ReactionCatalogue::LoadReactions(LuaWrapper& lua, const char* male, const char* female,
                                      const char* dance, ReactionCollectionStruct& set) {
  set = {};
  // Named even when it stays empty, so that the dance does not get another song's clips.
  FormatText(set.couple, "%s%s", male, female);
  CopyText(set.male, male);
  CopyText(set.female, female);
  CopyText(set.song, dance);
  // Without the table the set has no clips, and Choose returns null for it.
  if (!QOR_ASSERT_TEXT(lua.GlobalExists(dance), "lua->GlobalExists(dance)")) return;

  lua.PushGlobalTable(dance);
  ReadClips(lua, set);
  if (const char* name = lua.GetStringField("Success")) MakePath(set.success, "", name);
  if (const char* name = lua.GetStringField("Failure")) MakePath(set.failure, "", name);
  lua.Pop();
}

// Without a match, couple and song keep the caller's values. The dancer may be in several couples,
// so the song must match too; the last match counts.
void ReactionCatalogue::Find(const Frontend::GameInput& dance, int& couple, int& song) const {
  const Frontend::CharacterData* dancer = dance.Character();
  if (!dancer || !dance.m_song) return;
  for (int c = 0; c < kMaxCouples; ++c) {
    const ReactionCollectionStruct& first = m_sets[c][0];
    if (!Same(dancer->m_code, first.male) && !Same(dancer->m_code, first.female)) continue;
    for (int s = 0; s < kMaxSongs; ++s) {
      if (!Same(m_sets[c][s].song, dance.m_song->m_code)) continue;
      couple = c;
      song = s;
    }
  }
}

void PlayFromStart(dvHandle clip) {
  DanceVideo::ClaimTextureSlot(clip);
  DanceVideo::SetToBeginningFrame(clip);
  DanceVideo::Play(clip, false);
}

// Waits first, so that the decode thread is done with the clip before its slot is released.
void PutAway(dvHandle clip) {
  DanceVideo::WaitForDecodeThread();
  DanceVideo::Pause(clip);
  DanceVideo::ReleaseTextureSlot(clip);
}
