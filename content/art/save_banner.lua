-- What the console's menu shows for the save: a banner, and an icon of eight frames.

local glitter = require("theme.glitter")
local lettering = require("theme.lettering")
local palette = require("theme.palette")
local widgets = require("theme.widgets")

local frames = 8

for frame = 1, frames do
  disc.texture {
    name = "test/wii_save_icon" .. frame, archive = "start_up", width = 48, height = 48, texels = true,
    draw = function(c, size)
      local phase = (frame - 1) / frames
      widgets.panel(c, 0, 0, size, size, { radius = 9, alpha = 1, trim = 1.5 })
      glitter.mirror_ball(c, size / 2, size / 2, 17, phase / 8)
      local angle = phase * 2 * math.pi
      glitter.sparkle(c, size / 2 + 13 * math.cos(angle), size / 2 + 13 * math.sin(angle), 8, palette.gold_light)
    end,
  }
end

disc.texture {
  name = "test/wii_save_banner", archive = "start_up", width = 192, height = 64, texels = true,
  draw = function(c, width, height)
    widgets.backdrop(c, width, height)
    glitter.mirror_ball(c, 30, height / 2, 21, 0)
    lettering.title(c, "Glimmerball", 120, height / 2, 28, { fit = 126 })
    widgets.trim(c, 0, 0, width, height, 2)
  end,
}
