/*
 * Decides whether a player's score earns a place in the high-score table and, if so, runs the
 * entry of the initials and stores them with the score. ScreenToRun makes the choice before the
 * visit, and OnEnter fills in initials recorded earlier, if there are any. After that m_iCursor
 * carries the state: below kNumInitials the carousel picks letters, and at kNumInitials a press of
 * A goes to Confirm, which writes to the profile and may ask about saving. Leave then sets
 * m_bLeaving, and later calls of Update hand the slot to m_next, by a fade or a wipe.
 */
#include "frontend/screens/results/hi_score_screen.h"

#include "engine/debug/assert.h"
#include "engine/gfx/drawing.h"
#include "engine/io/io.h"
#include "engine/particles/particle_manager.h"
#include "engine/script/lua_wrapper.h"
#include "engine/text/language.h"
#include "frontend/frontend.h"
#include "frontend/menu/layout.h"
#include "frontend/menu/menu_renderers.h"
#include "frontend/menu/pointer.h"
#include "frontend/screens/layers/message_box.h"
#include "frontend/screens/layers/movie_screen.h"
#include "frontend/screens/save_result.h"
#include "media/sound/dance_sound.h"

namespace Frontend {
namespace {

using HighScores::kNumInitials;
using qorIO::Pad;

constexpr float kAutoRepeatRate = 0.35f;

constexpr qorMath::AABBox kCarouselBox{0.13f, 0.35f, 0.0f, 0.33f, 0.65f, 0.0f};
constexpr float kCarouselRadius = 0.7f;
constexpr float ANG = 23.0f;
constexpr int kPointableSlotsPerSide = 1;
constexpr bool HIDE_MENU_WHEN_FINISHED = false;
constexpr uint32_t kCarouselEnableBit = 0x04;
constexpr qorMath::AABBox kArrowBox{0.1f, 0.0f, 0.0f, 0.6f, 1.0f, 0.0f};
constexpr qorMath::vector3 kArrowOffset{0.0f, 0.2f};
constexpr float LEFT_A_BIT = 0.05f;

// The letter boxes start at x 0.37, 0.57 and 0.77 and are 0.16 wide, which leaves 0.03 of the
// frame free at either end. kFirstLetter is larger than its box but has the same centre, (0.45,
// 0.5), so the two have to be moved together.
constexpr Rect kFrame{0.34f, 0.38f, 0.62f, 0.24f};
constexpr Rect kFirstLetterBox{0.37f, 0.41f, 0.16f, 0.18f};
constexpr Rect kFirstLetter{0.35f, 0.32f, 0.2f, 0.36f};
constexpr float kLetterSpacing = 0.2f;
constexpr float kLetterSize = 54.0f;

struct Title {
  int string;
  float y;
  bool highlighted;
};
constexpr Title kTitles[] = {
    {Strings::kCongratulations, 0.20f, false},
    {Strings::kNewHighScore, 0.25f, false},
    {Strings::kEnterInitials, 0.30f, true},
};
constexpr float kTitleX = 0.15f;
constexpr float kTitleBoxHeight = 0.2f;
constexpr float kTitleSize = 24.0f;

// Built from constants on each call, so UpdateEntry and RenderCarousel work with the same
// geometry.
CircleMenuRenderer Carousel() { return {kCarouselRadius, StepAngle(ANG), SPACER}; }

float LetterOffset(int letter) { return kLetterSpacing * static_cast<float>(letter); }

void RenderLetterBox(int letter, bool selected) {
  const Rect& box = kFirstLetterBox;
  RenderBox(box.x + LetterOffset(letter), box.y, box.w, box.h, selected);
}

}  // namespace

HiScoreScreen::HiScoreScreen(Frontend& fe)
    : Screen(fe),
      m_Textures(fe.m_textures),
      m_GameData(fe.m_gameData),
      m_Profile(fe.m_profile),
      m_arrival(fe),
      m_departure(fe),
      m_ArrowBalls(fe, m_InitialsMenu) {
  // The characters must be loaded before Initialise, which takes their count and keeps pointing
  // into m_Characters.
  LoadCharacters();
  m_InitialsMenu.Initialise(m_iNumCharacters, m_Characters, &m_Textures);
  m_InitialsMenu.m_bStopOnLocked = true;
  m_ArrowBalls.m_offset = kArrowOffset;
}

void HiScoreScreen::LoadCharacters() {
  constexpr const char* characterRange = "CharacterRange";
  LuaWrapper lua;
  IO::LoadLua(&lua, "HiScoreCharacterEntry.lua");
  // With no table the menu stays empty, and ScreenToRun then passes the screen over.
  if (!QOR_ASSERT(lua.GlobalExists("CharacterRanges"))) return;

  lua.PushGlobalTable("CharacterRanges");
  for (int i = 0; i < lua.TableSize(); ++i) {
    if (!lua.PushTableIndex(i)) continue;
    if (QOR_ASSERT(lua.FieldExists(characterRange)) && lua.PushTableField(characterRange)) {
      AddCharacters(lua.GetStringArrayField(1), lua.GetStringArrayField(2));
      lua.Pop();
    }
    // Each successful push is matched by one Pop, so the outer table is on top again when the loop
    // asks for TableSize.
    lua.Pop();
  }
  lua.Pop();
}

// Both ends count: "A" to "Z" adds 26 entries. Only text[0] is written, and the zeros behind it
// end the string.
void HiScoreScreen::AddCharacters(const char* first, const char* last) {
  if (!QOR_ASSERT(first && last)) return;
  // Both bounds are read as signed, so a byte such as 0xC0 becomes -64, and a range from 0x41 up
  // to it adds nothing. The counter is an int because a signed char could not step past an upper
  // bound of 127.
  const auto end = static_cast<signed char>(*last);
  for (int code = static_cast<signed char>(*first);  // NOLINT(bugprone-signed-char-misuse)
       code <= end && m_iNumCharacters < kMaxCharacters; ++code) {
    m_Characters[m_iNumCharacters++].text[0] = static_cast<char>(code);
  }
}

void HiScoreScreen::SetPlayer(PlayerMode mode, const ScoreData* record) {
  m_iPlayerMode = mode;
  m_pScoreData = record;
}

const ScoreData* HiScoreScreen::GetScoreData() const {
  return &m_GameData.m_output.m_scores[Player()];
}

const ScoreData* HiScoreScreen::GetFinalScore() const {
  return m_pScoreData ? m_pScoreData : GetScoreData();
}

// Without a song there is no table to compare with, and ScreenToRun passes the screen over.
// Confirm dereferences m_song without a test of its own and relies on that.
bool HiScoreScreen::IsNewHighScore(const ScoreData& score) const {
  const GameInput& input = m_GameData.m_input;
  return input.m_song &&
         m_Profile.m_highScores.IsNewHighScore(score, *input.m_song, input.Character());
}

bool HiScoreScreen::TwoControllers() const { return m_GameData.m_input.m_players == 2; }

Screen* HiScoreScreen::ScreenToRun() {
  if (!m_InitialsMenu.Empty() && IsNewHighScore(*GetFinalScore())) return this;
  // The next screen is asked rather than returned, so that it can pass itself over in turn.
  return QOR_ASSERT(m_next) ? m_next->ScreenToRun() : this;
}

void HiScoreScreen::OnEnter() {
  m_arrival.Reset();
  PointerSetState(PointerStateFor(m_GameData.m_input.m_players, Controller()));
  StartCarouselRepeat(*m_fe.GetController(Controller()), kAutoRepeatRate);

  const bool recorded = m_Profile.m_highScores.GetPlayerInitials(Player(), m_Letters);
  // Known initials put the cursor past the last letter, so a single press of A confirms them and B
  // deletes from the end.
  m_iCursor = recorded ? kNumInitials : 0;

  DanceSound::playParameter(DanceSound::Crowd_Completion, "time", 1.0f);
  RequestMusicAndBackground();
  m_bLeaving = false;
  m_departure.Reset();
}

void HiScoreScreen::OnExit() {
  Background().UnLoadBackGround();
  if (TwoControllers()) PointerSetState(kPointerBothPlayer1Active);
  StopCarouselRepeat(*m_fe.GetController(Controller()));
  qorParticleMgr::KillAllOfType("celebrate");
  // A later visit wipes again unless SetFadeOut is called for it.
  m_bFadeOut = false;
}

void HiScoreScreen::Update(ScreenSlot* slot) {
  m_arrival.Update();
  // A fading exit has m_bLeaving set as well, so this test comes first; the other way round, the
  // screen would swap at once and cut the fade short.
  if (m_departure.IsLeaving()) {
    m_departure.SnapWhenBlack(slot);
  } else if (m_bLeaving) {
    slot->SwapTo(m_next);
  } else if (m_fe.GetTransition().IsStarted()) {
    return;
  } else if (m_bSavePrompted) {
    // The question froze this layer, so it has been answered by now.
    m_bSavePrompted = false;
    Leave();
  } else {
    UpdateEntry();
  }
}

void HiScoreScreen::UpdateEntry() {
  const Pad* pad = m_fe.GetController(Controller());
  m_InitialsMenu.m_iController = Controller();
  m_ArrowBalls.SetController(Controller());
  if (Spelling()) {
    Carousel().UpdateMenu(&m_InitialsMenu, kCarouselBox, kPointableSlotsPerSide);
    m_InitialsMenu.Update();
  } else {
    m_InitialsMenu.m_bFocus = false;
    m_InitialsMenu.SetFocus();
  }

  if (pad->IsPressed(Pad::kButtonB) && m_iCursor > 0) {
    m_Letters[--m_iCursor] = ' ';
    DanceSound::play(DanceSound::FE_Navigate);
  }
  // Tested before a new letter is stored, so one press cannot do both. With m_iCursor at 2, the
  // press stores the third letter and moves the cursor to 3, and it takes another press to
  // confirm.
  if (pad->IsPressed(Pad::kButtonA) && !Spelling()) Confirm();
  if (m_InitialsMenu.IsSelected() && Spelling()) {
    m_Letters[m_iCursor++] = m_InitialsMenu.GetSelectedInitial()[0];
    DanceSound::play(DanceSound::FE_Navigate);
  }
  if (Spelling()) m_ArrowBalls.Update(WiiArrowBox());
}

void HiScoreScreen::Confirm() {
  const GameInput& input = m_GameData.m_input;
  HighScores::HSManager& table = m_Profile.m_highScores;
  table.InsertHighScore(*GetFinalScore(), m_Letters, *input.m_song, input.Character());
  // OnEnter reads these back on a later visit, so the player need not spell them again.
  table.RecordPlayerInitials(Player(), m_Letters);
  m_Profile.m_unsavedChanges |= Profile::kNewHighScore;

  if (ShouldOfferSave()) {
    m_fe.m_alerts->Activate(Language::GetString(Strings::kAskSaveHighScore), Strings::kYes,
                            Strings::kNo, SaveProfileIfAccepted, this);
    m_fe.m_alerts->SetController(0);
    PointerSetState(PointerStateFor(input.m_players));
    m_bSavePrompted = true;
  } else {
    Leave();
  }
  DanceSound::play(DanceSound::FE_Select);
}

// Not when a later screen will ask: the trophy's, or the second player's.
bool HiScoreScreen::ShouldOfferSave() const {
  const bool trophyAsks =
      m_GameData.m_input.m_regular && m_fe.m_volatileData.m_singlePlayer.IsLastRound();
  // The second player's score is compared with a table that already holds the first player's
  // entry, because Confirm inserts before it asks.
  const bool secondPlayerAsks = TwoControllers() && m_iPlayerMode == kFirstOfTwo &&
                                IsNewHighScore(m_GameData.m_output.m_scores[1]);
  return m_Profile.m_saveEnabled && !trophyAsks && !secondPlayerAsks;
}

void HiScoreScreen::Leave() {
  if (m_bFadeOut) m_departure.Start(m_next);
  m_bLeaving = true;
}

void HiScoreScreen::Render() {
  qorParticleMgr::Render(false);
  Screen::Render();

  RenderBox(kFrame.x, kFrame.y, kFrame.w, kFrame.h, false);
  for (int letter = 0; letter < kNumInitials; ++letter) RenderLetterBox(letter, false);
  if (Spelling()) RenderLetterBox(m_iCursor, true);
  for (const Title& title : kTitles) {
    const uint32_t colour = title.highlighted ? m_HighlightColour : m_TextColour;
    Language::PrintText(kTitleX, title.y, 0.0f, 1.0f, kTitleBoxHeight, title.string,
                        QorFont::Font(kTitleSize, colour), QorFont::kCentreX);
  }
  RenderLetters();
  RenderPlayer();
  RenderCarousel();

  RenderSelect(Spelling() ? Strings::kSelect : Strings::kContinue);
  if (m_iCursor != 0) RenderBack(Strings::kDelete);
  if (Spelling()) m_ArrowBalls.Render(WiiArrowBox());
}

void HiScoreScreen::RenderLetters() const {
  const Rect& box = kFirstLetter;
  for (int letter = 0; letter < kNumInitials; ++letter) {
    // Each letter is printed as a string of its own, so its width does not shift its neighbours.
    const char text[] = {m_Letters[letter], '\0'};
    QorFont::PrintText(box.x + LetterOffset(letter), box.y, 0.0f, box.w, box.h, text,
                       QorFont::Font(kLetterSize, m_TextColour), QorFont::kCentred);
  }
}

void HiScoreScreen::RenderPlayer() const {
  if (m_iPlayerMode != kOnlyPlayer) RenderPlayerBadge(Player());
}

void HiScoreScreen::RenderCarousel() const {
  // The enable bits are put back after the carousel has drawn, so that changes made to them there
  // do not reach later drawing. kCarouselEnableBit is then switched on whether or not the carousel
  // was drawn.
  const uint32_t enableBits = qorGlGetEnableBits();
  if (Spelling() || !HIDE_MENU_WHEN_FINISHED) Carousel().Render(m_InitialsMenu, kCarouselBox);
  qorGlSetEnableBits(enableBits);
  qorGlEnable(kCarouselEnableBit);
}

qorMath::AABBox HiScoreScreen::WiiArrowBox() {
  qorMath::AABBox box = kArrowBox;
  box.Move({-LEFT_A_BIT, 0.0f});
  return box;
}

}  // namespace Frontend
