-- Small symbols. Each is drawn around the origin, within about 50 units either way.

local glitter = require("theme.glitter")
local paint = require("theme.paint")
local palette = require("theme.palette")

local emblems = {}

local pi = math.pi
local ink = palette.night

-- `metal` lists its light, middle and dark colours; gold by default.
function emblems.trophy(c, metal)
  metal = metal or { palette.gold_light, palette.gold, palette.gold_dark }
  local shine = paint.horizontal(-34, 34, metal[2], metal[1], metal[2], metal[3])
  for side = -1, 1, 2 do
    local function handle() return c:move(side * 26, -34):curve(side * 52, -40, side * 46, -4, side * 17, 0) end
    handle():stroke(ink, 9)
    handle():stroke(metal[2], 5)
  end
  c:move(-5, 8):line(5, 8):quad(4, 26, 17, 33):line(-17, 33):quad(-4, 26, -5, 8):close()
  c:fill_stroke(shine, ink, 2)
  c:move(-29, -42):line(29, -42):curve(29, -8, 20, 11, 0, 12):curve(-20, 11, -29, -8, -29, -42):close()
  c:fill_stroke(shine, ink, 2)
  c:rect(-32, -47, 64, 7, 3):fill_stroke(shine, ink, 2)
  c:rect(-25, 32, 50, 14, 3):fill_stroke(palette.indigo, metal[2], 2)
  glitter.star(c, 0, -18, 13):fill(metal[3])
end

function emblems.notes(c)
  local function shape()
    c:poly({ -16, -32, 40, -46, 40, 22, 33, 22, 33, -25, -9, -14, -9, 34, -16, 34 })
    return c:ellipse(-25, 34, 16, 12, -0.35):ellipse(24, 22, 16, 12, -0.35)
  end
  shape():stroke(ink, 4)
  shape():fill(paint.gold(-46, 46))
end

function emblems.couple(c)
  local function man()
    c:circle(-24, -38, 9):capsule(-24, -20, 9, -22, 4, 7)
    c:capsule(-25, 4, 5, -36, 44, 3):capsule(-19, 4, 5, -14, 44, 3)
    return c:capsule(-20, -22, 3.5, 0, -42, 2.5):capsule(-30, -22, 3.5, -48, -6, 2.5)
  end
  local function woman()
    c:circle(25, -35, 8):circle(33, -41, 5):capsule(24, -19, 7, 22, -2, 5)
    c:capsule(20, -21, 3, 1, -42, 2.5):capsule(29, -21, 3, 48, -28, 2.5)
    return c:move(17, -4):line(27, -4):quad(36, 22, 52, 36):quad(26, 52, -2, 40):quad(12, 22, 17, -4):close()
  end
  man():stroke(ink, 4)
  man():fill(paint.vertical(-46, 46, palette.white, palette.lilac))
  woman():stroke(ink, 4)
  woman():fill(paint.gold(-46, 46))
end

function emblems.footprints(c)
  local function shoe(x, y, side, fill)
    c:save():translate(x, y):scale(side, 1):rotate(0.16)
    c:spline({ -2, -33, 10, -24, 13, -8, 8, 9, -7, 9, -12, -10, -10, -25 }):fill_stroke(fill, ink, 2)
    c:move(-8, 16):line(8, 16):curve(12, 38, -12, 38, -8, 16):close():fill_stroke(fill, ink, 2)
    c:restore()
  end
  shoe(-19, 13, -1, paint.vertical(-33, 33, palette.white, palette.lilac))
  shoe(19, -13, 1, paint.gold(-33, 33))
end

function emblems.cog(c)
  local teeth, corners = 8, {}
  local tooth = { { -0.3, 32 }, { -0.17, 44 }, { 0.17, 44 }, { 0.3, 32 } }
  for i = 1, teeth do
    for _, corner in ipairs(tooth) do
      local angle = (i + corner[1]) * 2 * pi / teeth
      corners[#corners + 1] = corner[2] * math.cos(angle)
      corners[#corners + 1] = corner[2] * math.sin(angle)
    end
  end
  c:save():even_odd():poly(corners):circle(0, 0, 15):fill_stroke(paint.gold(-44, 44), ink, 2):restore()
end

return emblems
