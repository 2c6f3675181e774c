// The choice of what to practise: one of the song's three segments, or the whole routine. Resting
// the pointer on an item plays its music.
#pragma once

#include "frontend/data/game_data.h"
#include "frontend/menu/menu_items.h"
#include "frontend/menu/menu_screen.h"

namespace Frontend {

class SegmentScreen : public MenuScreen {
 public:
  explicit SegmentScreen(Frontend& fe);

  void Update(ScreenSlot* slot) override;
  void Render() override;
  void OnEnter() override;
  void OnExit() override;

  // True once for each choice, when the screen has swapped on to the next.
  bool TakeChoice();
  bool WantsToGoBack() const { return m_backRequested; }

 private:
  // 0 to 2, or GameInput::kWholeRoutine.
  int CurrentSegment() const;
  void Choose();

  void UpdatePreview(ScreenSlot* slot);
  void UpdateHover();
  void StartPreview();
  void StopPreview();
  void FadePreviewOut();

  BoxTextMenuItem m_segments[SongData::NUM_SEGMENTS];
  BoxTextMenuItem m_wholeRoutine;
  GameInput* m_input;

  bool m_chosen = false;
  bool m_swapped = false;
  bool m_backRequested = false;

  bool m_previewStarted = false;
  bool m_previewFadingOut = false;
  bool m_firstFadeIn = true;
  float m_hoverTime = 0.0f;  // For how long the pointer has been on m_previewItem.
  float m_previewVolume = 0.0f;
  float m_previewDuration = 0.0f;
  const MenuItem* m_previewItem = nullptr;
  float m_previewTargetVolume = 0.0f;
};

}  // namespace Frontend
