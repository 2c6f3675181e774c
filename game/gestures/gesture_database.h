// What each of the eight gestures is: a list of constraints on the two accelerometers, read once
// from Gestures.lua.
#pragma once

#include <array>

enum eGesture : int {
  kGesture_MashPotato,
  kGesture_Twist,
  kGesture_MaracasLeft,
  kGesture_MaracasRight,
  kGesture_Whoop,
  kGesture_Wave,
  kGesture_Locomotion,
  kGesture_HandJive,
  kGesture_Num,
};

enum eGestureAxis : int {
  kAxis_RemoteX,
  kAxis_RemoteY,
  kAxis_RemoteZ,
  kAxis_NunchukX,
  kAxis_NunchukY,
  kAxis_NunchukZ,
  kAxis_NunchukYZ,  // The length of the Nunchuk's y and z together.
  kAxis_RemoteSpeed,
  kAxis_NunchukSpeed,
  kAxis_Num,
};

class GestureDatabase {
 public:
  static constexpr int kMaxConstraints = 6;

  enum eConstraintType : int { kMinMax = 0, kShake = 1, kOscillate = 2, kPhase = 3 };

  // The axis stays within the range.
  struct MinMax {
    eGestureAxis axis;
    float min, max;
  };
  // The acceleration of the remote (0) or the Nunchuk (1) changes at least this fast.
  struct Shake {
    int controller;
    float threshold;
  };
  // The axis swings from beyond one peak to beyond the other; the periods bound one such swing.
  struct Oscillate {
    eGestureAxis axis;
    float maxPeak, minPeak, maxPeriod, minPeriod;
  };
  // Two earlier oscillations are this many degrees apart.
  struct Phase {
    eGestureAxis axis1, axis2;
    float min, max;
  };

  struct ConstraintData {
    eConstraintType type;
    union {
      MinMax minMax;
      Shake shake;
      Oscillate oscillate;
      Phase phase;
    };
  };

  class GestureData {
   public:
    // Each reports and leaves out a constraint that does not fit or names no axis.
    void AddMinMaxConstraint(eGestureAxis axis, float min, float max);
    void AddShakeConstraint(int controller, float threshold);
    void AddOscillateConstraint(eGestureAxis axis, float maxPeak, float minPeak, float minPeriod,
                                float maxPeriod);
    void AddPhaseConstraint(eGestureAxis axis1, eGestureAxis axis2, float min, float max);

    int GetNumConstraints() const { return m_nConstraints; }
    // Null, with a report, for a constraint that does not exist.
    const ConstraintData* GetConstraintData(int constraint) const;

   private:
    void Add(const ConstraintData& constraint);

    std::array<ConstraintData, kMaxConstraints> m_Constraints = {};
    int m_nConstraints = 0;
  };

  void Load();
  const GestureData* GetGestureData(eGesture gesture) const { return &m_Gestures[gesture]; }

 private:
  std::array<GestureData, kGesture_Num> m_Gestures;
};
