-- The figures of a routine: where the partners are and what they do above the waist. Each is a
-- function of how far through it they are (0 to 1), the song's beat and the style, and gives
-- { man, woman, facing } and the holds of figures/skeleton.lua. The man starts and ends every
-- figure on the left.

local arms = require("figures.arms")
local gestures = require("choreography.gestures")
local motion = require("figures.motion")

local ramp, wave, window, with = motion.ramp, motion.wave, motion.window, motion.with
local QUARTER, TURN = math.pi / 2, math.pi * 2

local figures = {}

-- The style's arm phrase; each shape is reached on its beat.
local function free_arms(style, beat)
  local position = beat / style.arm_beats
  local function shape(n)
    local names = style.arms[n % #style.arms + 1]
    return { arms[names[1]], arms[names[2]] }
  end
  local share = ramp(position % 1, 1 - style.attack, 1)
  local hands = motion.blend(shape(math.floor(position)), shape(math.floor(position) + 1), share)
  for _, hand in ipairs(hands) do
    -- Hands travel on an arc in front of the body, not through the shoulder.
    hand[1], hand[3] = hand[1] + 0.14 * math.sin(math.pi * share), hand[3] + 0.3 * math.sin(math.pi * share)
  end
  return hands[1], hands[2]
end

-- The ballroom hold, turned by `angle` about x; `opening` turns both towards the camera.
local function hold(x, angle, opening)
  local dx, dz = 20 * math.cos(angle), -20 * math.sin(angle)
  return {
    man = { x = x - dx, z = -dz, yaw = QUARTER + angle - opening, left_hand = arms.frame,
      right_hand = arms.back, lean = -0.05, elbows = 0.6 },
    woman = { x = x + dx, z = dz, yaw = angle - QUARTER + opening, right_hand = arms.frame,
      left_hand = arms.shoulder, lean = -0.2, look = 0.5, elbows = 0.6 },
    join = 1, embrace = 1, facing = 1,
  }
end

-- Side by side and `gap` apart, turned towards each other by `inwards`, in mirror image.
local function apart(gap, inwards, inner, outer)
  return {
    man = { x = -gap / 2, yaw = inwards, left_hand = inner, right_hand = outer, look = -inwards * 0.4 },
    woman = { x = gap / 2, z = 2, yaw = -inwards, right_hand = inner, left_hand = outer,
      look = inwards * 0.4 },
    join = 0, facing = inwards / QUARTER,
  }
end

function figures.sway(u)
  return hold(22 * wave(u), 0.35 * wave(u + 0.1), 0.25)
end

function figures.rotate(u)
  return hold(55 * wave(u), TURN * (0.6 * u + 0.4 * ramp(u, 0, 1)), 0)
end

-- In hold across the floor and back, looking the way they go.
function figures.promenade(u, beat, style)
  local heading = motion.clamp(math.cos(TURN * u) * (style.snaps and 9 or 2.5), -1, 1)
  local poses = hold(95 * wave(u), -0.3 * heading, 0.35)
  poses.man.look, poses.woman.look = heading - 1, heading + 1
  poses.man.tilt, poses.woman.tilt = 0.08 * heading, 0.1 * heading
  return poses
end

-- Hand in hand and both facing the way they go, across the floor and back.
function figures.stroll(u, beat, style)
  local heading = motion.clamp(math.cos(TURN * u) * 2.5, -1, 1)
  local poses = apart(84, 0, arms.low, (free_arms(style, beat)))
  for _, pose in ipairs({ poses.man, poses.woman }) do
    pose.x, pose.yaw, pose.look = pose.x + 70 * wave(u), 0.6 * heading, -0.4 * heading
  end
  poses.join = 1
  return poses
end

-- She dances in front of him, and they lean out to opposite sides with their arms spread.
function figures.shadow(u, beat, style)
  local close, out = window(u, -0.1, 1.05, 0.25), wave(beat / (2 * style.half) - 0.1)
  local poses = apart(84 - 44 * close, 0, arms.side, arms.side)
  poses.man.z, poses.woman.z = -24 * close, 14 * close
  poses.man.tilt, poses.woman.tilt = (-0.1 + 0.1 * out) * close, (0.1 + 0.1 * out) * close
  poses.man.left_hand = motion.blend(arms.low, arms.high, close)
  poses.woman.right_hand = arms.hip
  poses.woman.left_hand = motion.blend(arms.side, arms.high, 0.5 - 0.5 * out)
  return poses
end

-- They prowl once round each other, face to face.
function figures.circle(u, beat, style)
  local angle = TURN * ramp(u, 0, 1)
  local poses = apart(0, QUARTER - 0.7 * math.cos(angle), arms.hip, (free_arms(style, beat)))
  for role, sign in pairs({ man = -1, woman = 1 }) do
    local pose = poses[role]
    pose.x, pose.z, pose.yaw = sign * 46 * math.cos(angle), -sign * 40 * math.sin(angle), pose.yaw + angle
    pose.look = sign * 0.4 * math.cos(angle)
  end
  return poses
end

-- She spins past in front of him to his other side, and back again.
function figures.change_places(u, beat, style)
  local there, back = ramp(u, 0.1, 0.42), ramp(u, 0.62, 0.94)
  local passed = math.pi * (there - back)
  local poses = apart(0, 0, free_arms(style, beat))
  for role, sign in pairs({ man = -1, woman = 1 }) do
    local pose = poses[role]
    pose.x, pose.z = sign * 58 * math.cos(passed), sign * 30 * math.sin(passed)
    pose.yaw = -sign * 0.4 * math.cos(passed)
  end
  poses.woman.yaw = poses.woman.yaw - TURN * (there - back)
  return poses
end

-- Arms wide and shoulders shaking, one leans in as the other leans away.
function figures.shimmy(u, beat)
  local poses = apart(116, 0.5, arms.jazz, arms.offer)
  for role, sign in pairs({ man = 1, woman = -1 }) do
    poses[role].lean, poses[role].twist = 0.36 * sign * wave(2 * u), 0.3 * wave(2 * beat)
  end
  return poses
end

-- Side by side, crouching and swinging their arms from one side to the other.
function figures.swing(u, beat)
  local out = wave(beat / 4 - 0.25)
  local poses = apart(116, 0)
  for _, pose in ipairs({ poses.man, poses.woman }) do
    pose.x, pose.yaw, pose.lean, pose.tilt = pose.x + 36 * wave(u), 0.35 * out, 0.14, -0.12 * out
    pose.left_hand = { 0.25 + 0.55 * out, -0.25 + 0.3 * out, 0.45 }
    pose.right_hand = { 0.25 - 0.55 * out, -0.25 - 0.3 * out, 0.45 }
  end
  return poses
end

-- Both show the gesture that the chart asks of the player.
for name, gesture in pairs(gestures) do
  figures[name] = function(_, beat)
    local shown = gesture(beat / 2 + 0.25)
    local stance = { left = shown.left_foot, right = shown.right_foot, weight = shown.hips[1] / 6,
      rise = shown.hips[2] }
    local pose = with(shown, { yaw = shown.yaw or 0, stance = stance, stepping = 0 })
    return { man = with(pose, { x = -62 }), woman = with(pose, { x = 62, z = 2 }), facing = 0 }
  end
end

-- Hand in hand, opening out to the audience and closing again.
function figures.open(u, beat, style)
  local out = 0.5 - 0.5 * math.cos(2 * TURN * u)
  local poses = apart(78 + 42 * out, 0.8 - 0.7 * out, arms.offer, (free_arms(style, beat)))
  poses.man.tilt, poses.woman.tilt, poses.join = -0.08 * out, 0.14 * out, 1
  return poses
end

local function under_the_arm(turns, beat)
  local poses = apart(66, 0.6, { 0.4, 0.75, 0.4 }, motion.blend(arms.hip, arms.low, 0.5 + 0.5 * wave(beat / 8)))
  poses.woman.right_hand, poses.woman.left_hand = arms.crown, arms.low
  poses.woman.yaw = poses.woman.yaw - TURN * turns
  poses.man.stepping, poses.woman.stepping, poses.join = 0.55, 0.45, 1
  return poses
end

function figures.underarm(u, beat)
  return under_the_arm(ramp(u, 0.12, 0.5) + ramp(u, 0.56, 0.94), beat)
end

function figures.twirl(u, beat) return under_the_arm(ramp(u, 0.1, 1), beat) end

function figures.solo(u, beat, style)
  local poses = apart(128, 0.3 * wave(u), free_arms(style, beat))
  poses.man.x, poses.woman.x = poses.man.x + 20 * wave(u), poses.woman.x + 20 * wave(u)
  return poses
end

-- Facing each other, one gives ground as the other advances.
function figures.face_off(u, beat, style)
  local poses = apart(92, 0.75, arms.hip, (free_arms(style, beat)))
  for role, sign in pairs({ man = 1, woman = -1 }) do
    local pose = poses[role]
    pose.x, pose.lean = pose.x + 42 * wave(u), 0.16 * sign * wave(u + 0.25)
    pose.twist = 0.16 * wave(beat)
  end
  return poses
end

-- They spin away from each other, strike a line, and spin back.
function figures.pivots(u)
  local away, line = ramp(u, 0.08, 0.42) - ramp(u, 0.62, 0.98), window(u, 0.32, 0.72, 0.14)
  local poses = apart(84 + 110 * away, TURN * -away, motion.blend(arms.chest, arms.side, line),
    motion.blend(arms.low, arms.high, line))
  poses.facing, poses.man.look, poses.woman.look = 0, 0, 0
  poses.man.stepping, poses.woman.stepping = 0.5, 0.5
  return poses
end

-- He lunges, and she arches back over his arm.
local function dip(depth)
  local poses = hold(-12 * depth, 0, 0.3)
  poses.man = motion.blend(poses.man, with(poses.man, {
    lean = 0.3, left_hand = arms.forward, look = -0.5,
    stance = { left = { 4, 0, 24 }, right = { -8, 0, -40 }, weight = 0.75, rise = -4 },
  }), depth)
  poses.woman = motion.blend(poses.woman, with(poses.woman, {
    x = poses.woman.x + 10, z = 3, lean = -0.68, left_hand = { 0.3, 0.72, -0.6 }, look = 1.1, cock = 0.1,
    stance = { left = { 2, 4, 30 }, right = { -6, 0, -12 }, weight = -0.4, rise = -5 },
  }), depth)
  -- Her free arm sweeps round below the shoulder, where it cannot cross her face.
  local sweep, hand = math.sin(math.pi * depth), poses.woman.left_hand
  poses.woman.left_hand = { hand[1] + 0.5 * sweep, hand[2] - 0.8 * sweep, hand[3] }
  poses.man.stepping, poses.woman.stepping, poses.free_arm = 1 - depth, 1 - depth, depth
  return poses
end

function figures.lunge(u) return dip(window(u, 0.25, 0.95, 0.22)) end

-- The last pose: a dip in the slow dances, a flourish in the quick ones.
function figures.finish(u, beat, style)
  if style.bounce < 1 then return dip(1) end
  local poses = apart(86, 0.1, arms.low, arms.high)
  poses.man.stance = { left = { 6, 0, 0 }, right = { -34, 0, 6 }, weight = 0.7, rise = -1 }
  poses.woman.stance = { left = { 34, 0, 6 }, right = { -6, 0, 0 }, weight = -0.7, rise = -1 }
  poses.man.stepping, poses.woman.stepping, poses.join = 0, 0, 1
  poses.man.right_hand = { 0.72, 0.66 + 0.06 * wave(beat / 2), 0.1 }
  return poses
end

-- They come on from the wings, greet the audience, and he bows.
function figures.entrance(u)
  local walking, greeting, bow = 1 - ramp(u, 0.35, 0.5), window(u, 0.05, 0.62, 0.15), window(u, 0.62, 1, 0.17)
  local poses = apart(300 - 200 * ramp(u, -0.2, 0.5), 0.35 + 0.7 * bow, arms.offer,
    motion.blend(arms.low, arms.high, greeting))
  poses.man.lean, poses.man.right_hand = 0.5 * bow, motion.blend(poses.man.right_hand, arms.folded, bow)
  poses.woman.stance = { left = { 4, 0, -16 * bow }, right = { -6, 0, 3 }, weight = 0, rise = -11 * bow }
  poses.man.stepping, poses.woman.stepping, poses.woman.lean = walking, walking, 0.15 * bow
  return poses
end

return figures
