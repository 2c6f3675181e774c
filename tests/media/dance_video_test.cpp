/*
 * Plays movies through DanceVideo and checks that picture, sound and frame counter agree. Each
 * frame of the test movie shows its number, and the soundtrack carries the same number, so both
 * can be read back and compared with GetCurrentFrame. The fixture loads the movie paused; tests
 * then start it and let time pass with Run, which updates the video once per media frame.
 * Recording::Take hands over the sound gathered since the last call, so what a test takes, and
 * when, decides which stretch it checks. The name and recycler tests at the end need no fixture.
 */
#include "media/video/dance_video.h"

#include <gmock/gmock.h>

#include "engine/app/disc_error_screen.h"
#include "engine/io/io.h"
#include "media/sound/dance_sound.h"
#include "platform/audio/test_speaker.h"
#include "platform/disc/drive.h"
#include "tests/support/media.h"
#include "tests/support/screen.h"

namespace {

using namespace std::chrono_literals;
using platform::disc::Condition;
using test::kSamplesPerFrame;
using test::Recording;

constexpr char kName[] = "numbers.bik";
// Frames are numbered from 1 to 100. At 30 frames a second the movie lasts 3.3 seconds, or about
// 200 frames of Run, which advances the movie by one frame in two.
constexpr unsigned kFrames = 100;

class DanceVideoTest : public test::GraphicsTest {
 protected:
  DanceVideoTest() {
    // The order counts: the movie must be on the disc and InitMemory must have run before Load can
    // open it.
    InsertDisc(test::SoundFiles());
    test::StartMedia();
    test::WriteNumberedMovie(DiscDir() / kName, kFrames);
    DanceVideo::InitMemory();
    video = DanceVideo::Load(kName, false);
  }

  void Run(int frames) {
    test::RunMediaFrames(frames, [this] { DanceVideo::Update(video); });
  }
  int Frame() const { return static_cast<int>(DanceVideo::GetCurrentFrame(video)); }
  // Renders the video and reads the number back from the picture; 0 means that no frame was drawn.
  int Shown() const {
    return test::NumberShown([this] { DanceVideo::Render(video, 0, 0, 0, 1, 1); });
  }

  // The counter names the frame after the one shown, and never strays from the sound.
  void ExpectInStep() {
    // Empties the recording, so there must have been a Run since the last Take. With the counter
    // at 51, the picture must show 50 and the sound must be at 50 or 51.
    const int heard = Recording::Take().LastNumber();
    EXPECT_THAT(Frame() - heard, ::testing::AnyOf(0, 1)) << "heard " << heard;
    EXPECT_EQ(Shown(), Frame() - 1);
  }

  // The soundtrack from frame `first` on, sample for sample.
  static void ExpectSoundFrom(int first, const Recording& sound) {
    // At least one change of number has to be in the recording for the loop to prove anything.
    ASSERT_GT(sound.Frames(), kSamplesPerFrame);
    for (int i = 0; i < sound.Frames(); ++i) {
      // Wraps at the end of the movie: from frame 100 on, the first kSamplesPerFrame samples carry
      // (99 + 0) % 100 + 1 = 100 and the next ones (99 + 1) % 100 + 1 = 1.
      ASSERT_EQ(sound.NumberAt(i), (first - 1 + i / kSamplesPerFrame) % kFrames + 1) << i;
      // The right channel is non-zero only on the first sample of a frame, so a slip of a single
      // sample shows.
      ASSERT_EQ(sound.Right(i) != 0, i % kSamplesPerFrame == 0) << i;
    }
  }

  // The disc comes back once its error screen has been up for a while.
  void Eject() {
    platform::disc::SetCondition(Condition::kEjected);
    platform::OnRetrace([this] {
      // Counts only the retraces on which the error screen is up. Comparing for equality puts the
      // disc back just once, and the count stays for tests to ask how long the screen was there.
      if (IsDiscErrorShown() && ++errorFrames == 60) {
        platform::disc::SetCondition(Condition::kReadable);
      }
    });
  }

