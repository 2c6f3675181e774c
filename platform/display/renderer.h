// Draws frames with SDL, at whatever size is asked for. Neighbouring quads that share a texture
// and their state go to the graphics card together.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/display/texture_cache.h"

namespace platform {

class Renderer {
 public:
  explicit Renderer(SDL_Renderer* sdl) : m_sdl(sdl), m_textures(sdl) {}

  // Draws into `place` of SDL's current target, and makes the rest of it black.
  void Draw(const Frame& frame, const SDL_Rect& place);
  // For when the graphics device has lost what it held.
  void ForgetTextures();

 private:
  using Vertices = std::array<SDL_Vertex, 4>;

  struct Batch {
    SDL_Texture* texture = nullptr;
    DrawState state;

    bool operator==(const Batch&) const = default;
  };

  void Clear(uint32_t color);
  void DrawThroughCanvas(const Frame& frame, const SDL_Rect& place);
  void DrawQuads(const Frame& frame, const SDL_Rect& place);
  bool HidesEverything(const Quad& quad);
  // Nothing for a quad that would not show.
  std::optional<Batch> BatchFor(const Quad& quad, const Vertices& v);
  void Add(const Quad& quad);
  void Flush();

  SDL_Renderer* m_sdl;
  TextureCache m_textures;
  SdlHandle<SDL_Texture> m_canvas;

  SDL_Rect m_place{};
  Batch m_batch;
  std::vector<SDL_Vertex> m_vertices;
};

}  // namespace platform
