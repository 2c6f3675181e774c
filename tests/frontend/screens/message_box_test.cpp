// The message box, and the saving and loading of the profile that it shows the prompts for.

#include "frontend/screens/layers/message_box.h"

#include "engine/app/mem_card.h"
#include "engine/particles/particle_manager.h"
#include "engine/text/language.h"
#include "frontend/menu/menu_renderers.h"
#include "frontend/menu/pointer.h"
#include "frontend/screens/layers/pad_removed_screen.h"
#include "media/sound/dance_sound.h"
#include "media/video/dance_video.h"
#include "platform/console.h"
#include "tests/support/frontend_test.h"
#include "tests/support/screen.h"

namespace test {
namespace {

using Frontend::MessageBox;

// The box and MemCard report through a plain function and a void pointer. The fixture passes
// itself as that pointer, and the static functions cast it back to store what they were given.
class MessageBoxTest : public FrontendTest {
 protected:
  static MessageBox& box() { return *fe().m_alerts; }

  static void NoteAnswer(void* self, int answer) {
    static_cast<MessageBoxTest*>(self)->m_answers.push_back(answer);
  }

  // Buttons count from 0 in the order of the menu's list, and that number is also the answer:
  // Choose(2) presses the third and gives 2. The place is worked out from the menu as it stands,
  // so the box must already be up.
  void Choose(int button) {
    PointAt(
        Frontend::VertMenuRenderer::GetItemBox(box().GetMenu(), MessageBox::ms_MenuBox, button));
    Tap(kWPADA);
  }

  // Starts a MemCard operation, and plays until that prompt is up.
  void RunToPrompt(void (*operation)(qorMC::Callback, void*), int prompt) {
    // Cleared first, so that a result left from an earlier operation cannot pass for this one's.
    m_result.reset();
    const auto done = [](void* self, qorMC::eMCError result, int) {
      static_cast<MessageBoxTest*>(self)->m_result = result;
    };
    operation(done, this);
    RunUntil([&] { return std::string(box().GetText()) == Language::GetString(prompt); });
  }

  static std::filesystem::path SaveFile(const char* name = "GLMRProfile") {
    return platform::GetOptions().saveDir / name;
  }

