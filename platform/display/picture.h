// The screen of the test form. It draws nothing until a picture is asked for, and then uses the
// same renderer as the window does, with no display needed.
#pragma once

#include "platform/formats/image.h"

namespace platform {

// The list that was called last, drawn at that size; black while the video is blanked.
formats::Image TakePicture(int width, int height);

}  // namespace platform
