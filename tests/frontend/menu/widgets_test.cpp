/*
 * Tests the volume sliders, the text button and the couple's card. Sliders are shown on a page of
 * their own and driven by holding buttons for a number of frames, after which the value, the
 * volume or the recorded sound is checked. The looks of an item are checked by drawing it alone in
 * its own size and comparing pixels between its states.
 */
#include "frontend/menu/layout.h"
#include "frontend/menu/menu_renderers.h"
#include "frontend/menu/menu_screen.h"
#include "frontend/menu/sliders.h"
#include "media/sound/dance_sound.h"
#include "media/sound/music_manager.h"
#include "platform/audio/test_speaker.h"
#include "tests/support/frontend_test.h"
#include "tests/support/screen.h"

namespace Frontend {
namespace {

template <class Slider>
struct SliderPage : MenuScreen {
  explicit SliderPage(Frontend& fe) : MenuScreen(fe), slider(fe) {
    m_menu.Append(&slider);
    // Gives the menu focus from the start, so a slider can be driven by the D-pad without pointing
    // at it first.
    m_menu.m_bFocus = true;
  }

  qorMath::AABBox Arrow(ArrowDir side) const {
    // Uses the same item box as the column layout, so the pointer lands on the arrow as it is
    // drawn.
    return Slider::GetArrowBox(VertMenuRenderer::GetItemBox(m_menu, kWholeScreen, 0), side);
  }

  Slider slider;
};

class Widgets : public test::FrontendTest {
 protected:
  void Hold(WPADButton button, int frames) {
    m_remote->Press(button);
    RunFrames(frames);
    m_remote->Release(button);
    // Lets the page see the release before the next button goes down.
    RunFrames(2);
  }