  std::vector<int> m_answers;
  std::optional<qorMC::eMCError> m_result;
};

TEST_F(MessageBoxTest, TheButtonUnderThePointerIsTheAnswer) {
  box().Activate("Which?", Strings::kYes, Strings::kNo, Strings::kOk, NoteAnswer, this);
  PointAt(0.02f, 0.02f);
  Tap(kWPADA);
  EXPECT_TRUE(box().IsShown());
  Choose(2);
  EXPECT_FALSE(box().IsShown());

  // The same buttons serve again, and the list ends at the first gap.
  box().Activate("Sure?", Strings::kOk, -1, Strings::kNo, NoteAnswer, this);
  EXPECT_EQ(box().GetMenu().m_iCount, 1);
  // The first message linked three items. The link must be cut here, or the old second button
  // would still hang on the list.
  EXPECT_EQ(box().GetMenu().m_pFirst->m_pNext, nullptr);
  Choose(0);
  EXPECT_EQ(m_answers, (std::vector{2, 0}));
}

TEST_F(MessageBoxTest, WhatItTakesOverItGivesBack) {
  // Neither this state nor the half volume is what the box itself sets, so a failure to put them
  // back shows.
  Frontend::PointerSetState(Frontend::kPointerOff);
  DanceVideo::setGlobalVolume(0.5f);
  box().Activate("One", Strings::kOk, NoteAnswer, this);
  fe().m_padRemoved->Activate("Two");
  EXPECT_EQ(Frontend::PointerGetState(), Frontend::kPointerPlayer1);
  EXPECT_EQ(DanceVideo::getGlobalVolume(), 0.0f);
  EXPECT_TRUE(qorParticleMgr::m_bPaused);

  // The alert opened while the box had already taken over, and found the pointer on and the videos
  // silent. What has to come back in the end is the state from before the first of the two.
  fe().m_padRemoved->Deactivate();
  Choose(0);
  EXPECT_EQ(Frontend::PointerGetState(), Frontend::kPointerOff);
  EXPECT_NEAR(DanceVideo::getGlobalVolume(), 0.5f, 0.001f);
  EXPECT_FALSE(qorParticleMgr::m_bPaused);

  // The save service closes the box whether it is shown or not.
  Frontend::PointerSetState(Frontend::kPointerPlayer1);
  // Nothing is shown now, so closing must not put back the pointer state kept from the earlier
  // message, which was off.
  MemCard::CheckSpace(nullptr, nullptr);
  EXPECT_EQ(Frontend::PointerGetState(), Frontend::kPointerPlayer1);
}

TEST_F(MessageBoxTest, TheDimComesAndGoesButNeverDipsBetweenTwoMessages) {
  const Rgb clear = Screenshot().At(0.03f, 0.5f);
  // Opens the box again from inside its own answer, before the dim has had a frame to fade.
  const auto askAgain = [](void*, int) { box().Activate("And another thing"); };
  box().Activate("First", Strings::kOk, askAgain, nullptr);
  RunFrames(12);
  // Half of the full 0.75 after 12 frames, so the dim takes 24. The 15 frames that follow take it
  // past that, and 0.75 of black leaves a quarter of each colour.
  EXPECT_NEAR(MessageBox::GetFadeAlpha(), 0.375f, 0.01f);
  RunFrames(15);
  EXPECT_EQ(Screenshot().At(0.03f, 0.5f), (Rgb{clear.r / 4, clear.g / 4, clear.b / 4}));

  Choose(0);
  EXPECT_STREQ(box().GetText(), "And another thing");
  EXPECT_EQ(MessageBox::GetFadeAlpha(), 0.75f);
  box().Deactivate();
  RunFrames(27);
  EXPECT_EQ(Screenshot().At(0.03f, 0.5f), clear);
}

TEST_F(MessageBoxTest, ASavePromptShowsItsNumberAndHandsBackTheAnswer) {
  // Static because the callback is a plain function pointer and its lambda cannot capture. No
  // button has the number -1.
  static int answer = -1;
  MessageBox::Activate({&box(), qorMC::kMCMsg_NoSpace, 5, qorMC::kMCMsg_ContinueWithoutSaving,
                        qorMC::kMCMsg_Quit, qorMC::kMCMsg_None, [](int a) { answer = a; }});
  EXPECT_NE(std::string(box().GetText()).find(": 5\n"), std::string::npos);
  RunFrames(30);
  KeepScreenshot("message_box_no_space");
  Choose(1);
  EXPECT_EQ(answer, 1);
}

TEST_F(MessageBoxTest, TheProfileIsSavedAndLoadedBack) {
  Frontend::Profile& profile = fe().m_profile;
  profile.m_unsavedChanges = Frontend::Profile::kNewHighScore;
  DanceSound::setUserVolume(0.25f);
  RunToPrompt(MemCard::Save, Strings::kSaved);
  Choose(0);
  EXPECT_EQ(m_result, qorMC::kMCError_None);
  EXPECT_EQ(profile.m_unsavedChanges, 0u);
  // The file of zeros in the last test has this same length, so the two numbers must change
  // together.
  EXPECT_EQ(std::filesystem::file_size(SaveFile()), 36284u);
  EXPECT_EQ(std::filesystem::file_size(SaveFile("banner.bin")), 61600u);

  // Moved away from the saved value, so that 0.25 can only have come out of the file.
  DanceSound::setUserVolume(1.0f);
  RunToPrompt(MemCard::Load, Strings::kSaveLoaded);
  EXPECT_EQ(m_result, qorMC::kMCError_None) << "before the player answers";
  EXPECT_EQ(DanceSound::getUserVolume(), 0.25f);
  Choose(0);
  // Checked after the answer, since the videos are silent for as long as the box is up.
  EXPECT_NEAR(DanceVideo::getGlobalVolume(), 0.25f, 0.001f);
}

TEST_F(MessageBoxTest, AFileWithARightCrcThatIsNoProfileCountsAsDamaged) {
  // The length and the CRC both pass, so the file has to be refused for its contents.
  WriteFile(SaveFile(), std::string(36284, '\0'));  // The CRC of zeros is zero.
  RunToPrompt(MemCard::Load, Strings::kSaveDamaged);
  RunFrames(2);
  KeepScreenshot("message_box_damaged");
  Choose(0);
  EXPECT_EQ(m_result, qorMC::kMCError_Damaged);
  // A refused file must leave the settings as they were.
  EXPECT_EQ(DanceSound::getUserVolume(), 1.0f);
}

}  // namespace
}  // namespace test
