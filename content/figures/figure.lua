-- Draws people, with the floor's origin at 0, 0. Besides what figures/skeleton.lua reads, a pose
-- may have:
--
--   look, cock             the head's turn from the chest, and its sideways tilt
--   mood                   an expression (figures/face.lua), which may also have `nod`
--   clear_face             raised arms pass behind the head
--   swing, flare           see figures/skirt.lua
--   left_grip, right_grip  "open" (the default), "fist", "point" or "thumb"
--   left_prop, right_prop  a function(c, x, y, look) that draws what the hand holds

local head = require("figures.head")
local skeleton = require("figures.skeleton")
local skirt = require("figures.skirt")
local torso = require("figures.torso")

local project = skeleton.project
local figure = {}

local HEAD_SCALE = 1.2
local NECK = 18 -- From its base to the middle of the face.
local JUST_IN_FRONT = 1e-6

-- A chain of x, y, radius. The shade shows round the edge, more on the side away from the light.
local function limb(c, tone, edge, chain, seamless)
  for pass = 1, 2 do
    local grow, shift = pass == 1 and edge * 0.5 or -edge * 0.5, pass == 1 and 0 or 0.3
    for i = 1, #chain - 3, 3 do
      local root_grow = seamless and i == 1 and 0 or grow
      c:capsule(chain[i] + shift, chain[i + 1], chain[i + 2] + root_grow, chain[i + 3] + shift, chain[i + 4],
        chain[i + 5] + grow)
    end
    c:fill(pass == 1 and tone.shade or tone.base)
  end
end

local function draw_leg(c, body, joints)
  local look, girth = body.look, body.look.build.legs * body.size
  local hx, hy = project(joints.hip)
  local kx, ky = project(joints.knee)
  local ax, ay = project(joints.ankle)
  local tx, ty = project(joints.toe)
  if look.skirt then
    local calf = look.skirt == "gown" and 0.45 or 0.3
    local cx, cy = kx + (ax - kx) * calf, ky + (ay - ky) * calf
    local leg = { hx, hy, girth, kx, ky, girth * 0.58, cx, cy, girth * (0.8 - 0.6 * calf), ax, ay,
      girth * 0.3 }
    -- A bent knee would stick out of a gown.
    limb(c, look.skin, look.edge, look.skirt == "gown" and { unpack(leg, 7) } or leg)
    c:capsule(ax - (tx - ax) * 0.12, ay + 1, 1.3, ax - (tx - ax) * 0.15, ay + 6, 0.5):fill(look.shoes.shade)
    limb(c, look.shoes, look.edge, { ax, ay + 0.5, 2.5, tx, ty, 1.9 })
  else
    limb(c, look.shoes, look.edge, { ax, ay + 2, 3.8, tx, ty, 2.8 })
    limb(c, look.legs, look.edge, { hx, hy, girth, kx, ky, girth * 0.72, ax, ay - 3, girth * 0.55 })
  end
end

-- The lengths of the thumb and the four fingers.
local grips = {
  open = { 3.6, 5.2, 5.8, 5.3, 4.2 },
  fist = { 1.4, 1.3, 1.5, 1.3, 1 },
  point = { 1.4, 6.2, 1.5, 1.3, 1 },
  thumb = { 5.4, 1.3, 1.5, 1.3, 1 },
}

local function draw_hand(c, look, x, y, angle, side, grip)
  local fingers, size = grips[grip], look.build.hands
  c:save():translate(x, y):rotate(angle):scale(size, size * side)
  for pass = 1, 2 do
    local grow = pass == 1 and look.edge * 0.55 or 0
    c:capsule(0, 0, 2 + grow, 4, 0, 2.9 + grow)
    c:capsule(2.6, -1.6, 1.2 + grow, 2.6 + fingers[1] * (grip == "thumb" and 0.1 or 0.6),
      -2 - fingers[1] * 0.8, 0.95 + grow)
    for i = 2, 5 do
      local across = (i - 3.5) * 1.4
      c:capsule(5, across, 0.95 + grow, 5.4 + fingers[i], across * (1 + fingers[i] * 0.09), 0.78 + grow)
    end
    c:fill(pass == 1 and look.skin.shade or look.skin.base)
  end
  c:restore()
end

