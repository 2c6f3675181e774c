/*
 * Turns a pad's latest sample into a yes or no for each gesture. Create ties the gestures to their
 * definitions and has to follow the loading of the database, because it sets up state for the
 * constraints it finds there. Update flattens the sample into one array indexed by axis, and each
 * gesture then tests its constraints in order until one fails. Oscillations carry a timer and a
 * history of swings from frame to frame, and phase constraints compare two of them through
 * pointers that Create has set.
 */
#include "game/gestures/gesture_recogniser.h"

#include <cmath>
#include <numeric>

#include "engine/debug/assert.h"
#include "engine/input/pad.h"

namespace {

constexpr float kLongAgo = 1000.0f;
constexpr float kFullTurn = 360.0f;
constexpr float kHalfTurn = 180.0f;

GestureRecogniser::PadData ReadAxes(const KPADStatus& sample) {
  const Vec& remote = sample.remote.acc;
  const Vec& nunchuk = sample.nunchuk.acc;
  const float nunchukYZ = std::sqrt(nunchuk.y * nunchuk.y + nunchuk.z * nunchuk.z);
  // The values must stand in the order of eGestureAxis, because constraints use the axis as the
  // index.
  return {remote.x,
          remote.y,
          remote.z,
          nunchuk.x,
          nunchuk.y,
          nunchuk.z,
          nunchukYZ,
          sample.remote.accSpeed,
          sample.nunchuk.accSpeed};
}

// A range that starts below 0 is measured round 0, any other round a half turn.
bool PhaseWithin(const GestureDatabase::Phase& range, float degrees) {
  const float centre = range.min < 0.0f ? 0.0f : kHalfTurn;
  // For a range of 150 to 210, -170 becomes 190 and passes; for -30 to 30, 350 becomes -10 and
  // passes too.
  const float wrapped = centre + std::remainder(degrees - centre, kFullTurn);
  return wrapped >= range.min && wrapped <= range.max;
}

}  // namespace

void GestureRecogniser::Create(const GestureDatabase* pDatabase) {
  if (!QOR_ASSERT(pDatabase)) return;
  for (int i = 0; i < kGesture_Num; ++i) {
    m_Gestures[i].Create(pDatabase->GetGestureData(eGesture{i}));
  }
}

void GestureRecogniser::Update(float dt) {
  if (!QOR_ASSERT(m_pPad)) return;
  const PadData pad = ReadAxes(*m_pPad->GetPadData());
  for (Gesture& gesture : m_Gestures) gesture.Update(dt, pad);
}

void GestureRecogniser::Gesture::Create(const GestureDatabase::GestureData* pData) {
  // Stored even when null, which makes Update answer that the gesture is not happening.
  m_pData = pData;
  if (!QOR_ASSERT(pData)) return;
  for (int i = 0; i < pData->GetNumConstraints(); ++i) {
    const GestureDatabase::ConstraintData& constraint = *pData->GetConstraintData(i);
    if (constraint.type == GestureDatabase::kOscillate) {
      m_DynamicData[i].oscillate.Start(constraint.oscillate);
    } else if (constraint.type == GestureDatabase::kPhase) {
      PhasePartners& partners = m_DynamicData[i].phase;
      // Only earlier constraints are searched, so both oscillations have already been updated in
      // the frame when this one is tested.
      partners.pAxis1 = FindOscillation(constraint.phase.axis1, i);
      partners.pAxis2 = FindOscillation(constraint.phase.axis2, i);
      QOR_ASSERT_TEXT(partners.pAxis1, "m_DynamicData[ i ].phase.pAxis1");
      QOR_ASSERT_TEXT(partners.pAxis2, "m_DynamicData[ i ].phase.pAxis2");
    }
  }
}

const GestureRecogniser::Gesture::Oscillation* GestureRecogniser::Gesture::FindOscillation(
    eGestureAxis axis, int before) const {
  // Searching backwards finds the nearest one when several oscillations use the same axis.
  for (int i = before - 1; i >= 0; --i) {
    const GestureDatabase::ConstraintData& constraint = *m_pData->GetConstraintData(i);
    if (constraint.type == GestureDatabase::kOscillate && constraint.oscillate.axis == axis) {
      return &m_DynamicData[i].oscillate;
    }
  }
  return nullptr;
}

// The constraints after the first that fails are not looked at, and their timers stand still.
void GestureRecogniser::Gesture::Update(float dt, const PadData& pad) {
  // A gesture with a definition but no constraints counts as happening.
  m_bHappening = m_pData != nullptr;
  for (int i = 0; m_bHappening && i < m_pData->GetNumConstraints(); ++i) {
    m_bHappening = Holds(i, dt, pad);
  }
}

bool GestureRecogniser::Gesture::Holds(int constraint, float dt, const PadData& pad) {
  const GestureDatabase::ConstraintData& data = *m_pData->GetConstraintData(constraint);
  auto& [oscillation, partners] = m_DynamicData[constraint];
  switch (data.type) {
    case GestureDatabase::kMinMax:
      return pad[data.minMax.axis] >= data.minMax.min && pad[data.minMax.axis] <= data.minMax.max;
    case GestureDatabase::kShake:
      // The two speeds are neighbours in eGestureAxis, so controller 1 reads kAxis_NunchukSpeed.
      return pad[kAxis_RemoteSpeed + data.shake.controller] >= data.shake.threshold;
    case GestureDatabase::kOscillate:
      oscillation.Update(data.oscillate, dt, pad[data.oscillate.axis]);
      return oscillation.valid;
    case GestureDatabase::kPhase:
      // A partner that was not found fails the constraint, and with it the gesture.
      return partners.pAxis1 && partners.pAxis2 &&
             PhaseWithin(data.phase, partners.pAxis2->GetPhase() - partners.pAxis1->GetPhase());
  }
  return false;
}

void GestureRecogniser::Gesture::Oscillation::Start(const GestureDatabase::Oscillate& limits) {
  *this = {.time = kLongAgo};
  history.fill(0.5f * (limits.minPeriod + limits.maxPeriod));
}

void GestureRecogniser::Gesture::Oscillation::Update(const GestureDatabase::Oscillate& limits,
                                                     float dt, float value) {
  time += dt;
  // A swing that is overdue ends the oscillation at once, without waiting for the next peak.
  if (time > limits.maxPeriod) valid = false;

  // Only the opposite peak counts. With peaks at 1 and -1, after a high the value may cross 1
  // repeatedly, and nothing happens until it falls below -1.
  const bool reachedOtherPeak = high ? value < limits.minPeak : value > limits.maxPeak;
  if (!reachedOtherPeak) return;
  valid = time >= limits.minPeriod && time <= limits.maxPeriod;
  if (valid) {
    history[historyIndex] = time;
    historyIndex = (historyIndex + 1) % static_cast<int>(history.size());
  }
  // Done for a swing of the wrong length too, so that the next one is timed from this peak.
  high = !high;
  time = 0.0f;
}

float GestureRecogniser::Gesture::Oscillation::GetPhase() const {
  const float meanSwing =
      std::accumulate(history.begin(), history.end(), 0.0f) / static_cast<float>(history.size());
  return kFullTurn * time / meanSwing + (high ? 0.0f : kHalfTurn);
}
