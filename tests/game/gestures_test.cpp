// The eight gestures as the game's script defines them, from arms and from keys.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/input/pad_manager.h"
#include "game/gestures/gesture_recogniser.h"
#include "tests/support/console_test.h"
#include "tests/support/controllers.h"

namespace test {
namespace {

constexpr float kFrame = 1.0f / 59.94f;

using Shares = std::array<float, kGesture_Num>;

class GesturesTest : public ConsoleTest {
 protected:
  // The default argument reads the game's own script afresh for each call. The disc goes in before
  // the database loads, and the recogniser listens to pad 0, which is why the tests plug and drum
  // on number 0.
  void Load(const std::string& script = ReadFile(ContentDir() / "scripts/Gestures.lua")) {
    InsertDisc({{"Gestures.lua", script}});
    StartPads();
    m_database.Load();
    m_recogniser.Create(&m_database);
    m_recogniser.SetPad(qorIO::PadManager::GetPad(0));
  }

  // Rests, gets going, and then finds for what share of three seconds each
  // gesture counts. As in a dance, a drop-out of up to 0.15 s is forgiven.
  Shares Perform(const std::function<void(int frame)>& act, int leadIn = 70) {
    constexpr int kRest = 90, kMeasured = 180, kGrace = 9;
    Shares shares = {};
    std::array<int, kGesture_Num> grace = {};
    // Below frame 0 the act is not called. From 0 up to leadIn it runs uncounted, and the last 180
    // frames are counted. Several calls may share one recogniser, so the 90 frames of rest also
    // part one motion from the next.
    for (int frame = -kRest; frame < leadIn + kMeasured; ++frame) {
      if (frame >= 0) act(frame);
      WaitRetraces();
      m_recogniser.Update(kFrame);
      for (int g = 0; g < kGesture_Num; ++g) {
        // A hit sets the count to 9 and a miss takes 1 off. After a hit on frame 100, frames 101
        // to 108 still count, with 8 down to 1 left, and frame 109 does not. Hits in the lead-in
        // carry over into the measured stretch.
        grace[g] = m_recogniser.IsGestureHappening(eGesture{g}) ? kGrace : grace[g] - 1;
        if (frame >= leadIn && grace[g] > 0) shares[g] += 1.0f / kMeasured;
      }
    }
    return shares;
  }

