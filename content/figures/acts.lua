-- Things that people do on the spot. Each act gives a pose for a time in seconds.

local arms = require("figures.arms")
local motion = require("figures.motion")

local wave = motion.wave
local acts = {}

function acts.clap(t)
  local hand = { -0.17 + 0.15 * math.abs(wave(t * 1.9)), -0.06, 0.42 }
  return { left_hand = hand, right_hand = hand, cock = 0.08 * wave(t * 0.7),
    mood = { smile = 1, open = 0.4, brows = 0.7 } }
end

function acts.cheer(t)
  local hand = { 0.45, 0.5 + 0.14 * wave(t * 2.4), 0.2 }
  return {
    left_hand = hand, right_hand = hand, left_grip = "fist", right_grip = "fist",
    hips = { 0, 3 * wave(t * 2.4), 0 },
    swing = 0.5 * wave(t * 1.2), mood = { smile = 1, open = 0.9, brows = 1, lids = 1 },
  }
end

function acts.dazzle(t)
  local hand = { 0.52 + 0.04 * wave(t * 5), 0.18 + 0.03 * wave(t * 4), 0.25 }
  return { left_hand = hand, right_hand = hand, tilt = 0.08 * wave(t * 0.9),
    mood = { smile = 1, open = 0.6, brows = 1 } }
end

function acts.touched(t)
  return { right_hand = arms.chest, cock = 0.14 + 0.04 * wave(t * 0.5), tilt = 0.04,
    mood = { smile = 0.9, worry = 0.6, brows = 0.6 } }
end

function acts.approve(t)
  return {
    left_hand = { 0.5, -0.32 + 0.04 * wave(t * 1.6), 0.3 }, left_grip = "thumb", cock = -0.08,
    mood = { smile = 0.9, brows = 0.5, nod = 0.6 * wave(t * 1.6) },
  }
end

function acts.greet(t)
  return { left_hand = { 0.42 + 0.12 * wave(t * 2), 0.3, 0.2 }, cock = -0.08,
    mood = { smile = 1, open = 0.3, brows = 0.6 } }
end

function acts.explain(t)
  return {
    left_hand = { 0.58 + 0.08 * wave(t * 0.6), -0.14 + 0.08 * wave(t * 1.3), 0.22 }, look = 0.2 * wave(t * 0.3),
    cock = 0.06 * wave(t * 0.5), mood = { smile = 0.4, brows = 0.4 },
  }
end

function acts.ponder(t)
  return { right_hand = arms.chin, right_grip = "point", cock = -0.1, look = 0.3,
    mood = { smile = 0.1, brows = 0.5, gaze = wave(t * 0.3), lids = 0.2 } }
end

function acts.waver(t)
  return { left_hand = { 0.6, -0.2 + 0.08 * wave(t * 2), 0.25 }, cock = 0.12 * wave(t),
    mood = { smile = 0.1, worry = 0.4, lids = 0.25 } }
end

function acts.hope(t)
  local hand = { -0.23, -0.2 + 0.02 * wave(t * 2), 0.36 }
  return {
    left_hand = hand, right_hand = hand, left_grip = "fist", right_grip = "fist", shrug = 1,
    mood = { smile = 0.4, worry = 0.7, brows = 0.7, gaze = wave(t * 0.35) },
  }
end

function acts.listen(t)
  return { right_hand = arms.hip, look = 0.3 * wave(t * 0.25),
    mood = { smile = 0.45, nod = 0.5 * wave(t * 1.1), brows = 0.3 } }
end

function acts.scold(t)
  return { left_hand = { 0.42 + 0.07 * wave(t * 2.6), 0.14, 0.28 }, left_grip = "point",
    mood = { smile = -0.5, worry = -1, lids = 0.25 } }
end

function acts.disapprove(t)
  return { left_hand = arms.folded, right_hand = { -0.42, -0.38, 0.4 }, look = 0.45 * wave(t * 1.3),
    mood = { smile = -0.8, worry = -0.7, lids = 0.45 } }
end

function acts.shrug(t)
  local hand = { 0.5, -0.12 + 0.04 * wave(t * 0.8), 0.2 }
  return { left_hand = hand, right_hand = hand, shrug = 3.5, cock = 0.16,
    mood = { smile = -0.5, worry = 0.9, brows = 1 } }
end

function acts.despair(t)
  return { right_hand = arms.brow, cock = -0.14, look = 0.2 * wave(t * 0.9),
    mood = { smile = -0.9, worry = 1, lids = 1, nod = 0.8 } }
end

function acts.gasp(t)
  local hand = { 0.02, 0.1, 0.26 }
  return { left_hand = hand, right_hand = hand, tilt = 0.02 * wave(t * 2),
    mood = { smile = -0.6, open = 0.9, worry = 0.9, brows = 1, lids = -0.2 } }
end

function acts.droop(t)
  return { shrug = -1.5, cock = 0.12, hips = { 0, -1 + 0.5 * wave(t * 0.5), 0 },
    mood = { smile = -1, worry = 1, lids = 0.45, nod = 1, gaze = -0.5 } }
end

-- The pose of someone who goes from `rest` into an act, breathing and blinking meanwhile.
local function perform(name, rest, time, look)
  local act = motion.with(rest, acts[name](time))
  local pose = motion.blend(rest, act, motion.spring(time, 0, 0.45))
  pose.shrug = (pose.shrug or 0) + 0.35 * wave(time * 0.35)
  pose.mood.lids = math.max(pose.mood.lids or 0, motion.blink(time + look.build.waist) * 1.2 - 0.2)
  if pose.mood.smile > 0 then pose.mood.smile = pose.mood.smile * (1 - (look.reserve or 0) / 2) end
  return pose
end

-- Opens the mouth to a voice's loudness.
local function speak(pose, loudness)
  pose.mood.open = math.min(0.95, loudness * 5.5)
  pose.mood.nod = (pose.mood.nod or 0) - pose.mood.open * 0.25
  pose.mood.lids = pose.mood.lids == 1 and pose.mood.smile > 0 and 0 or pose.mood.lids
end

-- `rest` must place both hands and have a smile.
return { named = acts, perform = perform, speak = speak }
