-- Every song's four step charts.

local choreograph = require("charts.choreographer")
local songbook = require("sound.songbook")
local variants = require("charts.variants")
local writeMidi = require("charts.midi")

local layOut = songbook.layOut

for _, code in ipairs(songbook.all) do
  local source = songbook.source(code)
  for _, variant in ipairs(variants) do
    disc.file { name = variant.file:format(code), archive = "game", make = function()
      local song = layOut(source)
      return writeMidi(song, choreograph(song, variant))
    end }
  end
end
