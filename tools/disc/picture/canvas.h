// A picture being drawn. Copies of the object share the same pixels.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <span>

#include "platform/formats/image.h"

namespace disc {

class Canvas {
 public:
  // The size is in drawing units, each `scale` pixels long. It starts transparent.
  Canvas(double width, double height, double scale);

  cairo_t* cairo() const { return m_cairo.get(); }
  cairo_surface_t* surface() const { return cairo_get_target(cairo()); }
  double scale() const { return m_scale; }
  int pixelWidth() const { return cairo_image_surface_get_width(surface()); }
  int pixelHeight() const { return cairo_image_surface_get_height(surface()); }

  // 0xAARRGGBB, with the colours multiplied by alpha.
  std::span<uint32_t> Pixels() const;
  formats::Image ToImage() const;

  Canvas Copy() const;
  void Clear() const;
  // Throws if any drawing has failed; Cairo itself just stops drawing.
  void Check() const;

 private:
  std::shared_ptr<cairo_t> m_cairo;
  double m_scale;
};

// A Gaussian blur, near enough, of an image surface.
void Blur(cairo_surface_t* surface, double radiusInPixels);

}  // namespace disc