  dvHandle video;
  int errorFrames = 0;
};

TEST_F(DanceVideoTest, PlaysFromItsFirstSampleAndStopsOnItsLastFrame) {
  Run(10);
  EXPECT_TRUE(DanceVideo::IsPaused(video));
  EXPECT_EQ(Frame(), 1);
  EXPECT_EQ(Recording::Take().LastNumber(), 0);
  EXPECT_EQ(DanceVideo::GetTotalFrame(video), kFrames);
  EXPECT_EQ(DanceVideo::GetFrameRate(video), 30.0f);

  DanceVideo::Play(video, false);
  // Asks for looping while the video already plays; the end of the test shows that this was
  // ignored.
  DanceVideo::Play(video, true);
  EXPECT_EQ(DanceVideo::GetNumberPlayingDVs(), 1);
  Run(100);
  ExpectSoundFrom(1, Recording::Take());
  // The Take above emptied the recording, so ExpectInStep needs one more frame to hear.
  Run(1);
  ExpectInStep();

  // Together 221 frames since Play, worth about 110 frames of the movie and so enough to pass its
  // end.
  Run(120);
  EXPECT_TRUE(DanceVideo::IsPaused(video)) << "the second Play must not have made it loop";
  EXPECT_EQ(Frame(), kFrames);
  // At the end the picture catches up with the counter; while playing it is one behind.
  EXPECT_EQ(Shown(), kFrames);
  EXPECT_EQ(Recording::Take().LastNumber(), 0);
  EXPECT_EQ(DanceVideo::GetNumberPlayingDVs(), 0);
}

TEST_F(DanceVideoTest, PauseHoldsPictureAndSoundAndLosesNoSample) {
  DanceVideo::Play(video, false);
  Run(41);
  DanceVideo::Pause(video);
  const int played = Recording::Take().Frames();
  const int shown = Shown();
  Run(30);
  EXPECT_EQ(Shown(), shown);
  EXPECT_EQ(Recording::Take().LastNumber(), 0);

  DanceVideo::Play(video, false);
  Run(10);
  // `played % kSamplesPerFrame` is how far the pause cut into a frame, and the rest of that frame
  // must come first now. Had 1000 of 1600 samples been played, the next frame's mark would be at
  // sample 600. One sample lost or repeated would move it.
  EXPECT_NE(Recording::Take().Right(kSamplesPerFrame - played % kSamplesPerFrame), 0);
  Run(1);
  ExpectInStep();
}

TEST_F(DanceVideoTest, LoopsWithoutAGapInTheSound) {
  DanceVideo::Play(video, true);
  // Enough for about 225 frames, so the sound passes the end of the movie twice.
  Run(450);
  ExpectSoundFrom(1, Recording::Take());
  Run(1);
  ExpectInStep();
}

TEST_F(DanceVideoTest, SeeksMovePictureAndSound) {
  const struct {
    unsigned frame;
    bool keyFrame;
    // With `keyFrame` set the jump goes back to the key frame at or before the target: 77 lands on
    // 61, while 31 is one itself. Frame 0 is taken as 1.
    int lands;
  } kCases[] = {{77, false, 77}, {77, true, 61}, {0, false, 1}, {31, true, 31}, {45, false, 45}};
  for (const auto& [frame, keyFrame, lands] : kCases) {
    SCOPED_TRACE(lands);
    DanceVideo::Pause(video);
    DanceVideo::JumpToFrame(video, frame, keyFrame);
    EXPECT_EQ(Frame(), lands);
    // Throws away what was heard before the jump, so that the check starts at the landing frame.
    Recording::Take();
    DanceVideo::Play(video, false);
    Run(10);
    ExpectSoundFrom(lands, Recording::Take());
    EXPECT_EQ(Shown(), Frame() - 1);
  }

  DanceVideo::JumpToFrameDeferred(video, 10, false);
  // A deferred jump changes nothing until the next update.
  EXPECT_GT(Frame(), 45);
  Run(1);
  EXPECT_EQ(Frame(), 10);
  Recording::Take();
  Run(10);
  ExpectSoundFrom(10, Recording::Take());

  DanceVideo::JumpToFrame(video, 1'000'000, false);
  // A target beyond the end lands on the last frame.
  EXPECT_EQ(Frame(), kFrames);
  EXPECT_EQ(DanceVideo::GetNextKeyFrame(video, 32), 61u);
  // 0 means that no key frame follows.
  EXPECT_EQ(DanceVideo::GetNextKeyFrame(video, 92), 0u);
}

TEST_F(DanceVideoTest, CatchesUpTwoFramesAtATimeAndALongStallHoldsTheSong) {
  DanceVideo::Play(video, false);
  // 200 ms is 6 frames of the movie, which can be caught up. 5 seconds would be 150, more than the
  // movie has, so staying below `before + 18` shows that the song waited instead of being chased.
  for (const auto stall : {200ms, 5000ms}) {
    Run(10);
    const int before = Frame();
    platform::Stall(stall);
    Run(1);
    // However long the stall, a single update moves on by two frames at most.
    EXPECT_EQ(Frame(), before + 2);
    Run(10);
    EXPECT_LT(Frame(), before + 18);
    ExpectInStep();
  }
}

TEST_F(DanceVideoTest, BlankedItRunsOnAndShowsTheRightPictureAtOnceAfterwards) {
  DanceVideo::Play(video, false);
  Run(10);
  const int shown = Shown();
  DanceVideo::BlankVideo(video, false);
  Run(80);
  // The picture stands still while the counter and the sound go on.
  EXPECT_EQ(Shown(), shown);
  DanceVideo::BlankVideo(video, true);
  EXPECT_GT(Frame(), 40);
  // No Run in between: the right picture must be there as soon as blanking ends.
  ExpectInStep();
}

TEST_F(DanceVideoTest, VolumeAndMuteScaleTheSoundtrack) {
  // Starts well into the movie, where being off by half a frame changes the ratio below by little
  // more than one per cent.
  DanceVideo::JumpToFrame(video, 40, false);
  DanceVideo::Play(video, false);
  const auto loudness = [this] {
    Run(2);
    // The number heard is the frame number times the volume. The sound is at the counter or one
    // below, so half a frame is taken off: at frame 41 and volume 0.5, 20 / 40.5 and 20.5 / 40.5
    // both lie near 0.5.
    return Recording::Take().LastNumber() / (static_cast<float>(Frame()) - 0.5f);
  };
  DanceVideo::setGlobalVolume(0.5f);
  EXPECT_NEAR(loudness(), 0.5f, 0.03f);
  DanceVideo::MuteSound(video, false);
  // Setting the volume it already has must not end the mute; only a different one does.
  DanceVideo::setGlobalVolume(0.5f);
  EXPECT_EQ(loudness(), 0);
  DanceVideo::setGlobalVolume(0.25f);
  EXPECT_NEAR(loudness(), 0.25f, 0.03f) << "a change of volume ends the mute";
  DanceVideo::setGlobalVolume(-1);
  // Negative volumes are raised to 0.
  EXPECT_EQ(DanceVideo::getGlobalVolume(), 0);
}

TEST_F(DanceVideoTest, StaysWithinAFrameOfAFastOrSlowDeviceForTenMinutes) {
  DanceVideo::Play(video, true);
  // In ten minutes 0.1% adds up to 28800 samples, or 18 frames of the movie, so a drift that went
  // uncorrected would break the check in the loop.
  for (const double speed : {1.001, 0.999}) {
    platform::audio::SetSampleClockSpeed(speed);
    int64_t samples = 0;
    for (const auto end = platform::Now() + 10min; platform::Now() < end;) {
      Run(1);
      const Recording sound = Recording::Take();
      samples += sound.Frames();
      // Adding kFrames handles the loop point: with the counter at 1 and the sound still at 100,
      // the distance is 1.
      ASSERT_LE((Frame() - sound.LastNumber() + kFrames) % kFrames, 1u);
    }
    EXPECT_NEAR(samples, 600 * 48000 * speed, 1000);
  }
}

TEST_F(DanceVideoTest, ResumesWhereItWasAfterTheDiscWasOut) {
  DanceVideo::Play(video, false);
  Run(70);
  const int before = Frame();
  const uint32_t free = MEMGetFrmHeapFreeSize(qorMem::g_heaps[qorMem::g_nHeaps - 1].handle);
  Eject();
  Run(2);
  EXPECT_GE(errorFrames, 60);
  EXPECT_FALSE(IsDiscErrorShown());
  // The time on the error screen does not count for the movie; two frames of Run moved it by only
  // one.
  EXPECT_EQ(Frame(), before + 1);
  Run(10);
  EXPECT_NEAR(Frame(), before + 6, 1);
  ExpectInStep();
  EXPECT_EQ(MEMGetFrmHeapFreeSize(qorMem::g_heaps[qorMem::g_nHeaps - 1].handle), free)
      << "the reopened decoder takes the blocks of the closed one";
}

TEST_F(DanceVideoTest, TheUnderScoreIsHeardAgainAfterTheDiscWasOut) {
  DanceSound::loadOvarSound(DanceSound::UnderScore);
  DanceSound::playLooping(DanceSound::UnderScore);
  Eject();
  // Load needs the disc, so this call sits through the error screen and returns once the disc is
  // back. The looping sound must then be at full level again.
  DanceVideo::Load(kName, false);
  EXPECT_NEAR(test::Listen().Level(test::hertz::OfVoice(DanceSound::UnderScore)), 1, 0.05f);
}

TEST_F(DanceVideoTest, AnOpenWaitsForTheDiscButAVideoInMemoryNeedsNone) {
  // The host drive is switched on only for the load into memory. From then on playing must not
  // touch the disc, which the zero count of error frames confirms.
  IO::UseHostDrive(true);
  video = DanceVideo::LoadToMem(kName, false);
  IO::UseHostDrive(false);
  Eject();
  DanceVideo::Play(video, false);
  Run(70);
  ExpectInStep();
  EXPECT_EQ(errorFrames, 0);

  EXPECT_EQ(DanceVideo::GetTotalFrame(DanceVideo::Load(kName, false)), kFrames);
  EXPECT_GE(errorFrames, 60);
  // After the wait the error screen is gone, and neither the host drive nor loading has been left
  // switched on.
  EXPECT_FALSE(IsDiscErrorShown() || IO::UsingHostDrive() || IO::IsLoadingAllowed());
}

TEST_F(DanceVideoTest, ATruncatedVideoEndsEarlyAndAnUndecodableOneAtOnce) {
  const std::string whole = test::ReadFile(DiscDir() / kName);
  test::WriteFile(DiscDir() / "cut.bik", whole.substr(0, whole.size() * 2 / 3));
  video = DanceVideo::Load("cut.bik", false);
  DanceVideo::Play(video, false);
  // Long enough for the whole movie, so a pause at this point is due to the missing third.
  Run(220);
  EXPECT_TRUE(DanceVideo::IsPaused(video) && DanceVideo::IsOnLastFrame(video));
  EXPECT_THAT(Frame(), ::testing::AllOf(::testing::Gt(20), ::testing::Lt(kFrames)));
  EXPECT_EQ(Shown(), Frame());

  // An empty file, plain rubbish and a movie cut off after 300 bytes. Each must be named on
  // stderr, count as finished from the start and show no picture.
  for (const std::string& bytes : {std::string(), std::string(5000, 'x'), whole.substr(0, 300)}) {
    test::WriteFile(DiscDir() / "bad.bik", bytes);
    ::testing::internal::CaptureStderr();
    video = DanceVideo::Load("bad.bik", false);
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), ::testing::HasSubstr("bad.bik"));
    EXPECT_TRUE(DanceVideo::IsOnLastFrame(video));
    DanceVideo::Play(video, false);
    Run(3);
    EXPECT_TRUE(DanceVideo::IsPaused(video));
    EXPECT_EQ(Shown(), 0);
  }
}

