-- The trunk and what is worn on it. Heights run from 0 at the hips to 1 at the base of the neck,
-- and angles round the body from 0 at the front.

local skeleton = require("figures.skeleton")

local sin, cos, sqrt = math.sin, math.cos, math.sqrt
local RIGHT_ANGLE = math.pi / 2

local torso = {}

-- Cross-sections, as height, half-width and half-depth.
local function sections(build)
  return {
    { -0.2, build.hips * 0.96, build.hips * 0.68 },
    { 0.02, build.hips, build.hips * 0.74 },
    { 0.32, build.waist, build.waist * 0.82 },
    { 0.66, build.chest, build.chest * 0.76 },
    { 0.88, build.shoulders - 2, build.chest * 0.55 },
    { 1.02, 5.5, 5 },
  }
end

-- Gives `place(angle, height)`, a point of the surface on screen. What is round the far side is
-- pressed against the outline, where it has no width.
local function surface(body)
  local rings, yaw = sections(body.look.build), skeleton.wrap((body.yaw + body.chest_yaw) / 2)
  local x0, y0 = skeleton.project(body.pelvis)
  local x1, y1 = skeleton.project(body.neck)
  local slant, roll = math.atan2(x1 - x0, y0 - y1), (body.pose.roll or 0) * cos(yaw)
  local function at(across, height)
    local i = 2
    while i < #rings and rings[i][1] < height do i = i + 1 end
    local low, high = rings[i - 1], rings[i]
    local u = (height - low[1]) / (high[1] - low[1])
    local wide, deep = low[2] + (high[2] - low[2]) * u, low[3] + (high[3] - low[3]) * u
    local reach = across * body.size * sqrt((wide * cos(yaw)) ^ 2 + (deep * sin(yaw)) ^ 2)
    local lie = slant * height - roll * 0.5 * (1 - height)
    return x0 + (x1 - x0) * height + reach * cos(lie), y0 + (y1 - y0) * height + reach * sin(lie)
  end
  local function place(angle, height)
    return at(sin(math.max(-RIGHT_ANGLE, math.min(RIGHT_ANGLE, angle + yaw))), height)
  end
  return { at = at, place = place, rings = rings, yaw = yaw, size = body.size, slant = slant }
end

