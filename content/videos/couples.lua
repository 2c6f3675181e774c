-- How each couple takes the verdict, and the script that lists those clips for every song.

local cast = require("cast")
local effects = require("scenes.effects")
local looks = require("figures.looks")
local lua_source = require("lua_source")
local sidelines = require("scenes.sidelines")
local songbook = require("sound.songbook")

-- An idle clip also lies under the announcer's introduction, which takes up to 3.5 seconds.
local MOODS = {
  {
    name = "Good", seconds = 2.2,
    { celebrity = "cheer", pro = "clap", confetti = true },
    { celebrity = "touched", pro = "approve" },
    { celebrity = "dazzle", pro = "greet", confetti = true },
  },
  { name = "Idle", seconds = 3.7, { celebrity = "hope", pro = "listen" },
    { celebrity = "listen", pro = "ponder" } },
  {
    name = "Bad", seconds = 2.2,
    { celebrity = "droop", pro = "shrug" },
    { celebrity = "gasp", pro = "disapprove" },
    { celebrity = "shrug", pro = "despair" },
  },
}

local listings = {}
for _, couple in ipairs(cast.couples) do
  local listing = { directory = couple.man.code .. couple.woman.code .. "/" }
  local his, hers = "celebrity", "pro"
  if couple.man == couple.pro then his, hers = hers, his end
  for _, mood in ipairs(MOODS) do
    listing[mood.name] = {}
    for i, scene in ipairs(mood) do
      listing[mood.name][i] = mood.name .. i .. ".bik"
      disc.video {
        name = "video/d_react/" .. listing.directory .. listing[mood.name][i],
        width = effects.WIDTH, height = effects.HEIGHT, seconds = mood.seconds,
        frame = sidelines(looks.of_couple(couple),
          { man = scene[his], woman = scene[hers], confetti = scene.confetti }),
      }
    end
  end
  listing.Success, listing.Failure = listing.directory .. listing.Good[1], listing.directory .. listing.Bad[1]
  listings[couple.code] = listing
end

local by_song = {}
for _, code in ipairs(songbook.game) do by_song[code] = listings[songbook.load(code).couple] end
disc.file { name = "DancerReactions.lua", archive = "start_up",
  make = function() return lua_source(by_song) end }
