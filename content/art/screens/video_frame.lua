-- The gold frame round the judges' videos, and the masks that round the videos' corners.
-- The frame reaches 5 units beyond a video sideways and 4 above and below.

local glitter = require("theme.glitter")
local paint = require("theme.paint")
local palette = require("theme.palette")

local CORNER, EDGE = 32, 12
local RADIUS = 20 -- Of the frame's outside.
local MASK, MASK_RADIUS = 16, 15
local FAR = 200 -- Where the sides that a piece does not show are drawn.

-- From the outside in. Flat colours, since the edges are stretched.
local BANDS = {
  { inset = 4.5, width = 9, colour = paint.alpha(palette.night, 0.55) },
  { inset = 4, width = 6, colour = palette.gold_dark },
  { inset = 3.7, width = 4, colour = palette.gold },
  { inset = 3.2, width = 1.2, colour = palette.gold_light },
}

local function draw_frame(c, x, y)
  for _, band in ipairs(BANDS) do
    c:rect(x + band.inset, y + band.inset, FAR, FAR, RADIUS - band.inset):stroke(band.colour, band.width)
  end
end

-- Every piece is drawn as if at the top left, and mirrored into its place.
local function piece(name, size, right, bottom, draw)
  disc.texture {
    name = "frontend/" .. name, archive = "start_up", width = size, height = size,
    draw = function(c)
      c:translate(right and size or 0, bottom and size or 0):scale(right and -1 or 1, bottom and -1 or 1)
      draw(c)
    end,
  }
end

local function draw_mask(c) c:rect(0, 0, FAR, FAR, MASK_RADIUS):fill(palette.white) end

local function draw_corner(c)
  draw_frame(c, 0, 0)
  c:circle(8.6, 8.6, 4.2):fill_stroke(paint.radial(7.5, 7.5, 5, palette.rose_light, palette.rose), palette.gold_dark, 1.2)
  glitter.sparkle(c, 7.6, 7.6, 5, palette.white, 0.9)
end

for _, corner in ipairs { "tl", "tr", "br", "bl" } do
  local right, bottom = corner:sub(2) == "r", corner:sub(1, 1) == "b"
  piece("corner_mask_" .. corner, MASK, right, bottom, draw_mask)
  piece("frames_corner_" .. corner, CORNER, right, bottom, draw_corner)
end

local function draw_across(c) draw_frame(c, -FAR / 2, 0) end
local function draw_down(c) draw_frame(c, 0, -FAR / 2) end

piece("frames_horiz_t", EDGE, false, false, draw_across)
piece("frames_horiz_b", EDGE, false, true, draw_across)
piece("frames_vert_l", EDGE, false, false, draw_down)
piece("frames_vert_r", EDGE, true, false, draw_down)
