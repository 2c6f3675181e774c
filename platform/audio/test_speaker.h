// The speaker of the test form: what it would have played, and how true its sample clock runs.
#pragma once

#include <vector>

namespace platform::audio {

// Until this is called nothing is mixed, and sounds only take their time.
void StartRecording();
// The interleaved stereo output since the last call, or since recording began.
std::vector<float> TakeRecording();

// 1.001 is a device that plays 0.1 % fast.
void SetSampleClockSpeed(double speed);

// Mixes one buffer of the size that a sound device asks for, at once and ahead of the console's
// clock, as the device's thread would, and lets it go; for timing the mixer. The clock's frames are
// mixed only once it has caught up.
void MixDeviceBuffer();

}  // namespace platform::audio
