/*
 * Keeps a fixed table of animated textures, each a list of loaded frames whose handle is its
 * index. Init has to run first, because zeroed records do not read as kFree and every slot would
 * seem taken.
 */
#include "engine/particles/anim_tex.h"

#include <algorithm>

#include "engine/debug/assert.h"
#include "engine/gfx/texture_manager.h"
#include "engine/util/text.h"

void AnimTex::Init() {
  AnimTexs.fill({.handle = kFree, .frameCount = 0, .name = {}, .frames = {}});
  AnimInts.fill({.type = kFree});
}

int AnimTex::FindFreeTypeHandle() {
  for (int i = 0; i < kMaxTypes; ++i) {
    if (AnimTexs[i].handle == kFree) return AnimTexs[i].handle = i;
  }
  return kFree;
}

int AnimTex::CreateType(const char* name, int frames, bool pingPong) {
  const int handle = FindFreeTypeHandle();
  if (handle == kFree) {
    QOR_REPORT("no room for the animated texture %s", name);
    return kFree;
  }
  const int mostFrames = pingPong ? kMaxFrames / 2 + 1 : kMaxFrames;
  if (frames > mostFrames) QOR_REPORT("the animated texture %s has too many frames", name);

  Type& type = AnimTexs[handle];
  CopyText(type.name, name);
  type.frameCount = std::clamp(frames, 0, mostFrames);
  for (int i = 0; i < type.frameCount; ++i) {
    char frameName[128];
    FormatText(frameName, "%s%d", name, i);
    type.frames[i] = TextureManager::LoadTexture(frameName);
  }
  // The way back leaves out both end frames, so that neither shows twice running in a loop: 4
  // frames become 0 1 2 3 2 1. The 11 allowed at most gain 9 and fill all 20 places.
  if (pingPong) {
    for (int i = type.frameCount - 2; i > 0; --i) type.frames[type.frameCount++] = type.frames[i];
  }
  return handle;
}

void AnimTex::DeleteInstance(int i) {
  // A particle without an instance passes kFree, which the range check ignores.
  if (i >= 0 && i < kMaxInstances) AnimInts[i].type = kFree;
}
