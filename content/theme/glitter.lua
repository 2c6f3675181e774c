-- Things that shine: stars, sparkles and the mirror ball.

local paint = require("theme.paint")
local palette = require("theme.palette")

local sin, cos, pi = math.sin, math.cos, math.pi

local glitter = {}

-- A number from 0 to 1 that is always the same for the same arguments.
function glitter.random(a, b)
  return sin(a * 127.1 + (b or 0) * 311.7) * 43758.5453 % 1
end

-- The path of a star; `inner` is the depth of its notches as a share of the radius.
function glitter.star(c, x, y, radius, points, inner)
  points = points or 5
  local corners = {}
  for i = 0, 2 * points - 1 do
    local reach = i % 2 == 0 and radius or radius * (inner or 0.45)
    corners[2 * i + 1] = x + reach * sin(i * pi / points)
    corners[2 * i + 2] = y - reach * cos(i * pi / points)
  end
  return c:poly(corners)
end

function glitter.light(c, x, y, radius, colour, alpha)
  c:circle(x, y, radius):fill(paint.halo(x, y, radius, colour), alpha)
end

-- A four-pointed glint.
function glitter.sparkle(c, x, y, radius, colour, alpha)
  colour, alpha = colour or palette.white, alpha or 1
  glitter.light(c, x, y, radius * 0.7, colour, alpha * 0.6)
  c:move(x, y - radius):quad(x, y, x + radius, y):quad(x, y, x, y + radius)
  c:quad(x, y, x - radius, y):quad(x, y, x, y - radius):fill(colour, alpha)
end

-- Sparkles scattered over a rectangle. They twinkle once as `phase` goes from 0 to 1.
function glitter.sparkles(c, x, y, width, height, count, size, phase)
  local tints = { palette.white, palette.gold_light, palette.rose_light, palette.teal_light }
  for i = 1, count do
    local twinkle = 0.5 + 0.5 * sin(2 * pi * ((phase or 0) + glitter.random(i, 3)))
    glitter.sparkle(c, x + width * glitter.random(i, 1), y + height * glitter.random(i, 2),
      size * twinkle * (0.4 + 0.6 * glitter.random(i, 4)), tints[i % #tints + 1], twinkle)
  end
end

local function facet_colour(seed, across, down)
  local lit = 0.5 - 0.3 * across - 0.32 * down + 0.45 * (seed - 0.5)
  local tint = seed > 0.88 and palette.rose or seed < 0.1 and palette.teal or "#9d8fdc"
  if lit > 0.5 then return paint.lighter(tint, math.min(1, (lit - 0.5) * 2.2)) end
  return paint.mix(tint, palette.indigo, math.min(1, (0.5 - lit) * 1.7))
end

-- `turn` counts revolutions.
function glitter.mirror_ball(c, x, y, radius, turn)
  local rows = radius < 30 and 8 or 12
  local step = pi / rows
  local gap = step * 0.07
  c:circle(x, y, radius):fill("#2a1d5c")
  for row = 0, rows - 1 do
    local top, bottom = row * step + gap, (row + 1) * step - gap
    for column = 0, 2 * rows - 1 do
      local angle = (column * step + (turn or 0) * 2 * pi) % (2 * pi)
      if angle < pi then
        local left, right = -cos(angle + gap), -cos(math.min(pi, angle + step - gap))
        local r0, r1, y0, y1 = radius * sin(top), radius * sin(bottom), y - radius * cos(top),
          y - radius * cos(bottom)
        c:poly({ x + left * r0, y0, x + right * r0, y0, x + right * r1, y1, x + left * r1, y1 })
        c:fill(facet_colour(glitter.random(row, column), left * sin(top), -cos(top)))
      end
    end
  end
  glitter.sparkle(c, x - radius * 0.4, y - radius * 0.45, radius * 0.55)
end

return glitter
