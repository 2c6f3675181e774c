-- The ballroom: arches, tables and audience round a polished floor, lit in two colours.

local effects = require("scenes.effects")
local glitter = require("theme.glitter")
local motion = require("figures.motion")
local paint = require("theme.paint")
local palette = require("theme.palette")

local random = glitter.random
local ballroom = {}

local FLOOR_EDGE = 292
local ARCH_SPACING, ARCH_RADIUS, ARCH_SPRING = 150, 56, 150
local BULBS = 11

-- Where the dancers' origin is, and how large they are drawn.
ballroom.STAGE = { x = 320, y = 366, scale = 1.36 }

local function arch_path(c, x, radius)
  return c:move(x - radius, FLOOR_EDGE):arc(x, ARCH_SPRING, radius, math.pi, 2 * math.pi)
    :line(x + radius, FLOOR_EDGE)
end

local function draw_arch(c, x, light)
  arch_path(c, x, ARCH_RADIUS):fill(paint.vertical(90, FLOOR_EDGE, palette.night, paint.darker(light, 0.72),
    paint.darker(light, 0.42)))
  c:save()
  arch_path(c, x, ARCH_RADIUS):clip()
  for i = 1, 16 do
    c:circle(x - 50 + 100 * random(i, x), 100 + 130 * random(x, i), 0.5 + random(i, 9) * 0.7)
  end
  c:fill(palette.white, 0.55)
  for side = -1, 1, 2 do
    for fold = 0, 3 do
      local reach = fold * 13
      c:move(x + side * reach, 90):quad(x + side * (reach + 6), 180, x + side * (46 + fold * 2), 212)
      c:quad(x + side * (38 + fold * 5), 250, x + side * (40 + fold * 5), FLOOR_EDGE)
        :line(x + side * 60, FLOOR_EDGE):line(x + side * 60, 90)
      c:fill(paint.darker(palette.plum, fold % 2 == 0 and 0.05 or 0.3))
    end
    c:capsule(x + side * 45, 212, 1.6, x + side * 57, 209, 1.6):fill(palette.gold_dark)
  end
  c:restore()
  arch_path(c, x, ARCH_RADIUS + 1):stroke(paint.vertical(90, FLOOR_EDGE, palette.gold_dark, "#5a3820"), 3)
end

local function draw_column(c, x)
  c:rect(x - 7, 70, 14, FLOOR_EDGE - 70):fill(paint.horizontal(x - 7, x + 7, palette.indigo, "#4a3488",
    palette.indigo))
  c:rect(x - 10, 66, 20, 6, 2):rect(x - 9, 166, 18, 3):fill(palette.gold_dark)
  glitter.light(c, x, 156, 30, palette.gold, 0.55)
  c:poly({ x - 7, 148, x + 7, 148, x + 3, 165, x - 3, 165 }):fill(palette.gold_light)
end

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

local function draw_floor(c, lights)
  local stage = ballroom.STAGE
  c:save():rect(0, FLOOR_EDGE, 640, 200):clip()
  c:paint(paint.vertical(FLOOR_EDGE, 480, "#3a1c58", "#26133f", palette.night))
  for n = -2, 2 do
    c:save():translate(320 + n * ARCH_SPACING * 1.05, FLOOR_EDGE):scale(0.6, 1)
    glitter.light(c, 0, 0, 90, lights[n % 2 + 1], 0.35)
    c:restore()
  end
  c:translate(stage.x, stage.y - 4):scale(1, 0.2)
  glitter.light(c, 0, 0, 400, paint.lighter(lights[1], 0.45), 0.85)
  for ray = 0, 23 do c:move(0, 0):arc(0, 0, 262, ray * math.pi / 12, (ray + 0.5) * math.pi / 12) end
  c:fill(palette.gold_light, 0.07)
  c:circle(0, 0, 266):circle(0, 0, 282):stroke(palette.gold, 4, 0.35)
  c:restore()
  c:rect(0, FLOOR_EDGE - 1, 640, 2):fill(palette.gold_dark)
end

-- The top and bottom stay dark and still, for the step lanes cross them.
function ballroom.draw_room(c, lights)
  c:paint(paint.vertical(0, FLOOR_EDGE, palette.night, palette.indigo, palette.violet))
  for n = -2, 2 do
    draw_arch(c, 320 + n * ARCH_SPACING, lights[n % 2 + 1])
    draw_column(c, 320 + (n + 0.5) * ARCH_SPACING)
  end
  for x = 20, 640, 75 do c:move(x - 38, 62):quad(x, 92, x + 38, 62):fill_stroke("#30123f", "#6a4420", 1.2) end
  c:rect(0, 0, 640, 64):fill(paint.vertical(0, 64, palette.night, "#1c1040"))
  draw_audience(c, lights[2])
  draw_floor(c, lights)
  c:paint({ radial = { 320, 270, 430 }, 0.4, paint.alpha(palette.night, 0), 1,
    paint.alpha(palette.night, 0.8) })
end

local function draw_bulbs(c, beat)
  for parity = 0, 1 do
    for n = -2, 2 do
      for i = parity, BULBS - 1, 2 do
        local angle = math.pi * i / (BULBS - 1)
        c:circle(320 + n * ARCH_SPACING + (ARCH_RADIUS + 1) * math.cos(angle),
          ARCH_SPRING - (ARCH_RADIUS + 1) * math.sin(angle), 2)
      end
    end
    c:fill(palette.gold_light, 0.9 - 0.65 * math.min(1, (beat + parity) % 2))
  end
end

-- What moves: bulbs that chase on the beat, spotlights, and the mirror ball with its flecks.
function ballroom.draw_lights(c, lights, time, beat)
  local stage = ballroom.STAGE
  draw_bulbs(c, beat)
  for i, side in ipairs({ -1, 1 }) do
    local x = stage.x + 150 * motion.wave(beat / 32 + i * 0.4)
    local source = stage.x + side * 250
    c:poly({ source - 2, 62, source + 2, 62, x + 62, stage.y - 8, x - 62, stage.y - 8 }):fill(lights[i], 0.09)
    c:ellipse(x, stage.y - 8, 62, 12):fill(lights[i], 0.18)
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
