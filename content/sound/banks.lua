-- Every sound file in the archives, in the order in which the game loads them: the event project
-- and its banks, the announcer's calls, and the menu music.

local announcer = require("sound.announcer")
local crowd = require("sound.crowd")
local effects = require("sound.effects")
local music = require("sound.menu_music")
local notation = require("sound.notation")
local studio = require("sound.studio")

local FOLDER = "Sound/Wii/"
local SAMPLE_LOUDNESS = -18  -- Samples are stored at this, and layers turn them down.

-- The score reveal holds all these in the voice-over buffer at once, so each has a share of it.
local VOICE_OVER_BUFFER = 870400
local UNDERSCORE_ROOM = VOICE_OVER_BUFFER / 2
local CALL_ROOM = UNDERSCORE_ROOM / 5
local MUSIC_ROOM = 2 * 1024 * 1024
local GROUP_ROOM = 2 * 1024 * 1024

local function bank(name, archive, room, record)
  disc.file { name = FOLDER .. name, archive = archive, make = function()
    local bytes = audio.bank(record())
    if #bytes > room then notation.fail("%d bytes, but the game has room for %d", #bytes, room) end
    return bytes
  end }
end

-- Gives each layer its sample's place in the bank, and the list of what to record for it.
local function placeSamples(events)
  local recordings, places = {}, {}
  for _, event in ipairs(events) do
    for _, layer in ipairs(event.layers) do
      if not places[layer.record] then
        places[layer.record] = #recordings
        recordings[#recordings + 1] = layer.record
      end
      layer.samples = { places[layer.record] }
      layer.volume = 10 ^ ((layer.loudness - SAMPLE_LOUDNESS) / 20)
    end
  end
  return recordings
end

local project = {
  { path = "SFX/All/UI", bank = "UI.fsb", events = effects.dance },
  { path = "SFX/All/FE", bank = "FE.fsb", events = effects.menus },
  { path = "SFX/All/Crowds", bank = "Crowds.fsb", events = crowd },
}
disc.file { name = FOLDER .. "SFX.FEV", archive = "start_up", make = function()
  return audio.project(project)
end }

for _, group in ipairs(project) do
  local recordings = placeSamples(group.events)
  bank(group.bank, "start_up", GROUP_ROOM, function()
    local sounds = {}
    for i, record in ipairs(recordings) do sounds[i] = studio.master(record(), SAMPLE_LOUDNESS) end
    return sounds
  end)
end

for _, call in ipairs(announcer) do
  bank("OrvikVO/" .. call.name .. ".fsb", call.archive or "game", CALL_ROOM, function()
    return { call.record(), mono = true }
  end)
end

bank("UScore.fsb", "game", UNDERSCORE_ROOM, function() return { music.underscore() } end)
bank("MusicVO.fsb", "start_up", MUSIC_ROOM, function() return { music.withWelcome() } end)
bank("Music.fsb", "game", MUSIC_ROOM, function() return { music.plain() } end)
