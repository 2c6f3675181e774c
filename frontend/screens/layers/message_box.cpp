/*
 * Activate fills a box, mutes the soundtracks, pauses the particles and takes over the dim. Update
 * then works the buttons until one is chosen or Deactivate is called. Closing takes two steps:
 * Deactivate gives sound and pointer back at once, and the next Update hides the box and calls the
 * callback. The dim and the saved volume are static, so boxes that overlap or follow each other
 * share them.
 */
#include "frontend/screens/layers/message_box.h"

#include <algorithm>
#include <utility>

#include "engine/debug/assert.h"
#include "engine/gfx/drawing.h"
#include "engine/particles/particle_manager.h"
#include "engine/text/language.h"
#include "engine/time/timer.h"
#include "engine/util/text.h"
#include "frontend/colours.h"
#include "frontend/frontend.h"
#include "frontend/menu/menu_items.h"
#include "frontend/menu/menu_renderers.h"
#include "frontend/menu/pointer.h"
#include "media/sound/dance_sound.h"
#include "media/video/dance_video.h"

namespace Frontend {
namespace {

constexpr float kFullDim = 0.75f;
constexpr float kFadeSeconds = 0.4f;
constexpr int kInitialButtonString = 6;

constexpr float kFontSize = 26.0f;
constexpr float kTextLeft = 0.125f;
constexpr float kTextTop = 0.2f;
constexpr float kTextWidth = 0.75f;

// A column or a row of the frame.
struct Band {
  float centre;
  float size;
};
// Neighbouring bands touch without a gap. The middle column runs from 0.5 - 0.375 = 0.125 to
// 0.875, where the left one ends (0.1 + 0.025) and the right one begins. kTextLeft and kTextWidth
// fill that same middle column.
constexpr Band kColumns[] = {{0.1f, 0.05f}, {0.5f, 0.75f}, {0.9f, 0.05f}};
constexpr Band kRows[] = {{0.1143f, 0.0714f}, {0.5f, 0.7f}, {0.8857f, 0.0714f}};

// The soundtracks' volume from before the first of the open boxes muted them.
constexpr float kNoSavedVolume = -1.0f;
float mSavedVideoVolume = kNoSavedVolume;

bool VideosAreMuted() { return mSavedVideoVolume >= 0.0f; }

char msgStr[MessageBox::kTextSize];

int ButtonString(qorMC::eMCMsg button) {
  return button == qorMC::kMCMsg_None ? MessageBox::kNoButton : qorMC::kFirstMsgString + button;
}

}  // namespace

float MessageBox::ms_FadeAlpha = 0.0f;
MessageBox::FadeState MessageBox::ms_FadeState = kSteady;
float MessageBox::ms_FadeTimer = 0.0f;
MessageBox* MessageBox::ms_pFadeController = nullptr;
void (*MessageBox::ms_qorMCCallback)(int) = nullptr;

MessageBox::MessageBox(Frontend& fe) : Screen(fe) {
  for (BoxTextMenuItem*& button : m_buttons) {
    button = new BoxTextMenuItem(fe.m_textures, kInitialButtonString);
    if (!QOR_ASSERT(button)) continue;
    button->SetScale(1.0f, 1.0f);
    button->SetBoxType(BoxMenuItem::kNarrowBox);
  }
  MessageBox::Load();
}

void MessageBox::Load() { m_frame = LoadBoxPartSet("Tint_", ""); }

void MessageBox::Activate(const char* text, int button1, int button2, int button3,
                          Callback callback, void* data) {
  CopyText(m_text, text);
  SetButtons({button1, button2, button3});
  m_callback = callback;
  m_pCallbackData = data;
  m_bShown = true;
  m_bClosing = false;
  TakeOverFade();

  if (!std::exchange(qorParticleMgr::m_bPaused, true)) m_bPausedParticles = true;
  ScreenSlot::enableTransitionSounds();
  // GetVideoVolume returns the saved value if a box has muted the videos already. Reading the live
  // volume instead would save 0 for a second box, and the soundtracks would stay silent after it
  // closed.
  mSavedVideoVolume = GetVideoVolume();
  DanceVideo::setGlobalVolume(0.0f);

  m_bSwitchedPointerOn = false;
  if (m_iNumButtons > 0) EnsurePointer();
  SetController(0);
}

void MessageBox::Activate(qorMC::MsgCallbackParams params) {
  auto& box = *static_cast<MessageBox*>(params.pUser);
  if (params.msg == qorMC::kMCMsg_None) return box.Deactivate();

  const int id = qorMC::kFirstMsgString + params.msg;
  // msgStr is shared by all prompts, which works because Activate copies the text into the box
  // before another prompt can be formatted.
  box.Activate(params.arg > 0 ? Language::Format(msgStr, id, params.arg) : Language::GetString(id),
               ButtonString(params.button1), ButtonString(params.button2),
               ButtonString(params.button3), QorMCCallbackWrapper, nullptr);
  ms_qorMCCallback = params.resultCallback;
}

void MessageBox::QorMCCallbackWrapper(void* /*data*/, int answer) { ms_qorMCCallback(answer); }

// Items are taken from the front of m_buttons, so the menu index that Close hands out matches the
// label's place in the list. Labels {12, kNoButton, 14} give a single button, since the loop ends
// at the first negative one.
void MessageBox::SetButtons(const std::array<int, kMaxButtons>& labels) {
  m_menu.m_pFirst = m_menu.m_pCurrent = nullptr;
  m_menu.m_iCount = 0;
  m_iNumButtons = 0;
  for (const int label : labels) {
    BoxTextMenuItem* button = m_buttons[m_iNumButtons];
    if (label < 0 || !button) break;
    button->SetTextKey(label);
    m_menu.Append(button);
    ++m_iNumButtons;
  }
}

// The box stays shown until Update sees m_bClosing. Each exchange clears what it reads, so a
// second call before then doesn't restore anything twice.
void MessageBox::Deactivate() {
  m_bClosing = true;
  if (std::exchange(m_bPausedParticles, false)) qorParticleMgr::m_bPaused = false;
  if (VideosAreMuted()) {
    DanceVideo::setGlobalVolume(std::exchange(mSavedVideoVolume, kNoSavedVolume));
  }
  if (std::exchange(m_bSwitchedPointerOn, false)) PointerSetState(kPointerOff);
}

float MessageBox::GetVideoVolume() {
  return VideosAreMuted() ? mSavedVideoVolume : DanceVideo::getGlobalVolume();
}

void MessageBox::SetVideoVolume(float volume) {
  if (VideosAreMuted()) {
    mSavedVideoVolume = volume;
  } else {
    DanceVideo::setGlobalVolume(volume);
  }
}

void MessageBox::EnsurePointer() {
  if (PointerGetState() != kPointerOff) return;
  PointerSetState(kPointerPlayer1);
  m_bSwitchedPointerOn = true;
}

// A fade that is still running keeps its timer, so the dim turns round where it stands: fading out
// at 0.375, it climbs again from 0.375. If a box closes at full dim and its callback opens
// another, the fade-out has not yet moved, and going steady keeps the screen from flickering.
void MessageBox::TakeOverFade() {
  if (ms_FadeAlpha < kFullDim) {
    if (ms_FadeState == kSteady) ms_FadeTimer = 0.0f;
    ms_FadeState = kFadingIn;
  } else if (ms_FadeState == kFadingOut) {
    ms_FadeState = kSteady;
  }
  ms_pFadeController = this;
}

void MessageBox::UpdateFade() {
  if (ms_FadeState == kSteady) return;
  const bool fadingIn = ms_FadeState == kFadingIn;
  ms_FadeTimer += fadingIn ? GetPrevFrameTime() : -GetPrevFrameTime();
  // Halfway, at 0.2 of 0.4 seconds, the dim is 0.75 * 0.5 = 0.375. The clamp makes a finished
  // fade-in exactly kFullDim, which the comparison in TakeOverFade relies on.
  ms_FadeAlpha = kFullDim * std::clamp(ms_FadeTimer / kFadeSeconds, 0.0f, 1.0f);
  if (fadingIn ? ms_FadeTimer > kFadeSeconds : ms_FadeTimer <= 0.0f) ms_FadeState = kSteady;
}

void MessageBox::Update(ScreenSlot* /*slot*/) {
  // This comes before the test for m_bShown because the dim still has to fade out after its box
  // has gone.
  if (ms_pFadeController == this) UpdateFade();
  if (!m_bShown) return;
  if (m_bClosing) {
    Close();
  } else if (m_iNumButtons > 0) {
    UpdateButtons();
  }
}

// The callback comes last: it may activate this box again, and clearing m_bShown or starting the
// fade-out after it would undo that. A box with buttons calls it even if code closed the box, with
// whatever index the menu has then.
void MessageBox::Close() {
  m_bShown = m_bClosing = false;
  ms_FadeState = kFadingOut;
  ms_FadeTimer = kFadeSeconds;
  if (m_callback && m_iNumButtons > 0) m_callback(m_pCallbackData, m_menu.GetIndex());
}

void MessageBox::UpdateButtons() {
  // A box that came up behind the Home menu found its pointers on, and they have gone with it.
  EnsurePointer();
  m_menu.m_iController = m_iController;
  m_menu.Update();
  VertMenuRenderer().UpdateMenu(&m_menu, ms_MenuBox);
  if (m_menu.IsSelected()) {
    DanceSound::play(DanceSound::FE_Select);
    Deactivate();
  }
}

void MessageBox::Render() {
  if (ms_pFadeController == this && ms_FadeAlpha > 0.0f) {
    FillScreen(WithAlpha(BLACK, ms_FadeAlpha));
    qorGlColor(WHITE);
  }
  if (!m_bShown) return;
  RenderFrame();
  QorFont::PrintText(kTextLeft, kTextTop, 0.0f, kTextWidth, 1.0f, m_text, QorFont::Font(kFontSize),
                     QorFont::kCentreX);
  VertMenuRenderer().Render(m_menu, ms_MenuBox);
}

void MessageBox::RenderFrame() const {
  const TextureHandle pieces[] = {m_frame.topLeft,    m_frame.top,    m_frame.topRight,
                                  m_frame.left,       m_frame.centre, m_frame.right,
                                  m_frame.bottomLeft, m_frame.bottom, m_frame.bottomRight};
  // The pieces are listed row by row, left to right, in the order in which the loops below visit
  // the bands.
  const TextureHandle* piece = pieces;
  for (const Band& row : kRows) {
    for (const Band& column : kColumns) {
      qorGlSetTexture(*piece++);
      qorGlDrawSpriteC(column.centre, row.centre, 0.0f, column.size, row.size);
    }
  }
}

}  // namespace Frontend
