// A layout script of the dance display. Scripts speak in pixels; what is read here comes out in
// screen units, and whatever a script leaves out keeps the value it had.
#pragma once

#include <initializer_list>

#include "engine/math/math.h"
#include "engine/script/lua_wrapper.h"
#include "game/display/bezier.h"

namespace GLMRGame {

// The display's size in pixels.
inline float gScreenScaleX = 0.0f;
inline float gScreenScaleY = 0.0f;

void SetupScreenScale();

class LayoutScript : public LuaWrapper {
 public:
  explicit LayoutScript(const char* filename);

  void ReadGlobal(const char* name, float& value, float divisor = 1.0f);

  // Calls `read(player)` with each player's part of a global table on top of the stack.
  template <typename Read>
  void ForEachPlayer(const char* table, Read read) {
    int player = 0;
    PushGlobalTable(table);
    for (const char* key : {"PlayerOne", "PlayerTwo"}) {
      if (PushTableField(key)) {
        read(player);
        Pop();
      }
      ++player;
    }
    Pop();
  }

  // The rest read fields of the table on top.

  // Reports the first that is missing.
  bool HasFields(std::initializer_list<const char*> keys);
  void ReadField(const char* key, float& value, float divisor = 1.0f);
  void ReadPoint(const char* xKey, const char* yKey, qorMath::vector3& point);
  // An array {x, y}, as it stands.
  qorMath::vector3 GetPair(const char* key);
  // Reads the pairs <name>1 to <name>4 into `points`, and gives their curve.
  BezierMath ReadCurve(const char* name, CurvePoints& points);

 private:
  const char* m_filename;
};

}  // namespace GLMRGame
