/*
 * Drives menus through a simulated remote and looks at where items are drawn, which one is
 * current, what is chosen and what is heard. Each page runs its base update, then its hit test,
 * then notes a choice, while the tiles keep the boxes of the last frame drawn. Tests aim the
 * pointer with those boxes, so a frame must have been drawn before BoxOf is asked. TileScreen lays
 * its tiles out as a column; Carousel puts the same tiles on a looping wheel with arrow balls.
 */
#include <array>
#include <numeric>

#include "frontend/menu/arrows.h"
#include "frontend/menu/layout.h"
#include "frontend/menu/menu_renderers.h"
#include "frontend/menu/menu_screen.h"
#include "media/sound/dance_sound.h"
#include "platform/audio/test_speaker.h"
#include "tests/support/frontend_test.h"

namespace Frontend {
namespace {

using qorMath::AABBox;

// An item that remembers where it was drawn.
struct Tile : MenuItem {
  void Render(const AABBox& box) const override { drawnAt.push_back(box); }
  float GetWidth() const override { return width; }
  float GetHeight() const override { return height; }

  float width = 0.2f;
  float height = 0.1f;
  // Mutable because Render is const. A wheel can draw one item several times in a frame, so this
  // is a list.
  mutable std::vector<AABBox> drawnAt;
};

class TileScreen : public MenuScreen {
 public:
  explicit TileScreen(Frontend& fe) : MenuScreen(fe) {
    for (Tile& tile : tiles) m_menu.Append(&tile);
  }

  void Update(ScreenSlot* slot) override {
    MenuScreen::Update(slot);
    // The hit test sets the current item and the focus for this frame, so it has to come before
    // the question whether something was selected.
    HitTest();
    if (m_menu.IsSelected()) chosen.push_back(m_menu.GetIndex());
  }
  void Render() override {
    // Clearing first means that an empty list says the item was not drawn in this frame.
    for (Tile& tile : tiles) tile.drawnAt.clear();
    Draw();
  }
  virtual void HitTest() { HitTestColumn(); }
  virtual void Draw() { MenuScreen::Render(); }

  // Throws if the item was not drawn, rather than handing out a stale box.
  AABBox BoxOf(int index) const { return tiles[index].drawnAt.at(0); }

  using MenuScreen::m_menu;
  std::array<Tile, 5> tiles;
  std::vector<int> chosen;
};

class Carousel : public TileScreen {
 public:
  explicit Carousel(Frontend& fe) : TileScreen(fe), balls(fe, m_menu) {
    // The base constructor has appended the tiles by now, so there is a full list to close into a
    // ring.
    m_menu.MakeLoop();
    m_menu.m_bDPad = true;
    wheel.SetSideLimit(2);
    balls.m_offset = {0.0f, 0.2f};
  }

  void HitTest() override {
    // The wheel shows two items on either side, but the 1 lets the pointer reach just the nearest
    // on each side.
    wheel.UpdateMenu(&m_menu, kWholeScreen, 1);
    balls.Update(kWholeScreen);
  }
  void Draw() override { wheel.Render(m_menu, kWholeScreen); }

