/*
 * Keeps which device sits on which channel, behind one mutex, and works out button edges as
 * samples are taken. Join and Lend both end in Connect, which first clears the device's old
 * channel and the new channel's old device. A channel's pointing switch and last sample outlive
 * its device and carry over to the next.
 */
#include "platform/input/channels.h"

namespace platform::input {
namespace {

std::mutex g_mutex;
Channels g_channels;

bool ButtonsSettled(const KPADStatus& sample) { return (sample.hold | sample.release) == 0; }

// The game keeps a lost remote's last button edges for good, so its buttons are let go first.
KPADStatus SampleWithoutDevice(const KPADStatus& last) {
  // A button held at the loss takes two more error-free samples: the first reports its release,
  // the second has no edges left, and the third reports no controller.
  KPADStatus sample;
  if (!ButtonsSettled(last)) {
    sample.devType = last.devType;
    sample.err = kWPADErrNone;
  }
  return sample;
}

}  // namespace

LockedChannels::LockedChannels() : m_lock(g_mutex) {}
Channels& LockedChannels::operator*() const { return g_channels; }

std::optional<int> Channels::Find(const Device& device) const {
  for (int channel = 0; channel < kWPADChannels; ++channel) {
    if (DeviceOn(channel) == &device) return channel;
  }
  return {};
}

bool Channels::IsPlayer(const Device& device) const {
  const int channel = Find(device).value_or(kPlayers);
  return channel < kPlayers && !(channel == 0 && m_firstIsLent);
}

void Channels::Join(Device& device, int first) {
  // The lent device may itself be the one that joins: it is dropped here, then takes channel 0 as
  // a player.
  if (first == 0 && m_firstIsLent) Disconnect(0);
  // Only channels below the device's own are tried, so joining never moves it to a higher one.
  const int end = Find(device).value_or(kWPADChannels);
  for (int channel = first; channel < end; ++channel) {
    if (!DeviceOn(channel)) return Connect(channel, device);
  }
}

void Channels::Lend(Device& device) {
  if (m_firstWasTaken || Find(device)) return;
  Connect(0, device);
  // Undoes the mark that Connect has just set, as a loan is not a join.
  m_firstWasTaken = false;
  m_firstIsLent = true;
}

void Channels::Connect(int channel, Device& device) {
  Disconnect(device);
  Disconnect(channel);
  m_channels[channel].device = &device;
  device.remote.pointing = m_channels[channel].pointing;
  if (channel == 0) m_firstWasTaken = true;
}

void Channels::Disconnect(int channel) {
  Device* device = DeviceOn(channel);
  if (!device) return;
  device->ReleaseKeys();
  device->SetMotor(false);
  device->remote.pointing = false;
  m_channels[channel].device = nullptr;
  if (channel == 0) m_firstIsLent = false;
}

void Channels::Disconnect(const Device& device) {
  if (const auto channel = Find(device)) Disconnect(*channel);
}

void Channels::SetPointing(int channel, bool on) {
  Channel& switched = m_channels.at(channel);
  switched.pointing = on;
  if (on) switched.pointingSince = ++m_pointingSwitches;
  if (Device* device = DeviceOn(channel)) device->remote.pointing = on;
}

bool Channels::PointingWentOnLater(const Device& a, const Device& b) const {
  const auto since = [this](const Device& device) {
    const auto channel = Find(device);
    // No channel, or one never switched on, counts as 0, and a tie gives false.
    return channel ? m_channels[*channel].pointingSince : 0;
  };
  return since(a) > since(b);
}

KPADStatus Channels::Sample(int channel) {
  Device* device = DeviceOn(channel);
  KPADStatus& last = m_channels[channel].last;
  if (device) device->BeforeSample(*this);

  KPADStatus sample = device ? device->remote.Sample() : SampleWithoutDevice(last);
  if (!sample.posValid) sample.pos = last.pos;
  // Edges are taken against the stored sample, so each call uses them up: hold going from 0x0800
  // to 0x0801 gives trig 0x0001 once.
  sample.trig = sample.hold & ~last.hold;
  sample.release = last.hold & ~sample.hold;
  return last = sample;
}

bool Channels::Answers(int channel) const {
  return DeviceOn(channel) || m_channels[channel].last.err != kWPADErrNoController;
}

}  // namespace platform::input
