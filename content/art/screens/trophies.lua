-- The cups beside the couples: silver for an amateur set, gold for a professional one, and a dim
-- one while the couple is not the current one.

local emblems = require("theme.emblems")
local glitter = require("theme.glitter")
local palette = require("theme.palette")

local cups = {
  { name = "Amateur", metal = { palette.white, "#c9cde0", "#6f7396" }, sparkles = true },
  { name = "Pro", metal = { palette.gold_light, palette.gold, palette.gold_dark }, sparkles = true },
  { name = "Locked", metal = { "#6a6488", "#4c4668", "#2c2745" } },
}

for _, cup in ipairs(cups) do
  disc.texture {
    name = "frontend/Trophy_" .. cup.name, archive = "start_up", width = 64, height = 72,
    draw = function(c, width, height)
      c:translate(width / 2, height / 2):scale(0.64)
      emblems.trophy(c, cup.metal)
      if cup.sparkles then glitter.sparkle(c, -20, -36, 16) end
    end,
  }
end
