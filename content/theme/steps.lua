-- The look of a step. Colour says which foot, shape says which way.

local paint = require("theme.paint")
local palette = require("theme.palette")

local steps = {}

steps.colour = { left = palette.teal, right = palette.rose }

-- The first player's, as widgets.key_cap names them.
steps.keys = {
  left = { up = "W", left = "A", down = "S", right = "D", colour = palette.teal_light },
  right = { up = "Up", left = "Left", down = "Down", right = "Right", colour = palette.rose_light },
}

local quarter_turns = { up = 0, right = 1, down = 2, left = 3 }

-- The path of an arrow that is `size` across, centred on x, y.
function steps.arrow_path(c, direction, x, y, size)
  c:save():translate(x, y):rotate(quarter_turns[direction] * math.pi / 2):scale(size / 46)
  c:poly({ 0, -20, 19, 1, 8, 1, 8, 19, -8, 19, -8, 1, -19, 1 })
  return c:restore()
end

-- It is lit from above whichever way it points, and has a dark edge to stand out on any video.
function steps.arrow(c, direction, x, y, size, colour, rim)
  local function shape() return steps.arrow_path(c, direction, x, y, size) end
  shape():stroke(palette.night, size * 0.19)
  shape():stroke(rim or palette.white, size * 0.11)
  shape():fill(paint.vertical(y - size / 2, y + size / 2, paint.lighter(colour, 0.45), colour, paint.darker(colour, 0.25)))
end

-- Declares a picture of the dance display.
function steps.texture(name, width, height, draw)
  disc.texture { name = "OSD/" .. name, archive = "start_up", width = width, height = height, draw = draw }
end

return steps
