-- Fits a style's figures to a song, and gives the couple's poses at any moment of it.

local figures = require("choreography.figures")
local footwork = require("choreography.footwork")
local motion = require("figures.motion")
local styles = require("choreography.styles")

local routine = {}

local SHORTEST_FIGURE = 3.3 -- seconds
local GESTURE_BARS = 4
local CHANGE_OVER = 0.8 -- seconds in which one figure melts into the next
local CLOTH_LAG = 0.14 -- seconds
local TURN = 2 * math.pi
local ROLES = { "man", "woman" }

-- Figures last two bars or four, and start afresh with each section of the song. A couple takes
-- up the style's routine at a place that depends on the round.
local function add_section(plan, song, section, to)
  local length = song.metre * (2 * song.metre * song.beat < SHORTEST_FIGURE and 4 or 2)
  local from, choices = section.from, plan.style.figures
  if section.gesture then
    from = math.min(to, from + GESTURE_BARS * song.metre)
    plan[#plan + 1] = { figure = section.gesture.move, from = section.from, to = from }
  end
  local count = from < to and math.max(1, math.floor((to - from) / length + 0.5)) or 0
  for n = 1, count do
    plan[#plan + 1] = { figure = choices[(#plan + song.round - 2) % #choices + 1],
      from = from + (n - 1) * length, to = n == count and to or from + n * length }
  end
end

-- The plan holds nothing of the song but its shape, so a new tune does not redraw its video.
function routine.plan(song)
  local style = styles[song.style]
    or error(("%s: choreography/styles.lua has no %s"):format(song.file, song.style), 0)
  local plan = { style = style, beat = song.beat, first_beat = song.firstBeat }
  local timeline, close = song.timeline, (song.bars - 1) * song.metre
  plan[1] = { figure = "entrance", from = -1, to = timeline[1].to }
  for i = 2, #timeline - 1 do add_section(plan, song, timeline[i], math.min(timeline[i].to, close - 1)) end
  local ending = plan[#plan].to
  if ending < close - 1 then plan[#plan + 1] = { figure = "twirl", from = ending, to = close - 1 } end
  plan[#plan + 1] = { figure = "finish", from = close - 1, to = close + 8 }
  plan.finish = song.firstBeat + close * song.beat
  return plan
end

-- A few figures of a style, to no song in particular.
function routine.showcase(style, names, beat)
  local plan = { style = styles[style], beat = beat, first_beat = 0, finish = math.huge }
  for i, name in ipairs(names) do plan[i] = { figure = name, from = (i - 1) * 6, to = i * 6 } end
  return plan
end

function routine.beat_at(plan, time) return (time - plan.first_beat) / plan.beat end

-- The number of the figure being danced.
function routine.figure_at(plan, time)
  local beat, n = routine.beat_at(plan, time), #plan
  while n > 1 and plan[n].from > beat do n = n - 1 end
  return n
end

local function dance_figure(plan, n, beat)
  local entry = plan[n]
  local poses = figures[entry.figure](motion.clamp((beat - entry.from) / (entry.to - entry.from), 0, 1), beat,
    plan.style)
  for _, role in ipairs(ROLES) do poses[role].stepping = poses[role].stepping or 1 end
  return poses
end

local function pose_couple(plan, time)
  local n, beat = routine.figure_at(plan, time), routine.beat_at(plan, time)
  local poses = dance_figure(plan, n, beat)
  local change = motion.ramp((beat - plan[n].from) * plan.beat, 0,
    plan[n].figure == "finish" and plan.beat or CHANGE_OVER)
  if n > 1 and change < 1 then
    local before, start = dance_figure(plan, n - 1, beat), dance_figure(plan, n, plan[n].from)
    for _, role in ipairs(ROLES) do
      -- Whole turns already made must not be unwound.
      before[role].yaw = before[role].yaw + TURN * math.floor((start[role].yaw - before[role].yaw) / TURN + 0.5)
    end
    poses = motion.blend(before, poses, change)
  end
  for _, role in ipairs(ROLES) do
    footwork.apply(poses[role], plan.style, beat, role == "woman", poses.facing)
  end
  return poses
end

local function hips_across(pose)
  return pose.x + pose.hips[1] * math.cos(pose.yaw) + pose.hips[3] * math.sin(pose.yaw)
end

-- Hair and cloth go by where the dancer was a moment ago.
function routine.poses_at(plan, time, looks)
  local poses, earlier = pose_couple(plan, time), pose_couple(plan, time - CLOTH_LAG)
  for i, role in ipairs(ROLES) do
    local pose, was = poses[role], earlier[role]
    local turned = math.abs((pose.yaw - was.yaw + math.pi) % TURN - math.pi)
    pose.swing = math.tanh((hips_across(was) - hips_across(pose)) / 13)
    pose.flare = math.tanh(turned * 1.1 + math.abs(pose.swing) * 0.2)
    pose.clear_face = true
    local smile = (time > plan.finish and 1 or plan.style.smile) * (1 - (looks[role].reserve or 0))
    pose.mood = { smile = smile, open = smile > 0.7 and 0.35 or 0, lids = motion.blink(time + i),
      brows = smile - 0.3 }
  end
  return poses
end

return routine