  // Declared before the recogniser, which is given its address in Load, so that it is destroyed
  // after it.
  GestureDatabase m_database;
  GestureRecogniser m_recogniser;
};

int Recognised(const Shares& shares) {
  return static_cast<int>(std::ranges::count_if(shares, [](float share) { return share > 0.5f; }));
}

TEST_F(GesturesTest, EachIsRecognisedFromArms) {
  // How far each hand swings along x and y, and how far it goes round in a circle.
  const struct {
    // The rows go by the number of the gesture. The circle comes last and defaults to 0, so just
    // the seventh row sets it: there x follows the cosine and y the sine of one angle.
    float remoteX, remoteY, nunchukX, nunchukY, circle = 0;
  } kArms[kGesture_Num] = {{0, 1, 0, -1}, {1, 0, 1, 0}, {0, 0, 0, 1},    {0, 1, 0, 0},
                           {0, 1, 0, 1},  {1, 0, 0, 0}, {0, 1, 0, 0, 1}, {1, 0, -1, 0}};
  Load();
  Remote& remote = PlugRemote(0);
  for (int g = 0; g < kGesture_Num; ++g) {
    const Shares shares = Perform([&, arm = kArms[g]](int frame) {
      const float angle = 2 * std::numbers::pi_v<float> * 1.7f * frame * kFrame;
      const float right = 1.4f * std::sin(angle), round = 1.4f * std::cos(angle);
      const float left = 1.1f * std::sin(angle - 0.25f);  // The weaker arm lags a little.
      const float tremor = 0.15f * std::sin(frame * 2.1f);
      // Along y the swing is centred on -1, so the right hand goes between about -2.4 and 0.4
      // before the tremor is added.
      remote.SetAcceleration(Side::kRight, {arm.remoteX * right + arm.circle * round + tremor,
                                            arm.remoteY * right - 1 - tremor, tremor});
      remote.SetAcceleration(Side::kLeft,
                             {arm.nunchukX * left - tremor, arm.nunchukY * left - 1 + tremor, 0});
    });
    EXPECT_GT(shares[g], 0.95f) << g;
  }
}

TEST_F(GesturesTest, EachIsRecognisedFromItsKeysAtAnyHumanPace) {
  Load();
  for (const float slowness : {0.75f, 1.0f, 1.25f, 0.5f, 2.0f}) {
    for (int g = 0; g < kGesture_Num; ++g) {
      GestureDrummer drummer(eGesture{g}, slowness);
      const Shares shares = Perform([&](int) { drummer.DrumOnKeys(0); }, int(70 * slowness));
      EXPECT_GT(shares[g], 0.9f) << g << " at " << slowness;
      // Like gestures may be recognised as well, but no more than two besides the one that is
      // drummed.
      EXPECT_LE(Recognised(shares), 3) << g << " at " << slowness;
    }
  }
}

TEST_F(GesturesTest, TwoHandsNeedNotLandTogetherButMustGoTheRightWay) {
  Load();
  // The keys overlap, the beat wanders, and the left hand is 50 ms late.
  const auto drum = [](int frame, SDL_Scancode first, SDL_Scancode second) {
    // A key goes up one frame after the next tap: the first is down from 0 to 15, while the other
    // goes down at 14. The closing 90 is the length of the round, so the sixth key, down at 75,
    // comes up on frame 1 of the next round.
    constexpr int kTaps[] = {0, 14, 31, 45, 58, 75, 90};
    for (int i = 0; i < 6 && frame >= 0; ++i) {
      const SDL_Scancode key = i % 2 ? second : first;
      if (frame % 90 == kTaps[i]) KeyDown(key);
      if (frame % 90 == (kTaps[i + 1] + 1) % 90) KeyUp(key);
    }
  };
  const Shares shares = Perform([&](int frame) {
    drum(frame, SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT);
    // Three frames are 50 ms. The first three calls pass a negative frame, on which drum does
    // nothing.
    drum(frame - 3, SDL_SCANCODE_A, SDL_SCANCODE_D);
  });
  EXPECT_GT(shares[kGesture_Twist], 0.95f);
  EXPECT_LT(shares[kGesture_HandJive], 0.9f);
}

TEST_F(GesturesTest, StillnessAndOneKeyAreNoGesture) {
  Load();
  EXPECT_EQ(Perform([](int) {}), Shares{});
  EXPECT_EQ(Perform([](int) { KeyDown(SDL_SCANCODE_UP); }), Shares{});
  EXPECT_EQ(Perform([](int frame) { frame % 15 ? void() : TapKey(SDL_SCANCODE_W); }), Shares{});
}

TEST_F(GesturesTest, AShakeAndARangeAreJudgedOnEachSample) {
  Load(
      "Gestures = {{Constraints = {{Type = 1, Controller = 1, Threshold = 1},"
      "  {Type = 0, Axis = 6, Min = 2, Max = 4}}}, {}, {}, {}, {}, {}, {}, {}}");
  Remote& remote = PlugRemote(0);
  const std::pair<Vec, bool> kReadings[] = {
      {{0, -2, 2}, true}, {{0, -2, 2.5f}, false}, {{0, -2, 4}, false}, {{3, 0, 3}, true}};
  // Each reading gets a single Update. The second differs from the first by just 0.5 along z, and
  // the answer must change at once.
  for (const auto& [reading, happening] : kReadings) {
    remote.SetAcceleration(Side::kLeft, reading);
    WaitRetraces();
    m_recogniser.Update(kFrame);
    EXPECT_EQ(m_recogniser.IsGestureHappening(eGesture{0}), happening) << reading.z;
  }
}

TEST_F(GesturesTest, ABadScriptIsReportedAndStaysInsideTheTables) {
  Load(
      "local ok = {Type = 0, Axis = 0, Min = -1, Max = 1}\n"
      "Gestures = {{Constraints = {{Type = 3, Axis1 = 0, Axis2 = 1, Min = 0, Max = 360}}},"
      "  {Constraints = {{Type = 7}, {Type = 2, Axis = 1e30}, {Type = 1, Controller = 2}}},"
      "  {Constraints = {ok, ok, ok, ok, ok, ok, ok}}, {}, {}, {}, {}, {}, {}}");
  for (const char* report : {"nGestures == kGesture_Num", "phase.pAxis1", "phase.pAxis2", "false",
                             "IsAxis", "controller", "kMaxConstraints"}) {
    EXPECT_EQ(TakeReports(report), 1) << report;
  }
  m_recogniser.Update(kFrame);
  EXPECT_FALSE(m_recogniser.IsGestureHappening(eGesture{0}));
}

}  // namespace
}  // namespace test
