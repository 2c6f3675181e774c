/*
 * Sets up cairo image surfaces for drawing in scaled units, and reads or changes their pixels
 * directly. Direct access goes through PixelsOf, which flushes cairo's pending drawing first; code
 * that writes pixels must call cairo_surface_mark_dirty afterwards, as Copy, Clear and Blur do.
 * The blur works along columns only and transposes the picture, so two rounds cover both
 * directions.
 */
#include "tools/disc/picture/canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace disc {
namespace {

constexpr int kChannels = 4;
// Repeated box averages come close to a Gaussian blur.
constexpr int kBlurPasses = 3;
constexpr double kCurveTolerance = 0.2;  // Pixels. Finer than this only costs time.

// Averages each pixel with those up to `reach` rows away. What lies outside is transparent.
void BlurColumns(const uint8_t* from, uint8_t* to, int rowBytes, int rows, int reach) {
  std::vector<uint32_t> sums(rowBytes);
  // A 16-bit fraction, rounded down so that no average exceeds 255. With reach 1 it is 21845, and
  // three bytes of 255 give 255 again.
  const uint32_t share = 65536 / (2 * reach + 1);
  // The negative rows only fill the window. With reach 1, y = -1 adds row 0; y = 0 adds row 1 and
  // writes row 0; y = 1 adds row 2, writes row 1 and drops row 0.
  for (int y = -reach; y < rows; ++y) {
    if (y + reach < rows) {
      for (int i = 0; i < rowBytes; ++i) sums[i] += from[(y + reach) * rowBytes + i];
    }
    if (y < 0) continue;
    for (int i = 0; i < rowBytes; ++i) to[y * rowBytes + i] = (sums[i] * share + 32768) >> 16;
    if (y < reach) continue;
    for (int i = 0; i < rowBytes; ++i) sums[i] -= from[(y - reach) * rowBytes + i];
  }
}

void BlurAndTranspose(uint32_t* pixels, int width, int height, int reach) {
  std::vector<uint32_t> spare(width * height);
  auto* from = reinterpret_cast<uint8_t*>(pixels);
  auto* to = reinterpret_cast<uint8_t*>(spare.data());
  static_assert(kBlurPasses % 2 == 1, "The last pass must end in the spare buffer.");
  for (int pass = 0; pass < kBlurPasses; ++pass, std::swap(from, to)) {
    BlurColumns(from, to, width * kChannels, height, reach);
  }
  for (int y = 0; y < height; ++y) {
    // The new rows are `height` pixels long, so width and height change places for the caller.
    for (int x = 0; x < width; ++x) pixels[x * height + y] = spare[y * width + x];
  }
}

std::span<uint32_t> PixelsOf(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  // Counts on rows without padding between them, which holds for the ARGB32 surfaces that cairo
  // allocates.
  return {reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface)),
          static_cast<size_t>(cairo_image_surface_get_width(surface) *
                              cairo_image_surface_get_height(surface))};
}

}  // namespace

Canvas::Canvas(double width, double height, double scale) : m_scale(scale) {
  cairo_surface_t* surface = cairo_image_surface_create(
      CAIRO_FORMAT_ARGB32, std::lround(width * scale), std::lround(height * scale));
  m_cairo.reset(cairo_create(surface), cairo_destroy);
  // The context keeps its own reference to the surface.
  cairo_surface_destroy(surface);
  cairo_scale(cairo(), scale, scale);
  cairo_set_tolerance(cairo(), kCurveTolerance);
  cairo_set_line_cap(cairo(), CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cairo(), CAIRO_LINE_JOIN_ROUND);

  // Text is scaled afterwards, so fitting it to these pixels would only distort it.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cairo(), options);
  cairo_font_options_destroy(options);
}

std::span<uint32_t> Canvas::Pixels() const { return PixelsOf(surface()); }

formats::Image Canvas::ToImage() const {
  return formats::FromPremultipliedArgb(reinterpret_cast<const uint8_t*>(Pixels().data()),
                                        pixelWidth(), pixelHeight(), pixelWidth() * kChannels);
}

Canvas Canvas::Copy() const {
  // Only pixels are copied; the new context starts with the constructor's settings, not those in
  // force here.
  Canvas copy(pixelWidth() / m_scale, pixelHeight() / m_scale, m_scale);
  std::ranges::copy(Pixels(), copy.Pixels().begin());
  cairo_surface_mark_dirty(copy.surface());
  return copy;
}

void Canvas::Clear() const {
  std::ranges::fill(Pixels(), 0);
  cairo_surface_mark_dirty(surface());
}

void Canvas::Check() const {
  // A cairo context keeps its first error and ignores later drawing, so one check after many calls
  // is enough.
  if (const cairo_status_t status = cairo_status(cairo())) {
    throw std::runtime_error(std::string("drawing failed: ") + cairo_status_to_string(status));
  }
}

void Blur(cairo_surface_t* surface, double radiusInPixels) {
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  // At least 1: radius 5 gives 3, and radius 0 still blurs a little.
  const int reach = std::max(1L, std::lround(radiusInPixels / 2));
  uint32_t* pixels = PixelsOf(surface).data();
  if (!pixels) return;
  BlurAndTranspose(pixels, width, height, reach);
  // A picture of 30 by 20 is 20 by 30 by now; this round blurs the other direction and turns it
  // back.
  BlurAndTranspose(pixels, height, width, reach);
  cairo_surface_mark_dirty(surface);
}

}  // namespace disc
