-- The players' pointers, the bar of the swipe, and the sign that HOME must wait.

local paint = require("theme.paint")
local palette = require("theme.palette")
local pictures = require("theme.pictures")

-- The sprite's top-left corner is the spot pointed at.
local function pointer(name, player, colour)
  local arrow = { 1.5, 1.5, 27, 17, 17, 19.5, 22.5, 30, 17, 33, 11.5, 22.5, 3.5, 30 }
  pictures.frontend(name, 40, 40, function(c)
    c:save():translate(1.5, 2):blurred(1.5, function(shadow) shadow:poly(arrow):fill("#000000a0") end):restore()
    c:poly(arrow):stroke(palette.night, 3)
    c:poly(arrow):fill_stroke(paint.linear(2, 2, 22, 30, palette.white, colour, colour), palette.white, 1)
    c:circle(31, 30, 7):fill_stroke(palette.indigo, colour, 1.5)
    c:text(player, 31, 30, { font = "black", size = 11, align = "centre", paint = palette.white })
  end)
end

pointer("pointer", "1", palette.gold)
pointer("pointer2", "2", palette.teal)

-- Drawn four times as wide and the whole height of the screen. Its glow trails to the right.
disc.texture {
  name = "frontend/TransitionBar", archive = "start_up", width = 24, height = 4, scale = 8,
  draw = function(c, width)
    c:paint({
      linear = { 0, 0, width, 0 },
      0.25, paint.alpha(palette.gold, 0),
      0.44, paint.alpha(palette.gold, 0.6),
      0.48, palette.white,
      0.52, palette.white,
      0.57, paint.alpha(palette.gold, 0.8),
      0.72, paint.alpha(palette.rose, 0.3),
      1, paint.alpha(palette.orchid, 0),
    })
  end,
}

disc.texture {
  name = "test/nohome", archive = "start_up", width = 56, height = 56,
  draw = function(c)
    c:circle(28, 28, 26):fill(palette.night, 0.85)
    c:poly({ 28, 12, 44, 27, 39, 27, 39, 41, 31.5, 41, 31.5, 31, 24.5, 31, 24.5, 41, 17, 41, 17, 27, 12, 27 })
    c:fill(palette.white)
    c:circle(28, 28, 24):move(11, 11):line(45, 45):stroke(palette.rose, 4.5)
  end,
}
