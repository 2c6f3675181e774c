/*
 * Runs a recipe's draw function on a fresh canvas and encodes the result as a texture file. The
 * texels field decides twice, first the canvas scale and then the encoder.
 */
#include "tools/disc/texture.h"

#include "platform/formats/texture_file.h"
#include "tools/disc/picture/binding.h"

namespace disc {
namespace {

constexpr double kPixelsPerUnit = 2;  // So that a large window stays sharp.

}  // namespace

Canvas DrawTexture(const Job& job) {
  const double width = *job.Number("width");
  const double height = *job.Number("height");
  Canvas canvas(width, height,
                job.Has("texels") ? 1 : job.Number("scale").value_or(kPixelsPerUnit));
  lua_State* lua = job.PushField("draw");
  PushCanvas(lua, canvas);
  lua_pushnumber(lua, width);
  lua_pushnumber(lua, height);
  job.Call(3, 0);
  canvas.Check();
  return canvas;
}

void WriteTexture(const Job& job, const fs::path& path) {
  const Canvas canvas = DrawTexture(job);
  const formats::Image image = canvas.ToImage();
  // At the default scale a job of 100 by 50 units has 200 by 100 pixels, so its size in units goes
  // along; a texels job has one pixel per unit.
  const formats::Bytes file =
      job.Has("texels") ? formats::WriteTexelTexture(image)
                        : formats::WriteTexture(image, *job.Number("width"), *job.Number("height"));
  WriteFile(path, {reinterpret_cast<const char*>(file.data()), file.size()});
}

}  // namespace disc
