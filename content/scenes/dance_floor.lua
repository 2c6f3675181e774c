-- A couple dancing a routine in the ballroom.

local ballroom = require("scenes.ballroom")
local effects = require("scenes.effects")
local figure = require("figures.figure")
local looks = require("figures.looks")
local paint = require("theme.paint")
local palette = require("theme.palette")
local routine = require("choreography.routine")

local STAGE = ballroom.STAGE
local CLOSE_ZOOM, CLOSE_FOCUS = 1.6, 172
local LANE_SHADE = paint.vertical(340, 450, paint.alpha(palette.night, 0), paint.alpha(palette.night, 0.85))

-- The figures that keep the couple near the middle, and so can be seen close.
local CLOSE_UPS = { sway = true, underarm = true, lunge = true, open = true, shimmy = true }

local function aim(c, close)
  if close then c:translate(320, CLOSE_FOCUS + 26):scale(CLOSE_ZOOM):translate(-320, -CLOSE_FOCUS) end
end

local function draw_shadows(c, poses)
  for _, pose in ipairs({ poses.man, poses.woman }) do
    local x, y = pose.x + pose.hips[1] * math.cos(pose.yaw), (pose.z or 0) * 0.14
    c:ellipse(x, y, 36, 6.5):fill(palette.night, 0.2):ellipse(x, y, 24, 4):fill(palette.night, 0.25)
  end
end

-- Gives the function that draws the routine at a time in seconds.
return function(plan, couple)
  local style, rooms = plan.style, {}
  local set, lights = require("scenes.sets." .. style.set), style.lights[couple.starter and 1 or 2]
  local dancers = looks.of_couple(couple, style.skirt)
  for _, close in ipairs({ false, true }) do
    rooms[close] = effects.still(function(c)
      aim(c, close)
      c:blurred(close and 1.5 or 0, function() ballroom.draw_room(c, set, lights) end)
    end)
  end

  return function(c, time)
    local n = routine.figure_at(plan, time)
    local close = n < #plan - 1 and CLOSE_UPS[plan[n].figure] and not CLOSE_UPS[plan[n + 1].figure] or false
    local poses = routine.poses_at(plan, time, dancers)
    rooms[close](c)
    c:save()
    aim(c, close)
    ballroom.draw_lights(c, set, lights, time, routine.beat_at(plan, math.min(time, plan.finish)))
    c:translate(STAGE.x, STAGE.y):scale(STAGE.scale)
    draw_shadows(c, poses)
    figure.couple(c, dancers, poses)
    c:restore()
    if close then c:rect(0, 340, 640, 140):fill(LANE_SHADE) end
    if time > plan.finish then effects.confetti(c, time - plan.finish, 2.6) end
  end
end