local function outline(c, skin)
  local points = {}
  local function add(across, height) points[#points + 1], points[#points + 2] = skin.at(across, height) end
  for i = 1, #skin.rings do add(1, skin.rings[i][1]) end
  for i = #skin.rings, 1, -1 do add(-1, skin.rings[i][1]) end
  return c:spline(points)
end

-- The path of a patch given as angle, height, ...; `sign` -1 mirrors it.
local function patch(c, skin, corners, sign)
  local points = {}
  for i = 1, #corners, 2 do
    points[i], points[i + 1] = skin.place(corners[i] * (sign or 1), corners[i + 1])
  end
  return c:poly(points)
end

-- The path of a band all the way round.
local function band(c, skin, low, high)
  return c:move(skin.at(-1.3, low)):line(skin.at(1.3, low)):line(skin.at(1.3, high))
    :line(skin.at(-1.3, high)):close()
end

local function dots(c, skin, list, radius, colour)
  for i = 1, #list, 2 do
    if math.abs(skeleton.wrap(list[i] + skin.yaw)) < 1.35 then
      local x, y = skin.place(list[i], list[i + 1])
      c:circle(x, y, radius)
    end
  end
  c:fill(colour)
end

local SEQUINS = {}
for i = 1, 34 do SEQUINS[2 * i - 1], SEQUINS[2 * i] = i * 2.4 % (2 * math.pi) - math.pi, 0.2 + i * 0.0137 end

-- Each paints one garment inside the trunk's outline.
local garments = {}

function garments.jacket(c, skin, look)
  patch(c, skin, { -1.1, 1.06, -0.48, 0.9, -0.3, 0.62, 0, 0.26, 0.3, 0.62, 0.48, 0.9, 1.1, 1.06 })
    :fill(look.shirt.base)
  for sign = -1, 1, 2 do
    patch(c, skin, { 1, 1.04, 0.62, 0.84, 0.5, 0.81, 0.62, 0.74, 0, 0.24, 0.24, 0.66, 0.36, 0.92 }, sign)
    c:fill_stroke(look.lapels.base, look.lapels.shade, 0.4)
  end
  patch(c, skin, { 0, 0.16, 0.5, -0.25, -0.5, -0.25 }):fill(look.legs.base)
  patch(c, skin, { 0.68, 0.62, 0.78, 0.7, 0.86, 0.65, 0.96, 0.69, 1.04, 0.62 }):fill(look.accent.base)
  dots(c, skin, { 0, 0.76, 0, 0.64, 0, 0.52 }, 0.6, look.shirt.shade)
  dots(c, skin, { 0, 0.21 }, 1.1, look.accent.base)
end

function garments.waistcoat(c, skin, look)
  band(c, skin, -0.3, 0.06):fill(look.legs.base)
  patch(c, skin, { -1.1, 1.06, -0.45, 0.88, 0, 0.5, 0.45, 0.88, 1.1, 1.06 }):fill(look.shirt.base)
  for sign = -1, 1, 2 do
    patch(c, skin, { 0, 0.1, 0.3, -0.06, 0.9, 0.08 }, sign):fill(look.top.base)
    patch(c, skin, { 0.4, 0.26, 0.85, 0.28, 0.85, 0.25, 0.4, 0.23 }, sign):fill(look.top.shade)
  end
  dots(c, skin, { 0, 0.44, 0, 0.31, 0, 0.18 }, 1.1, look.accent.base)
end

function garments.open_shirt(c, skin, look)
  band(c, skin, -0.3, 0.12):fill(look.legs.base)
  band(c, skin, 0.1, 0.27):fill_stroke(look.accent.base, look.accent.shade, 0.5)
  patch(c, skin, { -1, 1.06, -0.3, 0.88, 0, 0.52, 0.3, 0.88, 1, 1.06 }):fill(look.skin.base)
  for sign = -1, 1, 2 do
    patch(c, skin, { 1, 1.05, 0.72, 0.83, 0.2, 0.78, 0.32, 0.92 }, sign)
      :fill_stroke(look.top.base, look.top.shade, 0.5)
  end
end

function garments.bodice(c, skin, look)
  band(c, skin, 0.76, 1.1):fill(look.skin.base)
  patch(c, skin, { -0.42, 0.78, 0, 0.66, 0.42, 0.78 }):fill(look.skin.base)
  for sign = -1, 1, 2 do
    patch(c, skin, { 0.36, 0.74, 0.9, 0.74, 0.78, 0.9, 1.3, 1, 0.56, 0.92 }, sign):fill(look.top.base)
  end
  dots(c, skin, SEQUINS, 0.5, look.top.shine)
  band(c, skin, 0.27, 0.35):fill(look.accent.base)
end

function torso.draw_neckwear(c, skin, look)
  if math.abs(skin.yaw) > 1.45 then return end
  local x, y = skin.place(0, 0.965)
  c:save():translate(x, y):rotate(skin.slant):scale(skin.size * (0.4 + 0.6 * cos(skin.yaw)), skin.size)
  if look.bow_tie then
    c:poly({ -5.4, -2.6, 0, -0.4, 5.4, -2.6, 5.4, 2.8, 0, 0.6, -5.4, 2.8 })
      :fill_stroke(look.accent.base, look.accent.shade, 0.5)
    c:circle(0, 0.1, 1.4):fill_stroke(look.accent.base, look.accent.shade, 0.4)
  elseif look.necklace then
    for i = -4, 4 do c:circle(i * 1.55, 4 - i * i * 0.36, look.pearls and 1.05 or 0.65) end
    c:fill(look.necklace)
  end
  c:restore()
end

function torso.draw(c, body)
  local look, skin = body.look, surface(body)
  outline(c, skin):fill(look.top.base)
  c:save()
  outline(c, skin):clip()
  if not look.faceless then
    garments[look.garment](c, skin, look)
    for _, ring in ipairs(skin.rings) do c:line(skin.at(-0.72, ring[1])) end
    c:line(skin.at(-4, 1)):line(skin.at(-2, -0.3)):fill("#2a0c4024")
  end
  c:restore()
  if look.garment == "jacket" or look.faceless then
    outline(c, skin):stroke(look.top.shade, look.edge * 0.8)
  elseif look.legs then
    -- The shirt's colour would show as a thread round the trousers.
    c:save()
    band(c, skin, -0.4, 0.08):clip()
    outline(c, skin):stroke(look.legs.base, look.edge):restore()
  end
  return skin
end

return torso
