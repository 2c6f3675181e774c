// From controllers to steps: a step is a trigger's press while that controller is being swung.
#include "engine/debug/assert.h"
#include "engine/input/pad.h"
#include "game/dance/dance_manager.h"

namespace GLMRGame {
namespace {

using qorIO::Pad;

// Indexed by Direction, so the order must match that enum.
constexpr Pad::ButtonId kMotionOf[kNumDirections] = {Pad::kMotionUp, Pad::kMotionRight,
                                                     Pad::kMotionDown, Pad::kMotionLeft};

}  // namespace

void DanceManager::UpdatePadInput() {
  for (Players player : ActivePlayers()) {
    const Pad* pad = m_Pads[player];
    if (!QOR_ASSERT(pad)) continue;

    const auto readFoot = [&](Pad::ButtonId trigger, uint32_t motion, FootMask foot) {
      for (Direction dir : {kUp, kRight, kDown, kLeft}) {
        if (pad->IsPressed(trigger)) {
          // The motion is a set of bits, so one press during a diagonal swing can be tried in two
          // directions.
          if (motion & kMotionOf[dir]) PlayerHitStep(m_fClock, dir, player, foot);
        } else if (pad->IsReleased(trigger)) {
          // Letting go ignores the motion and tries all four directions, since the hand may have
          // moved on since the press. Directions with nothing held are passed over.
          PlayerReleaseStep(m_fClock, dir, player, foot);
        }
      }
    };
    readFoot(Pad::kButtonB, pad->GetMotion(), kRightFootMask);
    readFoot(Pad::kButtonZ, pad->GetNunchukMotion(), kLeftFootMask);
  }
}

void DanceManager::ReleaseAllSteps() {
  for (Players player : ActivePlayers()) {
    const Pad* pad = m_Pads[player];
    if (!QOR_ASSERT_TEXT(pad, "pad != NULL")) continue;

    const auto release = [&](FootMask feet) {
      for (Direction dir : {kLeft, kRight, kUp, kDown}) {
        // Each hold is judged at the present clock, so one that is well short of its end counts as
        // let go early.
        PlayerReleaseStep(m_fClock, dir, player, feet);
      }
    };
    // Both branches cover both feet, and a slot is emptied as it is settled, so no hold is scored
    // twice.
    if (pad->SupportsRumble()) {
      release(kLeftFootMask);
      release(kRightFootMask);
    } else {
      release(kBothFeetMask);
    }
  }
}

}  // namespace GLMRGame
