/*
 * Draws frames through the game's renderer, takes pictures of them and measures those by colour
 * and lit area. Positions are shares of the width and height from 0 to 1, which ToPixel turns into
 * pixels, so checks do not depend on a picture's size.
 */
#include "tests/support/screen.h"

#include <cairo.h>

#include <algorithm>
#include <cstdlib>

#include "engine/app/frame.h"
#include "engine/app/start_up.h"
#include "engine/gfx/texture_manager.h"
#include "platform/display/picture.h"
#include "platform/formats/texture_file.h"

namespace test {
namespace {

// The largest difference in any one channel: 252 still equals 255, and 251 does not.
constexpr int kRounding = 3;

Rgb ColourOf(formats::Pixel pixel) { return {pixel.r, pixel.g, pixel.b}; }

int ToPixel(float share, int pixels) {
  // A share of 1 would be one past the end, so it is held to the last pixel: 639 of 640.
  return std::clamp(static_cast<int>(share * static_cast<float>(pixels)), 0, pixels - 1);
}

}  // namespace

bool Rgb::operator==(const Rgb& other) const {
  return std::max({std::abs(r - other.r), std::abs(g - other.g), std::abs(b - other.b)}) <=
         kRounding;
}

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
  return out << "rgb(" << c.r << ", " << c.g << ", " << c.b << ')';
}

Screenshot::Screenshot(int width, int height) : m_image(platform::TakePicture(width, height)) {}

Rgb Screenshot::At(float x, float y) const {
  return ColourOf(m_image.At(ToPixel(x, m_image.width), ToPixel(y, m_image.height)));
}

float Screenshot::Lit(const Area& area) const {
  const int right = ToPixel(area.right, m_image.width);
  const int bottom = ToPixel(area.bottom, m_image.height);
  float lit = 0.0f;
  float all = 0.0f;
  // Both edges are included, so an area whose edges coincide still covers one pixel and the
  // division has something to divide by.
  for (int y = ToPixel(area.top, m_image.height); y <= bottom; ++y) {
    for (int x = ToPixel(area.left, m_image.width); x <= right; ++x, ++all) {
      if (ColourOf(m_image.At(x, y)) != kBlack) ++lit;
    }
  }
  return lit / all;
}

Area Screenshot::LitBounds() const {
  const auto width = static_cast<float>(m_image.width);
  const auto height = static_cast<float>(m_image.height);
  // Inside out, so that the first lit pixel sets all four sides. An all-black picture gives these
  // bounds back, with left greater than right.
  Area bounds = {1.0f, 1.0f, 0.0f, 0.0f};
  for (int y = 0; y < m_image.height; ++y) {
    for (int x = 0; x < m_image.width; ++x) {
      if (ColourOf(m_image.At(x, y)) == kBlack) continue;
      // Right and bottom are a pixel's far edges, hence the + 1: a single lit pixel at x = 0 of
      // 640 spans 0 to 1 / 640.
      bounds = {std::min(bounds.left, x / width), std::min(bounds.top, y / height),
                std::max(bounds.right, (x + 1) / width), std::max(bounds.bottom, (y + 1) / height)};
    }
  }
  return bounds;
}

void Screenshot::SavePng(const std::filesystem::path& path) const {
  std::vector<uint32_t> words;
  // Cairo's RGB24 is a 32-bit word in the machine's own byte order with the top byte unused, so
  // the channels are shifted into a word and not stored byte by byte.
  for (const formats::Pixel p : m_image.pixels) words.push_back(p.r << 16 | p.g << 8 | p.b);
  // The surface draws on `words` without copying them, so they must outlive it.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(words.data()), CAIRO_FORMAT_RGB24, m_image.width,
      m_image.height, m_image.width * static_cast<int>(sizeof(uint32_t)));
  EXPECT_EQ(cairo_surface_write_to_png(surface, path.c_str()), CAIRO_STATUS_SUCCESS) << path;
  cairo_surface_destroy(surface);
}

void KeepScreenshot(const std::string& name) {
  const char* directory = std::getenv("GLIMMERBALL_SCREENSHOTS");
  if (!directory) return;
  std::filesystem::create_directories(directory);
  Screenshot(1280, 960).SavePng(std::filesystem::path(directory) / (name + ".png"));
}

void DrawFrame(const std::function<void()>& draw) {
  StartRender();
  qorSetBlendmode(Blend::kAlpha);
  draw();
  EndRender();
}

std::string TextureFile(const formats::Image& image) {
  const formats::Bytes file = formats::WriteTexture(image, image.width, image.height);
  return {file.begin(), file.end()};
}

std::string SolidTextureFile(int width, int height, uint32_t color) {
  // The cast keeps the low 8 bits: 0xFF800040 gives 255, 128, 0 and 64.
  const auto byte = [color](int shift) { return static_cast<uint8_t>(color >> shift); };
  return TextureFile(formats::Image(width, height, {byte(24), byte(16), byte(8), byte(0)}));
}

GraphicsTest::GraphicsTest() {
  InitGraphics();
  TextureManager::Init();
}

Screenshot GraphicsTest::Draw(const std::function<void()>& draw) {
  DrawFrame(draw);
  return Screenshot();
}

}  // namespace test
