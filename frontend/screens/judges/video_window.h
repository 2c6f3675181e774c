// The window with rounded corners and a gold frame in which the judges' screens show their clips.
#pragma once

#include "frontend/menu/layout.h"
#include "frontend/texture_set.h"

namespace Frontend {

// Nearly the whole screen, above the prompts.
inline constexpr Rect kLargeWindow = {0.1f, 0.0491071f, 0.8f, 0.8f};

// Leaves the blend mode at Blend::kAlpha.
void RenderVideoWindow(const TextureSet& textures, const Rect& window,
                       void (*renderContents)(float x, float y, float w, float h));

}  // namespace Frontend
