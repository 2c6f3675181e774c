/*
 * Keeps a position, recent speeds and a rumble phase for each player's pointer, in globals that
 * the whole file shares. The current state picks a row of a rule table, and that row decides which
 * remotes point, which pointers are updated and drawn, and which one is active. PointerUpdate
 * moves the pointers from the pads and PointerRender draws them. A new object under the active
 * pointer starts a buzz, which later calls of PointerUpdate bring to an end. PointerInit has to
 * come first, as it loads the textures and sets up the trail.
 */
#include "frontend/menu/pointer.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "engine/debug/assert.h"
#include "engine/gfx/drawing.h"
#include "engine/gfx/texture_manager.h"
#include "engine/input/pad_manager.h"
#include "engine/particles/trail_emitter.h"
#include "engine/time/timer.h"
#include "frontend/frontend.h"

namespace Frontend {
namespace {

using qorIO::Pad;
using qorIO::PadManager;

constexpr int kPlayers = 2;
constexpr int kNobody = -1;
constexpr const char* kTextures[kPlayers] = {"frontend/pointer", "frontend/pointer2"};
constexpr uint32_t kWaitingColour = 0xFFFFFF7F;

constexpr float kBuzzSeconds = 0.04f;
constexpr float kRestSeconds = 0.15f;

// The trail starts inside the sprite, and thickens with the square of the pointer's speed.
constexpr qorMath::vector3 kTrailOffset(0.025f, 0.03f);
constexpr float kTrailSpeedUnit = 0.02f;
constexpr float kMostExtraTrail = 500.0f;

// The two counts run from channel 0 upwards, so 2 means channels 0 and 1. They are separate
// because remotes can point without this code drawing anything for them.
struct StateRule {
  int pointingChannels;
  int shownPointers;
  int activePlayer;
};

// Indexed by the value of ePointerState, so the rows must stay in the order of the enum, and a new
// state needs a row here.
constexpr StateRule kStateRules[] = {
    {0, 0, kNobody},                                // kPointerOff
    {1, 1, 0},                                      // kPointerPlayer1
    {2, 2, 0},                                      // kPointerBothPlayer1Active
    {2, 2, 1},                                      // kPointerBothPlayer2Active
    {PadManager::GetMaxControllers(), 0, kNobody},  // kPointerHomeMenu
};

enum class Rumble { kIdle = 0, kBuzzing = 1, kResting = 3 };

struct Pointer {
  void MoveTo(const qorMath::vector3& newPosition);
  void UpdateRumble(Pad& pad, float dt);

