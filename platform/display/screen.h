// The hand-over between the console and the window: the screen holds the newest frame, and older
// ones that nobody got round to drawing are simply lost.
#pragma once

#include <functional>
#include <memory>

#include "platform/display/frame.h"

namespace platform {

void ShowFrame(Frame frame);
// Safe from any host thread. An empty frame while the video is blanked; never null.
std::shared_ptr<const Frame> NewestFrame();

// `listener` is called on the console's thread whenever the picture has changed. Set it while the
// console is not running.
void OnNewPicture(std::function<void()> listener);

}  // namespace platform