TEST_F(DanceVideoTest, SlotsRunOutAndTemporaryHandlesEndWithTheirPhase) {
  // The fixture's video has handle 4, so these get 5 to 29 and fill the 26 temporary slots.
  // Handles 0 to 3 are kept for LoadInOwnHeap.
  for (int loaded = 1; loaded < 26; ++loaded) EXPECT_EQ(DanceVideo::Load(kName, false), 4 + loaded);
  EXPECT_EQ(DanceVideo::Load(kName, false), kNoVideo);
  EXPECT_EQ(DanceVideo::GetNumberTempDVs(), 26);
  DanceVideo::Play(video, false);
  DanceVideo::Reset();
  EXPECT_EQ(DanceVideo::GetNumberTempDVs() + DanceVideo::GetNumberPlayingDVs(), 0);
  EXPECT_EQ(DanceVideo::LoadTexture("anything"), 0u);

  for (int slot = 0; slot < 4; ++slot) {
    EXPECT_EQ(DanceVideo::LoadInOwnHeap(kName, 0x1000, qorMem::MEM2), slot);
  }
  EXPECT_EQ(DanceVideo::LoadInOwnHeap(kName, 0x1000, qorMem::MEM2), kNoVideo);
  DanceVideo::InitMemory();
  // Slot 4 again, but 30 higher than in the phase before, so that the old handle 4 is recognised
  // as stale on the next line.
  EXPECT_EQ(DanceVideo::Load(kName, false), 34);
  EXPECT_EQ(DanceVideo::GetTotalFrame(video), 0u);
  EXPECT_EQ(DanceVideo::GetTotalFrame(30), 0u) << "must not reach the persistent slot 0";
  DanceVideo::Reset();
  // Reset ends the temporary videos only; a persistent one is still there.
  EXPECT_EQ(DanceVideo::GetTotalFrame(3), kFrames);
  EXPECT_TRUE(qorMem::IsActiveHeap("main"));
}

