-- What surrounds the menus: the ground, the bumpers with their prompt words, the arrows and labels.

local glitter = require("theme.glitter")
local lettering = require("theme.lettering")
local paint = require("theme.paint")
local palette = require("theme.palette")
local pictures = require("theme.pictures")
local widgets = require("theme.widgets")

-- Stands in for the background video while that is not loaded.
disc.texture { name = "test/bg", archive = "start_up", width = 640, height = 448, scale = 1, draw = widgets.backdrop }

pictures.frontend("blend", 8, 64, function(c, _, height)
  c:paint(paint.vertical(0, height, palette.night, paint.alpha(palette.night, 0)))
end)

pictures.frontend("bar", 64, 8, function(c, _, height) c:paint(paint.gold(0, height)) end)

-- A ribbon in from the edge of the screen, cut in two where its tip starts. It carries a prompt on
-- some screens and nothing on others, so it is stitched and woven like a sash, and looks finished without one.
local ribbon_length, ribbon_top, ribbon_bottom = 112, 5, 43
local ribbon_middle = (ribbon_top + ribbon_bottom) / 2

local function ribbon(c)
  local radius = (ribbon_bottom - ribbon_top) / 2
  local function outline(c, drop) return c:rect(-40, ribbon_top + drop, ribbon_length + 60, 2 * radius, radius) end
  outline(c, 3):fill(palette.night, 0.45)
  outline(c, 0):fill(paint.vertical(ribbon_top, ribbon_bottom, "#5e1d6b", palette.plum, "#2d0f42"))
  -- Stitching just inside the edge, as far as the round of the tip.
  c:save():dash(4, 3):cap("butt")
  for _, y in ipairs { ribbon_top + 5, ribbon_bottom - 5 } do
    c:move(-40, y):line(ribbon_length + 6, y):stroke(palette.gold, 1, 0.8)
  end
  c:restore()
  -- A faint woven pattern between the stitches, quiet enough to print a word over.
  for x = -36, ribbon_length + 4, 14 do
    glitter.star(c, x, ribbon_middle, 3.5, 4, 0.35):fill(palette.gold_light, 0.22)
  end
  outline(c, 0):stroke(paint.gold(ribbon_top, ribbon_bottom), 2)
  glitter.sparkle(c, ribbon_length + 20, ribbon_middle, 9, palette.gold_light)
end

pictures.frontend("TextBumperMain01", ribbon_length, 64, ribbon)
pictures.frontend("TextBumperTip01", 32, 64, function(c) ribbon(c:translate(-ribbon_length, 0)) end)

-- Each word hugs its button's picture: that comes before a select word and after a back word.
local prompt_words = {
  Select = "left", Continue = "left", Confirm = "left", Skip = "left",
  Back = "right", Cancel = "right", Delete = "right",
}
for word, align in pairs(prompt_words) do
  pictures.frontend("TextGFXBar_" .. word, 84, 32, function(c, width, height)
    c:text(word, align == "left" and 2 or width - 2, height / 2, {
      font = "bold", size = 18, align = align, fit = width - 6,
      paint = palette.gold_light, outline = palette.night, outline_width = 1.5,
    })
  end)
end

-- The margin keeps it off the numbers of the song list.
pictures.frontend("LockedText", 124, 32, function(c, width, height)
  c:rect(8, 3, width - 16, height - 6, 13):fill_stroke(paint.alpha(palette.night, 0.9), palette.grey, 1)
  c:move(23.5, 15):arc(27.5, 12.5, 4, math.pi, 2 * math.pi):line(31.5, 15):stroke(palette.gold_light, 2)
  c:rect(21, 14, 13, 10, 2):fill(paint.gold(14, 24))
  c:capsule(27.5, 18, 1.5, 27.5, 21, 0.8):fill(palette.night)
  c:text("Locked", 72, height / 2, { font = "bold", size = 17, align = "centre", paint = palette.lilac })
end)

pictures.frontend("TextGFX_PauseMenu", 256, 64, function(c, _, height)
  lettering.title(c, "Paused", 8, height / 2 - 4, 44, { align = "left" })
end)

for player, colour in ipairs { palette.rose, palette.teal } do
  pictures.frontend("TextGFX_Player" .. player, 152, 48, function(c, width, height)
    widgets.panel(c, 2, 3, width - 4, height - 6, { radius = 21, colour = paint.darker(colour, 0.25) })
    c:text("Player " .. player, width / 2, height / 2, {
      font = "black", size = 23, align = "centre", paint = palette.white, outline = palette.night, outline_width = 1.5,
    })
  end)
end

local quarter_turns = { up = 0, right = 1, down = 2, left = 3 }

-- The path of an arrowhead centred on x, y.
local function arrowhead(c, x, y, size, direction)
  c:save():translate(x, y):rotate(quarter_turns[direction] * math.pi / 2):scale(size)
  return c:poly({ 0, -1, 1, 0.75, 0, 0.35, -1, 0.75 }):restore()
end

-- The sliders grey these while they are idle.
for direction in pairs(quarter_turns) do
  pictures.frontend("arrow_" .. direction, 48, 48, function(c)
    c:glow(paint.alpha(palette.rose, 0.9), 3, function(c) arrowhead(c, 24, 24, 17, direction):fill(palette.white) end)
    arrowhead(c, 24, 24, 15, direction):fill_stroke(paint.gold(8, 40), palette.gold_light, 2)
  end)
end

local ball_looks = {
  OFF = { light = palette.orchid, dark = palette.indigo, arrow = palette.gold_light, halo = palette.night },
  ON = { light = palette.white, dark = "#f2a52c", arrow = palette.plum, halo = palette.gold },
}
for name, direction in pairs { Up = "up", Down = "down" } do
  for state, look in pairs(ball_looks) do
    pictures.frontend("ArrowBall_" .. name .. state, 52, 52, function(c)
      c:blurred(2.5, function(c) c:circle(26, 26, 22):fill(look.halo) end)
      c:circle(26, 26, 20):fill_stroke(paint.radial(20, 16, 32, look.light, look.dark), paint.gold(6, 46), 2)
      c:ellipse(26, 15.5, 12, 7):fill(paint.vertical(8, 23, "#ffffff70", "#ffffff00"))
      arrowhead(c, 26, 26, 9.5, direction):fill_stroke(look.arrow, look.arrow, 1.5)
    end)
  end
end
