// The options menu: the volume, loading and saving on request, and the way to the credits.
#pragma once

#include "frontend/menu/menu_items.h"
#include "frontend/screens/system/volume_page.h"

namespace Frontend {

// The options menu's volume page. Accepting swaps back without the backward direction that the
// base page passes.
class AudioOptionsScreen : public VolumePage {
 public:
  using VolumePage::VolumePage;

 private:
  void Accept(ScreenSlot* slot) override;
  // Leaves at the next update instead of swapping within this one.
  void LeaveUnchanged(ScreenSlot* /*slot*/) override { RequestLeave(); }
};

class OptionsScreen : public MenuScreen {
 public:
  explicit OptionsScreen(Frontend& fe);

  void Update(ScreenSlot* slot) override;
  void Render() override;

  void SetCredits(Screen* credits) { m_credits = credits; }

 private:
  // Load and save share one callback, which needs this to tell which question was answered.
  enum class Pending { kNone, kSave, kLoad };

  void Confirm(Pending action, int question);
  static void MsgBoxCallback(void* data, int choice);
  void MsgBoxCallback(int choice);

  BoxTextMenuItem m_audioItem;
  BoxTextMenuItem m_loadItem;
  BoxTextMenuItem m_saveItem;
  BoxTextMenuItem m_creditsItem;
  // Not owned; it comes from SetCredits.
  Screen* m_credits = nullptr;
  AudioOptionsScreen m_audioOptions;
  Pending m_pending = Pending::kNone;
};

}  // namespace Frontend