  CircleMenuRenderer wheel{0.8f, StepAngle(15.0f), 0.0f};
  WiiArrowBalls balls;
};

using Menus = test::FrontendTest;

TEST(MenuList, PrependKeepsARingClosedAndTheCurrentItemCurrent) {
  Menu menu;
  // Closing an empty list is harmless and leaves no current item.
  menu.MakeLoop();
  EXPECT_EQ(menu.GetIndex(), -1);

  Tile first, second, added;
  menu.Append(&first);
  menu.Append(&second);
  // Two items have indices 0 and 1, so this is reported and the current item stays the first.
  menu.SetIndex(2);
  EXPECT_TRUE(test::TakeReports("item"));
  menu.MakeLoop();
  menu.Prepend(&added);

  EXPECT_EQ(menu.m_pCurrent, &first);
  // The current item is the same one, but its index grows from 0 to 1 because the new item now
  // stands before it.
  EXPECT_EQ(menu.GetIndex(), 1);
  EXPECT_EQ(second.m_pNext, &added);
  EXPECT_EQ(added.m_pPrev, &second);
  EXPECT_EQ(first.m_pPrev, &added);
}

TEST_F(Menus, AColumnIsCentredAsIfItHadNoGapsAndClippedToTheScreen) {
  TileScreen& page = Show<TileScreen>();
  page.tiles[1].width = 0.5f;
  page.m_menu.SetIndex(2);
  RunFrames(1);
  for (int i = 0; i < 5; ++i) {
    // Five heights of 0.1 make 0.5, so the top is at (1 - 0.5) / 2 = 0.25. The step is 0.12, and
    // the four gaps of 0.02 are left out of the centring. The left edge comes from the widest item
    // in the same way.
    EXPECT_NEAR(page.BoxOf(i).min.y, 0.25f + 0.12f * static_cast<float>(i), 1e-5f);
    EXPECT_NEAR(page.BoxOf(i).min.x, 0.25f, 1e-5f);
  }

  for (Tile& tile : page.tiles) tile.height = 0.4f;
  RunFrames(1);
  // Now the top is at (1 - 2) / 2 = -0.5 with a step of 0.42. The first item ends at -0.1 and the
  // last starts at 1.18, so both lie wholly off the screen, while those cut by an edge are still
  // drawn.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(page.tiles[i].drawnAt.empty(), i == 0 || i == 4) << i;
}

TEST_F(Menus, AChoiceNeedsThePointerOnAnUnlockedItemAndAAlone) {
  TileScreen& page = Show<TileScreen>();
  page.tiles[1].SetLock(true);
  page.tiles[0].width = 0.6f;
  RunFrames(1);

  PointAt(page.BoxOf(4));
  EXPECT_TRUE(page.tiles[4].m_bFocus);
  Tap(kWPADUp);
  Tap(kWPADA);
  EXPECT_EQ(page.chosen, std::vector{4}) << "the D-pad does not move a column";

  // The remote's own Tap runs no frame, so Up and A go down together, and A then chooses nothing.
  m_remote->Tap(kWPADUp);
  Tap(kWPADA);
  PointAt(page.BoxOf(1));
  // A locked item can become the current one; it just cannot be chosen.
  EXPECT_EQ(page.m_menu.GetIndex(), 1);
  Tap(kWPADA);
  PointAt(page.BoxOf(3));
  PointAt(0.3f, Centre(page.BoxOf(3)).y);  // Beside it, though within the widest item's width.
  EXPECT_FALSE(page.tiles[3].m_bFocus);
  EXPECT_EQ(page.m_menu.GetIndex(), 3);
  Tap(kWPADA);
  EXPECT_EQ(page.chosen, std::vector{4});
}

TEST_F(Menus, NothingIsChosenWhileAPausePageChanges) {
  TileScreen& page = Show<TileScreen>();
  PointAt(0.5f, 0.3f);
  ScreenStack& pause = Make<ScreenStack>();
  fe().m_pauseStack = &pause;
  pause.AddLayer(&Make<Screen>());
  // Adding the layer masks the buttons. With the mask lifted, what still stops the choice is the
  // change running on the pause stack, and one update of that stack ends it.
  UnmaskControllers();
  Tap(kWPADA);
  EXPECT_TRUE(page.chosen.empty());

  pause.Update(nullptr);
  Tap(kWPADA);
  EXPECT_EQ(page.chosen, std::vector{0});
}

TEST_F(Menus, TheRemoteBuzzesOnceForEachNewItem) {
  TileScreen& page = Show<TileScreen>();
  PointAt(0.9f, 0.9f);
  RunFrames(20);
  const auto buzzesAt = [&](float x, float y) {
    m_remote->PointAt(x, y);
    int buzzes = 0;
    for (int frame = 0; frame < 40; ++frame) {
      const bool before = m_remote->rumbling;
      RunFrames(1);
      // Counts the frames in which rumbling begins, so one long buzz counts once. Forty frames
      // leave time for it to end before the next move.
      buzzes += m_remote->rumbling && !before;
    }
    return buzzes;
  };
  EXPECT_EQ(buzzesAt(0.5f, Centre(page.BoxOf(0)).y), 1);
  // Moving within the same item is not a new item, and neither is leaving for empty space.
  EXPECT_EQ(buzzesAt(0.55f, Centre(page.BoxOf(0)).y), 0);
  EXPECT_EQ(buzzesAt(0.55f, Centre(page.BoxOf(1)).y), 1);
  EXPECT_EQ(buzzesAt(0.9f, 0.9f), 0);
}

TEST_F(Menus, TheDPadTurnsACarouselOneStepInAQuarterOfASecond) {
  Carousel& page = Show<Carousel>();
  PointAt(0.5f, 0.5f);
  EXPECT_NEAR(Centre(page.BoxOf(0)).x, 0.5f, 1e-5f);
  // One step of 15 degrees on a radius of 0.8 moves an item by 0.8 * sin 15 = 0.207 along the
  // wheel and by 0.8 * (1 - cos 15) = 0.027 to the side.
  EXPECT_NEAR(Centre(page.BoxOf(1)).x, 0.527f, 1e-3f);
  EXPECT_NEAR(Centre(page.BoxOf(4)).y, 0.293f, 1e-3f);

  m_remote->Tap(kWPADUp);
  RunUntil([&] { return page.m_menu.Moving(); });
  // The index changes at once, while the picture follows; during the slide the menu has no focus.
  EXPECT_EQ(page.m_menu.GetIndex(), 4) << "a ring wraps";
  EXPECT_NEAR(Centre(page.BoxOf(4)).y, 0.293f, 0.01f) << "the slide starts where the item was";
  EXPECT_FALSE(page.m_menu.m_bFocus);
  // The frame that began the slide was used up by the earlier RunUntil, so the slide takes 15
  // frames, a quarter of a second at 60 a second.
  EXPECT_EQ(RunUntil([&] { return !page.m_menu.Moving(); }), 14);
  EXPECT_NEAR(Centre(page.BoxOf(4)).y, 0.5f, 1e-5f);
}

TEST_F(Menus, AHorizontalCarouselCurvesUpwardsAndTurnsWithLeftAndRight) {
  Carousel& page = Show<Carousel>();
  page.m_menu.m_bVertical = false;
  PointAt(0.9f, 0.9f);
  EXPECT_NEAR(Centre(page.BoxOf(0)).y, 0.5f, 1e-5f);
  EXPECT_NEAR(Centre(page.BoxOf(1)).x, 0.707f, 1e-3f);
  EXPECT_NEAR(Centre(page.BoxOf(4)).y, 0.473f, 1e-3f);

  // Up does nothing on a horizontal menu. Right, right and left come to one step forward, which
  // brings item 1 to the middle and item 2 to its right.
  for (const WPADButton button : {kWPADUp, kWPADRight, kWPADRight, kWPADLeft}) Tap(button);
  RunUntil([&] { return !page.m_menu.Moving(); });
  EXPECT_NEAR(Centre(page.BoxOf(1)).x, 0.5f, 1e-5f);
  PointAt(0.707f, 0.473f);
  EXPECT_EQ(page.m_menu.GetIndex(), 2);
}

TEST_F(Menus, EachActionHasItsSound) {
  // Every sound has died away in two seconds, and no two have the same energy.
  const auto energyOf = [](const std::function<void()>& action) {
    // Throws away what was recorded before, so that only this action and its two seconds are
    // measured.
    platform::audio::TakeRecording();
    action();
    RunFrames(120);
    const std::vector<float> heard = platform::audio::TakeRecording();
    return std::inner_product(heard.begin(), heard.end(), heard.begin(), 0.0);
  };
  const auto expectSound = [&](WPADButton button, DanceSound::eDanceSounds sound) {
    // The sound is played directly to learn its energy, and the button must then produce the same
    // to within a thousandth.
    const double expected = energyOf([&] { DanceSound::play(sound); });
    ASSERT_GT(expected, 0.0);
    EXPECT_NEAR(energyOf([&] { Tap(button); }), expected, expected / 1000) << sound;
  };
  Carousel& page = Show<Carousel>();
  page.SetBack(&Make<Screen>());
  // Going back changes the screen, and a transition sound would add to the energy of the button's
  // own.
  ScreenSlot::disableTransitionSounds();
  platform::audio::StartRecording();

  EXPECT_EQ(energyOf([&] { PointAt(0.5f, 0.5f); }), 0.0);
  expectSound(kWPADDown, DanceSound::FE_Navigate);
  expectSound(kWPADA, DanceSound::FE_Select);
  expectSound(kWPADB, DanceSound::FE_Back);

  TileScreen& column = Show<TileScreen>();
  column.tiles[2].SetLock(true);
  PointAt(0.5f, 0.54f);
  expectSound(kWPADA, DanceSound::FE_Invalid);
  column.m_menu.m_bDPad = true;
  PointAt(0.5f, 0.3f);
  // A column does not wrap like the ring, so the press moves nothing and makes no sound.
  EXPECT_EQ(energyOf([&] { Tap(kWPADUp); }), 0.0) << "there is nothing above the first item";
}

TEST_F(Menus, MovesStepOverLockedItemsUnlessToldToStop) {
  Carousel& page = Show<Carousel>();
  page.tiles[1].SetLock(true);
  Tap(kWPADDown);
  EXPECT_EQ(page.m_menu.GetIndex(), 2);

  for (Tile& tile : page.tiles) tile.SetLock(true);
  // With everything locked the search comes round without finding a place to stop, and the current
  // item stays.
  Tap(kWPADDown);
  EXPECT_EQ(page.m_menu.GetIndex(), 2);
  page.m_menu.m_bStopOnLocked = true;
  Tap(kWPADDown);
  EXPECT_EQ(page.m_menu.GetIndex(), 3);
}

TEST_F(Menus, PointingIntoACarouselPicksAnItemWithoutTurningTheWheel) {
  Carousel& page = Show<Carousel>();
  page.tiles[1].SetLock(true);
  RunFrames(1);
  // Item 1 is locked, and item 3 is two steps from the middle, beyond the pointer's reach.
  for (const int unreachable : {1, 3}) {
    PointAt(page.BoxOf(unreachable));
    EXPECT_FALSE(page.m_menu.m_bFocus) << unreachable;
  }

  PointAt(page.BoxOf(4));
  Tap(kWPADA);
  EXPECT_EQ(page.chosen, std::vector{4});
  // The current item is one step before the middle, and this offset remembers it so that item 0
  // keeps its place on the screen.
  EXPECT_EQ(page.m_menu.m_iOffset, -1);
  EXPECT_NEAR(Centre(page.BoxOf(0)).y, 0.5f, 1e-5f);
}

TEST_F(Menus, AWheelThatNeverLeavesTheScreenIsStillDrawnInFiniteTime) {
  Carousel& page = Show<Carousel>();
  // A circle 0.2 across fits on the screen, so leaving it cannot end the drawing. Twelve steps of
  // 30 degrees make a turn, so the five items are repeated around it.
  page.wheel = CircleMenuRenderer(0.1f, StepAngle(30.0f), 0.0f);
  RunFrames(1);
  EXPECT_GT(page.tiles[2].drawnAt.size(), 1u);
}

TEST_F(Menus, AnArrowBallStepsOncePerPressOnIt) {
  Carousel& page = Show<Carousel>();
  // A is held before the pointer reaches the ball. Sliding onto a ball with A down is no press, so
  // A must be released and pressed again.
  m_remote->Press(kWPADA);
  PointAt(0.9f, 0.9f);
  PointAt(page.balls.GetDownBall().m_box);
  EXPECT_NEAR(page.balls.GetDownBall().m_box.max.y, 0.8f, 1e-5f);
  EXPECT_EQ(page.m_menu.GetIndex(), 0) << "A was down already";

  m_remote->Release(kWPADA);
  RunFrames(1);
  Tap(kWPADA);
  Tap(kWPADA);
  EXPECT_EQ(page.m_menu.GetIndex(), 2);
  PointAt(page.balls.GetUpBall().m_box);
  Tap(kWPADA);
  EXPECT_EQ(page.m_menu.GetIndex(), 1);
}

}  // namespace
}  // namespace Frontend
