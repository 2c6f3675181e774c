-- The music of the menus, and the suspense under the judges' marks. Both loop.

local band = require("sound.band")
local cast = require("cast")
local score = require("sound.score")
local studio = require("sound.studio")

local voice = cast.announcer.voice

local LOOP_START = 116480 / 48000  -- Where the game goes back to, in seconds.
local MENU_LOUDNESS = -20
local UNDERSCORE_LOUDNESS = -27

local THEME = {
  style = "foxtrot", groove = "twobeat", tempo = 112, loops = true,
  band = { comp = "archtop", bass = "upright", pad = "strings", second = "tenor", sparkle = "celesta" },
  form = {
    "verse   vibes   pad",
    "answer  vibes   counter fills",
    "bridge  flute   lift pad fills",
    "answer  piano   lift pad harmony",
  },
  sections = {
    verse = {
      chords = "C6 | F6 G7 | Em7 | A7 | Dm7 | Fm6 | Em7 Am7 | Dm7 G7",
      tune = [[G - c e - - . . | a - - g - - . . | B - d g - - e - | c# - - - - - . .
               A - d f - - . . | ab - - g f - d - | g - e - c - e - | d - - - - - . .]],
    },
    answer = {
      chords = "C6 | F6 G7 | Gm7 C7 | Fmaj7 | Fm6 | Em7 A7 | Dm7 G7 | C6 G7",
      tune = [[G - c e - - . . | a - - g - - . . | d - f bb - - g - | a - - - - - . .
               ab - - f d - f - | g - e - c# - e - | f - a - B - d - | c - - - . . . .]],
    },
    bridge = {
      chords = "Bm7b5 E7 | Am7 | Gm7 C7 | F6 | Am7 | D7 | Dm7 | G7",
      tune = [[. d f a g# - e - | c' - - a - - . . | . Bb d f e - g - | a - - f - - . .
               e - g - a - c' - | a - - f# - - d - | f - a - c' - a - | g - - - - - . .]],
    },
  },
}

-- The theme's timing in seconds, for those who dance to it.
local music = { beat = 60 / THEME.tempo, firstBeat = LOOP_START }

-- What comes before the loop is the loop's own end, so the first arrival at its start sounds
-- exactly like every later one.
local function recordTheme()
  local theme = score.layOut(THEME)
  local seconds = theme.timeline[#theme.timeline].finish
  local loop = band.record(theme):looped(seconds)
  local sound = loop:cut(seconds - LOOP_START, LOOP_START):mix(loop, LOOP_START)
  return studio.master(sound, MENU_LOUDNESS)
end

function music.plain()
  return recordTheme():shape { { 0, 0 }, { 1, 1 } }
end

--- The first time, the announcer speaks before the loop begins.
function music.withWelcome()
  local welcome = studio.speech("Welcome to Glimmer ball!", voice)
  return recordTheme():shape { { 0, 0 }, { 0.3, 0.35 }, { 1.8, 0.35 }, { LOOP_START - 0.1, 1 } }
    :mix(studio.ending(welcome, LOOP_START - 0.3, 0.1), 0.2, -1)
end

function music.underscore()
  local beat, bars = 0.5, 4
  local sound = band.run("tremolo", "G,+D+G G,+Eb+G G,+E+A G,+F+B", 4 * beat, 4 * beat)
    :mix(band.run("plucked", ("G,, G,, D, G,, "):rep(bars), beat), 0, -2)
    :mix(band.run("timpani", ("G,, . . . . . . G,, "):rep(bars), beat / 2, beat), 0, -4)
    :mix(band.run("celesta", ". d g . . eb g . . e a . . f b .", beat, beat), 0, -9)
  local loop = studio.inRoom(sound, -7, 1.6):looped(bars * 4 * beat)
  return studio.master(loop, UNDERSCORE_LOUDNESS)
end

return music
