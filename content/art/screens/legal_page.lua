-- The page of notices that follows the logo videos, on black.

local lettering = require("theme.lettering")
local palette = require("theme.palette")
local widgets = require("theme.widgets")

local NOTICES = [[
Every dancer, judge and song in this game is fictional. Any likeness to a real person or work is a coincidence.

Made with free software: SDL, FFmpeg, x264, libvorbis, Lua, zlib, Cairo, FluidSynth and Flite, the Lato and Lobster Two fonts and the Fluid General MIDI sound font. Each belongs to its authors and is used under its own licence; the credits list them.]]

local WARNING = "This game has moving and flashing lights. Take a break if you feel unwell."

disc.texture {
  name = "frontend/legals_wii", archive = "start_up", width = 560, height = 384,
  draw = function(c, width)
    local centre = width / 2
    lettering.logo(c, centre, 76, 280)
    local y = widgets.paragraph(c, NOTICES, centre, 176, width - 60,
      { font = "regular", size = 15, align = "centre", paint = palette.white })
    widgets.paragraph(c, WARNING, centre, y + 20, width - 20,
      { size = 15, align = "centre", paint = palette.gold })
  end,
}
