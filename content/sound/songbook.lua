-- Reads the song files. A loaded song has its file's fields (title, style, tempo, and `couple`
-- and `round` or `lesson`), those that sound/score.lua adds, and these:
--
--   code    the file's name, which is the song's code name in the game
--   video   the dance video's path on the disc
--   length  of the soundtrack and the video, in seconds
--
-- The first section of the timeline is the introduction and the last the ending.

local index = require("songs.index")
local score = require("sound.score")

local songbook = { game = index.game, training = index.training }

local LEAD_IN_BEATS = 1
local RING_OUT = 2.0  -- seconds after the last bar
local FRAME_RATE = 30

--- Every song's code: the game's, then the training room's.
songbook.all = {}
for _, list in ipairs({ index.game, index.training }) do
  for _, code in ipairs(list) do table.insert(songbook.all, code) end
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
    local song = score.layOut(require("songs." .. code), LEAD_IN_BEATS)
    local finish = song.timeline[#song.timeline].finish
    song.code = code
    song.video = "video/dances/" .. code .. ".bik"
    song.length = math.ceil((finish + RING_OUT) * FRAME_RATE) / FRAME_RATE
    return song
  end)
end

return songbook
