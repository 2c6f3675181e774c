-- What the ballroom's sets (scenes/sets/) are built from. A set is the wall behind the audience:
--
--   draw(c, lights)  paints it in the dance's two colours, dimly, so that the couple stand out
--   bulbs            a list of { x, y }; they chase on the beat
--   floor            the inlay of the dance floor: "rays", "rings", "tiles" or "star"

local glitter = require("theme.glitter")
local paint = require("theme.paint")
local palette = require("theme.palette")

local random = glitter.random

local scenery = { TOP = 62, BOTTOM = 292, HORIZON = 222 }

-- Night above, and a glow of `colour` at `horizon`.
function scenery.sky(c, colour, horizon)
  c:paint(paint.vertical(scenery.TOP, horizon or scenery.BOTTOM, palette.indigo, paint.darker(colour, 0.72),
    paint.darker(colour, 0.35)))
end

function scenery.stars(c)
  for i = 1, 60 do c:circle(640 * random(i, 1), scenery.TOP + 120 * random(i, 2), 0.5 + 0.7 * random(i, 3)) end
  c:fill(palette.white, 0.55)
end

-- From the horizon down, with the track of a light that hangs above `x`.
function scenery.water(c, colour, x, shine)
  local top = scenery.HORIZON
  c:rect(0, top, 640, scenery.BOTTOM - top):fill(paint.vertical(top, scenery.BOTTOM, paint.darker(colour, 0.55),
    palette.indigo))
  for i = 1, 9 do c:ellipse(x + 24 * random(i, 4) - 12, top + i * 4, 14 + 26 * random(i, 5) + i * 2, 0.9) end
  c:fill(shine, 0.5)
end

-- Adds bulbs evenly round the upper half of a circle.
function scenery.arch_of_bulbs(bulbs, x, y, radius, count)
  for i = 0, count - 1 do
    local angle = math.pi * i / (count - 1)
    bulbs[#bulbs + 1] = { x + radius * math.cos(angle), y - radius * math.sin(angle) }
  end
  return bulbs
end

-- Points `spacing` apart on a cord that crosses the room at `y`, sagging between hooks `span` apart.
function scenery.festoon(y, span, sag, spacing)
  local points = {}
  for x = 0, 640, spacing do points[#points + 1] = { x, y + sag * math.abs(math.sin(math.pi * x / span)) } end
  return points
end

function scenery.cord(c, points)
  for _, point in ipairs(points) do c:line(point[1], point[2]) end
  c:stroke(palette.night, 1, 0.7)
end

return scenery
