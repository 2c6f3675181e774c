-- The buttons, the card behind a couple's portrait, and the framed box of the results screens.

local glitter = require("theme.glitter")
local paint = require("theme.paint")
local palette = require("theme.palette")
local pictures = require("theme.pictures")
local widgets = require("theme.widgets")

local function shadow(c, x, y, width, height, radius)
  c:blurred(2.5, function(c) c:rect(x, y + 2, width, height, radius):fill(palette.night, 0.75) end)
end

local function halo(c, x, y, width, height, radius)
  c:blurred(3, function(c) c:rect(x - 1, y - 1, width + 2, height + 2, radius):fill("#ffd75e") end)
end

local function gloss(c, x, y, width, height, radius, strength)
  c:rect(x + 4, y + 3.5, width - 8, height * 0.45, radius - 4)
  c:fill(paint.vertical(y, y + height * 0.5, paint.alpha(palette.white, strength), paint.alpha(palette.white, strength / 6)))
end

-- White text goes on this one,
local function unlit_button(c, x, y, width, height, radius)
  shadow(c, x, y, width, height, radius)
  c:rect(x, y, width, height, radius):fill(paint.vertical(y, y + height, "#5632a8", palette.violet, "#2a1660"))
  c:save():rect(x, y, width, height, radius):clip()
  c:translate(x + width / 2, y + height + 2):scale(width / 2, height * 0.45)
  glitter.light(c, 0, 0, 1, palette.rose, 0.55)
  c:restore()
  gloss(c, x, y, width, height, radius, 0.24)
  widgets.trim(c, x, y, width, height, radius, 1.75)
end

-- and black text on this one, which is also the sliders' gauge.
local function lit_button(c, x, y, width, height, radius)
  halo(c, x, y, width, height, radius)
  c:rect(x, y, width, height, radius):fill(paint.vertical(y, y + height, palette.gold_light, "#ffdc78", "#f7b63e"))
  gloss(c, x, y, width, height, radius, 0.6)
  c:rect(x + 0.75, y + 0.75, width - 1.5, height - 1.5, radius - 0.75):stroke("#fffbe8", 1.5)
  glitter.sparkle(c, x + radius * 0.55, y + 3, 8)
  glitter.sparkle(c, x + width - radius * 0.55, y + height - 3, 6)
end

-- A slider takes the outer tenths of the picture to be empty, so a button fills the rest.
local buttons = {
  { name = "box_mid", width = 204, height = 50, radius = 17 },
  { name = "box_narrow", width = 216, height = 35, radius = 14 },
}
for _, button in ipairs(buttons) do
  for look, draw in pairs { off = unlit_button, on = lit_button } do
    pictures.frontend(button.name .. "_" .. look, 256, 64, function(c, width, height)
      draw(c, (width - button.width) / 2, (height - button.height) / 2, button.width, button.height, button.radius)
    end)
  end
end

-- The portrait is drawn over the card, and leaves a border of 4 units.
local function card(c) return c:rect(36, 6, 184, 116, 14) end

pictures.frontend("box_couples_off", 256, 128, function(c)
  shadow(c, 36, 6, 184, 116, 14)
  card(c):fill(paint.vertical(6, 122, "#7a62b8", palette.violet))
  c:rect(40, 10, 176, 108, 10):fill(palette.night)
end)

pictures.frontend("box_couples_on", 256, 128, function(c)
  halo(c, 37, 7, 182, 114, 14)
  card(c):fill(paint.gold(6, 122))
  c:rect(40, 10, 176, 108, 10):fill(paint.vertical(10, 118, palette.violet, palette.plum))
  glitter.sparkle(c, 38, 11, 11)
  glitter.sparkle(c, 219, 116, 9)
end)

local function framed_box(top, middle, bottom, line, thickness)
  return function(c, size, tile)
    local edge = 2
    c:rect(0, 0, size, size, 16):fill(palette.night, 0.5)
    c:rect(edge, edge, size - 2 * edge, size - 2 * edge, 14)
    c:fill_stroke({ linear = { 0, 0, 0, size }, 0, top, tile / size, middle, 1 - tile / size, middle, 1, bottom }, line, thickness)
    c:rect(6.5, 6.5, size - 13, size - 13, 9.5):stroke(line, 0.75, 0.4)
  end
end

pictures.nine_part_box("box_popup_%s", framed_box("#47299a", "#281862", "#170f40", palette.gold, 2))
pictures.nine_part_box("box_popup_%s_SELECT", framed_box(palette.rose, "#b02a78", "#741a63", palette.gold_light, 3))
