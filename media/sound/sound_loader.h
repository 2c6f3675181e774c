// The sound library's file access. It reads through the engine during start-up, and not at all
// afterwards, when banks and music reach it as memory.
#pragma once

#include "platform/audio.h"

class SoundLoader {
 public:
  static void init(FMOD::System* system);
  static void setNoAccess(FMOD::System* system);

  static FMOD_RESULT open(const char* name, int unicode, unsigned* size, void** handle,
                          void** user);
  static FMOD_RESULT close(void* handle, void* user);
  static FMOD_RESULT read(void* handle, void* buffer, unsigned size, unsigned* bytesRead,
                          void* user);
  // Files are only ever read in order.
  static FMOD_RESULT seek(void*, unsigned, void*) { return FMOD_OK; }

  static FMOD_RESULT openNoAccess(const char*, int, unsigned*, void**, void**);
  static FMOD_RESULT closeNoAccess(void*, void*);
  static FMOD_RESULT readNoAccess(void*, void*, unsigned, unsigned*, void*);
  static FMOD_RESULT seekNoAccess(void*, unsigned, void*);
};
