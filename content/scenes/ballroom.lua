-- The ballroom: a set (scenes/scenery.lua), tables and audience round a polished floor, lit in two
-- colours.

local glitter = require("theme.glitter")
local motion = require("figures.motion")
local paint = require("theme.paint")
local palette = require("theme.palette")
local scenery = require("scenes.scenery")

local random = glitter.random
local ballroom = {}

local FLOOR_EDGE = scenery.BOTTOM
local INLAY_RADIUS, TILE = 262, 66

-- Where the dancers' origin is, and how large they are drawn.
ballroom.STAGE = { x = 320, y = 366, scale = 1.36 }

local function draw_audience(c, light)
  for row = 1, 2 do
    for i = 0, 30 do
      local x, y = i * 22 + row * 9 + 8 * random(i, row) - 20, 244 + row * 12 + 6 * random(row, i)
      c:circle(x, y, 5):rect(x - 9, y + 5, 18, 40, 7):fill(paint.darker(light, 0.72 + row * 0.1))
    end
  end
  for x = 20, 640, 100 do
    c:poly({ x - 20, 276, x + 20, 276, x + 23, FLOOR_EDGE, x - 23, FLOOR_EDGE })
      :fill(paint.vertical(276, FLOOR_EDGE, "#6a4a8c", palette.indigo))
    c:ellipse(x, 276, 20, 2.5):fill("#a084b8")
    glitter.light(c, x, 268, 16, palette.gold, 0.7)
    c:poly({ x - 2.5, 265, x + 2.5, 265, x + 4.5, 271, x - 4.5, 271 }):rect(x - 0.6, 271, 1.2, 5)
      :fill(palette.gold_light)
  end
end

-- The paths of the floor's inlays, as seen from above.
local inlays = {}

function inlays.rays(c)
  for ray = 0, 23 do c:move(0, 0):arc(0, 0, INLAY_RADIUS, ray * math.pi / 12, (ray + 0.5) * math.pi / 12) end
end

function inlays.rings(c)
  for ring = 1, 6 do c:circle(0, 0, INLAY_RADIUS * ring / 6) end
  c:even_odd()
end

function inlays.tiles(c)
  c:circle(0, 0, INLAY_RADIUS):clip():rotate(math.pi / 4)
  for row = -4, 3 do
    for column = -4 + row % 2, 3, 2 do c:rect(column * TILE, row * TILE, TILE, TILE) end
  end
end

function inlays.star(c) glitter.star(c, 0, 0, INLAY_RADIUS, 8, 0.5) end

local function draw_floor(c, inlay, lights)
  local stage = ballroom.STAGE
  c:save():rect(0, FLOOR_EDGE, 640, 200):clip()
  c:paint(paint.vertical(FLOOR_EDGE, 480, "#3a1c58", "#26133f", palette.night))
  for n = -2, 2 do
    c:save():translate(320 + n * 158, FLOOR_EDGE):scale(0.6, 1)
    glitter.light(c, 0, 0, 90, lights[n % 2 + 1], 0.35)
    c:restore()
  end
  c:translate(stage.x, stage.y - 4):scale(1, 0.2)
  glitter.light(c, 0, 0, 400, paint.lighter(lights[1], 0.45), 0.85)
  c:circle(0, 0, INLAY_RADIUS + 4):circle(0, 0, INLAY_RADIUS + 20):stroke(palette.gold, 4, 0.35)
  inlays[inlay](c)
  c:fill(palette.gold_light, 0.11):restore()
  c:rect(0, FLOOR_EDGE - 1, 640, 2):fill(palette.gold_dark)
end

-- They stand still: beams that sweep over the set make the video dearer to encode and to store.
local function draw_spotlights(c, lights)
  local stage = ballroom.STAGE
  for i, side in ipairs({ -1, 1 }) do
    local source, x, y = stage.x + side * 250, stage.x - side * 40, stage.y - 8
    c:poly({ source - 2, scenery.TOP, source + 2, scenery.TOP, x + 80, y, x - 80, y })
      :fill(paint.vertical(scenery.TOP, y, paint.alpha(lights[i], 0.2), paint.alpha(lights[i], 0)))
  end
end

-- The top and bottom stay dark and still, for the step lanes cross them.
function ballroom.draw_room(c, set, lights)
  set.draw(c, lights)
  for x = 20, 640, 75 do
    c:move(x - 38, scenery.TOP):quad(x, scenery.TOP + 30, x + 38, scenery.TOP)
      :fill_stroke("#30123f", "#6a4420", 1.2)
  end
  c:rect(0, 0, 640, scenery.TOP + 2):fill(paint.vertical(0, scenery.TOP, palette.night, "#1c1040"))
  draw_audience(c, lights[2])
  draw_floor(c, set.floor, lights)
  draw_spotlights(c, lights)
  c:paint({ radial = { 320, 270, 430 }, 0.4, paint.alpha(palette.night, 0), 1,
    paint.alpha(palette.night, 0.8) })
end

local function draw_bulbs(c, bulbs, beat)
  for parity = 0, 1 do
    for i = 1 + parity, #bulbs, 2 do c:circle(bulbs[i][1], bulbs[i][2], 2) end
    c:fill(palette.gold_light, 0.9 - 0.65 * math.min(1, (beat + parity) % 2))
  end
end

-- What moves: bulbs that chase on the beat, pools of light, and the mirror ball with its flecks.
function ballroom.draw_lights(c, set, lights, time, beat)
  local stage = ballroom.STAGE
  draw_bulbs(c, set.bulbs, beat)
  for i, light in ipairs(lights) do
    c:ellipse(stage.x + 150 * motion.wave(beat / 32 + i * 0.4), stage.y - 8, 62, 12):fill(light, 0.18)
  end
  for i = 1, 22 do
    local angle, radius = time * 0.22 + i * 2.4, 90 + 210 * random(i, 1)
    c:ellipse(stage.x + radius * math.cos(angle), stage.y - 16 + radius * 0.15 * math.sin(angle), 4.5, 1.3)
  end
  c:fill(palette.white, 0.3)
  c:rect(319.5, 0, 1, 60):fill(palette.grey)
  glitter.mirror_ball(c, 320, 70, 17, time / 14)
end

return ballroom
