// The graphics card's copies of the textures. Each is made when it is first drawn, and dropped
// when the game has let go of it or has not drawn it for a while.
#pragma once

#include <map>
#include <vector>

#include "platform/display/frame.h"
#include "platform/display/sdl_handles.h"
#include "platform/formats/ffmpeg.h"

namespace platform {

class TextureCache {
 public:
  struct Uploaded {
    SDL_Texture* texture = nullptr;  // Null when there is nothing to show.
    bool opaque = true;
  };

  explicit TextureCache(SDL_Renderer* renderer) : m_renderer(renderer) {}

  // `wholeSize` is how many pixels the whole texture would cover as it is drawn. A texture with
  // many more texels than that is served from a smaller copy, which keeps it from glittering.
  Uploaded Get(const SharedTexture& source, SDL_FPoint wholeSize);
  void EndFrame();
  void Clear();

 private:
  using Key = std::weak_ptr<const TextureSource>;

  struct Picture {
    int width = 0;
    int height = 0;
    bool opaque = true;
    std::map<int, SdlHandle<SDL_Texture>> levels;  // By how often the picture was halved.
    uint64_t lastUsed = 0;
  };
  // Shows one movie frame after another.
  struct VideoSlot {
    int width;
    int height;
    formats::ffmpeg::Owned<SwsContext> converter;
    SdlHandle<SDL_Texture> texture;
    Key shown;
    uint64_t lastUsed = 0;
  };

  Uploaded GetPicture(const SharedTexture& source, SDL_FPoint wholeSize);
  SdlHandle<SDL_Texture> UploadLevel(const formats::Bytes& file, int level, bool& opaque);
  Uploaded GetVideo(const SharedTexture& source);
  static void UploadFrame(const VideoFrame& frame, VideoSlot& slot);
  VideoSlot& FreeSlotFor(const VideoFrame& frame);

  SDL_Renderer* m_renderer;
  std::map<Key, Picture, std::owner_less<>> m_pictures;
  std::vector<VideoSlot> m_videos;
  uint64_t m_frame = 1;
};

}  // namespace platform
