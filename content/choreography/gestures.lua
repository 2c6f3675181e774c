-- The gestures as a dancer shows them, each a pose for a phase that repeats from 0 to 1.
-- The dancer is the player's mirror image: the figure's right hand is on the left of the screen.

local arms = require("figures.arms")
local motion = require("figures.motion")

local wave = motion.wave
local gestures = {}

local function bobbing(pose, sway, dip)
  pose.left_foot, pose.right_foot = { 14, 0, 0 }, { -14, 0, 0 }
  pose.hips, pose.roll, pose.swing, pose.knees = { 6 * sway, -5 - 3 * dip, 0 }, 0.3 * sway, -0.6 * sway, 0.4
  pose.tilt = pose.tilt or -0.1 * sway
  return pose
end

local function fists(pose)
  pose.left_grip, pose.right_grip = "fist", "fist"
  return pose
end

local function maraca(c, x, y, look)
  c:capsule(x, y + 3, 2, x - 4, y - 12, 2):fill(look.accent.shade)
  c:ellipse(x - 6, y - 19, 8, 10, -0.3):fill_stroke(look.accent.base, look.accent.shade, look.edge)
  c:ellipse(x - 6, y - 19, 7, 2.2, -0.3):fill(look.accent.shine)
end

function gestures.MashPotato(phase)
  local s = wave(phase)
  return bobbing(fists { left_hand = { 0.42, -0.05 + 0.55 * s, 0.4 },
    right_hand = { 0.42, -0.05 - 0.55 * s, 0.4 } }, s * 0.6, wave(2 * phase))
end

function gestures.Twist(phase)
  local s = wave(phase)
  local pose = fists { left_hand = { 0.35 + 0.5 * s, -0.25, 0.4 },
    right_hand = { 0.35 - 0.5 * s, -0.25, 0.4 }, yaw = -0.6 * s, twist = 0.7 * s }
  return bobbing(pose, -s, 1.5)
end

function gestures.Maracas(phase)
  local s = wave(phase)
  return bobbing(fists { right_hand = { 0.55, 0.05 + 0.42 * s, 0.25 }, right_prop = maraca,
    left_hand = arms.hip }, s * 0.6, s)
end

function gestures.Whoop(phase)
  local hand = { 0.5 - 0.1 * wave(phase), 0.4 + 0.42 * wave(phase), 0.2 }
  return bobbing({ left_hand = hand, right_hand = hand }, 0, -1.5 * wave(phase))
end

function gestures.Wave(phase)
  local s = wave(phase)
  return bobbing({ left_hand = { 0.3 + 0.5 * s, 0.78 - 0.15 * s, 0.15 }, right_hand = arms.hip,
    tilt = 0.12 * s }, -s * 0.7, 0)
end

function gestures.Locomotion(phase)
  local round = { 0.55 + 0.32 * wave(phase), -0.1 + 0.38 * wave(phase + 0.25), 0.3 }
  return bobbing(fists { left_hand = round, right_hand = arms.hip, yaw = 0.3 }, wave(phase) * 0.5,
    wave(phase + 0.75))
end

function gestures.HandJive(phase)
  local out = 0.22 + 0.62 * wave(phase)
  return bobbing({ left_hand = { out, -0.2, 0.45 }, right_hand = { out, -0.42, 0.5 } }, 0, wave(phase))
end

return gestures
