/*
 * Turns the samples of one controller channel into button edges, repeats, swings and a pointer
 * position. For each sample UpdatePad checks the connection, updates the motion, merges the
 * remote's buttons with those of a wired companion, compares them with the previous ones and then
 * advances the repeats. The queries read the results, but asking also has an effect: IsAutoRepeat
 * marks the button in m_repeatPolled, and UpdateAutoRepeat starts the delay afresh for a button
 * without a mark.
 */
#include "engine/input/pad.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>

#include "engine/input/pad_manager.h"

namespace qorIO {
namespace {

struct ButtonSource {
  uint32_t bit;
  Pad::ButtonId button;
};

constexpr ButtonSource kRemoteButtons[] = {
    {kWPADLeft, Pad::kButtonLeft},   {kWPADRight, Pad::kButtonRight}, {kWPADUp, Pad::kButtonUp},
    {kWPADDown, Pad::kButtonDown},   {kWPADA, Pad::kButtonA},         {kWPADB, Pad::kButtonB},
    {kWPADOne, Pad::kButtonOne},     {kWPADTwo, Pad::kButtonTwo},     {kWPADPlus, Pad::kButtonPlus},
    {kWPADMinus, Pad::kButtonMinus}, {kWPADZ, Pad::kButtonZ},         {kWPADHome, Pad::kButtonHome},
};

// Minus, Z and Home have no wired source.
constexpr ButtonSource kWiredButtons[] = {
    {kPADLeft, Pad::kButtonLeft}, {kPADRight, Pad::kButtonRight}, {kPADUp, Pad::kButtonUp},
    {kPADDown, Pad::kButtonDown}, {kPADA, Pad::kButtonA},         {kPADB, Pad::kButtonB},
    {kPADX, Pad::kButtonOne},     {kPADY, Pad::kButtonTwo},       {kPADStart, Pad::kButtonPlus},
};

uint32_t MapButtons(uint32_t word, std::span<const ButtonSource> sources) {
  uint32_t buttons = 0;
  for (const ButtonSource& source : sources) {
    if (word & source.bit) buttons |= source.button;
  }
  return buttons;
}

enum Swing { kSwingUp, kSwingDown, kSwingLeft, kSwingRight };
constexpr Pad::ButtonId kSwingBits[] = {Pad::kMotionUp, Pad::kMotionDown, Pad::kMotionLeft,
                                        Pad::kMotionRight};
// About 0.63 g of acceleration once gravity is taken off.
constexpr float kSwingEnergy = 0.4f;  // In g squared.
constexpr float kSwingSeconds = 0.25f;
// A swing is vertical when it has this many times more energy off the x axis than along it.
constexpr float kRemoteVerticalRatio = 5.0f;
constexpr float kNunchukVerticalRatio = 4.0f;
// Used when there is no sideways energy to divide by. It has to stay above both ratios before it.
constexpr float kPurelyVerticalRatio = 1000.0f;

constexpr float kRepeatDelay = 0.3f;
constexpr float kRepeatThreshold = 4.0f;

constexpr float kLeastRepeatValue = 0.001f;
constexpr float kMostRepeatValue = 0.999f;

float ClampRepeatValue(float value) {
  return std::clamp(value, kLeastRepeatValue, kMostRepeatValue);
}

}  // namespace

bool Pad::IsPressed(ButtonId button, unsigned flags) const {
  // Asked first, because asking is what keeps the button's repeat running.
  const bool repeated = m_bAutoRepeat && IsAutoRepeat(button);
  const uint32_t pressed = m_pressed & ~m_mask;
  // Another new press refuses the button's repeat as well as its press.
  if ((flags & kOnlyThisButton) && (pressed & ~button)) return false;
  return (pressed & button) || repeated;
}

bool Pad::IsAutoRepeat(ButtonId button) const {
  m_repeatPolled |= button;
  // The position of the button's bit: kButtonA, 0x10, gives 4. No button gives -1, and
  // kButtonPlus, with 8, is the last that can repeat.
  const int index = static_cast<int>(std::bit_width(static_cast<uint32_t>(button))) - 1;
  if (index < 0 || index >= kRepeatableButtons) return false;
  return m_repeats[index].accumulator > kRepeatThreshold;
}

void Pad::SetAutoRepeatStart(float start) { m_fRepeatStart = ClampRepeatValue(start); }
void Pad::SetAutoRepeatRate(float rate) { m_fRepeatRate = ClampRepeatValue(rate); }

void Pad::ResetAutoRepeatVariables() {
  SetAutoRepeatStart(kDefaultRepeatStart);
  SetAutoRepeatRate(kDefaultRepeatRate);
}

void Pad::UpdateAutoRepeat(float dt) {
  uint32_t button = 1;
  for (Repeat& repeat : m_repeats) {
    repeat.holdTime = (m_repeatPolled & m_held & button) ? repeat.holdTime + dt : 0.0f;
    // A repeat shows for one update only. Taking off the threshold rather than clearing keeps the
    // remainder, so the pace stays even.
    if (repeat.accumulator > kRepeatThreshold) repeat.accumulator -= kRepeatThreshold;

    const float repeatingFor = repeat.holdTime - kRepeatDelay;
    if (repeatingFor < 0.0f) {
      // A higher start leaves more to fill once the delay is over: 0.5 begins at 2 of the 4, 0.999
      // almost at nothing.
      repeat.accumulator = kRepeatThreshold * (1.0f - m_fRepeatStart);
    } else {
      // Added per update, whatever dt is. The step grows until the rate caps it: at 0.2 it is
      // about 0.203, a repeat every 20 updates or so. The clamped rate stays well below a quarter
      // turn, where the tangent would run away.
      repeat.accumulator += std::tan(std::min(repeatingFor, m_fRepeatRate));
    }
    button <<= 1;
  }
  m_repeatPolled = 0;
}

void Pad::EnablePointer(bool enable) {
  if (enable) {
    KPADEnableDPD(m_iChannel);
  } else {
    KPADDisableDPD(m_iChannel);
  }
}

const KPADStatus* Pad::GetPadData() const { return &g_ValidKPADData[m_iChannel]; }

void Pad::StartRumble() {
  if (WPADIsMotorEnabled()) WPADControlMotor(m_iChannel, true);
}

// Does not ask whether the motor is enabled, so a rumble can be ended after the setting has been
// turned off.
void Pad::StopRumble() { WPADControlMotor(m_iChannel, false); }

void Pad::EnableSlavePad(bool enable) {
  if (enable) {
    m_slaveState = m_iSlaveID >= 0 ? kSlaveAttached : kSlaveSearching;
  } else {
    m_slaveState = kSlaveOff;
  }
}

void Pad::SetSlaveID(int port) {
  m_iSlaveID = port;
  // A companion that is off stays off and only remembers the port, which EnableSlavePad looks at
  // later.
  if (m_slaveState != kSlaveOff) m_slaveState = port >= 0 ? kSlaveAttached : kSlaveSearching;
}

bool Pad::ReadSlave(uint32_t& buttons) {
  // The attached state is only entered with a port of 0 or more, so only the upper bound needs a
  // test here.
  if (m_slaveState != kSlaveAttached || m_iSlaveID >= kPADPorts) return false;
  const PADStatus& port = g_PADstatus[m_iSlaveID];
  // An unplugged controller sends the companion back to searching. Other errors leave it attached
  // and merely skip its buttons for this sample.
  if (port.err == kPADErrNoController) SetSlaveID(-1);
  if (port.err != kPADErrNone) return false;
  buttons |= MapButtons(port.button, kWiredButtons);
  return true;
}

void Pad::UpdatePad(const KPADStatus* sample, float dt) {
  if (m_iChannel >= kMaxPads) return;
  m_iPadType = sample->devType;
  const bool answers = WPADProbe(m_iChannel) != kWPADErrNoController;
  m_bConnected = m_iPadType <= kTypeClassic && sample->err != kWPADErrNoController && answers;
  if (!m_bConnected) return;

  UpdateMotion(*sample, dt);

  const bool remoteValid = sample->err != kWPADErrTransfer && sample->err != kWPADErrInvalid;
  uint32_t buttons = remoteValid ? MapButtons(sample->hold, kRemoteButtons) : 0;
  const bool slaveValid = ReadSlave(buttons);
  // With no valid source, an empty word would make held buttons look released now and newly
  // pressed at the next good sample.
  if (!remoteValid && !slaveValid) return;

  // Both edges need the old m_held, so it is replaced last. From 0x30 to 0x11, 0x01 is pressed and
  // 0x20 released.
  m_pressed = buttons & ~m_held;
  m_released = m_held & ~buttons;
  m_held = buttons;
  UpdateAutoRepeat(dt);
}

void Pad::UpdateMotion(const KPADStatus& sample, float dt) {
  m_remoteAges.Advance(dt);
  m_nunchukAges.Advance(dt);
  if (sample.err == kWPADErrNone || sample.err == kWPADErrCorrupted) {
    // The sample runs from -1 to 1, so the middle of the screen, 0, becomes 0.5.
    m_fPointerX = 0.5f + 0.5f * sample.pos.x;
    m_fPointerY = 0.5f + 0.5f * sample.pos.y;
    m_motion = m_remoteAges.Detect(sample.remote.acc, kRemoteVerticalRatio);
  }
  // A corrupted sample still serves for the pointer and the remote's swing, but not for the
  // Nunchuk's.
  if (sample.err == kWPADErrNone) {
    m_nunchukMotion = m_nunchukAges.Detect(sample.nunchuk.acc, kNunchukVerticalRatio);
  }
}

void Pad::SwingAges::Advance(float dt) {
  for (float& age : m_ages) age += dt;
}

uint32_t Pad::SwingAges::Detect(const Vec& acceleration, float verticalRatio) {
  const float dy = acceleration.y - kKPADAtRest.y;
  const float sideways = acceleration.x * acceleration.x;
  const float vertical = dy * dy + acceleration.z * acceleration.z;
  if (sideways + vertical > kSwingEnergy) {
    const float ratio = sideways == 0.0f ? kPurelyVerticalRatio : vertical / sideways;
    // For the remote, x 0.3, dy -0.6 and z 0.4 give 0.52 / 0.09, about 5.8, which is a swing up.
    // With x at 0.5 the ratio is about 2.1, and it is a swing to the right.
    if (ratio > verticalRatio) {
      m_ages[dy < 0.0f ? kSwingUp : kSwingDown] = 0.0f;
    } else {
      m_ages[acceleration.x > 0.0f ? kSwingRight : kSwingLeft] = 0.0f;
    }
  }

  uint32_t motion = 0;
  for (size_t swing = 0; swing < m_ages.size(); ++swing) {
    // The ages are separate, so two directions swung within a quarter of a second are both
    // reported.
    if (m_ages[swing] < kSwingSeconds) motion |= kSwingBits[swing];
  }
  return motion;
}

}  // namespace qorIO
