-- The frame of the message box.

local palette = require("theme.palette")
local pictures = require("theme.pictures")

pictures.nine_part_box("Tint_box_popup_%s", function(c, size, tile)
  local function outline(c, inset) return c:rect(inset, inset, size - 2 * inset, size - 2 * inset, 28 - inset) end
  local ground = "#241556"
  c:blurred(2.5, function(c) outline(c, 6):fill(palette.orchid, 0.9) end)
  outline(c, 7):fill_stroke(
    { linear = { 0, 0, 0, size }, 0, "#4d2c9e", tile / size, ground, 1 - tile / size, ground, 1, palette.plum },
    palette.gold, 2.5)
  outline(c, 12):stroke(palette.gold, 0.75, 0.45)
end)
