/*
 * Uploads textures on first use and keeps them until they go idle. Get sends still pictures to a
 * map with one SDL texture for each halving level, and movie frames to a list of reusable slots.
 * Every use stamps m_frame into lastUsed; EndFrame compares the two, drops what is too old and
 * counts on, so it must be called once after each drawn frame.
 */
#include "platform/display/texture_cache.h"

#include <algorithm>

#include "platform/display/filtering.h"
#include "platform/formats/texture_file.h"

namespace platform {
namespace {

constexpr uint64_t kPictureIdleFrames = 1800;
// A picture that fills the screen takes megabytes, and is seldom needed again soon.
constexpr int kLargePictureTexels = 512 * 512;
// Counted in calls of EndFrame, not in time. A large picture last used in frame 10 survives the
// end of frame 40 and goes at the end of frame 41.
constexpr uint64_t kLargePictureIdleFrames = 30;
constexpr uint64_t kVideoIdleFrames = 120;

// Blending four neighbours misses no texel as long as there are at most two to the pixel.
constexpr float kMostTexelsPerPixel = 2.05f;
constexpr int kSmallestLevel = 4;

int LevelFor(float texelsPerPixel) {
  int level = 0;
  // At 5 texels to the pixel it halves to 2.5 and then 1.25, which gives level 2. A picture at
  // exactly half size stays at level 0 even if rounding puts it slightly above 2.
  for (; texelsPerPixel > kMostTexelsPerPixel && level < kSmallestLevel; texelsPerPixel /= 2) {
    ++level;
  }
  return level;
}

SdlHandle<SDL_Texture> CreateTexture(SDL_Renderer* renderer, Uint32 format, int access,
                                     SDL_Point size) {
  SdlHandle<SDL_Texture> texture(SDL_CreateTexture(renderer, format, access, size.x, size.y));
  if (texture) SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

formats::ffmpeg::Owned<SwsContext> CreateConverter(SDL_Point size) {
  // The colour planes are half the size, and look blocky unless they are blended.
  constexpr int kSmoothColour = SWS_BILINEAR | SWS_FULL_CHR_H_INT | SWS_ACCURATE_RND;
  // Source and destination have the same size, so only the format changes. RGB32 is ARGB packed in
  // a native 32-bit word, and must match the ARGB8888 texture made in FreeSlotFor.
  return formats::ffmpeg::Owned<SwsContext>(
      sws_getContext(size.x, size.y, AV_PIX_FMT_YUV420P, size.x, size.y, AV_PIX_FMT_RGB32,
                     kSmoothColour, nullptr, nullptr, nullptr));
}

}  // namespace

TextureCache::Uploaded TextureCache::Get(const SharedTexture& source, SDL_FPoint wholeSize) {
  return std::holds_alternative<FrameDecoder>(source->content) ? GetVideo(source)
                                                               : GetPicture(source, wholeSize);
}

void TextureCache::EndFrame() {
  std::erase_if(m_pictures, [this](const auto& entry) {
    const auto& [source, picture] = entry;
    // Goes by the full size, whichever levels exist: 640 x 480 is large, 512 x 512 is not.
    const bool large = picture.width * picture.height > kLargePictureTexels;
    return source.expired() ||
           m_frame - picture.lastUsed > (large ? kLargePictureIdleFrames : kPictureIdleFrames);
  });
  // Slots go by age alone, since one whose frame is gone can still take the next.
  std::erase_if(m_videos, [this](const VideoSlot& slot) {
    return m_frame - slot.lastUsed > kVideoIdleFrames;
  });
  ++m_frame;
}

// Destroys the textures that Get has handed out, so no batch may be waiting.
void TextureCache::Clear() {
  m_pictures.clear();
  m_videos.clear();
}

TextureCache::Uploaded TextureCache::GetPicture(const SharedTexture& source, SDL_FPoint wholeSize) {
  const auto& file = std::get<formats::Bytes>(source->content);
  // The keys are ordered by owner, not by address, so they keep their place after the source dies,
  // and a new source at the same address is not taken for the old one.
  const auto [entry, isNew] = m_pictures.try_emplace(source);
  Picture& picture = entry->second;
  picture.lastUsed = m_frame;
  if (isNew) {
    const formats::TextureFile header = formats::ReadTexture(file).value();
    picture.width = header.pixelWidth;
    picture.height = header.pixelHeight;
  }

  // The less crowded direction decides, so that a squeezed picture stays sharp along its length.
  const int level = LevelFor(std::min(picture.width / wholeSize.x, picture.height / wholeSize.y));
  // A picture that cannot be decoded leaves a null texture at this level, so it is not decoded
  // again for it while the entry lives.
  const auto [copy, isNewLevel] = picture.levels.try_emplace(level);
  if (isNewLevel) copy->second = UploadLevel(file, level, picture.opaque);
  return {copy->second.get(), picture.opaque};
}

SdlHandle<SDL_Texture> TextureCache::UploadLevel(const formats::Bytes& file, int level,
                                                 bool& opaque) {
  std::optional<formats::Image> image = formats::DecodePicture(formats::ReadTexture(file).value());
  if (!image) return nullptr;
  // Judged on the full-size pixels, and stored in the cache entry through the reference. If
  // decoding failed, the entry keeps its former value.
  opaque = std::ranges::all_of(image->pixels, [](formats::Pixel p) { return p.a == 0xFF; });
  for (int i = 0; i < level; ++i) image = Halve(*image);
  if (!opaque) SpreadEdgeColours(*image);

  auto texture = CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                               {image->width, image->height});
  const int pitch = image->width * static_cast<int>(sizeof(formats::Pixel));
  SDL_UpdateTexture(texture.get(), nullptr, image->pixels.data(), pitch);
  return texture;
}

TextureCache::Uploaded TextureCache::GetVideo(const SharedTexture& source) {
  for (VideoSlot& slot : m_videos) {
    // A slot whose source has died locks to null and so cannot match.
    if (slot.shown.lock() != source) continue;
    slot.lastUsed = m_frame;
    return {slot.texture.get()};
  }
  // The decoder runs only when no slot shows this frame yet, so a frame drawn repeatedly is
  // decoded once as long as its slot keeps it.
  const VideoFrame frame = std::get<FrameDecoder>(source->content)();
  if (!frame.planes[0]) return {};
  VideoSlot& slot = FreeSlotFor(frame);
  slot.shown = source;
  slot.lastUsed = m_frame;
  UploadFrame(frame, slot);
  return {slot.texture.get()};
}

// Converting to RGB here, once and at the movie's own size, is far less work than having software
// OpenGL do it for every pixel of the window each time that the frame is shown.
void TextureCache::UploadFrame(const VideoFrame& frame, VideoSlot& slot) {
  void* pixels = nullptr;
  int pitch = 0;
  if (!slot.converter || SDL_LockTexture(slot.texture.get(), nullptr, &pixels, &pitch) != 0) return;
  const uint8_t* const planes[AV_NUM_DATA_POINTERS] = {frame.planes[0], frame.planes[1],
                                                       frame.planes[2]};
  const int pitches[AV_NUM_DATA_POINTERS] = {frame.pitches[0], frame.pitches[1], frame.pitches[2]};
  uint8_t* const rgb[AV_NUM_DATA_POINTERS] = {static_cast<uint8_t*>(pixels)};
  const int rgbPitch[AV_NUM_DATA_POINTERS] = {pitch};
  // SDL chooses the pitch, which may be more than four bytes times the width, so it is passed on
  // and not computed.
  sws_scale(slot.converter.get(), planes, pitches, 0, frame.height, rgb, rgbPitch);
  SDL_UnlockTexture(slot.texture.get());
}

TextureCache::VideoSlot& TextureCache::FreeSlotFor(const VideoFrame& frame) {
  for (VideoSlot& slot : m_videos) {
    const bool fits = slot.width == frame.width && slot.height == frame.height;
    // A slot used in this frame may belong to quads that are not drawn yet, so two movies of equal
    // size get a slot each.
    if (fits && slot.lastUsed != m_frame) return slot;
  }
  const SDL_Point size = {frame.width, frame.height};
  // Growing the vector moves the slots. Textures handed out earlier stay valid, but references to
  // slots do not.
  return m_videos.emplace_back(VideoSlot{
      .width = frame.width,
      .height = frame.height,
      .converter = CreateConverter(size),
      .texture =
          CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, size),
      .shown = {}});
}

}  // namespace platform
