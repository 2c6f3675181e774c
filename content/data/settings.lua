-- The configuration, and the characters that high-score initials are spelled from.
disc.script { name = "glmr.lua", archive = "start_up" }
disc.script { name = "HiScoreCharacterEntry.lua", archive = "start_up" }
