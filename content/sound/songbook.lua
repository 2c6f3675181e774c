-- Reads the song files and works out what follows from them. A loaded song has its file's fields
-- (title, style, tempo, and for a couple's song `couple` and `round`) and these:
--
--   code       the file's name, which is the song's code name in the game
--   video      the dance video's path on the disc
--   metre      beats to the bar
--   beat       seconds to the beat, a whole number of milliseconds like the game's metronome
--   firstBeat  when the first bar begins, in seconds of the video
--   bars       how many there are; the closing chord falls on the first beat of the last
--   length     of the soundtrack and the video, in seconds
--   timeline   the sections as played: { name, firstBar (from 0), bars, start, finish (seconds) };
--              the first is the introduction and the last the ending

local dances = require("sound.dances")
local index = require("songs.index")

local songbook = { game = index.game, training = index.training }

local RING_OUT = 2.0  -- seconds after the last bar
local FRAME_RATE = 30

local function countBars(chords)
  return select(2, chords:gsub("|", "")) + 1
end

local function layOut(song)
  local bar = song.metre * song.beat
  song.timeline, song.bars = {}, 0
  for name in song.form:gmatch("%S+") do
    local section = song.sections[name] or error("the form names no section '" .. name .. "'", 0)
    local bars = countBars(section.chords)
    local start = song.firstBeat + song.bars * bar
    table.insert(song.timeline,
      { name = name, firstBar = song.bars, bars = bars, start = start, finish = start + bars * bar })
    song.bars = song.bars + bars
  end
  song.length = math.ceil((song.firstBeat + song.bars * bar + RING_OUT) * FRAME_RATE) / FRAME_RATE
end

--- Runs `work`; an error in it is blamed on the song's file.
function songbook.within(code, work, ...)
  local ok, result = pcall(work, ...)
  if not ok then error(("content/songs/%s.lua: %s"):format(code, tostring(result)), 0) end
  return result
end

--- One song. Only its own file is read.
function songbook.load(code)
  return songbook.within(code, function()
    local song = require("songs." .. code)
    local dance = dances[song.style] or error("no style is called '" .. tostring(song.style) .. "'", 0)
    song.code = code
    song.video = "video/dances/" .. code .. ".bik"
    song.metre, song.swing = dance.metre, dance.swing
    song.beat = math.floor(60000 / song.tempo + 0.5) / 1000
    song.firstBeat = song.beat
    layOut(song)
    return song
  end)
end

return songbook
