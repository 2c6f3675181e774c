-- What every recording needs: a level, a room, a voice. Loudness is in LUFS, the rest in decibels.

local studio = {}

local CEILING = -2  -- The game plays effects and the crowd on top.
local SPEECH_LOUDNESS = -16

function studio.level(sound, loudness)
  return sound:gain(loudness - sound:loudness())
end

--- At a loudness, with its peaks held down.
function studio.master(sound, loudness)
  -- Limiting takes a little loudness away, which the second round gives back.
  for _ = 1, 2 do studio.level(sound, loudness):limit(CEILING) end
  return sound
end

function studio.inRoom(sound, echoLevel, seconds)
  return sound:mix(sound:echoes(seconds), 0, echoLevel)
end

--- The first `seconds` of a sound, fading out over the last `fade` of them.
function studio.ending(sound, seconds, fade)
  return sound:cut(0, seconds):shape { { seconds - fade, 1 }, { seconds, 0 } }
end

--- A line from one of the cast, without silence around it.
function studio.speech(text, voice)
  local sound = audio.speak(text, voice):highpass(90)
  sound:mix(sound:cut(0, sound:seconds()):highpass(2500), 0, -3)  -- Clearer consonants.
  return studio.master(studio.inRoom(sound, -20, 0.7):trimmed(), SPEECH_LOUDNESS)
end

return studio
