// Commands for the dance: having a chart danced on a controller, and watching how it goes.

#include <array>
#include <optional>

#include "engine/particles/particle_manager.h"
#include "game/dance/dance_manager.h"
#include "game/training/training_room.h"
#include "media/video/dance_video.h"
#include "tests/journeys/runner/journey.h"
#include "tests/support/auto_player.h"

namespace journey {
namespace {

// One slot per player, indexed by what CheckPlayer gives (0 or 1). A filled slot means that player
// is being danced for; the AutoPlayer lives here until another dance command replaces it or
// StopDancing empties both slots.
std::array<std::optional<test::AutoPlayer>, 2> g_dancers;

// The value read stays on the stack, so each call moves the top by one. A missing field counts as
// nil and gives the fallback, but a value that is no number raises a Lua error.
float NumberField(lua_State* L, const char* key, float fallback) {
  lua_getfield(L, 1, key);
  return static_cast<float>(luaL_optnumber(L, lua_gettop(L), fallback));
}

// Only nil takes the fallback; an explicit false stays false, and 0 is true as everywhere in Lua.
bool BooleanField(lua_State* L, const char* key, bool fallback) {
  lua_getfield(L, 1, key);
  return lua_isnil(L, -1) ? fallback : lua_toboolean(L, -1);
}

int Dance(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  // Pads a missing player with nil. The field readers leave their values on the stack, so with one
  // argument the value of `hits` would land at index 2, where CheckGamepad and CheckRemote look
  // for the player further down.
  lua_settop(L, 2);
  const int player = CheckPlayer(L, 2);
  const test::DanceStyle style{.hits = NumberField(L, "hits", 1.0f),
                               .lateness = NumberField(L, "late", 0.0f),
                               .jitter = NumberField(L, "jitter", 0.0f),
                               .release = NumberField(L, "release", 0.0f),
                               .gestures = BooleanField(L, "gestures", true)};
  // `keys` wins over `gamepad`, and the remote is the default. The device is looked up before
  // emplace runs, so a missing one raises its error with the earlier dancer still in place.
  if (BooleanField(L, "keys", false)) {
    g_dancers[player].emplace(player, test::AutoPlayer::Keys{player}, style);
  } else if (BooleanField(L, "gamepad", false)) {
    g_dancers[player].emplace(player, CheckGamepad(L, 2).AsFeet(), style);
  } else {
    g_dancers[player].emplace(player, CheckRemote(L, 2), style);
  }
  return 0;
}

int StopDancing(lua_State* /*L*/) {
  for (auto& dancer : g_dancers) dancer.reset();
  return 0;
}

int DanceState(lua_State* L) {
  const GLMRGame::DanceManager* dance = GLMRGame::DanceManager::Current();
  // Without a dance the script gets no value at all, and the player argument is not even checked.
  if (!dance) return 0;
  const GLMRScoreManager::ScoreManager& scores = dance->m_ScoreManager[CheckPlayer(L, 1)];
  lua_newtable(L);
  SetNumber(L, "video_time", dance->GetVideoTime());
  SetNumber(L, "step_time", dance->GetStepDataTime());
  SetNumber(L, "score", scores.m_iScore);
  SetNumber(L, "hits", scores.m_nHits);
  SetNumber(L, "longest_combo", scores.GetLongestCombo());
  SetNumber(L, "timing", scores.GetAverageHitDelta());
  SetNumber(L, "steps", scores.m_nJudged);
  SetNumber(L, "broken_holds", scores.m_nBadReleases);
  SetNumber(L, "gestures", scores.GetAverageWiiGesterPerformance());
  SetNumber(L, "effects", qorParticleMgr::GetNumEmitters());
  return 1;
}

int TrainingState(lua_State* L) {
  // The cast gives null both without a dance and for a dance that is no training room.
  const auto* room = dynamic_cast<const TrainingRoom*>(GLMRGame::DanceManager::Current());
  if (!room) return 0;
  const PromptRenderer& prompt = room->GetHelpPrompt()->GetRenderer();
  lua_newtable(L);
  SetBoolean(L, "practising", room->IsPractising());
  SetBoolean(L, "statistics", room->IsShowingStats());
  // A prompt still fading in or out counts as none: the null becomes nil, which leaves the field
  // out of the table.
  SetString(L, "prompt", prompt.GetFade() == 1.0f ? prompt.GetShownText() : nullptr);
  return 1;
}

int SoundtrackVolume(lua_State* L) {
  lua_pushnumber(L, DanceVideo::getGlobalVolume());
  return 1;
}

}  // namespace

void AddDanceCommands(lua_State* L) {
  // No closing null entry is needed, as AddCommands takes a span that knows its length.
  static constexpr luaL_Reg kCommands[] = {{"dance", Dance},
                                           {"stop_dancing", StopDancing},
                                           {"dance_state", DanceState},
                                           {"training_state", TrainingState},
                                           {"soundtrack_volume", SoundtrackVolume}};
  AddCommands(L, kCommands);
}

}  // namespace journey
