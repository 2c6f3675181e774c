-- The pause menu and the screens after a dance: { id, name in the code, text }.
return {
  { 27, "kResume", "Resume" },

  { 63, "kFinalScore", "Final score" },
  { 86, "kDancePassed", "Well done!" },
  { 88, "kDanceFailed", "Not quite!" },
  { 96, "kVersusResult", "The dance-off is over" },
  { 97, "kPlayer1Wins", "Player 1 wins!" },
  { 98, "kPlayer2Wins", "Player 2 wins!" },
  { 99, "kDraw", "A draw!" },

  -- The headings of the judges' table.
  { 230, "kJudgeColumn0", "Verra" },
  { 231, "kJudgeColumn1", "Poz" },
  { 232, "kJudgeColumn2", "Tovik" },
  { 76, "kTotal", "Total" },

  { 70, "kStatGestures", "Gestures" },
  { 71, "kStatMultiplier", "Best multiplier" },
  { 72, "kStatCombo", "Longest combo" },
  { 79, "kStatCompleted", "Steps hit" },
  { 80, "kStatPerfect", "Perfect steps" },
  { 81, "kStatFlair", "Flair steps" },
  { 83, "kNotApplicable", "none" },

  { 87, "kCongratulations", "Congratulations!" },
  { 60, "kNewHighScore", "You have set a new high score." },
  { 61, "kEnterInitials", "Pick your three initials." },
  { 343, "kAskSaveHighScore", "Do you want to save your new high score?" },

  { 161, "kRoundFailed", "The judges were not convinced.\nWill you try this round again?" },
  { 142, "kRequiredScore", "You need %d marks from the judges\nto go through." },
  { 167, "kRoundPassed", "You are through to the next round!" },
  { 112, "kConfirmRetry", "Dance this round again?\n\nYou will have to pass it once more." },

  { 113, "kAmateurChampions", "Amateur champions!" },
  { 114, "kProfessionalChampions", "Professional champions!" },
  -- "You have unlocked <name> and <name> <at which level>."
  { 115, "kYouHaveUnlocked", "You have unlocked" },
  { 123, "kAnd", "and" },
  { 116, "kAtAmateurLevel", "at amateur level" },
  { 117, "kAtProfessionalLevel", "at professional level" },
  { 118, "kAtBothLevels", "at both levels" },
  { 121, "kAllAmateurSetsWon", "Every couple has an amateur trophy.\nWhat a season!" },
  { 122, "kAllProfessionalSetsWon", "Every couple has a professional trophy.\nThe floor is yours!" },
  { 344, "kAskSaveProgress", "Do you want to save your progress?" },
  { 345, "kAskSaveProgressAndScore", "Do you want to save your progress\nand your new high score?" },
}
