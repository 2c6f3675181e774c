-- Every song's four step charts.

local choreograph = require("charts.choreographer")
local songbook = require("sound.songbook")
local variants = require("charts.variants")
local writeMidi = require("charts.midi")

local layOut = songbook.layOut

local function chart(name, code, variant)
  local source = songbook.source(code)
  disc.file { name = name, archive = "game", make = function()
    local song = layOut(source)
    return writeMidi(song, choreograph(song, variant))
  end }
end

for _, code in ipairs(songbook.all) do
  for _, variant in ipairs(variants) do chart(variant.file:format(code), code, variant) end
end

-- What the game falls back on for a dance without a song.
chart("test/Midi/ChaCha01.mid", songbook.training[1], variants[1])