  // The item alone, in the middle of a black screen.
  static test::Screenshot Draw(const MenuItem& item) {
    // Starts from an empty box at the centre and grows it by half the item's size on each side.
    const auto box =
        Grown(BoxAt(0.5f, 0.5f, 0.0f, 0.0f), item.GetWidth() / 2, item.GetHeight() / 2);
    test::DrawFrame([&] { item.Render(box); });
    return test::Screenshot();
  }
};

TEST_F(Widgets, TheEffectsSliderFollowsTheDPadAndItsArrows) {
  DanceSound::setUserVolume(0.9f);
  auto& page = Show<SliderPage<SFXVolSlider>>();
  // The page was made at 0.9, and this change does not go through the slider, so it must not count
  // as the player's.
  DanceSound::setUserVolume(0.5f);
  PointAt(0.5f, 0.5f);
  Hold(kWPADA, 10);
  EXPECT_FALSE(page.slider.HasChanged()) << "neither a volume set elsewhere nor A off the arrows";

  m_remote->Press(kWPADRight);
  Hold(kWPADLeft, 60);
  m_remote->Release(kWPADRight);
  // A held direction moves the volume by 0.3 a second: 60 frames take it from 0.5 to 0.2, another
  // 60 stop at 0, and 210 would give 1.05 but stop at 1.
  EXPECT_NEAR(DanceSound::getUserVolume(), 0.2f, 0.015f) << "left wins";
  EXPECT_TRUE(page.slider.HasChanged());

  PointAt(page.Arrow(kArrowLeft));
  Hold(kWPADA, 60);
  EXPECT_EQ(DanceSound::getUserVolume(), 0.0f);
  PointAt(page.Arrow(kArrowRight));
  Hold(kWPADA, 210);
  EXPECT_EQ(DanceSound::getUserVolume(), 1.0f);
}

TEST_F(Widgets, TheMusicSliderFollowsAndSetsTheMusicVolume) {
  auto& page = Show<SliderPage<MusicVolSlider>>();
  MusicManager::setMusicVolume(0.5f);
  // The slider picks up a volume set elsewhere on its next update.
  RunFrames(1);
  EXPECT_EQ(page.slider.Value(), 0.5f);
  Hold(kWPADRight, 60);
  EXPECT_NEAR(MusicManager::getMusicVolume(), 0.8f, 0.01f);
  EXPECT_EQ(DanceSound::getUserVolume(), 1.0f);
}

TEST_F(Widgets, OnlyTheEffectsSliderClicksAndOnlyWhileItMoves) {
  const auto isHeard = [&](WPADButton held) {
    // Two seconds let earlier sounds fade out, and the first recording is taken only to discard
    // it.
    RunFrames(120);
    platform::audio::StartRecording();
    platform::audio::TakeRecording();
    Hold(held, 10);
    return std::ranges::any_of(platform::audio::TakeRecording(),
                               [](float sample) { return std::abs(sample) > 0.001f; });
  };
  Show<SliderPage<SFXVolSlider>>();
  // The volume starts at 1, so holding right changes nothing and there is no click.
  EXPECT_FALSE(isHeard(kWPADRight)) << "it is at its end already";
  EXPECT_TRUE(isHeard(kWPADLeft));
  Show<SliderPage<MusicVolSlider>>();
  EXPECT_FALSE(isHeard(kWPADLeft));
}

TEST_F(Widgets, ASliderIsLitAsFarAsItsValue) {
  MusicVolSlider slider(fe());
  slider.SetFocus(true);
  slider.SetValue(0.25f);
  const test::Screenshot gauge = Draw(slider);
  // Fits a gauge over the middle 0.8 of the item's width: it starts 0.4 left of the centre, and a
  // quarter of 0.8 brings the edge to 0.2 left of it.
  const float edge = 0.5f - 0.2f * slider.GetWidth();
  EXPECT_GT(gauge.At(edge - 0.01f, 0.55f).r, 220);
  EXPECT_LT(gauge.At(edge + 0.01f, 0.55f).r, 120);
}

TEST_F(Widgets, ALockedButtonLightsUpButHidesItsText) {
  BoxTextMenuItem worded(fe().m_textures, "A very long label");
  BoxTextMenuItem blank(fe().m_textures, "");
  // A button with no text serves as the measure: if both pictures are equal pixel for pixel, no
  // text is visible.
  const auto lookAlike = [&] { return Draw(worded).image().pixels == Draw(blank).image().pixels; };
  EXPECT_FALSE(lookAlike());

  const test::Rgb unlit = Draw(blank).At(0.37f, 0.5f);
  for (BoxTextMenuItem* button : {&worded, &blank}) {
    button->SetLock(true);
    button->SetFocus(true);
  }
  EXPECT_TRUE(lookAlike());
  // Although locked, the focused button is much greener than the same spot without focus.
  EXPECT_GT(Draw(blank).At(0.37f, 0.5f).g, unlit.g + 100);
}

TEST_F(Widgets, ACouplesCardShowsNamesWithTheFocusAndLightsUpUnlessLocked) {
  PairMenuItem card(fe());
  // A card without a couple draws nothing at all.
  EXPECT_EQ(Draw(card).Lit(), 0.0f);
  card.SetPair(fe().m_data.m_pairs[0]);
  card.Update();
  const test::Area names{0.0f, 0.6f, 1.0f, 1.0f};

  const test::Screenshot unfocused = Draw(card);
  EXPECT_EQ(unfocused.Lit(names), 0.0f);
  card.SetFocus(true);
  const test::Screenshot focused = Draw(card);
  EXPECT_GT(focused.Lit(names), 0.0f);
  EXPECT_NE(focused.At(0.45f, 0.4f), unfocused.At(0.45f, 0.4f));

  card.SetLock(true);
  card.SetFocus(true);
  const test::Screenshot locked = Draw(card);
  // A lock takes away the highlight but not the names, so the player can still read who is locked.
  EXPECT_GT(locked.Lit(names), 0.0f);
  EXPECT_EQ(locked.At(0.45f, 0.4f), unfocused.At(0.45f, 0.4f));
}

}  // namespace
}  // namespace Frontend