local function draw_arm(c, body, side)
  local look, joints, girth = body.look, body[side], body.look.build.arms * body.size
  local sx, sy = project(joints.shoulder)
  local ex, ey = project(joints.elbow)
  local wx, wy = project(joints.wrist)
  local angle = math.atan2(wy - ey, wx - ex)
  local cuff = look.sleeves and 2.5 or 0
  local cx, cy = wx - math.cos(angle) * cuff, wy - math.sin(angle) * cuff
  local prop, grip = body.pose[side .. "_prop"], body.pose[side .. "_grip"] or "open"
  local chain = { sx, sy, girth, ex, ey, girth * 0.76, cx, cy, girth * (look.sleeves and 0.62 or 0.52) }
  limb(c, look.sleeves or look.skin, look.edge, chain, true)
  if look.sleeves then c:capsule(cx, cy, girth * 0.56, wx, wy, girth * 0.52):fill(look.shirt.base) end
  if prop then prop(c, wx + math.cos(angle) * 4, wy + math.sin(angle) * 4, look) end
  local thumb_up = math.cos(angle) > 0 and 1 or -1
  draw_hand(c, look, wx, wy, angle, grip == "thumb" and thumb_up or skeleton.sides[side], grip)
end

-- Where the middle of the face is, and how far the head leans.
local function place_head(body)
  local x, y = project(body.neck)
  local hip_x, hip_y = project(body.pelvis)
  local slant = math.atan2(x - hip_x, hip_y - y) * 0.8 + (body.pose.cock or 0)
  local rise = NECK - (body.pose.shrug or 0) * 0.3 - (body.look.build.stoop or 0)
  return x + math.sin(slant) * rise * 0.8, y - math.cos(slant) * rise, slant
end

local function on_head(c, body, draw)
  local pose, x, y, slant = body.pose, place_head(body)
  c:save():translate(x, y):rotate(slant):scale(HEAD_SCALE)
  draw(c, body.look, skeleton.wrap(body.chest_yaw + (pose.look or 0)), -(pose.swing or 0), pose.mood or {})
  c:restore()
end

local function draw_head(c, body) on_head(c, body, head.draw) end

local function draw_trunk(c, body)
  local look, x, y = body.look, project(body.neck)
  local head_x, head_y = place_head(body)
  on_head(c, body, head.draw_behind)
  if look.tails then skirt.draw_tails(c, body) end
  local left_first = body.left.knee[3] < body.right.knee[3]
  draw_leg(c, body, left_first and body.left or body.right)
  draw_leg(c, body, left_first and body.right or body.left)
  local trunk = torso.draw(c, body)
  if look.skirt then skirt.draw(c, body, trunk) end
  local neck = look.build.neck
  c:capsule(x, y - 2, neck, head_x, head_y, neck):fill(look.skin.base)
  c:capsule(x * 0.72 + head_x * 0.28, y - 6.2, neck * 0.98, head_x, head_y, neck):fill(look.skin.shade, 0.6)
  torso.draw_neckwear(c, trunk, look)
end

-- Draws skeletons together, furthest part first, so that partners' arms pass round each other.
-- `furniture`, if given, is { depth, draw }: a desk, say, with hands resting on it.
function figure.draw(c, bodies, furniture)
  local parts = { furniture }
  for _, body in ipairs(bodies) do
    parts[#parts + 1] = { depth = body.pelvis[3], draw = draw_trunk, body = body }
    local face = body.pelvis[3]
    for _, side in ipairs({ "left", "right" }) do
      local joints = body[side]
      local depth = joints.shoulder[3] * 0.5 + joints.elbow[3] * 0.2 + joints.wrist[3] * 0.3 + 4
      depth = depth + (body.pelvis[3] - body.neck[3]) * 0.8
      parts[#parts + 1] = { depth = depth, draw = draw_arm, body = body, side = side }
      if body.pose.clear_face and joints.wrist[2] > body.neck[2] then face = math.max(face, depth) end
    end
    parts[#parts + 1] = { depth = face + JUST_IN_FRONT, draw = draw_head, body = body }
  end
  table.sort(parts, function(a, b) return a.depth < b.depth end)
  for _, part in ipairs(parts) do part.draw(c, part.body, part.side) end
end

function figure.solo(c, look, pose, furniture) figure.draw(c, { skeleton.solo(look, pose) }, furniture) end
function figure.couple(c, looks, poses) figure.draw(c, { skeleton.couple(looks, poses) }) end

-- How high the middle of a standing person's face is.
function figure.eye_level(look) return 139 * look.build.size + NECK - (look.build.stoop or 0) end

return figure
