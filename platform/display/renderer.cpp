/*
 * Turns a frame's quads into SDL_RenderGeometry calls, merging neighbours that share a texture and
 * state. Draw goes straight to the current target or round by an off-screen canvas; both ways end
 * in DrawQuads, which skips what lies beneath the last covering quad and passes the rest to Add.
 * Add gathers triangles in m_vertices under the state in m_batch, and Flush draws and empties
 * them. Vertices depend on m_place, so it has to be set first, and a batch has to be flushed
 * before m_place, the render target or the cached textures change.
 */
#include "platform/display/renderer.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr uint32_t kBlack = 0x000000FF;
constexpr GXBlendMode kReplace;

// Red sits in the top byte and alpha in the lowest: 0x11223344 gives r 0x11, g 0x22, b 0x33, a
// 0x44.
SDL_Color ToSdl(uint32_t color) {
  const auto byte = [color](int shift) { return static_cast<Uint8>(color >> shift); };
  return {byte(24), byte(16), byte(8), byte(0)};
}

SDL_BlendFactor ToSdl(GXBlendFactor factor) {
  // Indexed by the enumerator's value, so the entries must keep the order of GXBlendFactor.
  constexpr SDL_BlendFactor kFactors[] = {
      SDL_BLENDFACTOR_ZERO,      SDL_BLENDFACTOR_ONE,
      SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
      SDL_BLENDFACTOR_DST_ALPHA, SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA};
  return kFactors[static_cast<size_t>(factor)];
}

SDL_BlendMode BlendModeOf(const DrawState& state) {
  // The shortcut needs colour updates on, since SDL_BLENDMODE_NONE overwrites the colour. With
  // them off, the factors zero and one below keep the target's colour under either operation,
  // while alpha is still blended.
  if (state.blend == kReplace && state.colorUpdate) return SDL_BLENDMODE_NONE;
  const SDL_BlendFactor source = ToSdl(state.blend.source);
  const SDL_BlendFactor destination = ToSdl(state.blend.destination);
  const SDL_BlendOperation operation =
      state.blend.subtract ? SDL_BLENDOPERATION_REV_SUBTRACT : SDL_BLENDOPERATION_ADD;
  return SDL_ComposeCustomBlendMode(state.colorUpdate ? source : SDL_BLENDFACTOR_ZERO,
                                    state.colorUpdate ? destination : SDL_BLENDFACTOR_ONE,
                                    operation, source, destination, operation);
}

bool ReadsPictureAlpha(const Quad& quad) {
  const auto reads = [](GXBlendFactor factor) {
    return factor == GXBlendFactor::kDstAlpha || factor == GXBlendFactor::kInvDstAlpha;
  };
  return reads(quad.state.blend.source) || reads(quad.state.blend.destination);
}

bool CoversScreen(const Quad& quad) {
  const auto& [topLeft, topRight, bottomRight, bottomLeft] = quad.corners;
  const GXRect& scissor = quad.state.scissor;
  // The projection's rounding leaves corners a hair inside the screen.
  constexpr float kNear = 1e-5f;
  constexpr float kFar = 1.0f - kNear;
  // The left corners must reach the left edge, the right ones the right edge, and so on, so a
  // mirrored quad fails the test. That costs some drawing but hides nothing by mistake. The
  // scissor has to reach all four edges too.
  return std::max({topLeft.x, bottomLeft.x, topLeft.y, topRight.y, scissor.left, scissor.top}) <=
             kNear &&
         std::min({topRight.x, bottomRight.x, bottomLeft.y, bottomRight.y, scissor.right,
                   scissor.bottom}) >= kFar;
}

SDL_Rect ClipRectOf(const GXRect& scissor, const SDL_Rect& place) {
  const auto edge = [](float share, int whole) {
    return static_cast<int>(std::lround(share * whole));
  };
  // Edges are rounded, not sizes, so that two scissors with a common edge leave neither gap nor
  // overlap. Split at 0.5, a width of 101 gives 51 and 50 pixels. A scissor turned inside out gets
  // a negative size, which Flush treats as empty.
  const int left = edge(scissor.left, place.w);
  const int top = edge(scissor.top, place.h);
  return {place.x + left, place.y + top, edge(scissor.right, place.w) - left,
          edge(scissor.bottom, place.h) - top};
}

