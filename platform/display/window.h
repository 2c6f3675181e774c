// The desktop's window. It shows the newest frame at 4:3, as large as fits, between black bars.
#pragma once

#include <optional>

#include "platform/display/renderer.h"

namespace platform {

// The largest 4:3 rectangle in the middle of an area.
SDL_Rect Letterbox(int width, int height);

class Window {
 public:
  // SDL's video must be running. When this fails, SDL_GetError says why.
  explicit Window(bool fullscreen);
  bool IsOpen() const { return m_renderer.has_value(); }

  // In the units of mouse events.
  SDL_Rect PictureRect() const;
  void ToggleFullscreen();
  void Redraw();
  void ForgetTextures() { m_renderer->ForgetTextures(); }

 private:
  SdlHandle<SDL_Window> m_window;
  SdlHandle<SDL_Renderer> m_sdl;
  std::optional<Renderer> m_renderer;
};

}  // namespace platform
