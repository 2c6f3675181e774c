// The picture of a playing movie. Frames are shared, never copied or changed, so the decoder may
// put in the next one, or go away altogether, while a list that shows an older one is being drawn.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

// Planar YUV 4:2:0 in the limited range.
struct VideoFrame {
  int width = 0;
  int height = 0;
  std::array<const uint8_t*, 3> planes{};  // Y, U, V
  std::array<int, 3> pitches{};
  // Keeps the planes alive. It may be let go on the window's thread.
  std::shared_ptr<const void> storage;
};

struct TextureSource;

class VideoTexture {
 public:
  void Replace(VideoFrame frame);
  // For a frame that may never be looked at. `decode` is called, perhaps more than once, by
  // whichever thread really draws a list that shows it.
  void Replace(std::function<VideoFrame()> decode);

  // Records the newest frame into the open display list, under the projection, position matrix,
  // blend mode and scissor that are set. Before the first frame it draws nothing.
  void Draw(float x, float y, float width, float height, float alpha = 1.0f) const;

 private:
  std::shared_ptr<const TextureSource> m_frame;
};

}  // namespace platform
