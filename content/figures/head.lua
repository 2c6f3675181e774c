-- A head that can turn. It is drawn from the front, and bent as if wrapped round a ball.

local face = require("figures.face")
local hair = require("figures.hair")
local paint = require("theme.paint")

local head = {}

local FURTHEST_TURN = 0.85 -- Dancers cheat towards the audience, so a face is never in profile.
local BACK_VIEW = 2.1

local function warped(points, turn)
  local bent = {}
  for i = 1, #points, 2 do
    local x, y = points[i], points[i + 1]
    local depth = math.max(0, 1 - x * x / 125) * math.max(0, math.min(1, (y + 17) / 8))
    bent[i], bent[i + 1] = x + turn * 5 * depth, y
  end
  return bent
end

local function draw_curls(c, look, piece, shift)
  local curls = piece.curls
  for i = 1, #curls, 3 do c:circle(curls[i] + shift, curls[i + 1], curls[i + 2] + look.edge * 0.6) end
  c:fill(look.hair.shade)
  for i = 1, #curls, 3 do c:circle(curls[i] + shift, curls[i + 1], curls[i + 2]) end
  c:fill(look.hair.base)
  for i = 1, #curls, 3 do
    local x, y, radius = curls[i] + shift, curls[i + 1], curls[i + 2] * 0.55
    c:move(x - radius, y):arc(x, y, radius, math.pi, math.pi * 1.6)
  end
  c:stroke(look.hair.shine, 0.6)
end

local function draw_pieces(c, look, pieces, turn, swing)
  for _, piece in ipairs(pieces) do
    local shift = -turn * (piece.trails or 0)
    if piece.curls then
      draw_curls(c, look, piece, shift)
    elseif piece.swings then
      local side = turn > 0.15 and -1 or 1
      c:save():translate(shift, -16):rotate(swing * piece.swings):scale(side, 1):translate(0, 16)
      c:spline(piece):fill_stroke(look.hair.base, look.hair.shade, look.edge * 0.7):restore()
    else
      c:spline(warped(piece, turn)):fill_stroke(look.hair.base, look.hair.shade, look.edge * 0.7)
    end
  end
end

local function skull(look, turn)
  local jaw, chin = look.jaw or 7.4, look.chin or 12.6
  local cheek = math.max(9.9, jaw + 1)
  return warped({ 0, -14.2, 7.4, -11.6, 10, -4, cheek, 3, jaw, 9, jaw * 0.36, chin, -jaw * 0.36, chin, -jaw,
    9, -cheek, 3, -10, -4, -7.4, -11.6 }, turn * 0.7)
end

local function ear(c, look, x)
  c:ellipse(x, 1.4, 1.8, 2.7):fill_stroke(look.skin.base, look.skin.shade, look.edge * 0.6)
  if look.earrings then c:capsule(x, 4.2, 0.6, x, 6.8, 1.2):fill(look.earrings) end
end

local function ornament(c, look, turn)
  if not look.flower then return end
  local x, y = -9.5 + turn * 1.5, -9.5
  for petal = 1, 5 do c:circle(x + 2.1 * math.sin(petal * 1.257), y + 2.1 * math.cos(petal * 1.257), 1.8) end
  c:fill(look.flower):circle(x, y, 1.2):fill("#ffe28a")
end

local function draw_front(c, look, mood, turn)
  local style, nod = hair[look.hairstyle], mood.nod or 0
  local near = turn > 0 and -1 or 1
  if not style.hides_ears then ear(c, look, -near * 10.3 - turn * 3) end
  ear(c, look, near * 10.4)
  c:spline(skull(look, turn)):fill_stroke(look.skin.base, look.skin.shade, look.edge * 0.6)
  if look.beard then
    c:spline(warped(hair.whiskers[look.beard], turn * 0.9)):fill_stroke(look.hair.base, look.hair.shade, 0.4)
  end
  if not look.faceless then
    c:save():translate(turn * 4.6, nod * 1.6):scale(1 - 0.2 * math.abs(turn), 1)
    face.draw(c, look, mood, turn)
    if look.moustache then
      c:spline(hair.whiskers[look.moustache]):fill_stroke(look.hair.base, look.hair.shade, 0.35)
    end
    c:restore()
  end
  draw_pieces(c, look, style.front, turn, 0)
  local bare = style.bare_crown or #style.front == 0
  if bare or not style.front[1].curls then
    local shine = bare and paint.lighter(look.skin.base, 0.4) or look.hair.shine
    c:arc(0, bare and -2 or -4, bare and 10 or 10.3, -1.5, -0.85):stroke(shine, 1.1)
  end
  ornament(c, look, turn)
end

local function draw_rear(c, look, turn, swing)
  local style = hair[look.hairstyle]
  for side = -1, 1, 2 do ear(c, look, side * 10.2) end
  c:spline(skull(look, turn)):fill_stroke(look.skin.base, look.skin.shade, look.edge * 0.6)
  if #style.front > 0 and not style.bare_crown then
    c:ellipse(-turn * 1.5, -3, 11, 12.4):fill(look.hair.base)
  end
  draw_pieces(c, look, style.front, 0, 0)
  draw_pieces(c, look, style.back, turn, swing)
end

local function turn_of(yaw)
  if math.abs(yaw) > BACK_VIEW then return math.sin(yaw) end
  return math.sin(math.max(-FURTHEST_TURN, math.min(FURTHEST_TURN, yaw * 0.8)))
end

-- What lies behind the neck and shoulders. `yaw` is between -pi and pi.
function head.draw_behind(c, look, yaw, swing)
  if math.abs(yaw) <= BACK_VIEW then draw_pieces(c, look, hair[look.hairstyle].back, turn_of(yaw), swing) end
end

function head.draw(c, look, yaw, swing, mood)
  if math.abs(yaw) > BACK_VIEW then return draw_rear(c, look, turn_of(yaw), swing) end
  draw_front(c, look, mood, turn_of(yaw))
end

return head