  TextureHandle texture = 0;
  int object = kNoPointerObject;
  bool locked = false;
  Rumble rumble = Rumble::kIdle;
  float rumbleTimer = 0.0f;
  qorMath::vector3 position;
  qorMath::vector3 previousPosition;
  std::array<float, 10> speeds{};  // How far it moved in each of the last updates.
  size_t speedIndex = 0;
};

Pointer g_Pointer[kPlayers];
ePointerState g_PointerState = kPointerOff;
qorTrailEmitter gWiiTrail;

bool IsKnown(ePointerState state) { return state >= 0 && state < std::ssize(kStateRules); }

// An unknown state is treated as kPointerOff, so the lookup stays inside the table even while
// g_PointerState holds the odd value.
const StateRule& Rule() {
  return kStateRules[IsKnown(g_PointerState) ? g_PointerState : kPointerOff];
}

int GetActivePointer() { return Rule().activePlayer; }

Pad* PadOf(int player) { return g_FE ? g_FE->GetController(player) : nullptr; }

Pad* ConnectedPadOf(int player) {
  Pad* pad = PadOf(player);
  return pad && pad->IsConnected() ? pad : nullptr;
}

void Pointer::MoveTo(const qorMath::vector3& newPosition) {
  previousPosition = position;
  position = newPosition;
  // The array is a ring: after ten moves the oldest distance is overwritten, so its sum is the
  // path covered in the last ten updates.
  speeds[speedIndex] = (position - previousPosition).Length();
  speedIndex = (speedIndex + 1) % speeds.size();
}

void Pointer::UpdateRumble(Pad& pad, float dt) {
  if (rumbleTimer <= 0.0f) return;
  rumbleTimer -= dt;
  if (rumbleTimer > 0.0f) return;
  // A buzz lasts 0.04 s and is followed by a rest of 0.15 s before the state is idle again.
  // PointerNudge does nothing until then, which keeps a pointer that sweeps over many items from
  // rumbling without a break.
  if (rumble == Rumble::kBuzzing) {
    pad.StopRumble();
    rumble = Rumble::kResting;
    rumbleTimer = kRestSeconds;
  } else {
    rumble = Rumble::kIdle;
  }
}

void UpdateTrail(const Pointer& pointer, float dt) {
  const float travelled = std::accumulate(pointer.speeds.begin(), pointer.speeds.end(), 0.0f);
  // Whole units of 0.02 are counted, so a path of 0.11 gives 5, and the spawn rate below becomes
  // 25 + 1 = 26. From 23 units on, the square passes 500 and the rate stays at 501. The added 1
  // keeps the rate above zero for a pointer at rest.
  const float speed = std::trunc(travelled / kTrailSpeedUnit);
  gWiiTrail.SetLocation(pointer.position + kTrailOffset, kCoordNormalised);
  gWiiTrail.SetSpawnRate(static_cast<uint32_t>(std::min(kMostExtraTrail, speed * speed)) + 1);
  gWiiTrail.Update(dt);
}

}  // namespace

void PointerInit() {
  for (int player = 0; player < kPlayers; ++player) {
    g_Pointer[player] = {};
    g_Pointer[player].texture = TextureManager::LoadTexture(kTextures[player]);
  }
  g_PointerState = kPointerOff;
  gWiiTrail.InitTrail("WiiPointerTrail", false);
  gWiiTrail.Start();
}

void PointerUpdate() {
  const float dt = GetPrevFrameTime();
  for (int player = 0; player < Rule().shownPointers; ++player) {
    Pad* pad = ConnectedPadOf(player);
    // Without a connected pad the pointer keeps its last position, and its rumble timer stands
    // still.
    if (!pad) continue;
    Pointer& pointer = g_Pointer[player];
    pointer.MoveTo({pad->GetPointerX(), pad->GetPointerY()});
    pointer.UpdateRumble(*pad, dt);
    if (gWiiTrail.IsActive() && player == GetActivePointer()) UpdateTrail(pointer, dt);
  }
}

void PointerRender() {
  if (gWiiTrail.IsActive()) gWiiTrail.Render();
  for (int player = 0; player < Rule().shownPointers; ++player) {
    if (!ConnectedPadOf(player)) continue;
    const Pointer& pointer = g_Pointer[player];
    qorGlColor(player == GetActivePointer() ? kOpaqueWhite : kWaitingColour);
    DrawTextureTL(pointer.texture, pointer.position.x, pointer.position.y);
    qorGlColor(kOpaqueWhite);
  }
}

void PointerSetState(ePointerState state) {
  // Stored before anything else, because Rule and GetActivePointer, which the rest of this
  // function relies on, read the global and not the parameter.
  g_PointerState = state;
  if (!QOR_ASSERT_TEXT(IsKnown(state), "false")) return;

  // The active player's remote is switched on last, player 1's when nobody's pointer is active:
  // where two players share one pointing device, it is theirs.
  const int last = std::max(GetActivePointer(), 0);
  const auto set = [](int channel) {
    Pad* pad = PadManager::GetPad(channel);
    // Only a pointer that is shown is updated, and so comes to the end of its buzz.
    if (channel >= Rule().shownPointers) pad->StopRumble();
    pad->EnablePointer(channel < Rule().pointingChannels);
  };
  // With four channels and player 2 active, the order is 0, 2, 3 and then 1.
  for (int channel = 0; channel < PadManager::GetMaxControllers(); ++channel) {
    if (channel != last) set(channel);
  }
  set(last);
  if (GetActivePointer() != kNobody) {
    PointerStartParticles();
  } else {
    PointerKillParticles();
  }
}

ePointerState PointerGetState() { return g_PointerState; }

void PointerSetObject(int id) {
  const int player = GetActivePointer();
  // A locked pointer also keeps its old object, so the first report after unlocking is compared
  // with what was there before the lock.
  if (player == kNobody || g_Pointer[player].locked) return;
  // Leaving an item for empty space does not buzz, but it is recorded, so coming back to the same
  // item counts as new.
  if (id != kNoPointerObject && id != g_Pointer[player].object) PointerNudge();
  g_Pointer[player].object = id;
}

void PointerLockObject(bool lock) {
  const int player = GetActivePointer();
  if (player != kNobody) g_Pointer[player].locked = lock;
}

void PointerNudge() {
  const int player = GetActivePointer();
  if (player == kNobody || g_Pointer[player].rumble != Rumble::kIdle) return;
  if (Pad* pad = PadOf(player)) pad->StartRumble();
  g_Pointer[player].rumble = Rumble::kBuzzing;
  g_Pointer[player].rumbleTimer = kBuzzSeconds;
}

void PointerKillParticles() { gWiiTrail.Kill(); }
void PointerStartParticles() { gWiiTrail.Start(); }

}  // namespace Frontend
