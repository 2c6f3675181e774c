-- Once loaded, this takes the place of any texture that is missing, so it is meant to stand out.

local palette = require("theme.palette")

disc.texture {
  name = "test/ostrich", archive = "game", width = 32, height = 32,
  draw = function(c)
    c:paint(palette.rose):rect(0, 0, 16, 16):rect(16, 16, 16, 16):fill(palette.night)
  end,
}
