-- A video for each song, which carries the song as its soundtrack.

local cast = require("cast")
local dance_floor = require("scenes.dance_floor")
local effects = require("scenes.effects")
local looks = require("figures.looks")
local palette = require("theme.palette")
local routine = require("choreography.routine")
local songbook = require("sound.songbook")

for _, code in ipairs(songbook.game) do
  local song = songbook.load(code)
  local plan = routine.plan(song)
  disc.video {
    name = song.video, width = effects.WIDTH, height = effects.HEIGHT, seconds = song.length,
    frame = dance_floor(plan, looks.of_couple(cast.couple(song.couple), plan.style.skirt)),
  }
end
