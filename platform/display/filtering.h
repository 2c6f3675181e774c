// Preparing pictures for a graphics card that blends neighbouring texels with no regard to alpha.
#pragma once

#include "platform/formats/image.h"

namespace platform {

// Half as wide and high. Each pixel's colour counts by its alpha.
formats::Image Halve(const formats::Image& image);

// Gives the invisible pixels along an outline their visible neighbours' colour, so that the
// outline is not blended with black.
void SpreadEdgeColours(formats::Image& image);

}  // namespace platform
