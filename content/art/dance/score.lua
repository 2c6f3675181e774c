-- The score bar, its stars, and the signs that grade a step.

local glitter = require("theme.glitter")
local paint = require("theme.paint")
local palette = require("theme.palette")
local steps = require("theme.steps")

steps.texture("textures/ScoreBars", 232, 32, function(c)
  c:rect(1, 2, 230, 28, 14):fill_stroke(paint.vertical(2, 30, palette.violet, palette.indigo), paint.gold(2, 30), 1.5)
  c:rect(64, 4.5, 104, 23, 6):fill_stroke(palette.black, palette.gold_dark, 1)
end)

local function combo_star(c) return glitter.star(c, 16, 17, 11, 5, 0.5) end

steps.texture("textures/ComboHudStar", 32, 32, function(c)
  combo_star(c):fill_stroke(palette.night, palette.grey, 1.2)
end)

steps.texture("textures/ComboHudStar_top", 32, 32, function(c)
  combo_star(c):stroke(palette.gold_light, 1.2)
end)

-- Added over the dark star.
steps.texture("textures/ComboHudStarOn", 32, 32, function(c)
  c:paint(palette.black)
  glitter.light(c, 16, 17, 15, palette.gold)
  combo_star(c):fill(paint.gold(6, 27))
end)

steps.texture("textures/star_largeFull", 56, 56, function(c)
  glitter.light(c, 28, 28, 28, palette.gold)
  glitter.star(c, 28, 29, 21, 5, 0.5):fill_stroke(paint.gold(8, 46), palette.white, 1.5)
  glitter.sparkle(c, 22, 21, 8)
end)

local signs = {
  miss = { "MISS", 22, "#ff5050" },
  ok = { "OK", 19, palette.lilac },
  good = { "GOOD", 21, "#8cf08a" },
  perfect = { "PERFECT", 22, palette.gold, sparkles = true },
}

for name, sign in pairs(signs) do
  steps.texture("textures/" .. name, 128, 40, function(c)
    local text, size, colour = unpack(sign)
    local style = { font = "black", size = size, align = "centre" }
    c:text_path(text, 64, 20, style):stroke(palette.night, 5.5)
    c:text_path(text, 64, 20, style):fill(paint.vertical(10, 30, paint.lighter(colour, 0.7), colour, colour))
    if sign.sparkles then
      glitter.sparkle(c, 14, 11, 8)
      glitter.sparkle(c, 114, 28, 6)
    end
  end)
end