// SDL refuses texture coordinates outside the texture.
float InsideTexture(float coordinate) {
  // Written so that NaN, which fails the comparison, becomes 0 as well.
  return coordinate > 0.0f ? std::min(coordinate, 1.0f) : 0.0f;
}

std::array<SDL_Vertex, 4> VerticesOf(const Quad& quad, const SDL_Rect& place) {
  const auto vertex = [&](int corner, float s, float t) {
    const ScreenPoint point = quad.corners[corner];
    return SDL_Vertex{{place.x + point.x * place.w, place.y + point.y * place.h},
                      ToSdl(quad.color),
                      {InsideTexture(s), InsideTexture(t)}};
  };
  const GXRect& texels = quad.texels;
  // Clockwise from the top left. BatchFor measures the edges 0-1 and 0-3, and Add cuts along 0-2,
  // so both rely on this order.
  return {vertex(0, texels.left, texels.top), vertex(1, texels.right, texels.top),
          vertex(2, texels.right, texels.bottom), vertex(3, texels.left, texels.bottom)};
}

float Distance(SDL_FPoint a, SDL_FPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

float PixelsPerTexture(const SDL_Vertex& from, const SDL_Vertex& to) {
  constexpr float kTiny = 1e-6f;
  // An edge 200 pixels long that shows half of the texture gives 400. The lower bound keeps a
  // collapsed edge from dividing by zero here, and the result above zero for the division in
  // GetPicture.
  return std::max(Distance(from.position, to.position), kTiny) /
         std::max(Distance(from.tex_coord, to.tex_coord), kTiny);
}

}  // namespace

void Renderer::Draw(const Frame& frame, const SDL_Rect& place) {
  // A window has no alpha of its own. Going round by a canvas that has costs software OpenGL as
  // much as a full-screen video does, so only the frames that need it take that way.
  if (std::ranges::any_of(frame.quads, ReadsPictureAlpha)) {
    DrawThroughCanvas(frame, place);
  } else {
    Clear(kBlack);
    m_place = place;
    // Alpha is left out of the comparison, as it has no effect on this path.
    if ((frame.clearColor | 0xFF) != kBlack) {
      // SDL_RenderClear would fill the bars as well, so the background is a quad that covers only
      // `place`.
      Add({{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}, {}, frame.clearColor, nullptr, {}});
    }
    DrawQuads(frame, place);
  }
  // Has to follow the last Flush, because it may destroy textures that waiting vertices would
  // need.
  m_textures.EndFrame();
}

void Renderer::ForgetTextures() {
  m_textures.Clear();
  m_canvas.reset();
}

void Renderer::Clear(uint32_t color) {
  const SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawColor(m_sdl, c.r, c.g, c.b, c.a);
  SDL_RenderClear(m_sdl);
}

void Renderer::DrawThroughCanvas(const Frame& frame, const SDL_Rect& place) {
  int width = 0;
  int height = 0;
  if (m_canvas) SDL_QueryTexture(m_canvas.get(), nullptr, nullptr, &width, &height);
  // Without a canvas both sizes are still 0, so one is made; otherwise it is kept until the size
  // changes.
  if (width != place.w || height != place.h) {
    m_canvas.reset(SDL_CreateTexture(m_sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     place.w, place.h));
    // The final copy must overwrite, not blend by whatever alpha the quads left in the canvas.
    SDL_SetTextureBlendMode(m_canvas.get(), SDL_BLENDMODE_NONE);
  }

  SDL_Texture* target = SDL_GetRenderTarget(m_sdl);
  SDL_SetRenderTarget(m_sdl, m_canvas.get());
  Clear(frame.clearColor);
  // The canvas holds the picture alone, so its origin replaces that of `place`.
  DrawQuads(frame, {0, 0, place.w, place.h});
  SDL_SetRenderTarget(m_sdl, target);
  Clear(kBlack);
  SDL_RenderCopy(m_sdl, m_canvas.get(), nullptr, &place);
}

