-- Easing, and blending of poses, which are nested tables of numbers.

local motion = {}

function motion.clamp(value, least, most) return math.max(least, math.min(most, value)) end

-- Rises smoothly from 0 to 1 as `t` goes from `from` to `to`.
function motion.ramp(t, from, to)
  local u = motion.clamp((t - from) / (to - from), 0, 1)
  return u * u * (3 - 2 * u)
end

-- Like ramp, but overshoots a little before it settles.
function motion.spring(t, from, to)
  local u = motion.clamp((t - from) / (to - from), 0, 1) - 1
  return 1 + u * u * (2.7 * u + 1.7)
end

-- Up and down again between `from` and `to`, taking `edge` over each.
function motion.window(t, from, to, edge)
  return motion.ramp(t, from, from + edge) - motion.ramp(t, to - edge, to)
end

-- From -1 to 1 and back, once in each unit of `turns`.
function motion.wave(turns) return math.sin(2 * math.pi * turns) end

-- How far the eyes are shut at a time in seconds.
function motion.blink(time) return motion.window(time % 2.9, 1.2, 1.42, 0.09) end

-- A number that one side lacks counts as 0; what is not a number changes half way.
function motion.blend(from, to, share)
  local kind = type(from == nil and to or from)
  if kind == "number" then return (from or 0) + ((to or 0) - (from or 0)) * share end
  if kind ~= "table" or from == nil or to == nil then
    if share < 0.5 then return from else return to end
  end
  local blended = {}
  for key, value in pairs(from) do blended[key] = motion.blend(value, to[key], share) end
  for key, value in pairs(to) do
    if from[key] == nil then blended[key] = motion.blend(nil, value, share) end
  end
  return blended
end

-- A copy of `base` with the fields of `changes`.
function motion.with(base, changes)
  local merged = {}
  for key, value in pairs(base) do merged[key] = value end
  for key, value in pairs(changes) do merged[key] = value end
  return merged
end

return motion
