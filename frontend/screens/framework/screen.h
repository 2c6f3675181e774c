// The base of every page of the frontend, with the furniture that pages share: the title, the
// bumpers and the two prompts. Screens are built once at start-up and shown by a ScreenSlot.
#pragma once

#include <cstdint>

namespace Frontend {

class Frontend;
class MovieScreen;
class ScreenSlot;

inline constexpr float SELECT_AND_BACK_X = 0.18f;
inline constexpr float SELECT_AND_BACK_Y = 0.885f;

// A prompt is named by its word's string id, or by one of these.
inline constexpr int kDefaultPrompt = -1;  // "Select" or "Back".
inline constexpr int kNoPrompt = 816;

class Screen {
 public:
  explicit Screen(Frontend& fe) : m_fe(fe) {}
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;
  virtual ~Screen() = default;

  virtual void Init() {}
  virtual void Load() {}
  // Goes back on B, unless the slot is changing screens.
  virtual void Update(ScreenSlot* slot);
  // False freezes the layers below this screen's.
  virtual bool ShouldUpdateNext() const { return true; }
  // The bumpers, and the back prompt when there is a screen to go back to.
  virtual void Render();
  virtual bool ShouldRenderNext() const { return true; }

  // A visit: the wipe that brings the screen in starts, it ends, and the next one starts.
  virtual void OnEnter() { m_entering = true; }
  virtual void OnExit() {}
  virtual void OnEndTransition() { m_entering = false; }

  virtual void SetNext(Screen* next) { m_next = next; }
  virtual void SetBack(Screen* back) { m_back = back; }
  // The screen to show when a slot is told to change to this one.
  virtual Screen* ScreenToRun() { return this; }

  Screen* GetNext() const { return m_next; }
  Screen* GetBack() const { return m_back; }

  static float LeftMargin();
  static float TopMargin();
  // The bands at the top and the bottom that menus keep clear of.
  static constexpr float BlendHeight() { return 0.146f; }

 protected:
  void GoBack(ScreenSlot* slot);

  // The layer with the video behind the menus.
  MovieScreen& Background() const;
  // Loads the music unless it is there already; the video follows at its layer's next update.
  void RequestMusicAndBackground() const;

  void RenderTitleSprite(uint32_t tex) const;
  // At the top right: whose screen this is, in a game of two.
  void RenderPlayerBadge(int player) const;
  void RenderPaddles() const;
  void RenderSelect(int id) const;
  void RenderBack(int id) const;

  Screen* m_next = nullptr;
  Screen* m_back = nullptr;
  Frontend& m_fe;
  bool m_entering = false;

 private:
  // 0 for a word that has no picture and is printed.
  uint32_t GetRenderSelectTextureReplacement(int id) const;
  static void RenderSelectAsTexture(uint32_t texture, float x, float y);
  static void RenderBackAsTexture(uint32_t texture, float x, float y);
};

}  // namespace Frontend
