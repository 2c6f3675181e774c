/*
 * Checks what happens when the disc fails while the game loads, starts up or resets. The fixture
 * hooks the retrace callback, because a blocked read gives the test no other turn to act: an
 * action set beforehand runs on the tenth retrace, takes a screenshot and then mends the disc or
 * presses a button. Code that ends the game runs inside platform::Run, which returns the way it
 * ended.
 */
#include "engine/app/disc_error_screen.h"
#include "engine/app/frame.h"
#include "engine/app/reset.h"
#include "engine/io/io.h"
#include "engine/io/loader.h"
#include "engine/time/thread.h"
#include "platform/console.h"
#include "platform/disc/drive.h"
#include "tests/support/screen.h"

namespace {

using platform::Exit;
using platform::disc::Condition;

class DiscErrorTest : public test::GraphicsTest {
 protected:
  DiscErrorTest() {
    platform::OnRetrace([this] {
      // Fires once. From its idle 0 the counter goes straight to -1 and on down, so nothing runs
      // until AfterTenRetraces sets it to 10.
      if (--m_countdown == 0) m_action();
    });
  }

  // Acts from outside, while the game waits.
  void AfterTenRetraces(std::function<void()> action) {
    m_countdown = 10;
    m_action = std::move(action);
  }

 private:
  int m_countdown = 0;
  std::function<void()> m_action;
};

TEST_F(DiscErrorTest, ReadWaitsBehindItsMessageAndResumesWithTheRightBytes) {
  std::string contents(700'001, '\0');
  // The pattern repeats every 251 bytes, so a read that resumed at a slightly wrong offset would
  // show in the final comparison.
  for (size_t i = 0; i < contents.size(); ++i) contents[i] = static_cast<char>(i % 251);
  InsertDisc({{"large", contents}});

  float lastBottom = 0.4f;
  qorIO::Loader file("large");
  std::string read(contents.size(), '\0');
  size_t position = file.Read(read.data(), 1000);
  for (const Condition condition :
       {Condition::kEjected, Condition::kUnreadable, Condition::kBroken}) {
    platform::disc::SetCondition(condition);
    test::Area text{0, 0, 0, 0};
    AfterTenRetraces([&text] {
      text = test::Screenshot().LitBounds();
      platform::disc::SetCondition(Condition::kReadable);
    });
    StartRender();
    // Blocks until the action makes the disc readable. After 1,000 and twice 240,000 bytes,
    // 219,001 are left, so the third read is cut short by the end of the entry.
    position += file.Read(read.data() + position, 240'000);
    EXPECT_TRUE(glmrIsRendering()) << "the interrupted frame can go on";
    EndRender();

    EXPECT_NEAR(text.left, 0.15f, 0.01f);
    // std::exchange stores the new bottom and returns the previous one, so each message is
    // compared with the one before it.
    EXPECT_GT(text.bottom, std::exchange(lastBottom, text.bottom)) << "each message is longer";
    EXPECT_FALSE(IsDiscErrorShown());
  }
  EXPECT_TRUE(read == contents);
}

TEST_F(DiscErrorTest, MissingDiscAtStartUpIsNamedAndAnswersThePowerButton) {
  float lit = 0;
  AfterTenRetraces([&lit] {
    lit = test::Screenshot().Lit();
    test::KeepScreenshot("insert_disc");
    platform::PressPower();
  });
  WiiInit();
  testing::internal::CaptureStderr();
  EXPECT_EQ(platform::Run([] { IO::Init(false, false); }), Exit::kPowerOff);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Cannot open " + (DiscDir() / "arc1_wii.bin").string() + "\n");
  EXPECT_GT(lit, 0.0f);
  EXPECT_EQ(test::Screenshot().Lit(), 0.0f);
}

TEST_F(DiscErrorTest, ResetRestartsOnlyWithTheDiscInTheDrive) {
  EXPECT_EQ(platform::Run([] { glmrReset(kResetRestart); }), Exit::kRestart);
  platform::disc::SetCondition(Condition::kEjected);
  EXPECT_EQ(platform::Run([] { glmrReset(kResetRestart); }), Exit::kSystemMenu);
}

TEST_F(DiscErrorTest, ResetIsAnsweredFromTheMessageInsideACompletion) {
  InsertDisc({{"a", "text"}});
  platform::disc::SetCondition(Condition::kEjected);
  WiiInit();
  AfterTenRetraces(platform::PressReset);
  const Exit exit = platform::Run([] {
    // The load blocks inside a posted completion. Retraces must still be counted there, or the
    // reset button would not be pressed and the wait would not end.
    platform::Post([] { qorIO::Loader("a").ReadAll(); });
    VIWaitForRetrace();
  });
  EXPECT_EQ(exit, Exit::kSystemMenu);
}

TEST_F(DiscErrorTest, ThreadThatHasNotDrawnYetCanResetDuringALoad) {
  QorThread thread(0x1000);
  thread.SetFuncAndParam([](void*) { glmrReset(kResetRestart); }, nullptr);
  thread.Wake();
  const Exit exit = platform::Run([] {
    // Yielding gives the other thread its turn. Its reset must end the whole run, not just that
    // thread.
    for (int poll = 0; poll < 100; ++poll) OSYieldThread();
  });
  EXPECT_EQ(exit, Exit::kRestart);
}

}  // namespace
