// The judges' cut-aways: short clips that take the dance video's place while its song plays on.

#include <algorithm>

#include "engine/debug/assert.h"
#include "engine/io/io.h"
#include "engine/script/lua_wrapper.h"
#include "engine/util/text.h"
#include "media/judges/judge_scripts.h"
#include "media/sound/dance_sound.h"
#include "media/video/game_video.h"

namespace {

// LoadJudge fills m_hDanceVideoErrors in this order, so each index below kNumberOfJudges needs a
// name.
constexpr const char* kJudgeTables[] = {"Verralin", "Poz", "Tovik"};

constexpr int kMaxRedraws = 20;
constexpr float kPleasedAbove = 0.5f;
constexpr unsigned kStartDelayFrames = 2;
// The clip's last picture covers the first updates of the dance video's return.
constexpr int kHoldUpdates = 5;
constexpr int kHoldUpdatesWhenLate = 3;

}  // namespace

void GameVideo::Initialise() {
  LuaWrapper lua;
  IO::LoadLua(&lua, "judgeDanceReactions.lua");
  for (int judge = 0; judge < kNumberOfJudges; ++judge) {
    LoadJudge(lua, kJudgeTables[judge], m_hDanceVideoErrors[judge]);
  }
  m_started = false;
}

// The judge is emptied first, so one without a table has no clips. Both lists share one array:
// with 3 good and 2 bad reactions, the bad ones start at index 3. A number without a name is
// skipped and the next clip takes its place, so the stored counts are those found, not those the
// script declares.
void GameVideo::LoadJudge(LuaWrapper& lua, const char* table, DANCEREACTIONS_STRUCT& judge) {
  judge = {};
  if (!lua.GlobalExists(table)) return;
  lua.PushGlobalTable(table);
  const int good = ReadCount(lua, "numberGoodReactions");
  const int bad = ReadCount(lua, "numberBadReactions");
  auto* clips = new DanceReactionClip[good + bad];

  // Gives the number of clips found.
  const auto readList = [&](const char* list, DanceReactionClip* first, int count) {
    if (!lua.PushTableField(list)) return 0;
    int found = 0;
    for (int number = 1; number <= count; ++number) {
      const char* name = lua.GetStringField(NumberedKey("DanceReaction", number).text);
      if (!name) {
        QOR_REPORT("%s.%s has no clip %d", table, list, number);
        continue;
      }
      char platformName[sizeof first->fileName];
      CopyText(platformName, name);
      DanceVideo::VideoPlatformCheck(platformName);
      FormatText(first[found++].fileName, "video/j_react/%s", platformName);
    }
    lua.Pop();
    return found;
  };
  if (QOR_ASSERT(clips)) {
    judge = {readList("GoodReactions", clips, good), readList("BadReactions", clips + good, bad),
             clips, clips + good};
  }
  lua.Pop();
}

// A clip of a random judge, if possible one that is not in use. Null when no judge has any.
GameVideo::DanceReactionClip* GameVideo::DrawClip(bool good) {
  // Judges without clips are left out, which keeps both remainders below from dividing by zero.
  // The judge is drawn before the clip, so a clip from a short list comes up more often than one
  // from a long list.
  std::span<DanceReactionClip> lists[kNumberOfJudges];
  int judges = 0;
  for (const DANCEREACTIONS_STRUCT& judge : m_hDanceVideoErrors) {
    if (!judge.Clips(good).empty()) lists[judges++] = judge.Clips(good);
  }
  if (judges == 0) return nullptr;

  for (int redraws = 0;; ++redraws) {
    const std::span<DanceReactionClip> clips = lists[OSRand() % judges];
    DanceReactionClip& clip = clips[OSRand() % clips.size()];
    // Every clip may be in use, so the search gives up on draw 21 and returns one that is.
    // SelectCutAways then lets two slots share it without loading it again.
    if (!clip.inUse || redraws == kMaxRedraws) return &clip;
  }
}

// Overwrites the slots without unloading them, so UnloadCutAways has to come before a second
// selection.
void GameVideo::SelectCutAways() {
  IO::AllowLoad(true);
  IO::UseHostDrive(true);
  for (const bool good : {true, false}) {
    for (DanceReactionClip*& clip : good ? GoodSelection : BadSelection) {
      clip = DrawClip(good);
      if (!clip || clip->inUse) continue;
      clip->handle = DanceVideo::LoadToMem(clip->fileName, false);
      clip->inUse = 1;
    }
  }
  IO::UseHostDrive(false);
  IO::AllowLoad(false);
  numGoodReactions = numBadReactions = totalReactions = 0;
}

