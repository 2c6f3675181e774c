/*
 * Draws the newest frame into a texture of the requested size and reads the pixels back. A hidden
 * window and its renderer are made at the first call and kept for later ones; failures to create
 * an SDL object are thrown as exceptions.
 */
#include "platform/display/picture.h"

#include <stdexcept>

#include "platform/display/renderer.h"
#include "platform/display/screen.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace platform {
namespace {

template <typename T>
SdlHandle<T> Require(T* object) {
  if (!object) throw std::runtime_error(std::string("Cannot draw off screen: ") + SDL_GetError());
  return SdlHandle<T>(object);
}

SDL_Window* OpenHiddenWindow() {
  // The override priority makes this win over a driver named in the environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
  return SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN);
}

// The order of the members matters: each is built from the one before it.
struct Offscreen {
  SdlHandle<SDL_Window> window = Require(OpenHiddenWindow());
  SdlHandle<SDL_Renderer> sdl =
      Require(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
  Renderer renderer{sdl.get()};
};

}  // namespace

formats::Image TakePicture(int width, int height) {
#ifdef __SANITIZE_ADDRESS__
  const __lsan::ScopedDisabler driverLeaksAreNotOurs;
#endif
  // Never destroyed: by the end of the process the OpenGL driver may have gone already.
  static auto* offscreen = new Offscreen;
  SDL_Renderer* sdl = offscreen->sdl.get();

  // Drawing goes to this texture, so the window can stay at one pixel whatever the size asked for.
  const SdlHandle<SDL_Texture> target = Require(
      SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
  SDL_SetRenderTarget(sdl, target.get());
  offscreen->renderer.Draw(*NewestFrame(), {0, 0, width, height});

  formats::Image picture(width, height);
  SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                       width * static_cast<int>(sizeof(formats::Pixel)));
  // Lists may leave any alpha behind, but a screen shows none of it.
  for (formats::Pixel& pixel : picture.pixels) pixel.a = 0xFF;
  return picture;
}

}  // namespace platform
