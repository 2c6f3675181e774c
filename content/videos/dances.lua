-- A video for each song, which carries the song as its soundtrack.

local cast = require("cast")
local check = require("check")
local dance_floor = require("scenes.dance_floor")
local effects = require("scenes.effects")
local figures = require("choreography.figures")
local palette = require("theme.palette")
local routine = require("choreography.routine")
local songbook = require("sound.songbook")
local soundtracks = require("sound.soundtracks")
local styles = require("choreography.styles")

for code, style in pairs(styles) do
  for _, name in ipairs(style.figures) do
    check.name("content/choreography/styles.lua: " .. code, "figure", name, figures)
  end
end

for _, code in ipairs(songbook.game) do
  local song = songbook.load(code)
  local couple = cast.couple(song.couple)
    or error(("%s: there is no couple %s"):format(song.file, tostring(song.couple)), 0)
  disc.video {
    name = song.video, width = effects.WIDTH, height = effects.HEIGHT, seconds = song.length,
    frame = dance_floor(routine.plan(song), couple),
    soundtrack = soundtracks.of { { soundtracks.song(song) } },
  }
end

local function music_only(name, song)
  disc.video {
    name = name, width = 64, height = 48, seconds = song.length,
    frame = function(c) c:paint(palette.night) end,
    soundtrack = soundtracks.of { { soundtracks.song(song) } },
  }
end

-- The training room shows its own video, and plays these for their music alone.
for _, code in ipairs(songbook.training) do
  local song = songbook.load(code)
  music_only(song.video, song)
end

-- What the game falls back on for a dance without a song; data/charts.lua has its chart.
music_only("video/dances/chacha01.bik", songbook.load(songbook.training[1]))
