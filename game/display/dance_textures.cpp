/*
 * Loads the dance display's pictures into the static tables of DanceTextures, building most file
 * names from word lists that are indexed by the same enums as the tables. SetupTextures is the way
 * in: it loads the single pictures itself and leaves arrows and hold strips to one helper and
 * gesture pictures to another. The silhouette table sets how many frames are loaded, and
 * GetNumFrames reports the same count to whoever plays them.
 */
#include "game/display/dance_textures.h"

#include "engine/gfx/texture_manager.h"
#include "game/display/sprites.h"

namespace GLMRGame {
namespace {

constexpr const char* kFootPrefixes[kNumFeet] = {"WiiMoteArrow_", "WiiChuckArrow_"};
// Indexed by StepStates, so the words must stay in the order normal, hit, missed, flair.
constexpr const char* kStateWords[kNumStepStates] = {"", "Hit_", "Miss_", "Flair_"};
constexpr const char* kDirectionLetters[kNumDirections] = {"U", "R", "D", "L"};
constexpr const char* kDirectionWords[kNumDirections] = {"up", "right", "down", "left"};

// An entry too many will not compile, but one too few would leave a null pointer for the name
// formatter. Extend both lists whenever a gesture is added.
constexpr const char* backgroundColours[kGesture_Num] = {"RED",    "BLUE",  "DEEPORANGE", "ORANGE",
                                                         "PURPLE", "GREEN", "YELLOW",     "LILAC"};
constexpr const char* textTextures[kGesture_Num] = {
    "mashpotato", "twist", "MaracasLeft", "MaracasRight", "whoops", "hiphop", "locomotion", "jive"};

}  // namespace

// The first block is kMale and the second kFemale, each in gesture order. The two maracas rows of
// a block name the same pictures and differ only in the mirrored flag. No frame count may exceed
// kMaxGestureFrames; the male twist, with 20, already reaches it.
const GestureTextureData g_GestureTextureData[kNumSexes][kGesture_Num] = {
    {
        {"MashPotatoSmall_", 14, false, 0},
        {"TwistSmall_", 20, false, 6},
        {"MaracasSmall_", 11, false, 5},
        {"MaracasSmall_", 11, true, 5},
        {"WhoopSmall_", 9, false, 2},
        {"WaveSmall_", 14, false, 6},
        {"LocomotionSmall_", 10, false, 8},
        {"HandJiveSmall_", 12, false, 4},
    },
    {
        {"FemaleMashPotatoSmall_", 16, false, 0},
        {"FemaleTwistSmall_", 6, false, 1},
        {"FemaleMaracasSmall_", 17, false, 2},
        {"FemaleMaracasSmall_", 17, true, 2},
        {"FemaleWhoopSmall_", 11, false, 6},
        {"FemaleWaveSmall_", 10, false, 4},
        {"FemaleLocomotionSmall_", 6, false, 0},
        {"FemaleHandJiveSmall_", 15, false, 10},
    },
};

void DanceTextures::SetupTextures() {
  constexpr auto Load = TextureManager::LoadTexture;
  SetupStepTextures();
  m_PlayerOneTrackTexture = Load("OSD/textures/frame_corner");
  m_PlayerTag[kPlayerOne] = Load("OSD/textures/P1");
  m_PlayerTag[kPlayerTwo] = Load("OSD/textures/P2");
  m_WinningGlow = Load("OSD/textures/frame_corner_glow");
  m_BeatDotTexture = Load("frontend/dot");
  m_PedestalTexture = Load("OSD/textures/pedestal");
  m_FootDockTexture[kRightFoot] = Load("OSD/textures/Wii/foot_dock_right_WiiMote");
  m_FootDockTexture[kLeftFoot] = Load("OSD/textures/Wii/foot_dock_left_WiiChuck");
  SetupGestureTextures();
}

void DanceTextures::SetupStepTextures() {
  for (int state = 0; state < kNumStepStates; ++state) {
    for (int foot = 0; foot < kNumFeet; ++foot) {
      for (int dir = 0; dir < kNumDirections; ++dir) {
        // Foot 0, kStepHit and direction 0 give WiiMoteArrow_Hit_U.
        m_FootTextures[state][foot][dir] =
            LoadTextureNamed("OSD/textures/Wii/%s%s%s", kFootPrefixes[foot], kStateWords[state],
                             kDirectionLetters[dir]);
      }
      // The glow depends on the foot but not on the direction, so it is loaded once per foot,
      // during the flair pass.
      if (state != kStepFlair) continue;
      m_FlairGlowTexture[foot] =
          LoadTextureNamed("OSD/textures/Wii/%sFlair_GLOW", kFootPrefixes[foot]);
    }
  }
  for (int dir = 0; dir < kNumDirections; ++dir) {
    for (bool flair : {false, true}) {
      // The bool serves as the second index: direction 0 with flair loads curve_up_flair into
      // [0][1].
      m_HoldDownTrackTexture[dir][flair] =
          LoadTextureNamed("OSD/textures/curve_%s%s", kDirectionWords[dir], flair ? "_flair" : "");
    }
  }
}

void DanceTextures::SetupGestureTextures() {
  for (int gesture = 0; gesture < kGesture_Num; ++gesture) {
    m_GestureTexture[gesture] =
        LoadTextureNamed("OSD/SilhoueteMoveIcons/DANCEBACKGROUND_%s", backgroundColours[gesture]);
    m_GestureText[gesture] = LoadTextureNamed("OSD/textures/GestureText_%s", textTextures[gesture]);

    for (int sex = 0; sex < kNumSexes; ++sex) {
      const GestureTextureData& data = g_GestureTextureData[sex][gesture];
      // Slots from data.frames onwards are not filled, so players of the animation must stop at
      // GetNumFrames.
      for (int frame = 0; frame < data.frames; ++frame) {
        // Frame 7 of the male twist is TwistSmall_0007 here and TwistSmall_0007_C in the full set
        // below.
        m_GestureEmptyAnim[sex][gesture][frame] =
            LoadTextureNamed("OSD/textures/OSDsilhouettes/%s00%02d", data.prefix, frame);
        m_GestureFullAnim[sex][gesture][frame] =
            LoadTextureNamed("OSD/textures/OSDsilhouettes/%s00%02d_C", data.prefix, frame);
      }
    }
  }
}

}  // namespace GLMRGame
