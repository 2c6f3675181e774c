#include "platform/display/window.h"

#include <algorithm>

#include "platform/display/screen.h"

namespace platform {
namespace {

constexpr SDL_Point kPreferredSize = {1280, 960};
constexpr SDL_Point kSmallestSize = {320, 240};
constexpr int kRoomForTitleBar = 48;

SDL_Rect FirstSize() {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
    return Letterbox(kPreferredSize.x, kPreferredSize.y);
  }
  return Letterbox(std::clamp(desktop.w, kSmallestSize.x, kPreferredSize.x),
                   std::clamp(desktop.h - kRoomForTitleBar, kSmallestSize.y, kPreferredSize.y));
}

}  // namespace

SDL_Rect Letterbox(int width, int height) {
  const int w = std::max(std::min(width, height * 4 / 3), 1);
  const int h = std::max(std::min(height, width * 3 / 4), 1);
  return {(width - w) / 2, (height - h) / 2, w, h};
}

Window::Window(bool fullscreen) {
  const SDL_Rect size = FirstSize();
  // Nothing is drawn in depth, and software OpenGL is a good deal faster without the buffer.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  m_window.reset(SDL_CreateWindow("Glimmerball", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  size.w, size.h, flags));
  if (!m_window) return;
  // Still hidden, because SDL may replace the window by one that suits OpenGL.
  m_sdl.reset(SDL_CreateRenderer(m_window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
  if (!m_sdl) return;
  m_renderer.emplace(m_sdl.get());

  SDL_SetWindowMinimumSize(m_window.get(), kSmallestSize.x, kSmallestSize.y);
  SDL_ShowWindow(m_window.get());
  if (fullscreen) ToggleFullscreen();
  SDL_ShowCursor(SDL_DISABLE);  // The game draws its own pointer.
  SDL_StopTextInput();          // Held keys must not bring up an input method.
}

SDL_Rect Window::PictureRect() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(m_window.get(), &width, &height);
  return Letterbox(width, height);
}

void Window::ToggleFullscreen() {
  const bool isFullscreen = SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_FULLSCREEN;
  SDL_SetWindowFullscreen(m_window.get(), isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::Redraw() {
  if (SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_MINIMIZED) return;
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(m_sdl.get(), &width, &height);
  m_renderer->Draw(*NewestFrame(), Letterbox(width, height));
  SDL_RenderPresent(m_sdl.get());
}

}  // namespace platform
