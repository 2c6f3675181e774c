-- The ballroom's own wall: curtained arches between lamp-lit columns.

local glitter = require("theme.glitter")
local paint = require("theme.paint")
local palette = require("theme.palette")
local scenery = require("scenes.scenery")

local random, BOTTOM = glitter.random, scenery.BOTTOM
local ARCH_SPACING, ARCH_RADIUS, ARCH_SPRING = 150, 56, 150

local function arch_path(c, x, radius)
  return c:move(x - radius, BOTTOM):arc(x, ARCH_SPRING, radius, math.pi, 2 * math.pi)
    :line(x + radius, BOTTOM)
end

local function draw_arch(c, x, light)
  arch_path(c, x, ARCH_RADIUS):fill(paint.vertical(90, BOTTOM, palette.night, paint.darker(light, 0.72),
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
      c:quad(x + side * (38 + fold * 5), 250, x + side * (40 + fold * 5), BOTTOM)
        :line(x + side * 60, BOTTOM):line(x + side * 60, 90)
      c:fill(paint.darker(palette.plum, fold % 2 == 0 and 0.05 or 0.3))
    end
    c:capsule(x + side * 45, 212, 1.6, x + side * 57, 209, 1.6):fill(palette.gold_dark)
  end
  c:restore()
  arch_path(c, x, ARCH_RADIUS + 1):stroke(paint.vertical(90, BOTTOM, palette.gold_dark, "#5a3820"), 3)
end

local function draw_column(c, x)
  c:rect(x - 7, 70, 14, BOTTOM - 70):fill(paint.horizontal(x - 7, x + 7, palette.indigo, "#4a3488",
    palette.indigo))
  c:rect(x - 10, 66, 20, 6, 2):rect(x - 9, 166, 18, 3):fill(palette.gold_dark)
  glitter.light(c, x, 156, 30, palette.gold, 0.55)
  c:poly({ x - 7, 148, x + 7, 148, x + 3, 165, x - 3, 165 }):fill(palette.gold_light)
end

local function draw(c, lights)
  c:paint(paint.vertical(0, BOTTOM, palette.night, palette.indigo, palette.violet))
  for n = -2, 2 do
    draw_arch(c, 320 + n * ARCH_SPACING, lights[n % 2 + 1])
    draw_column(c, 320 + (n + 0.5) * ARCH_SPACING)
  end
end

local bulbs = {}
for n = -2, 2 do scenery.arch_of_bulbs(bulbs, 320 + n * ARCH_SPACING, ARCH_SPRING, ARCH_RADIUS + 1, 11) end

return { draw = draw, bulbs = bulbs, floor = "rays" }
