// Decides, frame by frame, which gestures one player's arms are making.
#pragma once

#include <array>

#include "game/gestures/gesture_database.h"

namespace qorIO {
class Pad;
}

// Keeps pointers to the pad and to the database's gestures without owning them, so both must
// outlive its use. It should not be copied after Create: the phase pointers in the copy would
// still lead to the oscillations of the original.
class GestureRecogniser {
 public:
  // Indexed by eGestureAxis.
  using PadData = std::array<float, kAxis_Num>;

  class Gesture {
   public:
    // Keeps the pointer.
    void Create(const GestureDatabase::GestureData* pData);
    void Update(float dt, const PadData& pad);
    bool IsHappening() const { return m_bHappening; }

   private:
    // Times the swings of one axis between its two peaks. Between peaks, valid keeps the verdict
    // on the latest swing until maxPeriod has passed.
    struct Oscillation {
      void Start(const GestureDatabase::Oscillate& limits);
      void Update(const GestureDatabase::Oscillate& limits, float dt, float value);
      float GetPhase() const;

      float time = 0.0f;  // Since the last peak.
      bool high = false;  // Which peak that was.
      bool valid = false;
      // The slot that the next valid swing overwrites; it wraps round after the tenth.
      int historyIndex = 0;
      std::array<float, 10> history = {};  // The lengths of the latest swings.
    };
    // Both point into the m_DynamicData of the same gesture.
    struct PhasePartners {
      const Oscillation* pAxis1 = nullptr;
      const Oscillation* pAxis2 = nullptr;
    };
    struct DynamicData {
      Oscillation oscillate;
      PhasePartners phase;
    };

    const Oscillation* FindOscillation(eGestureAxis axis, int before) const;
    bool Holds(int constraint, float dt, const PadData& pad);

    const GestureDatabase::GestureData* m_pData = nullptr;
    // Runs parallel to the constraints of m_pData; the entry of a range or shake constraint goes
    // unused.
    std::array<DynamicData, GestureDatabase::kMaxConstraints> m_DynamicData;
    bool m_bHappening = false;
  };

  void Create(const GestureDatabase* pDatabase);
  void SetPad(qorIO::Pad* pad) { m_pPad = pad; }
  void Update(float dt);
  bool IsGestureHappening(eGesture gesture) const { return m_Gestures[gesture].IsHappening(); }

 private:
  std::array<Gesture, kGesture_Num> m_Gestures;
  qorIO::Pad* m_pPad = nullptr;
};
