// Commands that only look: which screen, message or menu is showing, the results and the profile.

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/app/disc_error_screen.h"
#include "engine/input/pad.h"
#include "frontend/menu/menu_items.h"
#include "frontend/menu/menu_screen.h"
#include "frontend/screens/layers/home_menu_screen.h"
#include "frontend/screens/layers/pad_removed_screen.h"
#include "frontend/screens/loading/loading_manager.h"
#include "frontend/screens/results/hi_score_screen.h"
#include "frontend/screens/selection/carousel_screen.h"
#include "media/sound/dance_sound.h"
#include "media/video/demo_video.h"
#include "tests/journeys/runner/journey.h"
#include "tests/journeys/runner/screens.h"

namespace journey {
namespace {

using Frontend::g_FE;

Frontend::Frontend& CheckFrontend(lua_State* L) {
  // luaL_error does not return, so the dereference below is reached only with a frontend. Commands
  // that have called this once may use g_FE directly afterwards.
  if (!g_FE) luaL_error(L, "the game has not finished starting");
  return *g_FE;
}

// Frontend::MainMenuScreen is "MainMenu".
void PushName(lua_State* L, const Frontend::Screen& screen) {
  // The demangler allocates its result with malloc, hence std::free as the deleter. `name` is a
  // view into that buffer, and lua_pushlstring copies from it before it is freed.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(typeid(screen).name(), nullptr, nullptr, nullptr), std::free);
  std::string_view name = demangled.get();
  // For a class outside any namespace rfind gives npos, and npos + 1 is 0, so the whole name
  // stays. "Frontend::HiScoreScreen" becomes "HiScoreScreen" here and "HiScore" on the next line.
  name.remove_prefix(name.rfind(':') + 1);
  if (name.ends_with("Screen")) name = name.substr(0, name.rfind("Screen"));
  lua_pushlstring(L, name.data(), name.size());
}

int Screen(lua_State* L) {
  // The order of the cases matters. A disc error hides whatever else is going on, so it comes
  // first. FindScreen gives null without a frontend, so the `!screen` case also guards the use of
  // g_FE in the one after it. The home menu is asked for before the screen, because the main layer
  // still has its own screen while that menu is shown.
  const auto* screen = FindScreen<Frontend::Screen>();
  if (IsDiscErrorShown()) {
    lua_pushliteral(L, "DiscError");
  } else if (LoadingManager::IsRunning() || !screen) {
    lua_pushliteral(L, "Loading");
  } else if (g_FE->m_homeMenu->m_bShown) {
    lua_pushliteral(L, "HomeMenu");
  } else {
    PushName(L, *screen);
  }
  return 1;
}

const Frontend::MessageBox* ShownBox() {
  if (!g_FE) return nullptr;
  // The first box that is shown wins: the one for a removed pad, then the alerts, then a message
  // box in the main layer. The cast gives the list a single element type.
  for (const Frontend::MessageBox* box : {static_cast<Frontend::MessageBox*>(g_FE->m_padRemoved),
                                          g_FE->m_alerts, FindScreen<Frontend::MessageBox>()}) {
    if (box && box->IsShown()) return box;
  }
  return nullptr;
}

int Message(lua_State* L) {
  // Without a box the null is pushed as nil.
  lua_pushstring(L, ShownBox() ? ShownBox()->GetText() : nullptr);
  return 1;
}

int Loaded(lua_State* L) {
  // While the loading manager runs, loading counts as done only once it is waiting; otherwise the
  // existence of the frontend decides.
  lua_pushboolean(L, LoadingManager::IsRunning() ? LoadingManager::IsWaiting() : g_FE != nullptr);
  return 1;
}

// The frontend knows nothing of the wipes inside the training room.
bool IsWiping() {
  // Asks for the main layer's own screen and not for FindScreen's result, which would look past
  // the stack to a screen inside it. g_FE must exist here; Busy checks that before calling.
  const auto* stack = dynamic_cast<const Frontend::ScreenStack*>(MainScreen());
  return g_FE->GetTransitioning() || (stack && stack->GetSlotTransitioning());
}

int Busy(lua_State* L) {
  // False while loading, even if a wipe is under way. The order of the conditions keeps IsWiping
  // from running without a frontend.
  lua_pushboolean(
      L, g_FE && !LoadingManager::IsRunning() && (IsWiping() || g_FE->GetTransition().IsStarted()));
  return 1;
}

const Frontend::Menu* ShownMenu() {
  // A message box comes before the screen beneath it, so its menu is the one reported. The three
  // casts below cover the screens whose menu can be read; for another kind, or before the frontend
  // exists, the result is null.
  if (const auto* box = ShownBox()) return &box->GetMenu();
  auto* screen = FindScreen<Frontend::Screen>();
  if (auto* menu = dynamic_cast<Frontend::MenuScreen*>(screen)) return &menu->GetMenu();
  if (auto* wheel = dynamic_cast<Frontend::CarouselScreen*>(screen)) return &wheel->GetMenu();
  if (auto* initials = dynamic_cast<Frontend::HiScoreScreen*>(screen)) return &initials->GetMenu();
  return nullptr;
}

int Menu(lua_State* L) {
  const Frontend::Menu* menu = ShownMenu();
  if (!menu) return 0;
  // A menu may have no current item: the cast then gives null, and `locked` checks for itself. An
  // item that is not a BoxTextMenuItem leaves `text` out of the table.
  const auto* button = dynamic_cast<const Frontend::BoxTextMenuItem*>(menu->m_pCurrent);
  lua_newtable(L);
  // Scripts count from 1, so the game's index 0 is reported as 1.
  SetNumber(L, "index", menu->GetIndex() + 1);
  SetNumber(L, "count", menu->m_iCount);
  SetBoolean(L, "focus", menu->m_bFocus);
  SetBoolean(L, "locked", menu->m_pCurrent && menu->m_pCurrent->m_bLocked);
  SetString(L, "text", button ? button->GetText() : nullptr);
  return 1;
}

int Pointer(lua_State* L) {
  const qorIO::Pad* pad = CheckFrontend(L).GetController(CheckPlayer(L, 1));
  lua_pushnumber(L, pad->GetPointerX());
  // Two results, x and then y.
  lua_pushnumber(L, pad->GetPointerY());
  return 2;
}

int Setup(lua_State* L) {
  const Frontend::GameInput& input = CheckFrontend(L).m_gameData.m_input;
  lua_newtable(L);
  // The field is missing as long as no song is set.
  SetString(L, "song", input.m_song ? input.m_song->m_code : nullptr);
  SetNumber(L, "players", input.m_players);
  SetBoolean(L, "male", input.m_male);
  SetBoolean(L, "professional", input.m_professional);
  // The game counts rounds from 0, the script from 1.
  SetNumber(L, "round", g_FE->m_volatileData.m_singlePlayer.m_round + 1);
  return 1;
}

int Result(lua_State* L) {
  const Frontend::GameOutput& output = CheckFrontend(L).m_gameData.m_output;
  // Score and marks belong to the player asked for, while `passed` is one value for the whole
  // game.
  const Frontend::ScoreData& record = output.m_scores[CheckPlayer(L, 1)];
  lua_newtable(L);
  SetNumber(L, "score", record.m_score);
  SetNumber(L, "marks", record.TotalMarks());
  SetBoolean(L, "passed", output.m_completed);
  return 1;
}

int Couples(lua_State* L) {
  // The argument picks which of the profile's two sets of unlocks is read; leaving it out counts
  // as false.
  const Frontend::ProfileUnlocks& unlocks = CheckFrontend(L).m_profile.Unlocks(lua_toboolean(L, 1));
  lua_newtable(L);
  int index = 0;
  for (const Frontend::PairData* pair : g_FE->m_data.m_pairs) {
    lua_newtable(L);
    SetBoolean(L, "unlocked", unlocks.PairUnlocked(*pair));
    SetBoolean(L, "completed", unlocks.PairCompleted(*pair));
    // Takes the inner table off the stack and stores it in the outer one just below. Couples are
    // numbered from 1 in the order of m_pairs.
    lua_rawseti(L, -2, ++index);
  }
  return 1;
}

int HighScoresOf(lua_State* L) {
  const Frontend::SongData* song = CheckFrontend(L).m_data.m_songs.Get(luaL_checkstring(L, 1));
  // An unknown code ends the command here, before the song is dereferenced below.
  luaL_argcheck(L, song, 1, "no such song");
  const HighScores::HSEntry entry = g_FE->m_profile.m_highScores.GetTopThree(*song, nullptr);
  lua_newtable(L);
  // Counts down, so the table lists m_scores in reverse: with 3 entries the first goes to index 3
  // and the last to index 1.
  int place = HighScores::HSEntry::kNumScores;
  for (const HighScores::HSScore& score : entry.m_scores) {
    lua_newtable(L);
    SetNumber(L, "score", score.m_data.m_score);
    SetString(L, "initials", score.m_initials);
    lua_rawseti(L, -2, place--);
  }
  return 1;
}

int SavingEnabled(lua_State* L) {
  lua_pushboolean(L, CheckFrontend(L).m_profile.m_saveEnabled);
  return 1;
}

int Attracting(lua_State* L) {
  lua_pushboolean(L, DemoVideo::InDemo());
  return 1;
}

int Volume(lua_State* L) {
  lua_pushnumber(L, DanceSound::getUserVolume());
  return 1;
}

}  // namespace

void AddGameCommands(lua_State* L) {
  // `screen`, `message`, `busy`, `loaded`, `menu`, `volume` and `attracting` do not go through
  // CheckFrontend, so a script can poll them while the game is starting. The others raise an error
  // until the frontend exists.
  static constexpr luaL_Reg kCommands[] = {
      {"screen", Screen},
      {"message", Message},
      {"busy", Busy},
      {"loaded", Loaded},
      {"menu", Menu},
      {"pointer", Pointer},
      {"setup", Setup},
      {"result", Result},
      {"couples", Couples},
      {"high_scores", HighScoresOf},
      {"volume", Volume},
      {"saving_enabled", SavingEnabled},
      {"attracting", Attracting},
  };
  AddCommands(L, kCommands);
}

}  // namespace journey
