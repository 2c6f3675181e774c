// The way from a movie's decoder to the display.

#include <map>

#include "platform/console.h"
#include "platform/movie/playback.h"

namespace platform::movie {
namespace {

bool g_decodeEveryPicture = false;
// Raised before use, so the first id is 1.
uint32_t g_lastId = 0;

std::map<uint32_t, VideoTexture>& Textures() {
  // Never destroyed, so it remains usable while other static objects are torn down at exit.
  static auto* textures = new std::map<uint32_t, VideoTexture>;
  return *textures;
}

VideoTexture* Find(const BinkTextures& textures) {
  const auto found = Textures().find(textures.id);
  return found == Textures().end() ? nullptr : &found->second;
}

}  // namespace

void DecodeEveryPicture() { g_decodeEveryPicture = true; }

}  // namespace platform::movie

using namespace platform::movie;

void BinkGetFrameBuffersInfo(HBINK bink, BinkFrameBuffers* buffers) {
  *buffers = {.width = bink->Width, .height = bink->Height};
}

// Ties the buffers to their movie; Sync_Bink_textures does nothing until this is set.
void BinkRegisterFrameBuffers(HBINK bink, BinkFrameBuffers* buffers) { buffers->decoder = bink; }

bool Create_Bink_textures(BinkTextures* textures) {
  textures->id = ++g_lastId;
  return Recreate_Bink_textures(textures);
}

bool Recreate_Bink_textures(BinkTextures* textures) {
  if (textures->frameBuffers.width == 0 || textures->frameBuffers.height == 0) return false;
  // An id that still has a texture keeps it. After a refusal above, a new id has no entry, and
  // syncing or drawing it does nothing.
  Textures().try_emplace(textures->id);
  return true;
}

void Free_Bink_textures(BinkTextures* textures) {
  Textures().erase(textures->id);
  *textures = {};
}

void Sync_Bink_textures(BinkTextures* textures) {
  platform::VideoTexture* texture = Find(*textures);
  if (!texture || !textures->frameBuffers.decoder) return;
  const Playback& movie = Playback::Of(textures->frameBuffers.decoder);
  if (!movie.picturesOn || movie.newestPicture == 0) return;

  // The closure shares ownership of the reader and copies the frame number, so it can run after
  // the movie has moved on or closed and still give the picture that was current here.
  const auto decode = [pictures = movie.pictures, frame = movie.newestPicture] {
    return pictures->Get(frame);
  };
  if (platform::IsTestForm() && !g_decodeEveryPicture) {
    // Hands over the function itself, which leaves the decoding for later; the other branch
    // decodes now and hands over the picture.
    texture->Replace(decode);
  } else {
    texture->Replace(decode());
  }
}

void Draw_Bink_textures(BinkTextures* textures, uint32_t width, uint32_t height, float x, float y,
                        float scaleX, float scaleY, float alpha) {
  if (const platform::VideoTexture* texture = Find(*textures)) {
    // The scale applies to the size alone, not the position: a width of 640 at 0.5 draws 320 wide
    // from x.
    texture->Draw(x, y, static_cast<float>(width) * scaleX, static_cast<float>(height) * scaleY,
                  alpha);
  }
}
