/*
 * Fills the table of gesture definitions from a Lua script and hands out their constraints by
 * number. Load walks the gestures, ReadGesture the constraints of one, and ReadConstraint picks by
 * type the Add function that checks the values and appends them. What fails its check is left out,
 * and the constraints after it move up a number. Otherwise the script's order is kept, and it
 * matters: a phase constraint can use only oscillations listed before it.
 */
#include "game/gestures/gesture_database.h"

#include "engine/debug/assert.h"
#include "engine/io/io.h"
#include "engine/script/lua_wrapper.h"

namespace {

constexpr int kControllers = 2;

// -1 for a number that is far from any type, axis or controller.
int ReadIndex(LuaWrapper& lua, const char* key) {
  const float value = lua.GetNumberField(key);
  // The range is checked before the cast, since converting a float that no int can hold is
  // undefined. The cast drops the fraction: 2.9 gives 2, while 9, the number of axes, gives -1.
  return value > -1.0f && value < static_cast<float>(kAxis_Num) ? static_cast<int>(value) : -1;
}

bool IsAxis(eGestureAxis axis) { return axis >= 0 && axis < kAxis_Num; }

void ReadConstraint(LuaWrapper& lua, GestureDatabase::GestureData& gesture) {
  const auto number = [&](const char* key) { return lua.GetNumberField(key); };
  // A bad axis comes through as -1, which the Add functions turn away.
  const auto axis = [&](const char* key) { return eGestureAxis{ReadIndex(lua, key)}; };

  switch (ReadIndex(lua, "Type")) {
    case GestureDatabase::kMinMax:
      gesture.AddMinMaxConstraint(axis("Axis"), number("Min"), number("Max"));
      break;
    case GestureDatabase::kShake:
      gesture.AddShakeConstraint(ReadIndex(lua, "Controller"), number("Threshold"));
      break;
    case GestureDatabase::kOscillate:
      gesture.AddOscillateConstraint(axis("Axis"), number("MaxPeak"), number("MinPeak"),
                                     number("MinPeriod"), number("MaxPeriod"));
      break;
    case GestureDatabase::kPhase:
      gesture.AddPhaseConstraint(axis("Axis1"), axis("Axis2"), number("Min"), number("Max"));
      break;
    // Reached by -1 and by 4 to 8, which ReadIndex lets through because they are valid axes.
    default:
      QOR_ASSERT(false);
  }
}

void ReadGesture(LuaWrapper& lua, GestureDatabase::GestureData& gesture) {
  if (!lua.PushTableField("Constraints")) return;
  // The push that fails ends the loop and gets no Pop.
  for (int i = 0; lua.PushTableIndex(i); ++i) {
    ReadConstraint(lua, gesture);
    lua.Pop();
  }
  lua.Pop();
}

}  // namespace

void GestureDatabase::Load() {
  LuaWrapper lua;
  IO::LoadLua(&lua, "Gestures.lua");
  lua.PushGlobalTable("Gestures");
  const int nGestures = lua.TableSize();
  QOR_ASSERT(nGestures == kGesture_Num);

  // Emptied first because Add appends; a second Load would otherwise add to the constraints of the
  // first.
  m_Gestures = {};
  // Gestures past the eighth are ignored, and any that the script lacks stay without constraints.
  for (int i = 0; i < kGesture_Num && lua.PushTableIndex(i); ++i) {
    ReadGesture(lua, m_Gestures[i]);
    lua.Pop();
  }
  lua.Pop();
}

void GestureDatabase::GestureData::AddMinMaxConstraint(eGestureAxis axis, float min, float max) {
  if (QOR_ASSERT(IsAxis(axis))) Add({.type = kMinMax, .minMax = {axis, min, max}});
}

void GestureDatabase::GestureData::AddShakeConstraint(int controller, float threshold) {
  if (!QOR_ASSERT(controller >= 0 && controller < kControllers)) return;
  Add({.type = kShake, .shake = {controller, threshold}});
}

void GestureDatabase::GestureData::AddOscillateConstraint(eGestureAxis axis, float maxPeak,
                                                          float minPeak, float minPeriod,
                                                          float maxPeriod) {
  if (!QOR_ASSERT(IsAxis(axis))) return;
  // The periods change places here, as the struct holds the longest before the shortest.
  Add({.type = kOscillate, .oscillate = {axis, maxPeak, minPeak, maxPeriod, minPeriod}});
}

void GestureDatabase::GestureData::AddPhaseConstraint(eGestureAxis axis1, eGestureAxis axis2,
                                                      float min, float max) {
  if (!QOR_ASSERT(IsAxis(axis1) && IsAxis(axis2))) return;
  Add({.type = kPhase, .phase = {axis1, axis2, min, max}});
}

void GestureDatabase::GestureData::Add(const ConstraintData& constraint) {
  if (QOR_ASSERT(m_nConstraints < kMaxConstraints)) m_Constraints[m_nConstraints++] = constraint;
}

const GestureDatabase::ConstraintData* GestureDatabase::GestureData::GetConstraintData(
    int constraint) const {
  if (!QOR_ASSERT(constraint >= 0 && constraint < m_nConstraints)) return nullptr;
  return &m_Constraints[constraint];
}