void GameVideo::UnloadCutAways() {
  DropCutAway();
  for (const bool good : {true, false}) {
    for (DanceReactionClip*& clip : good ? GoodSelection : BadSelection) {
      if (!clip) continue;
      DanceVideo::UnLoad(clip->handle);
      clip->inUse = 0;
      // A clip shared by two slots comes round again, and must not show its old handle then.
      clip->handle = kNoVideo;
      clip = nullptr;
    }
  }
}

// ErrorInsert itself checks just the count, so a direct call replaces a cut-away that is waiting
// or showing.
bool GameVideo::AddJudgeCutAway() {
  return !m_trainingMode && totalReactions < kMaxCutAways && !m_ErrorInsert;
}

void GameVideo::ErrorInsert(float level) {
  if (totalReactions >= kMaxCutAways) return;
  DanceVideo::Pause(m_DvError);
  if (m_InsertRender) DanceVideo::BlankVideo(m_gameDanceDVHandle, true);
  DropCutAway();

  const bool good = level > kPleasedAbove;
  int& next = good ? numGoodReactions : numBadReactions;
  const DanceReactionClip* clip = (good ? GoodSelection : BadSelection)[next];
  // Moves on even if the clip is then refused, so the next call tries another slot.
  next = (next + 1) % kMaxCutAways;

  // A clip of one frame is one that could not be decoded.
  const unsigned length = clip ? DanceVideo::GetTotalFrame(clip->handle) : 0;
  const unsigned earliestEnd = GetCurrentFrame() + kStartDelayFrames + length;
  if (length <= 1 || earliestEnd > GetTotalFrames()) return;

  // The dance comes back on a key frame, where its decoder can take up again at no cost.
  const unsigned keyFrame = DanceVideo::GetNextKeyFrame(m_gameDanceDVHandle, earliestEnd);
  // At frame 100, a clip of 60 frames could end at 162. If the next key frame is 181, it ends at
  // 180 and starts at 120, so the wait comes before the clip and not after it. Without a key frame
  // it runs from 102 to 162.
  m_iDelayEndFrame = keyFrame == 0 ? earliestEnd : keyFrame - 1;
  m_iDelayInsertFrame = m_iDelayEndFrame - length;
  m_ErrorInsert = true;
  m_DvError = clip->handle;
  mErrorLevel = level;
  ++totalReactions;
  DanceVideo::ClaimTextureSlot(m_DvError);
}

void GameVideo::UpdateCutAway() {
  const unsigned frame = GetCurrentFrame();
  if (!m_InsertRender) {
    // The start needs this exact frame. If updates skipped it, the clip is dropped, since a late
    // start would carry it past its planned end. It still counts in totalReactions.
    if (frame == m_iDelayInsertFrame) ShowCutAway();
    if (frame > m_iDelayInsertFrame) DropCutAway();
  } else if (m_InsertEnd > 0) {
    if (--m_InsertEnd == 0) DropCutAway();
  } else if (frame >= m_iDelayEndFrame) {
    DanceVideo::SetToBeginningFrame(m_DvError);
    DanceVideo::Pause(m_DvError);
    DanceVideo::BlankVideo(m_gameDanceDVHandle, true);
    m_InsertEnd = frame == m_iDelayEndFrame ? kHoldUpdates : kHoldUpdatesWhenLate;
  }
  DanceVideo::Update(m_DvError);
}

void GameVideo::ShowCutAway() {
  DanceVideo::Play(m_DvError, false);
  DanceVideo::BlankVideo(m_gameDanceDVHandle, false);
  m_InsertRender = true;
  DanceSound::playParameter(DanceSound::Crowd_Critique_Dance, "CritiqueState", mErrorLevel);
}

// Releases the slot while m_DvError still names it. The clip is not paused and the dance is not
// shown again here: a caller that wants that does it first, as ErrorInsert does.
void GameVideo::DropCutAway() {
  DanceVideo::ReleaseTextureSlot(m_DvError);
  m_ErrorInsert = m_InsertRender = false;
  m_InsertEnd = 0;
  m_DvError = kNoVideo;
}
