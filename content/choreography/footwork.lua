-- The basic step of a style (choreography/styles.lua), from the hips down.

local motion = require("figures.motion")

local footwork = {}

local STEP_HEIGHT = 6

local function mirrored(stance, forward)
  local function foot(place) return { -place[1], place[2], place[3] * forward } end
  return { beat = stance.beat, left = foot(stance.right), right = foot(stance.left), weight = -stance.weight,
    rise = stance.rise }
end

-- The stance of the nth row, counting from 0 through as many halves as it takes.
local function stance(style, n)
  local halves = math.floor(n / #style.steps)
  local row = style.steps[n % #style.steps + 1]
  local found = {
    beat = halves * style.half + row[1],
    left = { row[2], row[8] or 0, row[3] }, right = { row[4], 0, row[5] }, weight = row[6], rise = row[7],
  }
  return halves % 2 == 0 and found or mirrored(found, style.box and -1 or 1)
end

local function stance_at(style, beat)
  local n = math.floor(beat / style.half) * #style.steps
  while stance(style, n + 1).beat <= beat do n = n + 1 end
  local from, to = stance(style, n), stance(style, n + 1)
  local u = (beat - from.beat) / (to.beat - from.beat)
  local stride = motion.ramp(u, 1 - style.attack, 1)
  local now = motion.blend(from, to, motion.ramp(u, (1 - style.attack) * 0.6, 1))
  for _, side in ipairs({ "left", "right" }) do
    local distance = math.abs(to[side][1] - from[side][1]) + math.abs(to[side][3] - from[side][3])
    now[side] = motion.blend(from[side], to[side], stride)
    now[side][2] = now[side][2] + math.sin(math.pi * stride) * STEP_HEIGHT * math.min(1, distance / 16)
  end
  now.rise = now.rise - style.bounce * (0.5 + 0.5 * math.cos(2 * math.pi * beat))
  return now
end

local STANDING = { left = { 7, 0, 0 }, right = { -7, 0, 3 }, weight = 0, rise = 0 }

-- Adds the step to a pose, by as much as `pose.stepping` says. The follower's is the leader's
-- mirror image, and goes back when he goes forward to the degree that they are `facing`.
function footwork.apply(pose, style, beat, follower, facing)
  local now = stance_at(style, beat)
  if follower then now = mirrored(now, 1 - 2 * facing) end
  now = motion.blend(pose.stance or STANDING, now, pose.stepping)

  local left, right, weight = now.left, now.right, now.weight
  local function between(axis)
    return (left[axis] + right[axis] + weight * 0.6 * (left[axis] - right[axis])) / 2
  end
  local grounded = 1 - math.min(1, (left[2] + right[2]) / 25)
  local spread = ((left[1] - right[1]) ^ 2 + (left[3] - right[3]) ^ 2) * grounded
  local roll = weight * style.hips * (follower and 1 or 0.65)
  pose.left_foot, pose.right_foot = left, right
  pose.hips = { between(1) + roll * 4, now.rise - spread / 420, between(3) * 0.8 }
  pose.roll = roll * 0.4
  pose.tilt = (pose.tilt or 0) - roll * 0.11 + weight * 0.05 * (1 - math.min(1, style.hips))
  pose.twist = (pose.twist or 0) + roll * 0.16
  pose.cock = (pose.cock or 0) + weight * 0.06
end

return footwork
