// The window with rounded corners and a gold frame in which the judges' screens show their clips.
#pragma once

#include "frontend/texture_set.h"

namespace Frontend {

struct WindowRect {
  float x, y, w, h;
};

// Nearly the whole screen, above the prompts.
inline constexpr WindowRect kLargeWindow = {0.1f, 0.0491071f, 0.8f, 0.8f};

// Leaves the blend mode at Blend::kAlpha.
void RenderVideoWindow(const TextureSet& textures, const WindowRect& window,
                       void (*renderContents)(float x, float y, float w, float h));

}  // namespace Frontend
