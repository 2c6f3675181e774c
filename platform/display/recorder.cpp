// The console's side of drawing: the graphics state, the textures that exist, and display lists.
// A list is kept on the host; the game's buffer only names it and limits its length.

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <utility>

#include "platform/console.h"
#include "platform/display/screen.h"
#include "platform/formats/texture_file.h"

namespace platform {
namespace {

// The window needs a copy that outlives the game's heaps, but only of the textures that are used.
class KnownTexture {
 public:
  explicit KnownTexture(formats::ByteView file) : m_file(file) {}

  // Copies the file at the first call and hands out that same copy afterwards, so quads drawn with
  // one texture share its bytes.
  const SharedTexture& Share() {
    if (!m_copy) {
      m_copy = std::make_shared<TextureSource>(
          TextureSource{formats::Bytes(m_file.begin(), m_file.end())});
    }
    return m_copy;
  }

 private:
  formats::ByteView m_file;
  SharedTexture m_copy;
};

// What a list's commands count for against its capacity.
constexpr uint32_t kBytesPerList = 32;
// With a capacity of 256 a list starts at 32 and takes three quads, reaching 224. The fourth would
// reach 288, is cut to 256 and is left out.
constexpr uint32_t kBytesPerQuad = 64;

struct Recorder {
  GXRenderMode mode = {};
  DrawState state;
  Mtx projection = MTXIdentity();
  Mtx position = MTXIdentity();
  SharedTexture texture;
  uint32_t copyClearColor = 0;
  // What GXCopyDisp took over from copyClearColor. Keeping the two apart lets the game set the
  // next clear colour without changing the current frame.
  uint32_t clearedColor = 0;

  std::unordered_map<uint32_t, KnownTexture> textures;
  uint32_t lastTextureId = 0;

  // Keyed by the address of the game's buffer, which is never written to. A map's entries stay in
  // place when others are added, so openList remains valid.
  std::map<const void*, std::vector<Quad>> lists;
  std::vector<Quad>* openList = nullptr;
  uint32_t length = 0;
  uint32_t capacity = 0;
};

Recorder g_gx;

// Divides by the fourth row, then maps -1 to 1 onto 0 to 1 with y turned downwards: 0.5 across
// becomes 0.75, and 0.5 up becomes 0.25. A zero divisor gives a point that IsFinite rejects.
ScreenPoint Project(const Mtx& m, float x, float y, float z) {
  const auto row = [&](int i) { return m[i][0] * x + m[i][1] * y + m[i][2] * z + m[i][3]; };
  return {(1 + row(0) / row(3)) / 2, (1 - row(1) / row(3)) / 2};
}

bool IsFinite(ScreenPoint point) { return std::isfinite(point.x) && std::isfinite(point.y); }

}  // namespace

void RecordQuad(const GXRect& place, float z, const GXRect& texels, uint32_t color,
                SharedTexture texture) {
  if (!g_gx.openList) return;
  g_gx.length = std::min(g_gx.length + kBytesPerQuad, g_gx.capacity);
  // Once full, a list stays full, so later quads are dropped too and GXEndDisplayList returns the
  // capacity.
  if (g_gx.length == g_gx.capacity) return;

  // Corners are worked out now, so matrices loaded later do not move quads already recorded.
  const Mtx m = MTXConcat(g_gx.projection, g_gx.position);
  const std::array corners = {
      Project(m, place.left, place.top, z), Project(m, place.right, place.top, z),
      Project(m, place.right, place.bottom, z), Project(m, place.left, place.bottom, z)};
  if (!std::ranges::all_of(corners, IsFinite)) return;
  g_gx.openList->push_back({corners, texels, color, std::move(texture), g_gx.state});
}

void VideoTexture::Replace(VideoFrame frame) {
  Replace([frame = std::move(frame)] { return frame; });
}

void VideoTexture::Replace(FrameDecoder decode) {
  // A new source rather than a change to the old one: quads already recorded go on holding the
  // earlier frame.
  m_frame = std::make_shared<TextureSource>(TextureSource{std::move(decode)});
}

void VideoTexture::Draw(float x, float y, float width, float height, float alpha) const {
  if (!m_frame) return;
  // The fraction is cut off: an alpha of 0.5 gives 127, and the colour 0xFFFFFF7F.
  const auto alphaByte = static_cast<uint32_t>(std::clamp(alpha, 0.0f, 1.0f) * 255);
  RecordQuad({x, y, x + width, y + height}, 0, {0, 0, 1, 1}, 0xFFFFFF00 | alphaByte, m_frame);
}

}  // namespace platform

