-- The order in which the archives store their files. A search runs forwards from the last file
-- read, so storing them as the game loads them saves whole passes over an archive.
-- Each entry is a name or a pattern with *. Files that share an entry, and those that have none
-- (they come last), keep the order of their recipes' paths and of their declarations.
return {
  "frontend/pointer*",
  "Particles.lua",
  "Particles/*",
  "frontend/strap*",
  "test/nohome.tpl",
  "fonts/*",
  "glmr.lua",
  "Sound/*",
  "strings/LangFiles/*",
}
