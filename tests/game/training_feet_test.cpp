// The way that a training foot walks.
#include <gtest/gtest.h>

#include "game/training/foot_handler.h"
#include "tests/support/reports.h"

namespace {

// Both targets are 0.2 s from neutral, on either side of it.
constexpr float kNeutral = 0.5f;
constexpr float kRight = 0.59f;
constexpr float kLeft = 0.41f;

class TrainingFootTest : public testing::Test {
 protected:
  void Step(float time, float x, float length = 0.0f) {
    m_foot.PushStep(m_steps++, time, length, x, kNeutral);
  }

  // Each is a time, and where the foot is to be then.
  void ExpectPath(std::initializer_list<std::pair<float, float>> path) {
    for (const auto& [time, expected] : path) {
      for (; m_milliseconds <= time * 1000; ++m_milliseconds)
        m_foot.Update(m_milliseconds / 1000.0f);
      float x, y;
      m_foot.GetFootPosition(x, y);
      EXPECT_NEAR(x, expected, 0.001f) << "at " << time;
      EXPECT_EQ(y, kNeutral);
    }
  }

 private:
  FootHandler m_foot{{kNeutral, kNeutral}};
  int m_steps = 0;
  int m_milliseconds = 0;
};

TEST_F(TrainingFootTest, EasesOntoItsTargetOnTimeStaysForAHoldAndGoesHome) {
  Step(5.0f, kRight, 1.0f);
  ExpectPath({{4.8f, kNeutral},
              {4.85f, 0.513f},
              {4.9f, 0.545f},
              {5.0f, kRight},
              {6.0f, kRight},
              {6.1f, 0.545f},
              {6.2f, kNeutral},
              {9.0f, kNeutral}});
}

TEST_F(TrainingFootTest, BouncesOnARepeatedTargetUnlessThereIsTimeToGoHome) {
  for (float time : {1.0f, 1.3f, 2.3f}) Step(time, kRight);
  ExpectPath({{1.0f, kRight}, {1.15f, 0.563f}, {1.3f, kRight}, {1.8f, kNeutral}, {2.3f, kRight}});
}

TEST_F(TrainingFootTest, HurriesStraightToAnotherTargetHoweverLittleTimeThereIs) {
  Step(1.0f, kRight);
  Step(1.1f, kLeft, 0.5f);
  Step(1.6f, kRight, 0.5f);
  ExpectPath({{1.0f, kRight}, {1.05f, kNeutral}, {1.1f, kLeft}, {1.59f, kLeft}, {1.61f, kRight}});
}

TEST_F(TrainingFootTest, TheLastSlotGoesToTheStepAndAFullQueueIsReported) {
  // Ten steps and the nine ways home between them leave one slot.
  for (int second = 1; second <= 10; ++second) Step(second, kRight);
  Step(11.0f, kLeft);
  Step(12.0f, kRight);
  EXPECT_EQ(test::TakeReports("m_iNextAddPoint < MaxMovesInStack"), 1);
  ExpectPath({{9.5f, kNeutral}, {10.5f, kRight}, {11.0f, kLeft}, {12.0f, kNeutral}});
}

}  // namespace