using platform::g_gx;

GXRenderMode GXAdjustForOverscan(GXRenderMode mode, int horizontal, int vertical) {
  mode.fbWidth -= 2 * horizontal;
  // Must come before xfbHeight shrinks, as it scales the border by the old ratio. For heights of
  // 240 and 480, a border of 16 takes 16 lines here and 32 below.
  mode.efbHeight -= 2 * vertical * mode.efbHeight / mode.xfbHeight;
  mode.xfbHeight -= 2 * vertical;
  return mode;
}

void VIConfigure(const GXRenderMode& mode) { g_gx.mode = mode; }

bool TPLGetGXTexObjFromPalette(std::span<const uint8_t> file, GXTexObj* texture) {
  const std::optional<formats::TextureFile> header = formats::ReadTexture(file);
  if (!header) return false;
  // Counting up first means that no texture gets 0, the id of an empty GXTexObj.
  const uint32_t id = ++g_gx.lastTextureId;
  *texture = {id, header->width, header->height};
  g_gx.textures.emplace(id, file);
  // Only the table entry goes. Recorded quads keep their shared copy, while loading this id again
  // finds nothing.
  platform::ReleaseWithHeap(texture, [id] { g_gx.textures.erase(id); });
  return true;
}

std::span<const uint8_t> TPLGet(const void* file) {
  return file ? formats::TexturePayload(static_cast<const uint8_t*>(file)) : formats::ByteView();
}

void GXSetBlendMode(GXBlendMode mode) { g_gx.state.blend = mode; }
void GXSetColorUpdate(bool on) { g_gx.state.colorUpdate = on; }

void GXSetScissor(int left, int top, int width, int height) {
  // Turns an edge into a share of the screen. At a width of 640, left -20 and width 340 give 0 and
  // 0.5. Before VIConfigure the size is 0, and so is each share.
  const auto share = [](int edge, int whole) {
    return whole > 0 ? static_cast<float>(std::clamp(edge, 0, whole)) / whole : 0.0f;
  };
  const int across = g_gx.mode.fbWidth;
  const int down = g_gx.mode.efbHeight;
  g_gx.state.scissor = {share(left, across), share(top, down), share(left + width, across),
                        share(top + height, down)};
}

void GXSetProjection(const Mtx& projection) { g_gx.projection = projection; }
void GXLoadPosMtxImm(const Mtx& position) { g_gx.position = position; }

void GXLoadTexObj(const GXTexObj& texture) {
  const auto found = g_gx.textures.find(texture.id);
  g_gx.texture = found == g_gx.textures.end() ? nullptr : found->second.Share();
}

void GXDrawFlatQuad(const GXRect& place, float z, uint32_t color) {
  platform::RecordQuad(place, z, {}, color, nullptr);
}

void GXDrawTexturedQuad(const GXRect& place, float z, const GXRect& texels, uint32_t color) {
  if (g_gx.texture) platform::RecordQuad(place, z, texels, color, g_gx.texture);
}

void GXBeginDisplayList(void* list, uint32_t capacity) {
  platform::NoteDrawingThread();
  // Recording into the same buffer again replaces its earlier list.
  g_gx.openList = &g_gx.lists[list];
  g_gx.openList->clear();
  g_gx.capacity = capacity;
  g_gx.length = std::min(platform::kBytesPerList, capacity);
}

uint32_t GXEndDisplayList() {
  g_gx.openList = nullptr;
  return std::exchange(g_gx.length, 0);
}

void GXCallDisplayList(const void* list) {
  // The quads are copied into the frame, so the game can record over this list while the frame is
  // being drawn. An address never recorded to gives just the clear colour.
  platform::ShowFrame({g_gx.clearedColor, g_gx.lists[list]});
}

void GXSetCopyClear(uint32_t color) { g_gx.copyClearColor = color; }
void GXCopyDisp() { g_gx.clearedColor = g_gx.copyClearColor; }
