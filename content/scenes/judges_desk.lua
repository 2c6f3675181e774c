-- A judge behind the desk, seen from the waist up.

local acts = require("figures.acts")
local arms = require("figures.arms")
local effects = require("scenes.effects")
local figure = require("figures.figure")
local glitter = require("theme.glitter")
local motion = require("figures.motion")
local paint = require("theme.paint")
local palette = require("theme.palette")

local desk = {}

local SCALE, EYE_Y = 4.3, 172
local DESK_Y = 404
local REST = { left_hand = arms.desk, right_hand = arms.desk, mood = { smile = 0.2 } }

-- The wall behind each judge, in the game's judge order.
desk.colours = { "#c2389a", "#1fa8b8", "#6a5cf0" }

function desk.draw_wall(c, colour)
  c:paint(paint.radial(320, 230, 430, paint.darker(colour, 0.15), paint.darker(colour, 0.65), palette.night))
  for ray = 0, 11 do
    c:move(320, 430):arc(320, 430, 600, math.pi * (1 + (ray + 0.25) / 12), math.pi * (1 + (ray + 0.75) / 12))
  end
  c:fill(palette.white, 0.05)
  effects.bokeh(c, 34, { palette.gold, colour, palette.lilac })
  c:circle(320, 270, 232):circle(320, 270, 246):stroke(palette.gold, 2, 0.5)
  for i = 0, 39 do
    local x, y = 320 + 239 * math.sin(i * math.pi / 20), 270 + 239 * math.cos(i * math.pi / 20)
    glitter.light(c, x, y, 13, palette.gold, 0.7)
    c:circle(x, y, 3.2):fill(palette.gold_light)
  end
end

local function draw_desk(c)
  c:rect(0, DESK_Y, 640, 40):fill(paint.vertical(DESK_Y, DESK_Y + 40, "#3c2878", "#6a50b0"))
  c:rect(0, DESK_Y + 40, 640, 40):fill(palette.indigo)
  c:rect(0, DESK_Y + 38, 640, 6):fill(paint.gold(DESK_Y + 38, DESK_Y + 44))
  for x = 40, 640, 80 do glitter.star(c, x, 463, 9) end
  c:fill(palette.gold, 0.8)
  c:poly({ 84, 372, 116, 372, 112, 424, 88, 424 }):fill_stroke("#ffffff28", "#ffffff88", 1.5)
  c:poly({ 87, 390, 113, 390, 111, 422, 89, 422 }):fill(palette.teal_light, 0.3)
end

-- A paddle whose handle ends at 0, 0. It shows its back until `flip` has gone from 0 to 1.
function desk.draw_paddle(c, mark, flip)
  c:capsule(0, 4, 1.2, 0, -12, 1.2):fill(palette.gold_dark)
  c:save():translate(0, -25):scale(math.abs(math.cos(math.pi * flip)), 1)
  c:circle(0, 0, 16):fill(paint.gold(-16, 16))
  if flip < 0.5 then
    c:circle(0, 0, 14):fill(palette.plum)
    glitter.star(c, 0, 0.5, 9):fill(palette.gold)
  else
    c:circle(0, 0, 14):fill(palette.white)
    c:text(tostring(mark), 0, 0, { font = "black", size = mark == 10 and 18.5 or 23, align = "centre",
      paint = palette.indigo })
  end
  c:restore()
end

local function draw_judge(c, look, pose)
  local floor = EYE_Y + figure.eye_level(look) * SCALE
  c:save():translate(320, floor):scale(SCALE)
  figure.solo(c, look, pose, {
    depth = 1,
    draw = function()
      c:save():scale(1 / SCALE):translate(-320, -floor)
      draw_desk(c)
      c:restore()
    end,
  })
  c:restore()
end

-- Gives the frame function of a judge who takes the poses that `direct(time, loudness)` gives.
local function shot(look, colour, direct)
  local wall = effects.still(function(c) desk.draw_wall(c, colour) end)
  return function(c, time, _, loudness)
    wall(c)
    draw_judge(c, look, direct(time, loudness))
  end
end

function desk.reaction(look, colour, act)
  return shot(look, colour, function(time) return acts.perform(act, REST, time + 0.1, look) end)
end

function desk.comment(look, colour, act)
  return shot(look, colour, function(time, loudness)
    local pose = acts.perform(act, REST, math.max(0, time - 0.2), look)
    acts.speak(pose, loudness)
    return pose
  end)
end

-- The paddle goes up at once, and is turned round `reveal` seconds in.
function desk.marking(look, colour, mark, reveal)
  local pleased = (mark - 4.5) / 5.5
  return shot(look, colour, function(time, loudness)
    local lift, flip = motion.spring(time, 0, 0.5), motion.ramp(time, reveal - 0.2, reveal + 0.1)
    local teasing = reveal > 1 and (1 - flip) * motion.wave(time * 1.6) or 0
    local pose = motion.blend(REST, {
      left_hand = { 0.42 + 0.05 * teasing, -0.14, 0.36 },
      right_hand = mark > 8 and flip > 0 and motion.blend(arms.desk, arms.jazz, flip) or arms.desk,
      tilt = -0.04 + 0.03 * teasing, cock = -0.08 * flip, look = 0.4 * (1 - flip),
      mood = { smile = pleased * flip, worry = -math.max(0, -pleased) * flip, brows = 0.7, gaze = 1 - flip,
        lids = 0 },
    }, lift)
    pose.left_grip = "fist"
    pose.left_prop = function(c, x, y)
      c:save():translate(x, y):rotate(0.08 * teasing + 0.6 * (1 - lift)):scale(1, 0.15 + 0.85 * lift)
      desk.draw_paddle(c, mark, flip)
      local glint = motion.window(time, reveal, reveal + 0.7, 0.3)
      if mark > 6 and glint > 0 then glitter.sparkle(c, 11, -36, 10 * glint) end
      c:restore()
    end
    acts.speak(pose, loudness)
    if pleased > 0.5 then pose.mood.open = math.max(pose.mood.open, 0.3 * flip) end
    return pose
  end)
end

return desk