void Renderer::DrawQuads(const Frame& frame, const SDL_Rect& place) {
  m_place = place;
  // The game draws every layer, also those that a video or a loading picture then hides.
  const auto cover = std::find_if(frame.quads.rbegin(), frame.quads.rend(),
                                  [this](const Quad& quad) { return HidesEverything(quad); });
  // A reverse iterator's base is one past its element; stepping back gives the covering quad
  // itself, which must be drawn too.
  const auto first = cover == frame.quads.rend() ? frame.quads.begin() : std::prev(cover.base());
  std::for_each(first, frame.quads.end(), [this](const Quad& quad) { Add(quad); });
  Flush();
  // The clip rectangle outlasts the draw call and would cut what is copied or drawn next.
  SDL_RenderSetClipRect(m_sdl, nullptr);
}

bool Renderer::HidesEverything(const Quad& quad) {
  if (!CoversScreen(quad)) return false;
  // Asked only for covering quads, because it may upload a texture. It may also turn alpha
  // blending into replacing, so a fully opaque blended quad counts as a cover.
  const std::optional<Batch> batch = BatchFor(quad, VerticesOf(quad, m_place));
  return batch && batch->state.blend == kReplace && batch->state.colorUpdate;
}

std::optional<Renderer::Batch> Renderer::BatchFor(const Quad& quad, const Vertices& v) {
  const Uint8 alpha = ToSdl(quad.color).a;
  // Returning before the cache is asked means that an invisible quad neither loads its picture nor
  // keeps it from going idle.
  if (quad.state.blend == kGXAlphaBlend && alpha == 0) return std::nullopt;

  TextureCache::Uploaded uploaded;
  if (quad.texture) {
    uploaded =
        m_textures.Get(quad.texture, {PixelsPerTexture(v[0], v[1]), PixelsPerTexture(v[0], v[3])});
    // With a null texture SDL would draw a plain rectangle in the quad's colour.
    if (!uploaded.texture) return std::nullopt;
  }

  Batch batch = {uploaded.texture, quad.state};
  // Software OpenGL is much faster at covering pixels than at blending with them.
  if (batch.state.blend == kGXAlphaBlend && uploaded.opaque && alpha == 0xFF) {
    // Untextured quads get here too, since Uploaded is opaque by default.
    batch.state.blend = kReplace;
  }
  return batch;
}

void Renderer::Add(const Quad& quad) {
  const Vertices v = VerticesOf(quad, m_place);
  const std::optional<Batch> batch = BatchFor(quad, v);
  if (!batch) return;
  // Flush draws with m_batch, so it must run before the new batch is stored.
  if (batch != m_batch) Flush();
  m_batch = *batch;
  // SDL_RenderGeometry takes triangles, so the quad is cut along the diagonal from corner 0 to
  // corner 2.
  m_vertices.insert(m_vertices.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
}

void Renderer::Flush() {
  const SDL_Rect clip = ClipRectOf(m_batch.state.scissor, m_place);
  // Between frames m_batch may still hold the address of a dropped texture. It is not used then,
  // because m_vertices is empty.
  if (!m_vertices.empty() && !SDL_RectEmpty(&clip)) {
    const auto setBlendMode = [this](SDL_BlendMode mode) {
      // SDL takes the mode from the texture if there is one, and from the renderer's draw state
      // otherwise.
      return m_batch.texture ? SDL_SetTextureBlendMode(m_batch.texture, mode)
                             : SDL_SetRenderDrawBlendMode(m_sdl, mode);
    };
    // Without OpenGL, SDL knows only its own few modes.
    if (setBlendMode(BlendModeOf(m_batch.state)) != 0) setBlendMode(SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(m_sdl, &clip);
    SDL_RenderGeometry(m_sdl, m_batch.texture, m_vertices.data(),
                       static_cast<int>(m_vertices.size()), nullptr, 0);
  }
  // Also when the clip was empty, or these vertices would be drawn with the next batch.
  m_vertices.clear();
}

}  // namespace platform
