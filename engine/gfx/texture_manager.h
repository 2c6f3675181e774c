// Textures by name. Each file is loaded once and shared; its memory goes with the heap that it was
// loaded into.
#pragma once

#include <cstddef>

#include "engine/gfx/qor_gl.h"

constexpr int GetTextureAlign() { return 32; }

class TextureManager {
 public:
  // Pushes the heap "Textures", which takes whatever is loaded while "main" is active.
  static void Init();

  // The name has no extension. A missing or damaged file is reported and gives 0.
  static TextureHandle LoadTexture(const char* name);
  static void FreeTexture(TextureHandle texture);

  // A mark in the list. Going back to it forgets the textures of a heap that is about to go.
  static int GetState();
  static void SetState(int count);

 private:
  struct Record;

  static Record* Find(const char* name);
  static Record* CreateNewTexture(const char* filename);
  static void Append(Record* record);
  static void Unlink(Record* record);

  static Record* m_TexList;
};
