// The plain menu entries, each built from the ones before it: a picture, a text, a button's box,
// and a button.
#pragma once

#include <cstdint>

#include "frontend/colours.h"
#include "frontend/menu/menu.h"
#include "frontend/texture_set.h"

namespace Frontend {

// Drawn centred in its box, at one texel to the pixel times its scale.
class SpriteMenuItem : public MenuItem {
 public:
  explicit SpriteMenuItem(const uint32_t* texture = nullptr) : m_texture(texture) {}

  void Render(const qorMath::AABBox& box) const override;
  float GetWidth() const override;
  float GetHeight() const override;

  // Forgets the texture and the size override.
  void Init();
  bool HasTex() const { return m_texture && *m_texture; }
  void SetScale(float x, float y);
  // Changes what the item measures, not what it draws.
  void OverrideSize(float width, float height);

  const uint32_t* m_texture;  // The handle's address, or null.
  uint32_t m_colour = WHITE;
  uint32_t m_focusedColour = WHITE;

 private:
  float m_width = 0.0f;
  float m_height = 0.0f;
  float m_scaleX = 1.0f;
  float m_scaleY = 1.0f;
  bool m_useTextureSize = true;
};

class TextMenuItem : public MenuItem {
 public:
  // `flags` are those of QorFont::PrintText.
  TextMenuItem(int id, int flags);
  // The item keeps the pointer.
  TextMenuItem(const char* text, int flags);

  void Render(const qorMath::AABBox& box) const override;
  float GetWidth() const override;
  float GetHeight() const override;

  void SetText(int id);
  uint32_t Color() const { return m_bFocus ? m_focusedColour : m_colour; }

  const char* m_text;
  int m_flags;
  // While the item has the focus, these bits of the flags are cleared and those set.
  int m_focusClearMask = 0;
  int m_focusSetMask = 0;
  float m_size;
  uint32_t m_colour = WHITE;
  uint32_t m_focusedColour = WHITE;
};

class BoxMenuItem : public MenuItem {
 public:
  enum eBoxType { kMidBox, kNarrowBox };

  BoxMenuItem(const TextureSet& textures, eBoxType type);

  void Render(const qorMath::AABBox& box) const override { m_sprite.Render(box); }
  float GetWidth() const override { return m_sprite.GetWidth(); }
  float GetHeight() const override;
  void SetFocus(bool focus) override;

  void SetType(eBoxType type);
  eBoxType GetType() const { return m_type; }
  void SetScale(float x, float y) { m_sprite.SetScale(x, y); }
  // The handle that the type and the focus select.
  uint32_t GetTexture() const { return *m_sprite.m_texture; }

 private:
  void SetTexture();

  SpriteMenuItem m_sprite;
  const TextureSet& m_textures;
  eBoxType m_type;
};

// The usual button. Locked, it shows the lock label in place of its text.
class BoxTextMenuItem : public MenuItem {
 public:
  BoxTextMenuItem(const TextureSet& textures, int id);
  // The item keeps the pointer.
  BoxTextMenuItem(const TextureSet& textures, const char* text);

  void Render(const qorMath::AABBox& box) const override;
  float GetWidth() const override { return m_box.GetWidth(); }
  float GetHeight() const override { return m_box.GetHeight(); }
  void SetFocus(bool focus) override;

  void SetTextKey(int id) { m_text.SetText(id); }
  void SetText(const char* text) { m_text.m_text = text; }
  const char* GetText() const { return m_text.m_text; }
  void SetTextSize(float size) { m_text.m_size = size; }
  void ShowText(bool show) { m_showText = show; }
  void SetBoxType(BoxMenuItem::eBoxType type) { m_box.SetType(type); }
  void SetScale(float x, float y) { m_box.SetScale(x, y); }

  // Centred; white with a shadow on the unlit box, flat black on the lit one.
  static void ConfigureText(TextMenuItem& text);

 private:
  TextMenuItem m_text;
  BoxMenuItem m_box;
  SpriteMenuItem m_lock;
  bool m_showText = true;
};

}  // namespace Frontend
