/*
 * Tests how screens replace one another: wipes in a slot, layers in a stack, and fades through
 * black with a video. Probe pages fill the screen with a colour and log their enter, exit and end
 * of transition, so both the picture and the order of calls can be checked. The rest measures
 * drawing helpers by the area they light. Many frame counts include the two frames that Look runs
 * before its screenshot.
 */
#include "engine/gfx/drawing.h"
#include "engine/input/pad.h"
#include "engine/memory/heaps.h"
#include "engine/text/string_ids.h"
#include "frontend/menu/pointer.h"
#include "tests/support/frontend_test.h"
#include "tests/support/screen.h"

namespace Frontend {
namespace {

using test::TakeReports;

constexpr uint32_t kRedPage = 0xff0000ff;
constexpr uint32_t kBluePage = 0x0000ffff;

// A page of one colour, which writes what happens to it into the test's log.
class Probe : public Screen {
 public:
  Probe(Frontend& fe, std::string& log, const std::string& name, uint32_t colour = kRedPage)
      : Screen(fe), m_log(log), m_name(name), m_colour(colour) {}

  void Update(ScreenSlot* slot) override {
    ++updates;
    Screen::Update(slot);
  }
  // A modal page keeps the layers beneath it from updating.
  bool ShouldUpdateNext() const override { return !modal; }
  void Render() override { FillScreen(m_colour); }
  void OnEnter() override { m_log += m_name + ":enter "; }
  void OnExit() override { m_log += m_name + ":exit "; }
  void OnEndTransition() override { m_log += m_name + ":in "; }
  // Lets a page send another in its place when it is about to be shown.
  Screen* ScreenToRun() override { return standIn ? standIn : this; }

  int updates = 0;
  bool modal = false;
  Screen* standIn = nullptr;

 private:
  std::string& m_log;
  std::string m_name;
  uint32_t m_colour;
};

class Framework : public test::FrontendTest {
 protected:
  // With the pointers off, nothing but the pages lights the screenshots.
  Framework() { PointerSetState(kPointerOff); }

  std::string TakeLog() { return std::exchange(m_log, ""); }
  // Asks the game's controller and not the remote, so a held A is unseen while the buttons are
  // masked.
  static bool SeesA() { return fe().GetController(0)->IsHeld(qorIO::Pad::kButtonA); }
  static test::Screenshot Look() {
    RunFrames(2);
    return test::Screenshot();
  }

