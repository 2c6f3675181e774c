/*
 * Fills the static tables of TrainingLayout from a Lua script, so that the rest of the training
 * code can index them by position and foot. PreLoad runs four setups in turn, and each opens the
 * script for itself, pushes one global table, copies what it needs and pops what it pushed. Points
 * are given in pixels and kept in screen units, so the screen scale is set up first. The feet's
 * setup comes after the targets', because it copies the neutral ones.
 */
#include "game/training/training_layout.h"

#include <span>

#include "engine/debug/assert.h"
#include "engine/gfx/drawing.h"
#include "engine/util/text.h"
#include "game/display/layout_script.h"
#include "game/display/sprites.h"

namespace {

using GLMRGame::kNumDirections;
using GLMRGame::LayoutScript;
using GLMRGame::LoadTextureNamed;
using Pos = FootHandler::Pos;

constexpr char gPlatform[5] = "wii_";

// Neutral stands last, at kNeutralPosition, so a loop that stops at kNumDirections leaves it out.
constexpr const char* kPositionNames[kMaxDirections] = {"Up", "Right", "Down", "Left", "Neutral"};
// In the order of StatPoint, because ReadPoints stores the point of key i at index i.
constexpr const char* kStatPointKeys[] = {"Hit", "Accuracy", "LeftFoot", "RightFoot"};
// By GLMRGame::Foot. The script's first key is for the Remote, although that is the right foot.
constexpr const char* kTargetKeys[kMaxFeet] = {"LeftFoot", "RightFoot"};
constexpr const char* kDeviceNames[kMaxFeet] = {"WiiMote", "WiiChuck"};

LayoutScript LoadScript() {
  static char filename[64];
  FormatText(filename, "OSD/scripts/%sTrainingRoom.lua", gPlatform);
  return LayoutScript(filename);
}

// Hands the condition back, so that a caller can skip what is missing after the assertion.
bool Required(bool present) { return QOR_ASSERT_TEXT(present, "0"); }

// Reads the points named by `keys` from the table `name`, a field of the table on top.
void ReadPoints(LayoutScript& script, const char* name, std::span<const char* const> keys,
                std::span<Pos> points) {
  if (!Required(script.PushTableField(name))) return;
  for (size_t i = 0; i < points.size(); ++i) {
    // A failed push is taken to leave nothing on the stack, so this skips the Pop below as well.
    // The point keeps its old value.
    if (!Required(script.PushTableField(keys[i]))) continue;
    if (Required(script.FieldExists("x")))
      points[i].x = PixelsToScreenX(script.GetNumberField("x"));
    if (Required(script.FieldExists("y")))
      points[i].y = PixelsToScreenY(script.GetNumberField("y"));
    script.Pop();
  }
  script.Pop();
}

}  // namespace

void TrainingLayout::PreLoad() {
  GLMRGame::SetupScreenScale();
  gOnePixelX = PixelsToScreenX(1.0f);
  gOnePixelY = PixelsToScreenY(1.0f);
  SetupStatPositions();
  SetupTargerPositions();
  SetupDirectionPositions();
  SetupTrainingFeet();
}

void TrainingLayout::SetupStatPositions() {
  LayoutScript script = LoadScript();
  script.PushGlobalTable("TrainingRoomStatsPositions");
  for (int row = 0; row < kNumDirections; ++row) {
    ReadPoints(script, kPositionNames[row], kStatPointKeys, m_TrainingStatsPositions[row]);
  }
  script.Pop();
}

void TrainingLayout::SetupTargerPositions() {
  LayoutScript script = LoadScript();
  script.PushGlobalTable("TargetPositions");
  for (int position = 0; position < kMaxDirections; ++position) {
    char name[32];
    FormatText(name, "%sPosition", kPositionNames[position]);
    ReadPoints(script, name, kTargetKeys, m_FootTargetPositions[position]);
  }
  script.Pop();
}

void TrainingLayout::SetupDirectionPositions() {
  LayoutScript script = LoadScript();
  script.PushGlobalTable("ArrowPositions");
  for (int direction = 0; direction < kNumDirections; ++direction) {
    // A direction may go without a table here: it is passed over with no assertion, and its
    // arrow's handle stays as it was.
    if (!script.PushTableField(kPositionNames[direction])) continue;
    const char* name = script.GetStringField("ArrowTexture");
    if (Required(name)) m_DirectionArrowTex[direction] = LoadTextureNamed("frontend/%s", name);
    script.Pop();
  }
  script.Pop();
}

void TrainingLayout::SetupTrainingFeet() {
  LayoutScript script = LoadScript();
  script.PushGlobalTable("TargetPositions");
  // This table lies inside TargetPositions, hence the two pops: one here if it was found, and one
  // for the global table.
  if (Required(script.PushTableField("TrainingFootTextures"))) {
    for (int foot = 0; foot < kMaxFeet; ++foot) {
      for (int position = 0; position < kMaxDirections; ++position) {
        LoadFootPictures(script, foot, position);
      }
    }
    script.Pop();
  }
  script.Pop();
  m_TrainingFootPos = m_FootTargetPositions[kNeutralPosition];
}

void TrainingLayout::LoadFootPictures(LuaWrapper& script, int foot, int position) {
  char key[32];
  // Foot 0 and position 1, for example, give the key "WiiMote_Right".
  FormatText(key, "%s_%s", kDeviceNames[foot], kPositionNames[position]);
  const char* name = script.GetStringField(key);
  if (!Required(name)) return;

  Levels& pictures = m_TrainingFootTex[foot][position];
  // Neutral's picture has no number in its name, while a direction's five run from "_0" to "_4".
  if (position == kNeutralPosition) {
    pictures[0] = LoadTextureNamed("OSD/textures/Wii/TrainingRoom/%s", name);
    return;
  }
  for (int level = 0; level < kNumLevels; ++level) {
    pictures[level] = LoadTextureNamed("OSD/textures/Wii/TrainingRoom/%s_%i", name, level);
  }
}