TEST_F(DanceVideoTest, AVideoOutlivesAHeapThatIsPoppedUnderIt) {
  video = DanceVideo::LoadInOwnHeap(kName, DanceVideo::kOwnHeapSize, qorMem::MEM2);
  DanceVideo::Play(video, false);
  Run(20);
  // Takes away the heap the video was loaded in while it is playing, and the video has to go on
  // regardless.
  DanceVideo::Reset();
  ASSERT_FALSE(qorMem::HeapExists(kName));
  Run(20);
  ExpectInStep();
  // The heap of that name no longer exists, but unloading must still stop the video and its sound.
  DanceVideo::UnLoadHeap(kName, video);
  EXPECT_EQ(DanceVideo::GetNumberPlayingDVs(), 0);
  EXPECT_EQ(test::Listen().LastNumber(), 0);
}

TEST(VideoNames, OnlyTheFirstExtensionChangesAndOnlyWhereThereIsRoom) {
  char twice[32] = "a.bik/b.bik";
  DanceVideo::VideoPlatformCheck(twice);
  // The suffix goes in front of the first extension, even though that one belongs to a directory.
  EXPECT_STREQ(twice, "a_wii.bik/b.bik");
  // "a_wii.bik" takes 10 bytes with its terminator, one more than there are, so the name stays as
  // it was and a report is made.
  char tight[9] = "a.bik";
  DanceVideo::VideoPlatformCheck(tight);
  EXPECT_STREQ(tight, "a.bik");
  EXPECT_EQ(test::TakeAllReports().size(), 1u);
}

TEST(VideoRecycler, KeepsTenBlocksAndServesExactLengthsOnly) {
  VideoMemRecycler recycler;
  recycler.m_bAvailable = true;
  char blocks[11];
  // Hands over lengths 100 to 110. The recycler is full after ten, so the block of 110 is not
  // kept.
  for (int i = 0; i < 11; ++i) recycler.GiveMem(&blocks[i], 100 + i);
  // A larger block is no substitute: 96 is not served from the block of 100.
  EXPECT_EQ(recycler.AllocMem(96), nullptr);
  EXPECT_EQ(recycler.AllocMem(110), nullptr);
  EXPECT_EQ(recycler.AllocMem(103), &blocks[3]);
  // The only block of that length was handed out by the line above.
  EXPECT_EQ(recycler.AllocMem(103), nullptr);
}

}  // namespace
