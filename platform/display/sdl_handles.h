// Owners for SDL's video objects.
#pragma once

#include <SDL.h>

#include <memory>

namespace platform {

// Frees a window, renderer or texture with SDL's matching call. Textures must go before their
// renderer, which destroys its own.
struct SdlDestroyer {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

template <typename T>
using SdlHandle = std::unique_ptr<T, SdlDestroyer>;

}  // namespace platform
