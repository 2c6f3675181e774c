// One controller channel: a remote with its Nunchuk, and perhaps a wired companion. It turns raw
// samples into button edges, a pointer position and the directions of recent swings.
#pragma once

#include <array>
#include <cstdint>

#include "platform/input.h"

namespace qorIO {

class Pad {
 public:
  enum ButtonId : uint32_t {
    kButtonLeft = 0x1,
    kButtonRight = 0x2,
    kButtonUp = 0x4,
    kButtonDown = 0x8,
    kButtonA = 0x10,
    kButtonB = 0x20,
    kButtonOne = 0x40,
    kButtonTwo = 0x80,
    kButtonPlus = 0x100,
    kButtonMinus = 0x200,
    kButtonZ = 0x400,
    kButtonHome = 0x800,

    // The bits of the two motion words. Each stays on for a quarter of a second after a swing.
    kMotionLeft = 0x2000,
    kMotionRight = 0x4000,
    kMotionUp = 0x8000,
    kMotionDown = 0x10000,
  };

  // For IsPressed: the press does not count when another button went down with it.
  static constexpr unsigned kOnlyThisButton = 0x1;

  enum PadType : int { kTypeUnknown = -1, kTypeRemote = 0, kTypeNunchuk = 1, kTypeClassic = 2 };
  enum SlaveState : int { kSlaveAttached = 0, kSlaveSearching = 1, kSlaveOff = 2 };

  explicit Pad(int channel) : m_iChannel(channel) {}

  bool IsHeld(ButtonId button) const { return m_held & button & ~m_mask; }
  // Also true for each repeat while m_bAutoRepeat is set.
  bool IsPressed(ButtonId button, unsigned flags = 0) const;
  bool IsReleased(ButtonId button) const { return m_released & button & ~m_mask; }
  // Whether any button is down, however long ago it was pressed.
  bool IsAnyButtonPressed() const { return m_held & ~m_mask; }
  // The queries above ignore these buttons.
  void SetMask(uint32_t mask) { m_mask = mask; }

  // A button only repeats while it is asked about every frame.
  bool IsAutoRepeat(ButtonId button) const;
  // A higher start delays the first repeat; a higher rate brings the later ones closer together.
  void SetAutoRepeatStart(float start);
  void SetAutoRepeatRate(float rate);
  void ResetAutoRepeatVariables();

  // From 0 to 1 across the screen.
  float GetPointerX() const { return m_fPointerX; }
  float GetPointerY() const { return m_fPointerY; }
  void EnablePointer(bool enable);

  bool IsConnected() const { return m_bConnected; }
  int GetChannel() const { return m_iChannel; }
  int GetPadType() const { return m_iPadType; }
  bool HasNunchuk() const { return GetPadType() == kTypeNunchuk; }
  uint32_t GetMotion() const { return m_motion; }
  uint32_t GetNunchukMotion() const { return m_nunchukMotion; }
  // The channel's newest sample.
  const KPADStatus* GetPadData() const;

  // The companion is a wired controller whose buttons count as this remote's.
  void EnableSlavePad(bool enable);
  SlaveState GetSlaveState() const { return m_slaveState; }
  int GetSlaveID() const { return m_iSlaveID; }
  void SetSlaveID(int port);

  void StartRumble();
  void StopRumble();
  bool SupportsRumble() const { return true; }

  // For PadManager alone.
  void UpdatePad(const KPADStatus* sample, float dt);

  bool m_bAutoRepeat = false;

 private:
  // Seconds since an accelerometer last swung up, down, left and right.
  class SwingAges {
   public:
    void Advance(float dt);
    // Notes a swing in this reading, if there is one, and gives the motion word.
    uint32_t Detect(const Vec& acceleration, float verticalRatio);

   private:
    static constexpr float kNever = 10000.0f;
    std::array<float, 4> m_ages = {kNever, kNever, kNever, kNever};
  };

  struct Repeat {
    float holdTime = 0.0f;
    float accumulator = 0.0f;
  };
  static constexpr int kRepeatableButtons = 9;
  static constexpr float kDefaultRepeatStart = 1.0f;
  static constexpr float kDefaultRepeatRate = 0.2f;

  void UpdateMotion(const KPADStatus& sample, float dt);
  // Adds the companion's buttons; false when it has none to give.
  bool ReadSlave(uint32_t& buttons);
  void UpdateAutoRepeat(float dt);

  int m_iChannel;
  uint32_t m_held = 0;
  uint32_t m_pressed = 0;
  uint32_t m_released = 0;
  mutable uint32_t m_repeatPolled = 0;
  uint32_t m_mask = 0;
  int m_iPadType = kTypeUnknown;
  uint32_t m_motion = 0;
  uint32_t m_nunchukMotion = 0;
  SlaveState m_slaveState = kSlaveOff;
  int m_iSlaveID = -1;
  float m_fPointerX = 0.0f;
  float m_fPointerY = 0.0f;
  SwingAges m_remoteAges;
  SwingAges m_nunchukAges;
  std::array<Repeat, kRepeatableButtons> m_repeats;
  bool m_bConnected = false;
  float m_fRepeatStart = kDefaultRepeatStart;
  float m_fRepeatRate = kDefaultRepeatRate;
};

}  // namespace qorIO
