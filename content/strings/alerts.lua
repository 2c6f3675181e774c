-- The controller alerts and the save service's prompts: { id, name in the code, text }.
-- A message box has room for about six lines above its buttons, and ten without any.
return {
  -- %s is "(P1) ", "(P2) " or nothing.
  { 101, "kRemoteMissing", "%sThe controller is disconnected.\n\nReconnect it and press a button.\n\nOr carry on with the keyboard:\nEnter for player 1, Right Shift for player 2." },
  { 102, "kNunchukMissing", "Player %d needs a Nunchuk to dance.\n\nPlug one into the Remote to go on." },
  { 103, "kPlayerBatteryEmpty", "The battery in player %d's controller is nearly empty.\n\nCharge or replace it soon." },
  { 104, "kBatteryEmpty", "The battery in your controller is nearly empty.\n\nCharge or replace it soon." },

  -- The save service finds these by number: 291 and up, in the order of its messages.
  { 292, "kOk", "OK" },
  { 296, "kSaveDataUnusable", "The save folder could not be read or written. It may be read-only, or its disk may be full.\n\nNothing that was saved before is lost." },
  { 297, "kPlayWithoutSaving", "Don't save" },
  { 298, "kKeepDamagedSave", "Keep it" },
  { 299, "kCheckingSaveData", "Checking save data..." },
  { 300, "kNoRoomToSave", "There is no room to save.\nBlocks of 128 KB needed: %d\n\nPlay on without saving, or quit to make room." },
  { 301, "kTooManyFilesToSave", "The disk holds too many files to add a save.\n\nPlay on without saving, or quit to make room." },
  { 302, "kSaving", "Saving...\n\nPlease don't close the game." },
  { 303, "kStorageDamaged", "The storage that holds the save data is damaged.\n\nThe game has to stop." },
  { 304, "kDiskFull", "The disk is full, so the game could not be saved.\n\nPress {F1} to open the Home menu and quit, then make some room." },
  { 305, "kSaved", "Your progress has been saved." },
  { 306, "kNoSaveToLoad", "There is no saved game to load." },
  { 307, "kLoadingSave", "Loading your progress..." },
  { 308, "kSaveDamaged", "The saved game is damaged and cannot be loaded.\n\nDelete it to start a new one?" },
  { 309, "kSaveLoaded", "Your progress has been loaded." },
  { 310, "kQuitToMakeRoom", "Quit" },
  { 311, "kDeleteDamagedSave", "Delete it" },
  { 312, "kDeletingSave", "Deleting the saved game..." },
  { 313, "kSaveDeleted", "The saved game has been deleted." },
}
