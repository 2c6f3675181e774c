// The registry of animated textures: numbered frames that belong together under one name.
#pragma once

#include <array>

#include "engine/gfx/qor_gl.h"

class AnimTex {
 public:
  static constexpr int kFree = -1;
  static constexpr int kMaxTypes = 20;
  static constexpr int kMaxFrames = 20;
  static constexpr int kMaxInstances = 1000;

  struct Type {
    int handle;
    int frameCount;
    char name[32];
    std::array<TextureHandle, kMaxFrames> frames;
  };
  struct Instance {
    int type;
  };

  static void Init();
  // Takes the record. Gives kFree when there is none left.
  static int FindFreeTypeHandle();
  // Loads name0, name1 and so on. With `pingPong` the frames then run backwards as well.
  static int CreateType(const char* name, int frames, bool pingPong);
  static void DeleteInstance(int i);

  static inline std::array<Type, kMaxTypes> AnimTexs{};
  static inline std::array<Instance, kMaxInstances> AnimInts{};
};
