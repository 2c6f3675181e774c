-- The eight gestures, as limits on what the two accelerometers read (in g). A hand at rest reads
-- x 0, y -1; a swing upwards lowers y. The key patterns that satisfy them are in gestures.lua.

local REMOTE_X, REMOTE_Y, NUNCHUK_X, NUNCHUK_Y = 0, 1, 3, 4
local rest = { [REMOTE_X] = 0, [REMOTE_Y] = -1, [NUNCHUK_X] = 0, [NUNCHUK_Y] = -1 }

local REACH = 0.7 -- How far from rest a swing must get.

-- The axis swings to and fro, taking up to `slowest` seconds each way.
local function swings(axis, slowest)
  return {
    Type = 2, Axis = axis, MaxPeak = rest[axis] + REACH, MinPeak = rest[axis] - REACH,
    MinPeriod = 0.07, MaxPeriod = slowest or 0.65,
  }
end

local function stays(axis)
  return { Type = 0, Axis = axis, Min = rest[axis] - REACH, Max = rest[axis] + REACH }
end

-- Two axes that already swing do so the same way, or against each other.
local function together(a, b) return { Type = 3, Axis1 = a, Axis2 = b, Min = -90, Max = 90 } end
local function opposed(a, b) return { Type = 3, Axis1 = a, Axis2 = b, Min = 90, Max = 270 } end

local function both(a, b, relation)
  return { Constraints = { swings(a), swings(b), relation(a, b) } }
end

-- In this order, a swing goes unseen when the other hand makes one at the same moment.
local function alone(axis, other)
  return { Constraints = { stays(other), swings(axis) } }
end

Gestures = {
  both(REMOTE_Y, NUNCHUK_Y, opposed),  -- Mash potato
  both(REMOTE_X, NUNCHUK_X, together), -- Twist
  alone(NUNCHUK_Y, REMOTE_Y),          -- Left maraca
  alone(REMOTE_Y, NUNCHUK_Y),          -- Right maraca
  both(REMOTE_Y, NUNCHUK_Y, together), -- Whoop
  alone(REMOTE_X, NUNCHUK_X),          -- Wave
  -- Locomotion. Whichever way a wheel faces, the hand rises and falls, in two beats each way.
  { Constraints = { swings(REMOTE_Y, 1.3) } },
  both(REMOTE_X, NUNCHUK_X, opposed),  -- Hand jive
}
