// The controller libraries' calls, and the sockets through which tests reach behind them.

#include <algorithm>
#include <array>

#include "platform/console.h"
#include "platform/input.h"
#include "platform/input/channels.h"
#include "platform/input/sockets.h"

namespace platform::input {
namespace {

// Nothing on a PC goes into a wired port.
std::array<PADStatus, kPADPorts> g_wiredPorts;
uint32_t g_probedPorts = 0;
bool g_rumbleAllowed = true;

Device& TestDevice(int channel) {
  static auto* devices = new std::array<std::optional<Device>, kWPADChannels>;
  std::optional<Device>& device = devices->at(channel);
  return device ? *device : device.emplace();
}

}  // namespace

Remote& PlugRemote(int channel) {
  LockedChannels()->Connect(channel, TestDevice(channel));
  return TestDevice(channel).remote;
}

void UnplugRemote(int channel) { LockedChannels()->Disconnect(channel); }

void SetWiredPort(int port, const PADStatus& status) { g_wiredPorts.at(port) = status; }
uint32_t ProbedWiredPorts() { return g_probedPorts; }
void AllowRumble(bool allow) { g_rumbleAllowed = allow; }

}  // namespace platform::input

using namespace platform::input;

// The window opens the devices, and they keep their state on the host.
void PADInit() {}
void KPADInit() {}
void WPADRegisterAllocator(void* (* /*allocate*/)(uint32_t), uint8_t (* /*release*/)(void*)) {}

void PADRead(PADStatus* ports) { std::ranges::copy(g_wiredPorts, ports); }
void PADReset(uint32_t ports) { g_probedPorts = ports; }

int WPADProbe(int channel) {
  return LockedChannels()->Answers(channel) ? kWPADErrNone : kWPADErrNoController;
}

void WPADDisconnect(int channel) { LockedChannels()->Disconnect(channel); }

bool WPADIsMotorEnabled() { return g_rumbleAllowed; }

void WPADControlMotor(int channel, bool on) {
  const LockedChannels channels;
  if (Device* device = channels->DeviceOn(channel)) device->SetMotor(on);
}

// No device here has a speaker to switch.
void WPADControlSpeaker(int channel, bool /*on*/, WPADCompletion callback) {
  if (callback) platform::Post([=] { callback(channel, WPADProbe(channel)); });
}

void WPADGetInfoAsync(int channel, WPADInfo* info, WPADCompletion callback) {
  const LockedChannels channels;
  const Device* device = channels->DeviceOn(channel);
  const WPADInfo answer = device ? WPADInfo{device->remote.battery} : WPADInfo{};
  const long result = device ? kWPADErrNone : kWPADErrNoController;
  platform::Post([=] {
    *info = answer;
    if (callback) callback(channel, result);
  });
}

// Devices are sampled when they are read, so there is always exactly one new sample.
int KPADRead(int channel, KPADStatus* samples, int capacity) {
  if (capacity < 1) return 0;
  samples[0] = LockedChannels()->Sample(channel);
  return 1;
}

void KPADEnableDPD(int channel) { LockedChannels()->SetPointing(channel, true); }
void KPADDisableDPD(int channel) { LockedChannels()->SetPointing(channel, false); }
