// The graphics layer's textures. A handle is the place of a small record in the console's memory.

#include <cstring>
#include <new>

#include "engine/gfx/qor_gl.h"
#include "platform/display.h"
#include "platform/os.h"

namespace {

struct TextureRef {
  const void* data = nullptr;
  GXTexObj object;
};

// Handle 0 leads to an empty record, so the callers need no test of their own. Any other value
// must have come from qorGlCreateTextureRef, since it is turned straight back into an address.
const TextureRef& Lookup(TextureHandle texture) {
  static constexpr TextureRef kNone;
  return texture ? *static_cast<const TextureRef*>(OSPhysicalToCached(texture)) : kNone;
}

}  // namespace

TextureHandle qorGlLoadTexture(const void* data, size_t size) {
  void* copy = data ? qorGlAllocate(size) : nullptr;
  // The reference is made to the copy, which memcpy returns, so the caller may drop its own data
  // afterwards.
  return copy ? qorGlCreateTextureRef(std::memcpy(copy, data, size), size) : 0;
}

TextureHandle qorGlCreateTextureRef(const void* data, size_t size) {
  void* memory = qorGlAllocate(sizeof(TextureRef));
  if (!memory) return 0;
  // Built in place because the memory comes from the layer's allocator. Both the record and the
  // file's data must outlive the handle.
  auto* ref = new (memory) TextureRef{data, {}};
  if (!TPLGetGXTexObjFromPalette({static_cast<const uint8_t*>(data), size}, &ref->object)) return 0;
  return OSCachedToPhysical(ref);
}

void qorGlSetTexture(TextureHandle texture) { GXLoadTexObj(Lookup(texture).object); }
int qorGlGetTextureWidth(TextureHandle texture) { return Lookup(texture).object.width; }
int qorGlGetTextureHeight(TextureHandle texture) { return Lookup(texture).object.height; }

void qorGlGetTextureSize(int* width, int* height, TextureHandle texture) {
  if (width) *width = qorGlGetTextureWidth(texture);
  if (height) *height = qorGlGetTextureHeight(texture);
}

const void* qorGlGetTextureData(TextureHandle texture) { return Lookup(texture).data; }