  // Stands before the pages because they keep a reference to it.
  std::string m_log;
  Probe& a = Make<Probe>(m_log, "a", kRedPage);
  Probe& b = Make<Probe>(m_log, "b", kBluePage);
  Probe& c = Make<Probe>(m_log, "c");
};

TEST_F(Framework, AWipeMasksTheButtonsForItsLengthAndCannotBeRedirected) {
  MainSlot().SnapTo(&a);
  m_remote->Press(kWPADA);
  RunFrames(2);
  TakeLog();

  // c is asked for but b enters, and c leaves no trace in the log. The second swap comes while the
  // wipe is running and is ignored.
  c.standIn = &b;
  MainSlot().SwapTo(&c, true, true);
  MainSlot().SwapTo(&a, true, true);
  EXPECT_EQ(TakeLog(), "a:exit b:enter ");
  EXPECT_TRUE(fe().GetTransitioning());
  // A is held all along, so the first frame in which it is seen marks the end of the mask and with
  // it the length of the wipe.
  EXPECT_EQ(RunUntil(SeesA), 42);
  EXPECT_EQ(TakeLog(), "b:in ");
  EXPECT_FALSE(fe().GetTransitioning());

  MainSlot().SwapTo(&a, true, true);
  // The snap finishes the running change to a and does not go to b, so its own target is lost.
  MainSlot().SnapTo(&b);
  EXPECT_EQ(TakeLog(), "b:exit a:enter a:in ") << "a snap only finishes a running change";
  EXPECT_TRUE(SeesA());
}

TEST_F(Framework, TheSeamRunsLeftGoingForwardAndRightGoingBack) {
  b.SetBack(&a);
  MainSlot().SnapTo(&a);
  MainSlot().SwapTo(&b, true, true);
  RunFrames(10);
  const test::Screenshot forward = Look();
  // Twelve frames in, the new page shows at the right edge but has not reached the middle. Going
  // back, the same happens from the left.
  EXPECT_EQ(forward.At(0.5f, 0.5f), test::kRed);
  EXPECT_EQ(forward.At(0.99f, 0.5f), test::kBlue);
  RunFrames(240);
  EXPECT_EQ(Look().At(0.01f, 0.5f), test::kBlue);

  Tap(kWPADB);
  RunFrames(9);
  const test::Screenshot back = Look();
  EXPECT_EQ(back.At(0.01f, 0.5f), test::kRed);
  EXPECT_EQ(back.At(0.5f, 0.5f), test::kBlue);
}

TEST_F(Framework, AStackUpdatesDownToItsFirstModalLayer) {
  ScreenStack& stack = Show<ScreenStack>();
  for (Probe* layer : {&a, &b, &c}) stack.AddLayer(layer);
  b.modal = true;
  RunFrames(1);
  // Updates go from the top down: c lets them through, b is modal and stops them, so a gets none.
  EXPECT_EQ((std::array{a.updates, b.updates, c.updates}), (std::array{0, 1, 1}));
  EXPECT_FALSE(stack.ShouldUpdateNext());

  stack.Slot(1).Clear();
  // Depth is counted up to the topmost occupied layer, so the hole at 1 does not lower it.
  EXPECT_EQ(stack.Depth(), 3) << "an empty layer below an occupied one counts";
  TakeLog();
  stack.OnExit();
  EXPECT_EQ(TakeLog(), "a:exit c:exit ");
  RunFrames(1);
  // Leaving told the layers but did not empty them. With the modal page gone, the next update gets
  // through to a.
  EXPECT_EQ(a.updates, 1);
}

TEST_F(Framework, PoppingEmptiesALayerEvenInTheMiddleOfAChange) {
  ScreenStack& stack = Show<ScreenStack>();
  m_remote->Press(kWPADA);
  stack.AddLayer(&a);
  RunFrames(2);
  stack.Slot(0).SwapTo(&b, true, true);
  stack.AddLayer(&c);
  TakeLog();

  stack.PopLayer();
  stack.PopLayer();
  EXPECT_EQ(stack.Depth(), 0);
  // a had its exit when the swap began, so popping in the middle of the wipe tells just b, the
  // page coming in.
  EXPECT_EQ(TakeLog(), "c:exit b:exit ");
  // Popping also has to lift the wipe's mask, or the buttons would stay dead with no change left
  // to end it.
  EXPECT_TRUE(SeesA());
  EXPECT_NE(Look().At(0.5f, 0.5f), test::kRed) << "the screen that was being wiped away is gone";
}

TEST_F(Framework, AStackKeepsWithinItsTenLayers) {
  ScreenStack& stack = Make<ScreenStack>();
  stack.PopLayer();
  // An empty stack has no top layer, so the index falls below 0 and is reported instead of used.
  EXPECT_TRUE(TakeReports("index>=0 && index<LAYERS"));
  for (int i = 0; i < ScreenStack::LAYERS; ++i) stack.AddLayer(&a);
  TakeLog();

  stack.AddLayer(&b);
  EXPECT_TRUE(TakeReports("index >= 0 && index < LAYERS"));
  // The eleventh layer is reported twice, once for its index and once for the depth that did not
  // grow. The page is never entered.
  EXPECT_TRUE(TakeReports("endDepth == startDepth + 1"));
  EXPECT_EQ(TakeLog(), "");
}

TEST_F(Framework, ScreensPassThroughTheDarkAndItsVideo) {
  TransitionScreen& transition = fe().GetTransition();
  TransitionDeparture departure(fe());
  TransitionArrival arrival(fe());
  MainSlot().SnapTo(&a);
  m_remote->Press(kWPADA);
  // The video takes memory heaps while it runs, so this count tells from outside whether it has
  // been started and cleaned up.
  const int heaps = qorMem::g_nHeaps;

  departure.Start(&b);
  RunFrames(29);
  // 29 frames and the two of Look make 31, about half way into the dark, so red has fallen from
  // 255 to about 128.
  EXPECT_NEAR(Look().At(0.5f, 0.5f).r, 128, 8);
  EXPECT_FALSE(SeesA());
  transition.StartVideo();
  EXPECT_EQ(qorMem::g_nHeaps, heaps) << "the video waits for the dark";
  // The new page is put in place only when the screen is black, 66 frames after the start, so the
  // change itself is not seen.
  EXPECT_EQ(31 + RunUntil([&] { return departure.SnapWhenBlack(&MainSlot()); }), 66);
  EXPECT_EQ(MainSlot().GetActiveScreen(), &b);

  RunFrames(20);
  EXPECT_GT(Look().Lit(), 0.0f);
  RunUntil([&] { return arrival.Update(); });
  // The arrival reports that it is done once the video has given its heaps back; fading in then
  // takes another 72 frames.
  EXPECT_EQ(qorMem::g_nHeaps, heaps);
  EXPECT_EQ(RunUntil([&] { return !transition.IsStarted(); }), 72);
  EXPECT_EQ(Look().At(0.5f, 0.5f), test::kBlue);

  transition.StartTransition();
  // This arrival has done its work, so a further update must leave the new transition dark.
  arrival.Update();
  RunFrames(70);
  EXPECT_TRUE(transition.FinishedFade()) << "an arrival ends one transition, not the next";
  // Stopping is immediate: the mask and the darkness go without a fade.
  transition.StopTransition();
  EXPECT_TRUE(SeesA());
  EXPECT_EQ(Look().At(0.5f, 0.5f), test::kBlue);
}

TEST_F(Framework, AScreenMayLeaveWhileThePictureIsStillFadingBack) {
  TransitionScreen& transition = fe().GetTransition();
  transition.StartTransition();
  RunFrames(30);
  // Starts the way back to full brightness from a half-dark screen, and the departure begins
  // before that is over. It must still reach full black before the page changes.
  transition.EndTransition();

  TransitionDeparture departure(fe());
  departure.Start(&b);
  RunUntil([&] { return departure.SnapWhenBlack(&MainSlot()); });
  EXPECT_EQ(Look().Lit(), 0.0f);
}

// Makes the prompt drawing of Screen callable from outside.
struct Prompts : Screen {
  using Screen::RenderBack;
  using Screen::RenderSelect;
  using Screen::Screen;
};

test::Screenshot Draw(const std::function<void()>& draw) {
  test::DrawFrame(draw);
  return test::Screenshot();
}

TEST_F(Framework, PromptsGrowOutwardsFromTheirAnchors) {
  const Prompts& page = Make<Prompts>();
  for (const int id : {kDefaultPrompt, Strings::kContinue, Strings::kQuit}) {
    const test::Area select = Draw([&] { page.RenderSelect(id); }).LitBounds();
    // The select prompt keeps its left edge and the back prompt its right edge, whatever the
    // length of the text, so longer words grow towards the sides of the screen.
    EXPECT_NEAR(select.left, 1.0f - SELECT_AND_BACK_X, 0.015f) << id;
    EXPECT_GT(select.right, 0.88f) << id;
    const test::Area back = Draw([&] { page.RenderBack(id); }).LitBounds();
    EXPECT_NEAR(back.right, SELECT_AND_BACK_X, 0.015f) << id;
    EXPECT_LT(back.left, 0.1f) << id;
  }
  EXPECT_EQ(Draw([&] { page.RenderSelect(kNoPrompt), page.RenderBack(kNoPrompt); }).Lit(), 0.0f);
}

TEST_F(Framework, AFramedBoxFillsItsRectangleAndIsSymmetrical) {
  for (const float height : {0.14286f, 0.4f}) {
    const test::Screenshot box = Draw([&] { RenderBox(0.25f, 0.25f, 0.5f, height, true); });
    const test::Area area = box.LitBounds();
    EXPECT_NEAR(area.left, 0.25f, 0.004f);
    EXPECT_NEAR(area.right, 0.75f, 0.004f);
    EXPECT_NEAR(area.bottom, 0.25f + height, 0.005f);
    // The inside is measured 0.03 from the sides and 0.01 from top and bottom, and has to be lit
    // throughout.
    EXPECT_EQ(box.Lit({0.28f, 0.26f, 0.72f, 0.24f + height}), 1.0f) << "no gap between the parts";
    // The two points lie equally far from the middle, 0.2535 + 0.7465 = 1, so the left and right
    // frames must mirror each other.
    EXPECT_EQ(box.At(0.2535f, 0.32f), box.At(0.7465f, 0.32f));
  }
}

TEST_F(Framework, EveryCoupleAndStyleHasItsPicture) {
  const TextureSet& textures = fe().m_textures;
  for (const PairData* pair : fe().m_data.m_pairs) EXPECT_NE(*textures.GetPairPortrait(*pair), 0u);
  for (const StyleData* style : fe().m_data.m_styles) EXPECT_NE(*textures.GetStyleIcon(*style), 0u);
  EXPECT_EQ(textures.GetByName("logo"), &textures.m_logo);
  // The name must match in full; the beginning of a name finds nothing.
  EXPECT_EQ(textures.GetByName("log"), nullptr);
}

}  // namespace
}  // namespace Frontend
