-- Interface strings that many screens share: { id, name in the code, text }.
return {
  -- The words of the prompts; all but Quit and Retry are drawn as pictures there.
  { 7, "kConfirm", "Confirm" },
  { 8, "kContinue", "Continue" },
  { 9, "kCancel", "Cancel" },
  { 10, "kBack", "Back" },
  { 11, "kSelect", "Select" },
  { 12, "kQuit", "Quit" },
  { 13, "kRetry", "Retry" },
  { 14, "kSkip", "Skip" },
  { 16, "kDelete", "Delete" },
  { 17, "kDeleteLetter", "Delete" },
  { 205, "kSelectGlyph", "{Select}" },
  { 206, "kBackGlyph", "{Back}" },

  { 52, "kMusicVolume", "Music" },
  { 53, "kSoundVolume", "Volume" },
  { 95, "kPlayer", "Player" },
  { 110, "kConfirmQuit", "Do you really want to quit this dance?" },
  { 111, "kConfirmQuitSet", "Do you really want to quit?\n\nYour couple will have to start again\nfrom the first round." },

  -- The buttons of questions.
  { 293, "kCancelButton", "Cancel" },
  { 294, "kYes", "Yes" },
  { 295, "kNo", "No" },
}
