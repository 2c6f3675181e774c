/*
 * Gives pages their shared behaviour: B goes back through the slot, and Render draws the bumpers
 * and the back prompt, while the select prompt is for derived pages to call. Both prompts grow
 * from a fixed point towards their edge of the screen, the glyph first and the word beyond it. A
 * word is drawn as a picture if the table below has one for its string id, and is printed
 * otherwise.
 */
#include "frontend/screens/framework/screen.h"

#include "engine/debug/assert.h"
#include "engine/gfx/drawing.h"
#include "engine/input/pad.h"
#include "engine/text/language.h"
#include "engine/util/text.h"
#include "frontend/frontend.h"
#include "frontend/screens/layers/movie_screen.h"
#include "media/sound/dance_sound.h"
#include "media/sound/music_manager.h"

namespace Frontend {
namespace {

constexpr float kMarginPixels = 20.0f;
constexpr float kBadgeOffsetX = 0.7f;
// A prompt's picture sits a little higher than its text would.
constexpr float OFF_X = 0.0f;
constexpr float OFF_Y = -0.01f;

// The number of entries is itself no string id, so kNoPrompt cannot clash with a word. When
// strings are added, the build stops until the constant is changed to match.
static_assert(kNoPrompt == Language::kNumberOfEntries);

// Names a texture by its member in PromptWords, not by its handle, so the table can be constant
// and the handle is read when the prompt is drawn.
struct PromptPicture {
  int id;
  uint32_t TextureSet::PromptWords::*texture;
};
constexpr PromptPicture kPromptPictures[] = {
    {Strings::kConfirm, &TextureSet::PromptWords::confirm},
    {Strings::kContinue, &TextureSet::PromptWords::proceed},
    {Strings::kCancel, &TextureSet::PromptWords::cancel},
    {Strings::kBack, &TextureSet::PromptWords::back},
    {Strings::kSelect, &TextureSet::PromptWords::select},
    {Strings::kSkip, &TextureSet::PromptWords::skip},
    {Strings::kDelete, &TextureSet::PromptWords::erase},
    {Strings::kDeleteLetter, &TextureSet::PromptWords::erase},
};

void PrintPrompt(float x, const char* text, const QorFont::Font& font) {
  using QorFont::kNoWrap;
  QorFont::PrintText(x, SELECT_AND_BACK_Y, 0.0f, kNoWrap, kNoWrap, text, font, QorFont::kAlignLeft);
}

// Draws the texture `inset` from the left edge, and its mirror image as far from the right edge.
void DrawAtBothEdges(TextureHandle texture, float inset, float y) {
  const auto [w, h] = TextureScreenSize(texture);
  qorGlSetTexture(texture);
  qorGlDrawSpriteTL(inset, y, 0.0f, w, h);
  // The negative width mirrors the picture and makes it run leftwards: with inset 0.1 and width
  // 0.2 the first copy covers 0.1 to 0.3 and this one 0.9 to 0.7.
  qorGlDrawSpriteTL(1.0f - inset, y, 0.0f, -w, h);
}

}  // namespace

void Screen::Update(ScreenSlot* slot) {
  // B has to wait for a running change: the slot would drop the swap, but GoBack would still play
  // its sound.
  if (slot && !slot->IsTransitioning()) GoBack(slot);
}

void Screen::GoBack(ScreenSlot* slot) {
  using qorIO::Pad;
  if (m_back && m_fe.GetController(0)->IsPressed(Pad::kButtonB, Pad::kOnlyThisButton)) {
    slot->SwapTo(m_back, ScreenSlot::kBackward);
    DanceSound::play(DanceSound::FE_Back);
  }
}

MovieScreen& Screen::Background() const { return *m_fe.m_screenSystem.GetBackgroundMovie(); }

void Screen::RequestMusicAndBackground() const {
  MusicManager::loadMusic();
  Background().LoadBackGround();
}

void Screen::Render() {
  RenderPaddles();
  if (m_back) RenderBack(kDefaultPrompt);
}

float Screen::LeftMargin() { return PixelsToScreenX(kMarginPixels); }

float Screen::TopMargin() { return PixelsToScreenY(kMarginPixels); }

void Screen::RenderTitleSprite(uint32_t tex) const {
  if (QOR_ASSERT(tex)) DrawTextureTL(tex, LeftMargin(), TopMargin());
}

void Screen::RenderPlayerBadge(int player) const {
  DrawTextureTL(m_fe.m_textures.m_playerBadges[player], LeftMargin() + kBadgeOffsetX, TopMargin());
}

void Screen::RenderPaddles() const {
  const TextureSet& textures = m_fe.m_textures;
  const ScreenSize main = TextureScreenSize(textures.m_bumperMain);
  DrawAtBothEdges(textures.m_bumperMain, 0.0f, 1.0f - main.h);
  DrawAtBothEdges(textures.m_bumperTip, main.w, 1.0f - main.h);
}

void Screen::RenderSelect(int id) const {
  if (id == kNoPrompt) return;
  if (id < 0) id = Strings::kSelect;

  const QorFont::Font font;
  char label[64];
  FormatText(label, "%s ", Language::GetString(Strings::kSelectGlyph));
  float x = 1.0f - SELECT_AND_BACK_X;
  PrintPrompt(x, label, font);
  x += QorFont::GetStringWidth(font, label);

  if (const uint32_t picture = GetRenderSelectTextureReplacement(id)) {
    RenderSelectAsTexture(picture, x, SELECT_AND_BACK_Y);
  } else {
    PrintPrompt(x, Language::GetString(id), font);
  }
}

void Screen::RenderBack(int id) const {
  if (id == kNoPrompt) return;
  if (id < 0) id = Strings::kBack;

  const QorFont::Font font;
  const char* glyph = Language::GetString(Strings::kBackGlyph);
  // Works leftwards from 0.18: with a glyph 0.03 wide, a space of 0.01 and a word of 0.06, the
  // glyph starts at 0.15, and the word ends at 0.14 and starts at 0.08.
  float x = SELECT_AND_BACK_X - QorFont::GetStringWidth(font, glyph);
  PrintPrompt(x, glyph, font);
  x -= QorFont::GetStringWidth(font, " ");

  if (const uint32_t picture = GetRenderSelectTextureReplacement(id)) {
    RenderBackAsTexture(picture, x, SELECT_AND_BACK_Y);
  } else {
    const char* word = Language::GetString(id);
    PrintPrompt(x - QorFont::GetStringWidth(font, word), word, font);
  }
}

uint32_t Screen::GetRenderSelectTextureReplacement(int id) const {
  for (const PromptPicture& picture : kPromptPictures) {
    if (picture.id == id) return m_fe.m_textures.m_prompts.*picture.texture;
  }
  return 0;
}

void Screen::RenderSelectAsTexture(uint32_t texture, float x, float y) {
  DrawTextureTL(texture, x + OFF_X, y + OFF_Y);
}

// `x` is where the picture ends, so its width is taken off to get the left edge.
void Screen::RenderBackAsTexture(uint32_t texture, float x, float y) {
  RenderSelectAsTexture(texture, x - TextureScreenSize(texture).w, y);
}

}  // namespace Frontend
