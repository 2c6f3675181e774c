-- Turns a pose into joints. Space has x to the right, y up from the floor and z towards the camera,
-- in units of about a centimetre. A pose may have any of these; angles are radians:
--
--   x, z, yaw          where the figure stands and faces (0 is the camera, a right angle is +x)
--   hips               { to its left, up, forward } from standing straight
--   roll               the hips' sideways tilt
--   lean, tilt, twist  the chest: forwards, to the figure's left, and about the spine
--   shrug              how far the shoulders are lifted
--   left_foot, ...     { to its left, up, forward } from where it stands
--   left_hand, ...     { outwards, up, forward } from the shoulder, in arm's lengths

local sin, cos, sqrt = math.sin, math.cos, math.sqrt

local skeleton = {}

local ANKLE, SHIN, THIGH = 6, 41, 43
local PELVIS = ANKLE + SHIN + THIGH - 1
local SPINE, UPPER_ARM, FOREARM = 50, 28, 26
local STILL, HANGING = { 0, 0, 0 }, { 0.18, -0.95, 0.1 }

skeleton.sides = { left = 1, right = -1 }

-- Gives a function that places { left, up, forward } offsets in space.
local function frame(origin, yaw, size)
  local s, c = sin(yaw) * size, cos(yaw) * size
  return function(left, up, forward)
    return { origin[1] + left * c + forward * s, origin[2] + up * size, origin[3] - left * s + forward * c }
  end
end

-- The middle joint and the end of a limb that reaches for `target` and bends towards `pole`.
local function reach(root, target, pole, upper, lower)
  local dx, dy, dz = target[1] - root[1], target[2] - root[2], target[3] - root[3]
  local distance = sqrt(dx * dx + dy * dy + dz * dz) + 1e-6
  dx, dy, dz = dx / distance, dy / distance, dz / distance
  distance = math.max(4, math.min(distance, upper + lower - 0.05))

  local inline = pole[1] * dx + pole[2] * dy + pole[3] * dz
  local px, py, pz = pole[1] - inline * dx, pole[2] - inline * dy, pole[3] - inline * dz
  local along = (upper * upper - lower * lower + distance * distance) / (2 * distance)
  local out = sqrt(math.max(0, upper * upper - along * along) / (px * px + py * py + pz * pz + 1e-6))
  return { root[1] + dx * along + px * out, root[2] + dy * along + py * out,
    root[3] + dz * along + pz * out },
    { root[1] + dx * distance, root[2] + dy * distance, root[3] + dz * distance }
end

local function add_leg(body, side, sign)
  local pose, build, size = body.pose, body.look.build, body.size
  local foot = pose[side .. "_foot"] or { 7 * sign, 0, 0 }
  local hip = frame(body.pelvis, body.yaw, size)(sign * build.hips * 0.48, sign * (pose.roll or 0) * 8, 0)
  local target = body.floor(foot[1], foot[2] + ANKLE, foot[3])
  local bend = frame(STILL, body.yaw, 1)(sign * (0.2 + (pose.knees or 0)), 0.1, 1)
  local knee, ankle = reach(hip, target, bend, THIGH * size, SHIN * size)
  local pointed = math.min(1, (ankle[2] / size - ANKLE) / 12)
  local toe = frame(ankle, body.yaw + sign * 0.55, size)(0, -4 - 8 * pointed, 13 - 5 * pointed)
  body[side].hip, body[side].knee, body[side].ankle, body[side].toe = hip, knee, ankle, toe
end

local function aim_arm(body, side, sign)
  local pose, length = body.pose, UPPER_ARM + FOREARM
  local width, tilt = body.look.build.shoulders - 4, pose.tilt or 0
  local drop = (pose.shrug or 0) - 4.5 - body.look.build.arms - sign * width * sin(tilt)
  local shoulder = frame(body.neck, body.chest_yaw, body.size)(sign * width * cos(tilt), drop, 0)
  local hand = pose[side .. "_hand"] or HANGING
  body[side].shoulder = shoulder
  body[side].target = frame(shoulder, body.chest_yaw, body.size)(sign * hand[1] * length, hand[2] * length,
    hand[3] * length)
end

local function bend_arms(body)
  for side, sign in pairs(skeleton.sides) do
    local limbs = body[side]
    local bend = frame(STILL, body.chest_yaw, 1)(sign * 0.7, -0.7 + (body.pose.elbows or 0), -0.25)
    limbs.elbow, limbs.wrist = reach(limbs.shoulder, limbs.target, bend, UPPER_ARM * body.size,
      FOREARM * body.size)
  end
  return body
end

local function stand(look, pose)
  local size, yaw, hips = look.build.size, pose.yaw or 0, pose.hips or STILL
  local body = { look = look, pose = pose, size = size, yaw = yaw, left = {}, right = {} }
  body.chest_yaw = yaw + (pose.twist or 0)
  body.floor = frame({ pose.x or 0, 0, pose.z or 0 }, yaw, size)
  body.pelvis = body.floor(hips[1], PELVIS + hips[2], hips[3])
  local lean, tilt = pose.lean or 0, pose.tilt or 0
  body.neck = frame(body.pelvis, yaw, size * SPINE)(sin(tilt), cos(tilt) * cos(lean), sin(lean))
  for side, sign in pairs(skeleton.sides) do
    add_leg(body, side, sign)
    aim_arm(body, side, sign)
  end
  return body
end

function skeleton.solo(look, pose) return bend_arms(stand(look, pose)) end

local function pull(point, towards, share)
  for axis = 1, 3 do point[axis] = point[axis] + (towards[axis] - point[axis]) * share end
end

-- Two weights from 0 to 1 put the partners' hands on each other, whatever their heights:
-- `poses.join` brings his left and her right together, and `poses.embrace` takes his right to her
-- back and her left, unless `poses.free_arm`, to his shoulder.
function skeleton.couple(looks, poses)
  local man, woman = stand(looks.man, poses.man), stand(looks.woman, poses.woman)
  local join, embrace = (poses.join or 0) * 0.47, poses.embrace or 0
  local his = { unpack(man.left.target) }
  pull(man.left.target, woman.right.target, join)
  pull(woman.right.target, his, join)

  local her_back = frame(woman.pelvis, woman.yaw, 1)(12, 0, 9)
  pull(her_back, woman.left.shoulder, 0.55)
  pull(man.right.target, her_back, embrace)
  local his_arm = frame(man.right.shoulder, man.chest_yaw, 1)(-3, 1, 15)
  pull(woman.left.target, his_arm, embrace * (1 - (poses.free_arm or 0)))
  return bend_arms(man), bend_arms(woman)
end

-- Where a joint appears, with y down from the floor's origin. The camera looks down a little.
function skeleton.project(joint) return joint[1], joint[3] * 0.14 - joint[2] end

-- The same angle, between -pi and pi.
function skeleton.wrap(angle) return (angle + math.pi) % (2 * math.pi) - math.pi end

return skeleton
