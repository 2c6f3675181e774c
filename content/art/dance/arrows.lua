-- The step arrows, and the docks in which they are due.

local glitter = require("theme.glitter")
local paint = require("theme.paint")
local palette = require("theme.palette")
local steps = require("theme.steps")

-- The wide margin softens the pulse, which adds the same to a picture of any size.
local size, middle, arrow_size = 80, 40, 46

local states = {
  [""] = function(c, direction, colour)
    steps.arrow(c, direction, middle, middle, arrow_size, colour)
  end,
  Hit_ = function(c, direction, colour)
    c:glow(colour, 5, function() steps.arrow_path(c, direction, middle, middle, arrow_size + 10):fill(colour) end)
    steps.arrow_path(c, direction, middle, middle, arrow_size):fill_stroke(paint.lighter(colour, 0.6), palette.white, 4)
  end,
  Miss_ = function(c, direction)
    steps.arrow(c, direction, middle, middle, arrow_size, "#5d5872", palette.grey)
  end,
  Flair_ = function(c, direction, colour)
    steps.arrow(c, direction, middle, middle, arrow_size + 4, palette.gold, colour)
    glitter.sparkle(c, middle + 19, middle - 19, 9)
    glitter.sparkle(c, middle - 20, middle + 18, 6)
  end,
}

local feet = {
  { side = "left", arrows = "WiiChuckArrow_", dock = "foot_dock_left_WiiChuck", outwards = -1 },
  { side = "right", arrows = "WiiMoteArrow_", dock = "foot_dock_right_WiiMote", outwards = 1 },
}

-- The print of a right shoe, or with `outwards` -1 of a left one.
local function shoe(c, outwards, colour)
  c:save():translate(middle, middle):scale(outwards, 1):rotate(0.14)
  c:spline({ -1, -17, 5, -13, 7.5, -4, 5, 4, -3, 4, -6.5, -4, -6, -13 }):fill(colour)
  c:move(-3.5, 7.5):line(5, 7.5):curve(6.5, 20, -5, 20, -3.5, 7.5):fill(colour)
  c:restore()
end

for _, foot in ipairs(feet) do
  local colour = steps.colour[foot.side]

  for state, draw in pairs(states) do
    for letter, direction in pairs({ U = "up", R = "right", D = "down", L = "left" }) do
      steps.texture("textures/Wii/" .. foot.arrows .. state .. letter, size, size, function(c)
        draw(c, direction, colour)
      end)
    end
  end

  -- Added over the arrow, so it is dark where the arrow is.
  steps.texture("textures/Wii/" .. foot.arrows .. "Flair_GLOW", size, size, function(c)
    local glow = paint.mix(paint.mix(palette.gold, colour, 0.4), palette.black, 0.5)
    c:paint({ radial = { middle, middle, middle }, 0.4, palette.black, 0.68, glow, 1, palette.black })
  end)

  steps.texture("textures/Wii/" .. foot.dock, size, size, function(c)
    c:glow(colour, 3, function() c:circle(middle, middle, 27):stroke(colour, 3) end)
    c:circle(middle, middle, 27):fill(paint.radial(middle, middle, 27, palette.night, paint.darker(colour, 0.78)))
    c:circle(middle, middle, 27):stroke(paint.lighter(colour, 0.2), 2.5)
    shoe(c, foot.outwards, paint.darker(colour, 0.35))
  end)
end
