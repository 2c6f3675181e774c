// Looking at the screen in tests. Everything goes through the real renderer, without a display.
#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "platform/formats/image.h"
#include "tests/support/console_test.h"

namespace test {

// The colour of a pixel. Two compare equal when they differ only as much as rounding can explain.
struct Rgb {
  int r = 0;
  int g = 0;
  int b = 0;

  bool operator==(const Rgb& other) const;
  friend std::ostream& operator<<(std::ostream& out, const Rgb& c);
};

inline constexpr Rgb kBlack = {0, 0, 0};
inline constexpr Rgb kWhite = {255, 255, 255};
inline constexpr Rgb kRed = {255, 0, 0};
inline constexpr Rgb kGreen = {0, 255, 0};
inline constexpr Rgb kBlue = {0, 0, 255};

// A part of the screen, in screen units.
struct Area {
  float left = 0.0f;
  float top = 0.0f;
  float right = 1.0f;
  float bottom = 1.0f;
};

// A picture of the frame that was shown last.
class Screenshot {
 public:
  explicit Screenshot(int width = 640, int height = 448);

  // In screen units.
  Rgb At(float x, float y) const;
  // The share of an area's pixels that are not black.
  float Lit(const Area& area = {}) const;
  // The smallest area that holds every pixel that is not black.
  Area LitBounds() const;

  const formats::Image& image() const { return m_image; }
  void SavePng(const std::filesystem::path& path) const;

 private:
  formats::Image m_image;
};

// When the environment variable GLIMMERBALL_SCREENSHOTS names a directory, saves the screen there
// as NAME.png, as a 1280 x 960 window shows it. Otherwise it costs nothing.
void KeepScreenshot(const std::string& name);

// Records one frame, starting in alpha blending as the game does, and shows it.
void DrawFrame(const std::function<void()>& draw);

// The contents of a texture file, for InsertDisc. The colour is 0xRRGGBBAA.
std::string TextureFile(const formats::Image& image);
std::string SolidTextureFile(int width, int height, uint32_t color);

// A console with the graphics layer, the built-in font and the texture manager.
class GraphicsTest : public ConsoleTest {
 protected:
  GraphicsTest();

  // Draws a frame and looks at it.
  static Screenshot Draw(const std::function<void()>& draw);
};

}  // namespace test
