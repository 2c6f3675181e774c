// One run of the game, from switching on to switching off, in a child process. The player is a
// coroutine that is resumed at every retrace, so it can act wherever the game happens to wait.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <set>
#include <string>

#include "engine/app/app.h"
#include "platform/audio.h"
#include "platform/audio/sound_system.h"
#include "platform/console.h"
#include "platform/desktop.h"
#include "tests/journeys/runner/journey.h"
#include "tests/support/paths.h"
#include "tests/support/reports.h"

namespace journey {
namespace {

// Time enough to finish writing a save.
constexpr int kPowerOffRetraces = 300;
constexpr const char* kExitNames[] = {"returned", "restart", "system menu", "power off", "panic"};

std::filesystem::path ResultFile() { return g_settings.scratchDir / "result"; }
std::filesystem::path StderrFile() { return g_settings.scratchDir / "stderr"; }

[[noreturn]] void Fail(const std::string& why) {
  std::cerr << why << std::endl;
  for (const std::string& report : test::TakeAllReports()) std::cerr << "Report: " << report;
  std::_Exit(EXIT_FAILURE);
}

class Player {
 public:
  // Takes the function from the top of the stack.
  explicit Player(lua_State* L) : m_main(L), m_thread(lua_newthread(L)) {
    lua_pushvalue(L, -2);
    lua_xmove(L, m_thread, 1);
  }

  void OnRetrace() {
    if (m_finished) {
      if (++m_retracesSincePower > kPowerOffRetraces) Fail("The game ignored the power button.");
      return;
    }
    const int status = lua_resume(m_thread, 0);
    if (status == LUA_YIELD) return;
    if (status != 0) Fail(Traceback());

    const char* result = lua_tostring(m_thread, 1);
    test::WriteFile(ResultFile(), result ? result : "");
    m_finished = true;
    platform::PressPower();
  }

  bool Finished() const { return m_finished; }

  std::string Traceback() {
    lua_getglobal(m_main, "debug");
    lua_getfield(m_main, -1, "traceback");
    lua_pushthread(m_thread);
    lua_xmove(m_thread, m_main, 1);
    lua_pushstring(m_main, lua_gettop(m_thread) > 0 && lua_isstring(m_thread, -1)
                               ? lua_tostring(m_thread, -1)
                               : "");
    lua_call(m_main, 2, 1);
    return lua_tostring(m_main, -1);
  }

 private:
  lua_State* m_main;
  lua_State* m_thread;
  bool m_finished = false;
  int m_retracesSincePower = 0;
};

// How many of the sound library's channels the run used at once, and how often a sound was refused
// one. The game's sounds must never be.
void CheckChannels() {
  FMOD::EventSystem* events = nullptr;
  FMOD::System* system = nullptr;
  FMOD::EventSystem_Create(&events);
  events->getSystemObject(&system);
  const auto& sounds = *static_cast<const platform::audio::SoundSystem*>(system);
  std::printf("Sound channels in use at once: at most %d of %d.\n", sounds.MostChannelsInUse(),
              sounds.ChannelCount());
  if (sounds.ChannelRefusals() > 0) {
    Fail("A sound was refused a channel " + std::to_string(sounds.ChannelRefusals()) + " times.");
  }
}

void CheckReports(bool allowed) {
  const std::vector<std::string> reports = test::TakeAllReports();
  for (const std::string& report : std::set(reports.begin(), reports.end())) std::cerr << report;
  if (!reports.empty() && !allowed) Fail("The game made reports that were not expected.");
}

platform::Exit SwitchOnAndRun() {
  const platform::Options options{.discDir = g_settings.disc, .saveDir = g_settings.saveDir};
  const auto game = [] { glmrMain(0, nullptr); };
  if (g_settings.desktop) return platform::RunOnDesktop(options, game);
  platform::SwitchOn(options);
  return platform::Run(game);
}

// Arguments: the player, how the game is to end by itself (or nil), whether reports are allowed.
[[noreturn]] void RunGame(lua_State* L) {
  const std::optional<std::string> expectedExit =
      lua_isstring(L, 2) ? std::optional(lua_tostring(L, 2)) : std::nullopt;
  const bool allowReports = lua_toboolean(L, 3);
  lua_pushvalue(L, 1);
  static Player player(L);

  test::CollectReports();
  platform::OnRetrace([] { player.OnRetrace(); });
  const std::string exit = kExitNames[static_cast<int>(SwitchOnAndRun())];

  const bool asExpected = expectedExit ? *expectedExit == exit || *expectedExit == "any"
                                       : player.Finished() && exit == "power off";
  if (!asExpected || exit == "panic") Fail("The game ended with: " + exit + player.Traceback());
  CheckReports(allowReports);
  CheckChannels();
  std::exit(EXIT_SUCCESS);
}

// Gives whether the run went well, what the player returned, and what was printed on stderr.
int RunInChild(lua_State* L) {
  luaL_checktype(L, 1, LUA_TFUNCTION);
  test::WriteFile(ResultFile(), "");
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    dup2(open(StderrFile().c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR),
         STDERR_FILENO);
    RunGame(L);
  }

  int status = -1;
  waitpid(child, &status, 0);
  const std::string printed = test::ReadFile(StderrFile());
  const bool quiet = lua_toboolean(L, 4);
  if (status != 0 || !quiet) std::cerr << printed;
  if (WIFSIGNALED(status)) std::cerr << "The game died of signal " << WTERMSIG(status) << '\n';

  lua_pushboolean(L, status == 0);
  lua_pushstring(L, test::ReadFile(ResultFile()).c_str());
  lua_pushstring(L, printed.c_str());
  return 3;
}

int TakeReports(lua_State* L) {
  lua_pushinteger(L, test::TakeReports(luaL_checkstring(L, 1)));
  return 1;
}

}  // namespace

void AddPlayCommands(lua_State* L) {
  static constexpr luaL_Reg kCommands[] = {{"run_game", RunInChild}, {"take_reports", TakeReports}};
  AddCommands(L, kCommands);
}

}  // namespace journey
