-- The main menu: the logo, and a fan of five lit windows, cut into twelve tiles, with a highlight
-- for each window. Outlines, tiles and offsets are those of selection/main_menu_screen.{h,cpp}.

local emblems = require("theme.emblems")
local glitter = require("theme.glitter")
local lettering = require("theme.lettering")
local paint = require("theme.paint")
local palette = require("theme.palette")

local WIDTH, HEIGHT, TILE = 640, 448, 128
local ORIGIN = { 0.04 * WIDTH, 0.3 * HEIGHT }

-- Corners and highlight offsets are shares of the screen; the rest is in display units.
local windows = {
  { corners = { 0.32, 0.82, 0.05, 0.5, 0.25, 0.4, 0.4, 0.66 }, highlight = { 0, 0.025 },
    colour = "#c42a70", emblem = emblems.trophy, at = { 146, 238 }, size = 0.74,
    label = "Competition", label_at = { 184, 290 } },
  { corners = { 0.4, 0.66, 0.25, 0.4, 0.4, 0.35, 0.5, 0.6 }, highlight = { 0.13, -0.07 },
    colour = "#8a3cc8", emblem = emblems.notes, at = { 232, 201 }, size = 0.52,
    label = "Quick\nPlay", label_at = { 264, 243 } },
  { corners = { 0.5, 0.6, 0.4, 0.35, 0.56, 0.33, 0.6, 0.6 }, highlight = { 0.27, -0.12 },
    colour = "#3d52d0", emblem = emblems.couple, at = { 322, 190 }, size = 0.62,
    label = "Two\nPlayers", label_at = { 343, 235 } },
  { corners = { 0.6, 0.6, 0.56, 0.33, 0.68, 0.36, 0.72, 0.6 }, highlight = { 0.41, -0.13 },
    colour = "#12918f", emblem = emblems.footprints, at = { 407, 198 }, size = 0.62,
    label = "Training", label_at = { 418, 250 } },
  { corners = { 0.72, 0.6, 0.68, 0.36, 0.86, 0.45, 0.89, 0.66 }, highlight = { 0.57, -0.09 },
    colour = "#b8562a", emblem = emblems.cog, at = { 500, 217 }, size = 0.56,
    label = "Options", label_at = { 510, 260 } },
}

-- x, y, width and height, in whole tiles.
local tiles = {
  { 0, 0, 1, 1 }, { 1, 0, 1, 1 }, { 2, 0, 1, 1 }, { 3, 0, 1, 1 },
  { 0, 1, 1, 0.5 }, { 1, 1, 1, 1 }, { 2, 1, 1, 0.5 }, { 3, 1, 1, 0.5 },
  { 4, 1, 0.5, 0.5 }, { 0.5, 1.5, 0.5, 0.5 }, { 2, 1.5, 0.5, 0.5 }, { 4, 0, 0.5, 1 },
}

local function outline(c, window)
  local points = {}
  for i, share in ipairs(window.corners) do points[i] = share * (i % 2 == 1 and WIDTH or HEIGHT) end
  return c:poly(points)
end

local function rays(c, x, y, alpha)
  local count, reach = 12, 200
  for i = 1, count do
    local from, to = 2 * math.pi * i / count, 2 * math.pi * (i + 0.5) / count
    c:poly({ x, y, x + reach * math.cos(from), y + reach * math.sin(from),
      x + reach * math.cos(to), y + reach * math.sin(to) })
  end
  c:fill(paint.radial(x, y, 120, palette.white, "#ffffff00"), alpha)
end

local function glass(c, window, lit)
  local x, y = unpack(window.at)
  local colour = lit and paint.lighter(window.colour, 0.2) or paint.darker(window.colour, 0.25)
  c:save()
  outline(c, window):clip()
  c:paint(paint.radial(x, y, 130, colour, paint.darker(colour, lit and 0.3 or 0.7)))
  rays(c, x, y, lit and 0.4 or 0.12)
  if lit then glitter.sparkles(c, x - 70, y - 45, 140, 100, 12, 9) end
  outline(c, window):stroke(palette.night, 8, lit and 0.2 or 0.55)
  c:restore()

  c:save():translate(x, y):scale(window.size)
  window.emblem(c)
  c:restore()

  local label_x, label_y = unpack(window.label_at)
  for line in window.label:gmatch("[^\n]+") do
    c:text(line, label_x, label_y, { font = "black", size = 15, align = "centre",
      paint = palette.white, outline = palette.night, outline_width = 3 })
    label_y = label_y + 16
  end
end

-- Marquee bulbs along a window's lower edge, which runs from its last corner to its first.
local function bulbs(c, window)
  local corners = window.corners
  local x0, y0, x1, y1 = corners[7] * WIDTH, corners[8] * HEIGHT, corners[1] * WIDTH, corners[2] * HEIGHT
  local count = math.floor(math.sqrt((x1 - x0) ^ 2 + (y1 - y0) ^ 2) / 16 + 0.5)
  for i = 0, count do
    local x, y = x0 + (x1 - x0) * i / count, y0 + (y1 - y0) * i / count
    glitter.light(c, x, y, 10, palette.gold, 0.9)
    c:circle(x, y, 3):fill_stroke(palette.white, palette.gold_dark, 0.8)
  end
end

local function fan(c)
  for _, window in ipairs(windows) do outline(c, window):stroke(palette.night, 9, 0.8) end
  for _, window in ipairs(windows) do glass(c, window, false) end
  for _, window in ipairs(windows) do outline(c, window):stroke(paint.gold(140, 370), 3.5) end
  for _, window in ipairs(windows) do bulbs(c, window) end
end

for i, tile in ipairs(tiles) do
  disc.texture {
    name = ("frontend/MenuBlade%02d"):format(i), archive = "start_up",
    width = tile[3] * TILE, height = tile[4] * TILE,
    draw = function(c)
      c:translate(-ORIGIN[1] - tile[1] * TILE, -ORIGIN[2] - tile[2] * TILE)
      fan(c)
    end,
  }
end

for i, window in ipairs(windows) do
  disc.texture {
    name = ("frontend/MenuBlade_Hilight%02d"):format(i), archive = "start_up", width = 256, height = 256,
    draw = function(c)
      c:translate(-ORIGIN[1] - window.highlight[1] * WIDTH, -ORIGIN[2] - window.highlight[2] * HEIGHT)
      c:glow(palette.gold_light, 5, function(layer) outline(layer, window):stroke(palette.white, 7) end)
      glass(c, window, true)
      outline(c, window):stroke(palette.gold_light, 4)
      bulbs(c, window)
    end,
  }
end

disc.texture {
  name = "frontend/glmr_logo", archive = "start_up", width = 288, height = 160,
  draw = function(c, width, height) lettering.logo(c, width / 2, height / 2, 280) end,
}
