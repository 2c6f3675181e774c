-- The configuration. The game reads this file at start-up but does not run it, so these are only
-- the names that it would look up, with the values that hold.

displayIntroVideos = true
SkipLegals = false
DanceVideoTimers = false
FileNameDisplay = false
-- EverybodyUnlocked = true
