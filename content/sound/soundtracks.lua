-- Sound for the videos. `soundtracks.of` makes a video's `soundtrack` from cues:
--
--   soundtrack = soundtracks.of {
--     { soundtracks.jingle("training"), gain = -9 },
--     { soundtracks.speech("Ready?", cast.announcer.voice), at = 0.4 },
--     tail = 1,   -- seconds of silence after the last cue; or `seconds`, the whole length
--   }
--
-- A cue may also take an excerpt of its source, with `from` and `seconds`.

local audience = require("sound.audience")
local band = require("sound.band")
local jingles = require("sound.jingles")
local notation = require("sound.notation")
local studio = require("sound.studio")

local soundtracks = {}

local MUSIC_LOUDNESS = -17
local APPLAUSE_LOUDNESS = -22
local FADE = 0.4

--- A song from sound/songbook.lua, `song.length` seconds long.
function soundtracks.song(song)
  return function()
    local mix = notation.blame(song.file, band.record, song)
    return studio.master(studio.ending(mix, song.length, FADE), MUSIC_LOUDNESS)
  end
end

function soundtracks.speech(text, voice)
  return function() return studio.speech(text, voice) end
end

--- One of sound/jingles.lua.
function soundtracks.jingle(name)
  local jingle = notation.find(jingles, "jingle", name)
  return function()
    local sound = studio.inRoom(jingle.record(), -7, 1.8)
    return studio.master(studio.ending(sound, jingle.seconds, FADE), MUSIC_LOUDNESS)
  end
end

function soundtracks.ovation(seconds)
  return function()
    return studio.master(studio.inRoom(audience.ovation(70, seconds), -4, 1.5), APPLAUSE_LOUDNESS)
  end
end

function soundtracks.of(cues)
  return function()
    local mix = audio.silence()
    for _, cue in ipairs(cues) do
      local sound = cue[1]()
      if cue.seconds then
        sound = studio.ending(sound:cut(cue.from or 0, cue.seconds), cue.seconds, FADE)
        sound:shape { { 0, 0 }, { 0.01, 1 } }
      end
      mix:mix(sound, cue.at, cue.gain)
    end
    local seconds = cues.seconds or mix:seconds() + (cues.tail or 0)
    return studio.ending(mix, seconds, 0.02):limit(-1):pcm()
  end
end

return soundtracks
