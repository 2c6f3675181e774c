// The reminder that opens the game: two pictures that take turns until a button is pressed.

#include <algorithm>

#include "engine/gfx/drawing.h"
#include "engine/gfx/texture_manager.h"
#include "engine/input/pad_manager.h"
#include "engine/util/text.h"
#include "frontend/screens/loading/loading_screens.h"
#include "platform/os.h"

namespace {

// A full fade takes half a second at this rate. m_fElapsed already runs during the fade-in, so
// kLeastSeconds and kMostSeconds both include it.
constexpr float kFadesPerSecond = 2.0f;
constexpr float kLeastSeconds = 1.5f;
constexpr float kMostSeconds = 20.5f;
constexpr float kBlackSeconds = 0.1f;

// When the second picture starts to come in, to go, and to come in for good.
constexpr float kTurnTimes[] = {5.4f, 10.4f, 15.4f};
constexpr float kCrossFadeSeconds = 0.2f;

const char* PictureLanguage() {
  switch (SCGetLanguage()) {
    case kSCFrench:
      return "French";
    case kSCSpanish:
      return "Spanish";
    default:
      return "English";
  }
}

TextureHandle LoadPicture(char letter) {
  // The longest name, the one with "Spanish", takes 23 characters and the terminator.
  char name[32];
  FormatText(name, "frontend/strap%c_%s", letter, PictureLanguage());
  return TextureManager::LoadTexture(name);
}

// Combines three ramps that each go from 0 to 1 in 0.2 seconds. At 5.5 the first has reached 0.5,
// which is the alpha; at 10.5 the second takes 0.5 off the full 1; from 15.6 on the sum is 1 - 1 +
// 1, so the second picture stays.
float SecondPictureAlpha(float elapsed) {
  const auto turn = [elapsed](int i) {
    return std::clamp((elapsed - kTurnTimes[i]) / kCrossFadeSeconds, 0.0f, 1.0f);
  };
  return turn(0) - turn(1) + turn(2);
}

// Leaves the pad with no button masked.
bool AnyButtonButHomeIsHeld() {
  const int channel = qorIO::PadManager::GetNextActivePadId(0);
  if (channel < 0) return false;
  qorIO::Pad& pad = *qorIO::PadManager::GetPad(channel);
  pad.SetMask(qorIO::Pad::kButtonHome);
  const bool held = pad.IsAnyButtonPressed();
  pad.SetMask(0);
  return held;
}

}  // namespace

void StrapReminderScreen::Create() {
  m_pictureA = LoadPicture('A');
  m_pictureB = LoadPicture('B');
}

void StrapReminderScreen::Init() {
  m_state = kFadingIn;
  m_fElapsed = m_fFade = 0.0f;
  m_bExpired = false;
}

void StrapReminderScreen::Update(float dt) {
  m_fElapsed += dt;
  switch (m_state) {
    case kFadingIn:
      m_fFade += kFadesPerSecond * dt;
      if (m_fFade > 1.0f) {
        m_fFade = 1.0f;
        m_state = kShown;
      }
      break;
    case kShown:
    case kExpired:
      if (HasBeenRead()) m_state = kFadingOut;
      break;
    case kFadingOut:
      m_fFade -= kFadesPerSecond * dt;
      if (m_fFade <= 0.0f) {
        // Restarting the clock lets kBlackPause measure its 0.1 seconds from full black.
        m_fFade = m_fElapsed = 0.0f;
        m_state = kBlackPause;
      }
      break;
    case kBlackPause:
      if (m_fElapsed > kBlackSeconds) {
        m_bExpired = true;
        m_state = kExpired;
      }
      break;
  }
}

// The upper limit ends the reminder even with no active pad. The least time is tested before the
// buttons, so the pad's mask is not touched until 1.5 seconds are up.
bool StrapReminderScreen::HasBeenRead() const {
  return m_fElapsed >= kMostSeconds || (m_fElapsed > kLeastSeconds && AnyButtonButHomeIsHeld());
}

void StrapReminderScreen::Render() {
  qorSetBlendmode(Blend::kAlpha);
  qorGlColor(kOpaqueWhite);
  DrawTextureFullScreen(m_pictureA);
  qorGlColor(WithAlpha(kOpaqueWhite, SecondPictureAlpha(m_fElapsed)));
  DrawTextureFullScreen(m_pictureB);
  // The fade is a black layer over both pictures, with an alpha of 0.75 when m_fFade is 0.25. In
  // kShown m_fFade is 1, so there is nothing to cover.
  if (m_state != kShown) FillScreen(WithAlpha(kOpaqueBlack, 1.0f - m_fFade));
  qorGlColor(kOpaqueWhite);
}
