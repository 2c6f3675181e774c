// The game's modal dialog: a framed text with up to three buttons, over a dim that all boxes
// share. While it is shown the layers below are frozen, and so are particles and soundtracks.
#pragma once

#include <array>

#include "engine/math/math.h"
#include "engine/save/save_service.h"
#include "frontend/menu/menu.h"
#include "frontend/screens/framework/screen.h"
#include "frontend/texture_set.h"

namespace Frontend {

class BoxTextMenuItem;

class MessageBox : public Screen {
 public:
  static constexpr int kTextSize = 256;
  static constexpr int kMaxButtons = 3;
  static constexpr int kNoButton = -1;
  static constexpr qorMath::AABBox ms_MenuBox{0.0f, 0.55f, 0.0f, 1.0f, 0.85f, 0.0f};

  // Gets the chosen button's position once the box has closed, and may activate it again.
  using Callback = void (*)(void* data, int answer);

  explicit MessageBox(Frontend& fe);

  // The text is copied. Buttons are string ids, and the first negative one ends the list.
  void Activate(const char* text, int button1, int button2, int button3, Callback callback,
                void* data);
  void Activate(const char* text, int button1, int button2, Callback callback, void* data) {
    Activate(text, button1, button2, kNoButton, callback, data);
  }
  void Activate(const char* text, int button1, Callback callback, void* data) {
    Activate(text, button1, kNoButton, callback, data);
  }
  // Without buttons, the box stays until Deactivate.
  void Activate(const char* text, Callback callback = nullptr, void* data = nullptr) {
    Activate(text, kNoButton, callback, data);
  }
  // The save service's prompt callback; its user pointer is the box.
  static void Activate(qorMC::MsgCallbackParams params);
  // The box goes at its next update.
  void Deactivate();

  // Whose pad and pointer work the buttons. Every Activate hands them back to player 0.
  void SetController(int player) { m_iController = player; }
  int GetController() const { return m_iController; }

  bool IsShown() const { return m_bShown; }
  const char* GetText() const { return m_text; }
  const Menu& GetMenu() const { return m_menu; }
  static float GetFadeAlpha() { return ms_FadeAlpha; }

  // The soundtracks' volume, or while a box mutes them the one that they get back as it closes.
  static float GetVideoVolume();
  static void SetVideoVolume(float volume);

  void Load() override;
  void Update(ScreenSlot* slot) override;
  bool ShouldUpdateNext() const override { return !m_bShown; }
  void Render() override;

 private:
  enum FadeState { kFadingIn, kFadingOut, kSteady };

  static void QorMCCallbackWrapper(void* data, int answer);

  void SetButtons(const std::array<int, kMaxButtons>& labels);
  void EnsurePointer();
  void TakeOverFade();
  static void UpdateFade();
  void Close();
  void UpdateButtons();
  void RenderFrame() const;

  static float ms_FadeAlpha;
  static FadeState ms_FadeState;
  static float ms_FadeTimer;
  // The box that was activated last; it alone advances and draws the dim.
  static MessageBox* ms_pFadeController;
  static void (*ms_qorMCCallback)(int answer);

  bool m_bShown = false;
  bool m_bClosing = false;
  int m_iNumButtons = 0;
  Callback m_callback = nullptr;
  void* m_pCallbackData = nullptr;
  TextureSet::BoxParts m_frame;
  char m_text[kTextSize] = {};
  std::array<BoxTextMenuItem*, kMaxButtons> m_buttons = {};
  int m_iController = 0;
  Menu m_menu;
  bool m_bPausedParticles = true;
  bool m_bSwitchedPointerOn = false;
};

}  // namespace Frontend
