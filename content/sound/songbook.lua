-- Reads the song files. A loaded song has its file's fields (title, style, tempo, and `couple`
-- and `round` or `lesson`), those that sound/score.lua adds, and these:
--
--   code    the file's name, which is the song's code name in the game
--   file    its path, for messages
--   video   the dance video's path on the disc
--   length  of the soundtrack and the video, in seconds
--
-- The first section of the timeline is the introduction and the last the ending.

local check = require("check")
local index = require("songs.index")
local notation = require("sound.notation")
local score = require("sound.score")

local songbook = { game = index.game, training = index.training }

local LEAD_IN = 1  -- beats
local RING_OUT = 2.0  -- seconds after the last bar
local FRAME_RATE = 30

local FIELDS = { title = "string", style = "string", groove = "string", tempo = "number", band = "table",
                 form = "table", sections = "table" }
local ROUND_FIELDS = { couple = "string", round = "number" }

--- Every song's code: the game's, then the training room's.
songbook.all = {}
for _, list in ipairs({ index.game, index.training }) do
  for _, code in ipairs(list) do table.insert(songbook.all, code) end
end

--- A song as it is written. Jobs that capture this in place of a loaded song are keyed faster.
function songbook.source(code)
  local source = require("songs." .. code)
  source.code, source.file, source.leadIn = code, "content/songs/" .. code .. ".lua", LEAD_IN
  source.video = "video/dances/" .. code .. ".bik"
  check.fields(source.file, source, FIELDS)
  if not source.lesson then check.fields(source.file, source, ROUND_FIELDS) end
  return source
end

function songbook.layOut(source)
  local song = notation.blame(source.file, score.layOut, source)
  local finish = song.timeline[#song.timeline].finish
  song.length = math.ceil((finish + RING_OUT) * FRAME_RATE) / FRAME_RATE
  return song
end

function songbook.load(code)
  return songbook.layOut(songbook.source(code))
end

return songbook
