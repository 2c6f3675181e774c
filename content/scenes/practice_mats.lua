-- The two mats on which the training room's feet dance, with the key for each target. It draws in
-- display units.

local layout = require("layout_script")
local paint = require("theme.paint")
local palette = require("theme.palette")
local steps = require("theme.steps")
local widgets = require("theme.widgets")

local RADIUS, KEY_SIZE = 98, 26
local targets = layout("wii_TrainingRoom").TargetPositions

-- The script names the feet the other way round.
local MATS = { { side = "left", key = "RightFoot" }, { side = "right", key = "LeftFoot" } }

local function draw_mat(c, mat)
  local centre, colour, keys = targets.NeutralPosition[mat.key], steps.colour[mat.side], steps.keys[mat.side]
  c:circle(centre.x, centre.y, RADIUS):fill(paint.radial(centre.x, centre.y, RADIUS, palette.violet, palette.night), 0.92)
  c:circle(centre.x, centre.y, RADIUS):stroke(colour, 2.5, 0.8)
  for _, direction in ipairs({ "Up", "Right", "Down", "Left" }) do
    local target = targets[direction .. "Position"][mat.key]
    local dx, dy = target.x - centre.x, target.y - centre.y
    local to_rim = RADIUS / math.sqrt(dx * dx + dy * dy)
    steps.arrow_path(c, direction:lower(), centre.x + 0.6 * to_rim * dx, centre.y + 0.6 * to_rim * dy, 36):fill(colour, 0.22)
    widgets.key_cap(c, keys[direction:lower()], centre.x + to_rim * dx, centre.y + to_rim * dy, KEY_SIZE, keys.colour)
  end
end

return function(c)
  for _, mat in ipairs(MATS) do draw_mat(c, mat) end
end
