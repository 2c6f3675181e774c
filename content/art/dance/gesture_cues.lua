-- For each gesture, the disc behind its silhouette and the card that names it. Both show its taps:
-- the disc so that the hands can get ready while it comes, the card to be read while it lasts.

local gestures = require("gestures")
local paint = require("theme.paint")
local palette = require("theme.palette")
local steps = require("theme.steps")
local widgets = require("theme.widgets")

-- In the order of gestures.lua.
local cues = {
  { card = "mashpotato", disc = "RED", colour = "#e02f45" },
  { card = "twist", disc = "BLUE", colour = "#2f6fe8" },
  { card = "MaracasLeft", disc = "DEEPORANGE", colour = "#e8561c" },
  { card = "MaracasRight", disc = "ORANGE", colour = "#f08c1a" },
  { card = "whoops", disc = "PURPLE", colour = "#8a35d6" },
  { card = "hiphop", disc = "GREEN", colour = "#22a552" },
  { card = "locomotion", disc = "YELLOW", colour = "#d9ae12" },
  { card = "jive", disc = "LILAC", colour = "#a083e8" },
}

local sides = { "left", "right" }

-- The disc

local disc_width, disc_height, wing_reach, wing_middle = 144, 84, 70, 53
local outwards = { left = -1, right = 1 }
local compass = { up = { 0, -1 }, right = { 1, 0 }, down = { 0, 1 }, left = { -1, 0 } }

-- A wing on the side of each foot that takes part: two taps one above the other, four as a wheel.
local function draw_wing(c, taps, side)
  local x, colour = outwards[side] * wing_middle, steps.colour[side]
  c:rect(math.min(0, outwards[side] * wing_reach), -30, wing_reach, 60, 14):fill_stroke(palette.night, colour, 2)
  for i, tap in ipairs(taps) do
    if #taps == 2 then
      steps.arrow(c, tap[side], x, (i - 1.5) * 27, 24, colour)
    else
      local across, down = unpack(compass[tap[side]])
      steps.arrow(c, tap[side], x + 8 * across, 17 * down, 15, colour)
    end
  end
end

local function draw_disc(c, taps, colour)
  c:translate(disc_width / 2, disc_height / 2)
  for _, side in ipairs(sides) do
    if taps[1][side] then draw_wing(c, taps, side) end
  end
  c:circle(0, 0, 37.5):fill(palette.night)
  c:circle(0, 0, 35):fill_stroke(paint.radial(0, -12, 50, colour, paint.darker(colour, 0.55)), paint.gold(-36, 36), 3)
end

-- The card

local tap_pitch, tap_gap = 27, 22

local function feet_in(tap) return (tap.left and 1 or 0) + (tap.right and 1 or 0) end

-- From left to right; what is tapped together shares a capsule. `draw(side, direction, x)` draws one.
local function draw_taps(c, taps, centre, y, scale, draw)
  local width = -tap_gap
  for _, tap in ipairs(taps) do width = width + feet_in(tap) * tap_pitch + tap_gap end

  c:save():translate(centre, y):scale(scale)
  local x = -width / 2
  for i, tap in ipairs(taps) do
    c:rect(x - 3, -15, feet_in(tap) * tap_pitch + 6, 30, 9):fill(palette.lilac, 0.2)
    for _, side in ipairs(sides) do
      if tap[side] then
        draw(side, tap[side], x + tap_pitch / 2)
        x = x + tap_pitch
      end
    end
    if i < #taps then
      local gap = x + tap_gap / 2
      c:poly({ gap - 2, -4, gap + 2, 0, gap - 2, 4 }, true):stroke(palette.gold_light, 1.8)
    end
    x = x + tap_gap
  end
  c:restore()
end

-- The lanes' arrows suit either player and any controller. Under them stand the first keys.
local function draw_card(c, gesture, colour, width, height)
  local centre = width / 2
  widgets.panel(c, 1, 1, width - 2, height - 2, { colour = paint.darker(colour, 0.55), alpha = 0.9 })
  c:text(gesture.name .. ": keep tapping!", centre, 14, { font = "black", size = 17, align = "centre", paint = palette.gold_light })
  draw_taps(c, gesture.taps, centre, 39, 0.95, function(side, direction, x)
    steps.arrow(c, direction, x, 0, 24, steps.colour[side])
  end)
  c:text("P1 keys", 12, 65, { font = "bold", size = 11, paint = palette.white })
  draw_taps(c, gesture.taps, centre, 65, 0.68, function(side, direction, x)
    widgets.key_cap(c, steps.keys[side][direction], x, 0, 25, steps.keys[side].colour)
  end)
end

for i, cue in ipairs(cues) do
  local gesture = gestures[i]
  steps.texture("SilhoueteMoveIcons/DANCEBACKGROUND_" .. cue.disc, disc_width, disc_height, function(c)
    draw_disc(c, gesture.taps, cue.colour)
  end)
  -- Two players' cards stand 80 apart.
  steps.texture("textures/GestureText_" .. cue.card, 244, 80, function(c, width, height)
    draw_card(c, gesture, cue.colour, width, height)
  end)
end
