// The dance video's frames as seconds.
#pragma once

#include "media/video/game_video.h"

namespace GLMRGame {

// 0 when the video failed to open.
inline float VideoFrameDuration() {
  const float rate = GameVideo::GetFrameRate();
  return rate > 0.0f ? 1.0f / rate : 0.0f;
}

}  // namespace GLMRGame
