/*
 * Makes the screens and links them into one path for each choice on the main menu. The constructor
 * creates the main menu first, because each flow hangs its first screen on it, and the start-up
 * sequence last, because it leads to the menu. CreateDance builds the way into a dance, and
 * CreateVerdict or CreateVersusVerdict the way out, so a mode is mostly a choice of selection
 * screen and targets. Screens refer to each other by plain pointers set here once, before any of
 * them is shown.
 */
#include "frontend/screens/screen_flow.h"

#include <utility>

#include "engine/script/config.h"
#include "engine/script/lua_wrapper.h"
#include "frontend/frontend.h"
#include "frontend/menu/swipe_effect.h"
#include "frontend/screens/dance/game_stack.h"
#include "frontend/screens/judges/judge_comments_screen.h"
#include "frontend/screens/judges/scoring_screen.h"
#include "frontend/screens/results/hi_score_screen.h"
#include "frontend/screens/results/progression.h"
#include "frontend/screens/results/result_screen.h"
#include "frontend/screens/results/round_menus.h"
#include "frontend/screens/results/set_completed_screen.h"
#include "frontend/screens/results/stats_screen.h"
#include "frontend/screens/selection/couple_select_screen.h"
#include "frontend/screens/selection/difficulty_screen.h"
#include "frontend/screens/selection/lead_follow_screen.h"
#include "frontend/screens/selection/main_menu_screen.h"
#include "frontend/screens/selection/song_select_screen.h"
#include "frontend/screens/selection/two_player_screens.h"
#include "frontend/screens/start_up/intro_screen.h"
#include "frontend/screens/start_up/legal_screen.h"
#include "frontend/screens/start_up/mem_card_screen.h"
#include "frontend/screens/system/credits_screen.h"
#include "frontend/screens/system/options_screen.h"
#include "frontend/screens/training/training_room_stack.h"

