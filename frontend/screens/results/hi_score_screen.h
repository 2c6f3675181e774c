// Lets the dancer of a new high score spell three initials from a carousel of characters. Without
// a new high score the screen is passed over.
#pragma once

#include "frontend/colours.h"
#include "frontend/menu/arrows.h"
#include "frontend/screens/framework/transition_screen.h"
#include "frontend/screens/results/initials_menu.h"
#include "game/high_scores/high_scores.h"

namespace Frontend {

struct GameData;
struct Profile;

class HiScoreScreen : public Screen {
 public:
  enum PlayerMode { kOnlyPlayer, kFirstOfTwo, kSecondOfTwo };

  explicit HiScoreScreen(Frontend& fe);

  // Without a record of its own, the screen takes that player's from the game output.
  void SetPlayer(PlayerMode mode, const ScoreData* record = nullptr);
  // Whether the coming visit ends with a fade instead of a wipe.
  void SetFadeOut(bool fade) { m_bFadeOut = fade; }

  Screen* ScreenToRun() override;
  void Update(ScreenSlot* slot) override;
  void Render() override;
  void OnEnter() override;
  void OnExit() override;

  const InitialsSelectMenu& GetMenu() const { return m_InitialsMenu; }

 private:
  static constexpr int kMaxCharacters = 256;

  void LoadCharacters();
  void AddCharacters(const char* first, const char* last);

  const ScoreData* GetScoreData() const;
  const ScoreData* GetFinalScore() const;
  bool IsNewHighScore(const ScoreData& score) const;
  int Player() const { return m_iPlayerMode == kSecondOfTwo ? 1 : 0; }
  bool TwoControllers() const;
  int Controller() const { return TwoControllers() ? Player() : 0; }
  bool Spelling() const { return m_iCursor < HighScores::kNumInitials; }

  void UpdateEntry();
  void Confirm();
  bool ShouldOfferSave() const;
  void Leave();

  void RenderLetters() const;
  void RenderPlayer() const;
  void RenderCarousel() const;
  static qorMath::AABBox WiiArrowBox();

  const TextureSet& m_Textures;
  const GameData& m_GameData;
  Profile& m_Profile;
  char m_Letters[HighScores::kNumInitials + 1] = {};
  int m_iCursor = 0;
  const uint32_t m_TextColour = WHITE;
  const uint32_t m_HighlightColour = YELLOW;
  int m_iNumCharacters = 0;
  stringListStruct m_Characters[kMaxCharacters];
  bool m_bSavePrompted = false;
  InitialsSelectMenu m_InitialsMenu;
  TransitionArrival m_arrival;
  TransitionDeparture m_departure;
  bool m_bFadeOut = false;
  bool m_bLeaving = false;
  const ScoreData* m_pScoreData = nullptr;
  PlayerMode m_iPlayerMode = kOnlyPlayer;
  WiiArrowBalls m_ArrowBalls;
};

}  // namespace Frontend
