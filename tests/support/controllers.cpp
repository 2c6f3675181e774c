/*
 * Feeds made-up input to the game: keys and mouse go as SDL events through
 * platform::input::HandleEvent, while remotes are called directly. FeetOn and FeetOnKeys hide that
 * difference behind one callback, through which GestureDrummer plays a pattern read from a Lua
 * script. Sending input doesn't wait for a retrace; StartPads and WaitRetraces do.
 */
#include "tests/support/controllers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/app/pad_thread.h"
#include "engine/input/pad_manager.h"
#include "engine/script/lua_wrapper.h"
#include "platform/console.h"
#include "platform/input/bindings.h"
#include "platform/input/events.h"
#include "platform/os.h"
#include "tests/support/paths.h"

namespace test {
namespace {

// As in a wide window, where the picture has a bar on each side.
constexpr SDL_Rect kPicture{160, 0, 1280, 960};
// In window coordinates, starting at the picture's centre, (800, 480). Kept because each click
// event must carry a position.
SDL_Point g_mouse{kPicture.x + kPicture.w / 2, kPicture.y + kPicture.h / 2};

void SendKey(SDL_EventType type, SDL_Scancode key) {
  SDL_Event event{.key = {}};
  event.key.type = type;
  event.key.keysym.scancode = key;
  SendEvent(event);
}

Direction DirectionNamed(const std::string& name) {
  constexpr const char* kNames[] = {"up", "right", "down", "left"};
  const auto* found = std::ranges::find(kNames, name);
  EXPECT_NE(found, std::end(kNames)) << name << " is no direction";
  // The names stand in the order of Direction's values. An unknown name fails the test but gives
  // index 4, which wraps to 0 and stays within the table.
  return static_cast<Direction>((found - kNames) % std::size(kNames));
}

}  // namespace

void StartPads() {
  qorIO::PadManager::Init();
  Frontend::CreatePadThread();
  WaitRetraces();
}

void WaitRetraces(int count) {
  while (count-- > 0) VIWaitForRetrace();
}

void SendEvent(const SDL_Event& event) { platform::input::HandleEvent(event, kPicture); }

void KeyDown(SDL_Scancode key) { SendKey(SDL_KEYDOWN, key); }
void KeyUp(SDL_Scancode key) { SendKey(SDL_KEYUP, key); }

void TapKey(SDL_Scancode key) {
  KeyDown(key);
  KeyUp(key);
}

void MoveMouse(float x, float y) {
  // The bar's width is added after scaling, so x = 0.5 gives 160 + 640 = 800.
  g_mouse = {kPicture.x + static_cast<int>(std::lround(x * kPicture.w)),
             kPicture.y + static_cast<int>(std::lround(y * kPicture.h))};
  SDL_Event event{.motion = {}};
  event.motion.type = SDL_MOUSEMOTION;
  event.motion.x = g_mouse.x;
  event.motion.y = g_mouse.y;
  SendEvent(event);
}

void Click(uint8_t button) {
  for (const SDL_EventType type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event event{.button = {}};
    event.button.type = type;
    event.button.button = button;
    event.button.x = g_mouse.x;
    event.button.y = g_mouse.y;
    SendEvent(event);
  }
}

// The callback keeps a reference, so the remote must outlive it.
Feet FeetOn(Remote& remote) {
  return [&remote](Side side, Direction direction, bool down) {
    down ? remote.Step(side, direction) : remote.Lift(side, direction);
  };
}

Feet FeetOnKeys(int set) {
  using namespace platform::input;
  const std::span<const Binding> sets[] = {kFirstKeys, kSecondKeys};
  return [keys = sets[set]](Side side, Direction direction, bool down) {
    (down ? KeyDown : KeyUp)(static_cast<SDL_Scancode>(FootKey(keys, side, direction)));
  };
}

int FootKey(std::span<const platform::input::Binding> controls, Side side, Direction direction) {
  const auto steps = [&](const platform::input::Binding& binding) {
    return binding.foot && binding.foot->side == side && binding.foot->direction == direction;
  };
  // The controls must have a binding for this step, as the result is dereferenced at once.
  return std::ranges::find_if(controls, steps)->key;
}

GestureDrummer::GestureDrummer(eGesture gesture, float slowness) {
  // Wraps the file in a function that is called at once, so that the table it returns becomes the
  // global Patterns.
  const std::string script =
      "Patterns = (function()\n" + ReadFile(ContentDir() / "gestures.lua") + "\nend)()";
  LuaWrapper lua;
  lua.LoadBuffer(script.data(), script.size(), "gestures.lua");
  lua.PushGlobalTable("Patterns");
  lua.PushTableIndex(gesture);
  m_pace = lua.GetNumberField("pace") * slowness;

  lua.PushTableField("taps");
  for (int i = 0; lua.PushTableIndex(i); ++i) {
    Tap& tap = m_taps.emplace_back();
    for (const auto& [key, side] : {std::pair{"left", Side::kLeft}, {"right", Side::kRight}}) {
      if (const char* name = lua.GetStringField(key)) tap.push_back({side, DirectionNamed(name)});
    }
    // Takes this tap's table off the stack, so that the next index is looked up in the list of
    // taps again.
    lua.Pop();
  }
}

GestureDrummer::Tap GestureDrummer::Advance() {
  m_untilNext -= std::chrono::duration<float>(platform::kRetracePeriod).count();
  if (m_untilNext > 0.0f) return {};
  // Adding the pace, instead of starting again from it, carries the overrun forward: with a pace
  // of 0.25, a countdown at -0.05 goes to 0.2, and the drumming keeps its average speed.
  m_untilNext += m_pace;
  // The pattern repeats from its first tap after the last, and must have at least one.
  return m_taps.at(m_next++ % m_taps.size());
}

void GestureDrummer::Drum(const Feet& feet) {
  for (const auto& [side, direction] : Advance()) {
    feet(side, direction, true);
    feet(side, direction, false);
  }
}

}  // namespace test
