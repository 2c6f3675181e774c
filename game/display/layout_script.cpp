/*
 * Reads numbers, points and curves from a Lua script and turns pixels into fractions of the
 * display. SetupScreenScale has to run before the first script is opened, because the display's
 * size is the divisor. The field readers work on whatever table the caller has pushed, and
 * ReadCurve builds on GetPair but does its own division.
 */
#include "game/display/layout_script.h"

#include "engine/debug/assert.h"
#include "engine/gfx/qor_gl.h"
#include "engine/io/io.h"
#include "engine/util/text.h"

namespace GLMRGame {

void SetupScreenScale() {
  gScreenScaleX = static_cast<float>(qorGlDisplayWidth());
  gScreenScaleY = static_cast<float>(qorGlDisplayHeight());
}

// The name is kept as a pointer for HasFields to report, so the string must outlive the script.
LayoutScript::LayoutScript(const char* filename) : m_filename(filename) {
  QOR_ASSERT(gScreenScaleX != 0.0f || gScreenScaleY != 0.0f);
  IO::LoadLua(this, filename);
}

void LayoutScript::ReadGlobal(const char* name, float& value, float divisor) {
  if (GlobalExists(name)) value = GetNumberGlobal(name) / divisor;
}

bool LayoutScript::HasFields(std::initializer_list<const char*> keys) {
  for (const char* key : keys) {
    if (FieldExists(key)) continue;
    QOR_REPORT("%s lacks %s", m_filename, key);
    return false;
  }
  return true;
}

void LayoutScript::ReadField(const char* key, float& value, float divisor) {
  if (FieldExists(key)) value = GetNumberField(key) / divisor;
}

void LayoutScript::ReadPoint(const char* xKey, const char* yKey, qorMath::vector3& point) {
  ReadField(xKey, point.x, gScreenScaleX);
  ReadField(yKey, point.y, gScreenScaleY);
}

qorMath::vector3 LayoutScript::GetPair(const char* key) {
  if (!PushTableField(key)) return {};
  const qorMath::vector3 pair(GetNumberArrayField(1), GetNumberArrayField(2));
  Pop();
  return pair;
}

BezierMath LayoutScript::ReadCurve(const char* name, CurvePoints& points) {
  int number = 1;
  for (qorMath::vector3& point : points) {
    char key[32];
    // The number moves on even when a pair is missing, so that later names still match their
    // points.
    FormatText(key, "%s%i", name, number++);
    if (!FieldExists(key)) continue;
    const qorMath::vector3 pixels = GetPair(key);
    point = {pixels.x / gScreenScaleX, pixels.y / gScreenScaleY};
  }
  BezierMath curve;
  curve.Create(points[0], points[1], points[2], points[3]);
  return curve;
}

}  // namespace GLMRGame
