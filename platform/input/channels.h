// Which device is on which of the four channels. The window's thread and the console's both come
// here, so the channels and every device are only touched under the lock.
#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <optional>

#include "platform/input/device.h"

namespace platform::input {

class Channels {
 public:
  // The game only ever plays with the devices on the first two channels.
  static constexpr int kPlayers = 2;

  std::optional<int> Find(const Device& device) const;
  // Whether the device has joined on one of the players' channels.
  bool IsPlayer(const Device& device) const;
  Device* DeviceOn(int channel) const { return m_channels.at(channel).device; }

  // Puts the device on the first free channel from `first` on, unless it has a lower one already.
  void Join(Device& device, int first = 0);
  // Gives the device channel 0 until somebody joins there, if nobody ever has: a player who has
  // pressed nothing yet must still see the pointer follow the mouse or the stick.
  void Lend(Device& device);
  void Connect(int channel, Device& device);
  void Disconnect(int channel);
  void Disconnect(const Device& device);

  void SetPointing(int channel, bool on);
  // Whether the game switched pointing on for the channel of `a` after that of `b`.
  bool PointingWentOnLater(const Device& a, const Device& b) const;
  KPADStatus Sample(int channel);
  // Stays true after a device has gone until its buttons have been seen to come up.
  bool Answers(int channel) const;

 private:
  struct Channel {
    Device* device = nullptr;
    bool pointing = false;
    uint64_t pointingSince = 0;  // Counted in the switches that turned some channel's pointing on.
    KPADStatus last;
  };

  std::array<Channel, kWPADChannels> m_channels;
  uint64_t m_pointingSwitches = 0;
  bool m_firstWasTaken = false;
  bool m_firstIsLent = false;
};

// Holds the lock for as long as it lives: `LockedChannels()->Join(device)`.
class LockedChannels {
 public:
  LockedChannels();
  Channels& operator*() const;
  Channels* operator->() const { return &**this; }

 private:
  std::scoped_lock<std::mutex> m_lock;
};

}  // namespace platform::input
