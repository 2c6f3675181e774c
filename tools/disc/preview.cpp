/*
 * Draws the chosen jobs' pictures and writes them to one PNG. Each texture gives one print and
 * each video gives one for every chosen frame, in the order of the jobs. A lone print is written
 * directly, while several go through LayOut, which sets their places and zooms, and then
 * DrawSheet, which paints them with labels.
 */
#include "tools/disc/preview.h"

#include <algorithm>
#include <cmath>

#include "platform/formats/movie_writer.h"
#include "tools/disc/texture.h"
#include "tools/disc/video.h"

namespace disc {
namespace {

constexpr int kSheetWidth = 1600;
constexpr int kGap = 6;
constexpr int kLabelHeight = 14;
constexpr int kLeastLabelWidth = 110;

// LayOut fills in the place and zoom, which DrawSheet then reads.
struct Print {
  std::string label;
  Canvas picture;
  double x = 0, y = 0, zoom = 1;
};

void AddFrames(const Job& job, const Cache& cache, const PreviewOptions& options,
               std::vector<Print>& prints) {
  Footage footage(job, cache);
  std::vector<int> frames;
  for (const double time : options.times) {
    frames.push_back(std::lround(time * formats::kMovieFrameRate));
  }
  for (int i = 0; options.times.empty() && i < options.frames; ++i) {
    // Takes the middle of equal parts: 4 frames out of 100 are 12, 37, 62 and 87.
    frames.push_back((2 * i + 1) * footage.frames() / (2 * options.frames));
  }
  for (const int frame : frames) {
    // A time outside the video shows its first or last frame, though the label keeps the number
    // asked for.
    const Canvas& picture = footage.Draw(std::clamp(frame, 0, footage.frames() - 1));
    const std::string name = fs::path(job.name).stem();
    prints.push_back({name + " #" + std::to_string(frame), picture.Copy()});
  }
}

// Fills rows from the left, and returns the sheet's height.
double LayOut(std::vector<Print>& prints, int cell) {
  double x = kGap, y = kGap, bottom = 0;
  for (Print& print : prints) {
    print.zoom = std::min(1.0, static_cast<double>(cell) / print.picture.pixelWidth());
    const double width = print.picture.pixelWidth() * print.zoom;
    // A row takes at least one picture, however wide, so an oversized one cannot cause an endless
    // run of empty rows. `bottom` already includes the gap below the tallest picture so far.
    if (x > kGap && x + width > kSheetWidth) x = kGap, y = bottom;
    print.x = x;
    print.y = y;
    // Narrow pictures still reserve room for their labels.
    x += std::max<double>(width, kLeastLabelWidth) + kGap;
    bottom = std::max(bottom, y + kLabelHeight + print.picture.pixelHeight() * print.zoom + kGap);
  }
  return bottom;
}

Canvas DrawSheet(std::vector<Print>& prints, int cell) {
  // LayOut has to run first, as its result is the sheet's height.
  Canvas sheet(kSheetWidth, LayOut(prints, cell), 1);
  cairo_t* cairo = sheet.cairo();
  cairo_set_source_rgb(cairo, 0.22, 0.22, 0.28);
  cairo_paint(cairo);
  for (const Print& print : prints) {
    cairo_save(cairo);
    cairo_translate(cairo, std::round(print.x), std::round(print.y) + kLabelHeight);
    cairo_set_source_rgb(cairo, 1, 1, 1);
    // The label sits in the strip above the picture, and is drawn before the scaling so that its
    // size stays the same.
    cairo_move_to(cairo, 0, -4);
    cairo_show_text(cairo, print.label.c_str());
    cairo_scale(cairo, print.zoom, print.zoom);
    cairo_set_source_surface(cairo, print.picture.surface(), 0, 0);
    cairo_paint(cairo);
    cairo_restore(cairo);
  }
  return sheet;
}

}  // namespace

void WritePreview(const std::vector<Job>& jobs, const Cache& cache, const PreviewOptions& options,
                  const fs::path& png) {
  std::vector<Print> prints;
  for (const Job& job : jobs) {
    if (job.kind == Job::Kind::kVideo) AddFrames(job, cache, options, prints);
    if (job.kind == Job::Kind::kTexture) {
      prints.push_back({fs::path(job.name).stem(), DrawTexture(job)});
    }
  }
  if (prints.empty()) throw std::runtime_error("no texture or video has such a name");

  const int columns = std::ceil(std::sqrt(prints.size()));
  // Five prints make 3 columns, so a cell is 1594 / 3 - 6 = 525 wide, and three of them with their
  // gaps fit into 1600.
  const int cell = options.cell > 0 ? options.cell : (kSheetWidth - kGap) / columns - kGap;
  const Canvas result = prints.size() == 1 ? prints[0].picture : DrawSheet(prints, cell);
  if (cairo_surface_write_to_png(result.surface(), png.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + png.string());
  }
}

}  // namespace disc
