-- The pictures of controls that can stand in a text, as strings/README.md lists them. They are
-- characters from Unicode's private range, in this order.

local controls = require("theme.controls")
local widgets = require("theme.widgets")

local first_id = 0xE000
local glyphs = {}

-- `draw(c, x, y, size)` returns the picture's width.
local function add(name, draw)
  glyphs[#glyphs + 1] = { name = name, id = first_id + #glyphs, draw = draw }
end

add("Select", function(c, ...) return controls.mouse(c, "left", ...) end)
add("Back", function(c, ...) return controls.mouse(c, "right", ...) end)
add("PadSouth", function(c, ...) return controls.face_buttons(c, "south", ...) end)
add("PadEast", function(c, ...) return controls.face_buttons(c, "east", ...) end)
add("PadFace", function(c, ...) return controls.face_buttons(c, nil, ...) end)
add("PadCross", controls.cross)
for key in ("Enter Space Backspace Esc F1 Up Down Left Right W A S D I J K L 8 4 5 6"):gmatch("%S+") do
  add(key, function(c, ...) return widgets.key_cap(c, key, ...) end)
end

return glyphs