namespace Frontend {
namespace {

constexpr unsigned kSwipeParticles = 1000;

// Never null: there is no game to go on with when one of its screens is missing.
template <class T, class... Arguments>
T* Make(Arguments&&... arguments) {
  // The test below matters where operator new is set up to give null on failure instead of
  // throwing.
  T* made = new T(std::forward<Arguments>(arguments)...);
  if (!made) OSPanic(__FILE_NAME__, __LINE__, "No memory for the screens\n");
  return made;
}

// Each screen leads on to the one after it.
void Chain(std::initializer_list<Screen*> screens) {
  // Chain({a, b, c}) links a to b and b to c. The last screen's next is left alone, for the caller
  // or the screen itself to settle.
  Screen* previous = nullptr;
  for (Screen* screen : screens) {
    if (previous) previous->SetNext(screen);
    previous = screen;
  }
}

// The choices of part and difficulty, which lie between a selection and its dance in every mode.
struct DanceSetUp {
  LeadFollowScreen* part;
  DifficultyScreen* difficulty;
};

DanceSetUp CreateDanceSetUp(Frontend& fe, Screen* selection, Screen* dance) {
  auto* part = Make<LeadFollowScreen>(fe);
  auto* difficulty = Make<DifficultyScreen>(fe);
  // Going back undoes this one step at a time: from difficulty to part, and from part to the
  // selection.
  Chain({selection, part, difficulty, dance});
  part->SetBack(selection);
  difficulty->SetBack(part);
  // Handed back so that a mode can adjust the two screens, as training does.
  return {part, difficulty};
}

// The road from a selection into a dance, and back when the player quits.
GameStack* CreateDance(Frontend& fe, Screen* selection) {
  auto* dance = Make<GameStack>(fe);
  // The dance itself has no next screen yet; the caller has to link it to a verdict or to a second
  // turn.
  CreateDanceSetUp(fe, selection, dance);
  dance->SetQuitScreen(selection);
  return dance;
}

// What follows a dance alone or as a team: the judges, the result, and the statistics, which then
// choose among the targets.
void CreateVerdict(Frontend& fe, Screen* dance, int players, const StatsScreen::Targets& targets) {
  auto* comments = Make<JudgeCommentsScreen>(fe);
  auto* scoring = Make<ScoringScreen>(fe);
  auto* result = Make<ResultScreen>(fe);
  auto* stats = Make<StatsScreen>(fe);
  // The chain ends at the statistics, which find their own way on through the targets.
  Chain({dance, comments, scoring, result, stats});
  stats->SetTargets(targets);

  const ScoreData* scores = fe.m_gameData.m_output.m_scores;
  // These are addresses inside the game output, handed over before there is anything to score.
  result->SetFinalScores(&scores[0], &scores[1]);
  stats->SetFinalScores(&scores[0], &scores[1]);
  // One player needs no settings on the result and statistics screens, whose members start in that
  // mode.
  if (players == 2) {
    // A team is judged as one, so the judges' screens use the averaged record instead of either
    // player's own.
    comments->SetRecordSelector(JudgeCommentsScreen::kAveraged);
    scoring->SetRecordSelector(ScoringScreen::kAveraged, players);
    result->SetMode(ResultScreen::kCoop);
    stats->SetPlayers(players, ResultRecords::kAverage);
  }
}

// What follows a versus game: each rival's marks, the winner, the statistics and the initials.
void CreateVersusVerdict(Frontend& fe, Screen* dance, const ScoreData (&scores)[2], Screen* next) {
  auto* scoring1 = Make<ScoringScreen>(fe);
  auto* scoring2 = Make<ScoringScreen>(fe);
  auto* result = Make<ResultScreen>(fe);
  auto* stats = Make<StatsScreen>(fe);
  auto* hiScore1 = Make<HiScoreScreen>(fe);
  auto* hiScore2 = Make<HiScoreScreen>(fe);
  // The link from hiScore2 to `next` holds, because the targets below name no firstHiScore and the
  // statistics relink the last high-score screen only when there is one.
  Chain({dance, scoring1, scoring2, result, stats, hiScore1, hiScore2, next});

  // The two scoring screens follow each other, each with its own player's record.
  scoring1->SetRecordSelector(ScoringScreen::kFirstPlayer, 2);
  scoring1->SetRecord(&scores[0]);
  scoring2->SetRecordSelector(ScoringScreen::kSecondPlayer, 2);
  scoring2->SetRecord(&scores[1]);
  result->SetMode(ResultScreen::kVersus);
  // There are two sets of marks in a versus game and each has been shown already, so the result
  // goes without the judges' table.
  result->SetTableMode(ResultScreen::kNoTable);
  result->SetFinalScores(&scores[0], &scores[1]);
  stats->SetPlayers(2, ResultRecords::kPlayer2);
  stats->SetFinalScores(&scores[0], &scores[1]);
  // Nobody passes or fails a versus game.
  stats->SetTargets(
      {.roundCompleted = hiScore1, .commiseration = hiScore1, .setCompleted = hiScore1});
  hiScore1->SetPlayer(HiScoreScreen::kFirstOfTwo, &scores[0]);
  hiScore2->SetPlayer(HiScoreScreen::kSecondOfTwo, &scores[1]);
}

// A couple's set of rounds. Gives its first screen.
Screen* CreateRegularGame(Frontend& fe, int players) {
  auto* couples = Make<CharacterSelectScreen>(fe);
  GameStack* dance = CreateDance(fe, couples);

  auto* roundCompleted = Make<RoundCompletedScreen>(fe);
  auto* commiseration = Make<CommiserationScreen>(fe);
  auto* setCompleted = Make<SetCompletedScreen>(fe);
  // Retrying goes straight to the dance, past the choices of part and difficulty, which therefore
  // stay as they were.
  roundCompleted->SetTargets(dance, couples);
  commiseration->SetTargets(dance, couples);
  setCompleted->SetNext(couples);
  // No pointer to these two is kept here; they take part through what their constructors do with
  // `fe`.
  Make<RoundUnlockedProgression>(fe);
  Make<SetCompleteProgression>(fe);

  // The statistics screen links the last of these to what follows, dance by dance.
  auto* hiScore1 = Make<HiScoreScreen>(fe);
  // Stays null for one player, and the statistics then treat hiScore1 as the last of the
  // high-score screens.
  HiScoreScreen* hiScore2 = nullptr;
  if (players == 2) {
    hiScore2 = Make<HiScoreScreen>(fe);
    // The order for two players is fixed here, while hiScore2's own next depends on the outcome
    // and is set by the statistics.
    hiScore1->SetNext(hiScore2);
    hiScore1->SetPlayer(HiScoreScreen::kFirstOfTwo);
    hiScore2->SetPlayer(HiScoreScreen::kSecondOfTwo);
  }

  CreateVerdict(fe, dance, players,
                {.roundCompleted = roundCompleted,
                 .commiseration = commiseration,
                 .setCompleted = setCompleted,
                 .firstHiScore = hiScore1,
                 .secondHiScore = hiScore2});
  return couples;
}

void CreateSinglePlayerFlow(MainMenuScreen* mainMenu, Frontend& fe) {
  mainMenu->SetTarget(MainMenuScreen::kRegularGame, CreateRegularGame(fe, 1));
}

Screen* CreateCoopFlow(Frontend& fe) { return CreateRegularGame(fe, 2); }

void CreateSimFlow(AltSimScreen* altSim, Frontend& fe) {
  auto* songs = Make<SongSelectScreen>(fe, fe.m_data.m_songs);
  altSim->SetTarget(AltSimScreen::kSimultaneous, songs);
  // Both players dance at once, so one game output holds both scores and can be read directly. The
  // song list is both the start and the end of this loop.
  CreateVersusVerdict(fe, CreateDance(fe, songs), fe.m_gameData.m_output.m_scores, songs);
}

void CreateAltFlow(AltSimScreen* altSim, Frontend& fe) {
  auto* songs = Make<SongSelectScreen>(fe, fe.m_data.m_songs);
  altSim->SetTarget(AltSimScreen::kAlternate, songs);

  GameStack* firstTurn = CreateDance(fe, songs);
  // The second turn follows the first directly, without choices of its own. Quitting it leads to
  // the choice of versus game, whereas quitting the first leads to the songs.
  auto* secondTurn = Make<GameStack>(fe);
  firstTurn->SetNext(secondTurn);
  secondTurn->SetQuitScreen(altSim);

  // Each dance overwrites the game output, so the turns keep their results apart.
  auto& scores = fe.m_volatileData.m_turnScores;
  // Each turn gets its number and its own place for the result; the verdict below reads those two
  // places and not the game output.
  firstTurn->SetTurn(0, &scores[0]);
  secondTurn->SetTurn(1, &scores[1]);
  CreateVersusVerdict(fe, secondTurn, scores, songs);
}

void CreateMultiPlayerFlow(MainMenuScreen* mainMenu, Frontend& fe) {
  auto* versusCoop = Make<VersusCoopScreen>(fe);
  // One screen serves both versus flows below, each of which sets one of its targets.
  auto* altSim = Make<AltSimScreen>(fe);
  mainMenu->SetTarget(MainMenuScreen::kTwoPlayers, versusCoop);
  versusCoop->SetTarget(VersusCoopScreen::kVersus, altSim);
  versusCoop->SetTarget(VersusCoopScreen::kCoop, CreateCoopFlow(fe));
  CreateSimFlow(altSim, fe);
  CreateAltFlow(altSim, fe);
}

void CreateQuickFlow(MainMenuScreen* mainMenu, Frontend& fe) {
  auto* songs = Make<SongSelectScreen>(fe, fe.m_data.m_songs);
  mainMenu->SetTarget(MainMenuScreen::kQuickPlay, songs);
  GameStack* dance = CreateDance(fe, songs);

  auto* retryQuit = Make<RetryQuitScreen>(fe);
  retryQuit->SetTargets(dance, songs);
  // Passed or failed, a quick dance ends at the same menu, after one high-score screen. As all
  // three targets are equal, the statistics take each dance as the end of a set and have that
  // screen fade out.
  CreateVerdict(fe, dance, 1,
                {.roundCompleted = retryQuit,
                 .commiseration = retryQuit,
                 .setCompleted = retryQuit,
                 .firstHiScore = Make<HiScoreScreen>(fe)});
}

void CreateTrainingFlow(MainMenuScreen* mainMenu, Frontend& fe) {
  auto* songs = Make<SongSelectScreen>(fe, fe.m_data.m_songs);
  // The training songs are put ahead of the full list, and this copy of the song screen hides the
  // pair and the high scores.
  songs->PrependList(fe.m_data.m_trainingSongs);
  songs->m_showPair = false;
  songs->m_showHighScores = false;
  mainMenu->SetTarget(MainMenuScreen::kTrainingRoom, songs);

  auto* room = Make<TrainingRoomStack>(fe);
  // Whichever way the player leaves the room, the song list comes next.
  room->SetNext(songs);
  room->SetBack(songs);
  room->SetQuitScreen(songs);

  // The room stands where other modes have a GameStack, so the set-up is built directly and not
  // through CreateDance.
  const DanceSetUp setUp = CreateDanceSetUp(fe, songs, room);
  setUp.part->SetTrainingMode(true);
  setUp.difficulty->SetUseTransition(true);
  setUp.difficulty->SetShowPair(false);
}

void CreateOptionsFlow(MainMenuScreen* mainMenu, Frontend& fe) {
  auto* options = Make<OptionsScreen>(fe);
  auto* credits = Make<CreditsScreen>(fe);
  mainMenu->SetTarget(MainMenuScreen::kOptions, options);
  options->SetCredits(credits);
  // Credits are reached from the options and lead back there, not to the main menu.
  credits->SetBack(options);
}

bool IntroVideosAreOn() {
  constexpr const char* kSwitch = "displayIntroVideos";
  LuaWrapper config;
  ReadConfig(config);
  // A missing switch counts as on, and testing for it first avoids reading a global that is not
  // there. Only a switch that is present and false turns the videos off.
  return !config.GlobalExists(kSwitch) || config.GetBooleanGlobal(kSwitch);
}

}  // namespace

ScreenFlow::ScreenFlow(Frontend& fe) {
  // The global particle set is made ahead of all the screens.
  g_SwipeEffectParticleSet = Make<SwipeEffectParticleSet>(kSwipeParticles);
  ReportCouplesWithoutFullSet(fe.m_data);

  auto* mainMenu = Make<MainMenuScreen>(fe);
  CreateSinglePlayerFlow(mainMenu, fe);
  CreateMultiPlayerFlow(mainMenu, fe);
  CreateQuickFlow(mainMenu, fe);
  CreateTrainingFlow(mainMenu, fe);
  CreateOptionsFlow(mainMenu, fe);
  GenerateIntroSequence(fe, mainMenu);
}

void ScreenFlow::GenerateIntroSequence(Frontend& fe, Screen* mainMenu) {
  auto* memCard = Make<MemCardScreen>(fe);
  Screen* intro = Make<IntroScreen>(fe);
  Screen* legal = Make<LegalScreen>(fe);
  Chain({intro, legal, memCard, mainMenu});
  // The whole chain is built either way and the switch moves the starting point alone: with the
  // videos off the order is legal, memory card, main menu.
  m_first = IntroVideosAreOn() ? intro : legal;
}

}  // namespace Frontend
