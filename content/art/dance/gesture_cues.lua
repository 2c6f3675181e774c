-- For each gesture, the disc behind its silhouette and the card that names it and shows its taps.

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

local arrow_size, arrow_pitch, tap_gap = 24, 27, 22

local function arrows_in(tap) return (tap.left and 1 or 0) + (tap.right and 1 or 0) end

-- The same arrows as on the lanes, so that the card suits either player and any controller.
-- Those that are tapped together share a capsule.
local function draw_taps(c, taps, centre, y)
  local width = -tap_gap
  for _, tap in ipairs(taps) do width = width + arrows_in(tap) * arrow_pitch + tap_gap end

  local x = centre - width / 2
  for i, tap in ipairs(taps) do
    c:rect(x - 3, y - 15, arrows_in(tap) * arrow_pitch + 6, 30, 9):fill(palette.lilac, 0.2)
    for _, side in ipairs({ "left", "right" }) do
      if tap[side] then
        steps.arrow(c, tap[side], x + arrow_pitch / 2, y, arrow_size, steps.colour[side])
        x = x + arrow_pitch
      end
    end
    if i < #taps then
      local gap = x + tap_gap / 2
      c:poly({ gap - 2, y - 4, gap + 2, y, gap - 2, y + 4 }, true):stroke(palette.gold_light, 1.8)
    end
    x = x + tap_gap
  end
end

for i, cue in ipairs(cues) do
  local name, taps = gestures[i].name, gestures[i].taps

  steps.texture("SilhoueteMoveIcons/DANCEBACKGROUND_" .. cue.disc, 84, 84, function(c)
    c:circle(42, 42, 39):fill(palette.night)
    c:circle(42, 42, 36.5):fill_stroke(paint.radial(42, 30, 50, cue.colour, paint.darker(cue.colour, 0.55)), paint.gold(6, 78), 3)
  end)

  steps.texture("textures/GestureText_" .. cue.card, 208, 78, function(c, width, height)
    widgets.panel(c, 1, 1, width - 2, height - 2, { colour = paint.darker(cue.colour, 0.55), alpha = 0.85 })
    c:text(name, width / 2, 16, { font = "black", size = 18, align = "centre", paint = palette.gold_light })
    draw_taps(c, taps, width / 2, 43)
    c:text("Keep tapping in turn!", width / 2, 66.5, { size = 12, align = "centre", paint = palette.white })
  end)
end
