-- Skirts and coat-tails. They trail the dancer's `swing` (-1 to 1) and rise with `flare` (0 to 1).

local skeleton = require("figures.skeleton")

local sin, cos, pi = math.sin, math.cos, math.pi

local skirt = {}

local STEPS = 14 -- Points along the front of the hem.
local FOLDS = 9

local cuts = {
  gown = { length = 90, radius = 33, rise = 20, spread = 24, ripple = 2.6 },
  short = { length = 52, radius = 23, rise = 17, spread = 15, ripple = 2.4 },
}

-- Gives `at(angle, share)`: the point `share` of the way from the waist to the hem, with the angle
-- counted from the side that faces the camera.
local function cone(body, trunk)
  local pose, cut, size = body.pose, cuts[body.look.skirt], body.size
  local flare, swing = pose.flare or 0, pose.swing or 0
  local waist_x, waist_y = trunk.at(0, 0.28)
  local waist = trunk.at(1, 0.28) - waist_x
  local hip_x = skeleton.project(body.pelvis)
  local lower = body.look.skirt == "gown" and "ankle" or "knee"
  local left, right = body.left[lower][1], body.right[lower][1]
  local radius = math.max((cut.radius + cut.spread * flare) * size, math.abs(left - right) * 0.55 + 14)
  local hem_x = (left + right) / 4 + hip_x / 2 + swing * cut.radius * 0.3
  local hem_y = math.min(-9, waist_y + (cut.length - cut.rise * flare) * size)
  return function(angle, share)
    local fold = sin((angle - body.yaw) * FOLDS + swing * 3) * cut.ripple * (0.5 + flare)
    local bell = math.max(0, share) ^ (0.72 + 0.35 * flare)
    local centre = waist_x + (hip_x - waist_x) * math.min(1, share * 4) + (hem_x - hip_x) * share * share
    local sag = cos(angle) * radius * 0.17 + fold - sin(angle) * swing * 7
    return centre + sin(angle) * (waist + (radius - waist) * bell), waist_y + (hem_y - waist_y + sag) * share
  end
end

local function tier(c, at, share)
  local hem = {}
  for i = 0, STEPS do hem[2 * i + 1], hem[2 * i + 2] = at(pi * (i / STEPS - 0.5), share) end
  local function seam(angle, from, to)
    local points = {}
    for i = 0, 4 do points[2 * i + 1], points[2 * i + 2] = at(angle, from + (to - from) * i / 4) end
    c:spline(points, true)
  end
  seam(-pi / 2, 0, share)
  c:spline(hem, true)
  seam(pi / 2, share, 0)
  return c:close()
end

local function draw_folds(c, at, body)
  for i = 1, FOLDS do
    local angle = skeleton.wrap(2 * pi * i / FOLDS + body.yaw)
    if math.abs(angle) < 1.3 then
      local x, y = at(angle, 0.5)
      c:move(at(angle, 0.12)):quad(x, y, at(angle - 0.11, 0.92)):line(at(angle + 0.11, 0.92))
        :quad(x, y, at(angle, 0.12))
    end
  end
  c:fill(body.look.top.shade, 0.45)
end

local function draw_spangles(c, at, body)
  for i = 1, 46 do
    local angle = skeleton.wrap(i * 2.4 + body.yaw)
    if math.abs(angle) < 1.4 then
      local x, y = at(angle, 0.15 + i * 0.016)
      c:circle(x, y, 0.5 + i % 3 * 0.25)
    end
  end
  c:fill(body.look.top.shine)
end

local function draw_fringes(c, at, body)
  for row = 1, 4 do
    for i = -9, 9 do
      local x, y = at(i * 0.17, row / 4 - 0.18)
      local tip_x, tip_y = at(i * 0.17, row / 4 + 0.04)
      c:move(x, y):line(tip_x + (body.pose.swing or 0) * 3, tip_y)
    end
    c:stroke(row % 2 == 0 and body.look.top.shine or body.look.top.shade, 0.9)
  end
end

function skirt.draw(c, body, trunk)
  local look, at = body.look, cone(body, trunk)
  tier(c, at, 1):fill_stroke(look.hem.base, look.hem.shade, look.edge * 0.8)
  tier(c, at, 0.9):fill_stroke(look.top.base, look.top.shade, look.edge * 0.8)
  if look.faceless then return end
  if look.fringes then return draw_fringes(c, at, body) end
  draw_folds(c, at, body)
  draw_spangles(c, at, body)
end

function skirt.draw_tails(c, body)
  local x, y = skeleton.project(body.pelvis)
  local trail = -sin(body.yaw) * 9 + (body.pose.swing or 0) * 9
  for sign = -1, 1, 2 do
    local side = sign * (5 + 9 * math.abs(cos(body.yaw)))
    c:move(x + trail * 0.3, y - 8):line(x + side + trail * 0.3, y - 8)
      :quad(x + side * 1.3 + trail * 0.7, y + 20, x + side * 0.6 + trail * 1.5, y + 44)
    c:quad(x + trail, y + 30, x + trail * 0.3, y - 8)
      :fill_stroke(body.look.top.base, body.look.top.shade, body.look.edge)
  end
end

return skirt
