// What is loaded at start-up for all dances.
#include "engine/memory/heaps.h"
#include "game/dance/dance_manager.h"
#include "game/dance/tuning.h"
#include "game/display/layout_script.h"
#include "game/display/special_effects.h"
#include "game/training/training_room.h"

namespace GLMRGame {
namespace {

void LoadTuning() {
  LayoutScript script("OSD/scripts/wii_OSD.lua");
  script.ReadGlobal("SplineWeight", gSplineWeight);
  script.ReadGlobal("LookAhead", gLookAhead);
  script.ReadGlobal("LookBehind", gLookBehind);
  script.ReadGlobal("HitArea", gHitArea);
  script.ReadGlobal("ReleaseArea", gReleaseArea);
  script.ReadGlobal("MissHitDropOffSpeed", gDropOffSpeed);
  // Both offsets pass through the vertical screen scale, while the reads above take the script's
  // numbers without one.
  script.ReadGlobal("HeldTrackDropOffOffsetP1", gTrackDropOffOffsetP1, gScreenScaleY);
  script.ReadGlobal("HeldTrackDropOffOffsetP2", gTrackDropOffOffsetP2, gScreenScaleY);
}

}  // namespace

void DanceManager::PreLoad() {
  // Stays in scope to the end of the function, so every load below runs with this heap active.
  const qorMem::ScopedActiveHeap heap("main");
  // The scale comes first: the score positions, the tuning and the track positions below hand
  // gScreenScaleX or gScreenScaleY to the script reader as they load.
  SetupScreenScale();
  SetupTextures();
  SetupScorePositions();
  LoadTuning();
  SetupTrackPositions();
  SetupBSplines();
  GLMRScoreManager::ScoreManager::PreLoad();
  SpecialEffectsManager::PreLoad();
  TrainingRoom::PreLoad();
  ms_GestureDatabase.Load();
}

}  // namespace GLMRGame
