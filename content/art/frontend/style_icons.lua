-- A medallion for each dance style.

local dances = require("sound.dances")
local glitter = require("theme.glitter")
local paint = require("theme.paint")
local palette = require("theme.palette")

local white, pi = palette.white, math.pi

-- Each emblem is drawn about the origin and reaches some 13 units; `ground` cuts details into it.
local emblems = {}

-- A crescent moon.
function emblems.waltz(c, ground)
  c:circle(-1, 0, 12):fill(white)
  c:circle(4.5, -3, 9.5):fill(ground)
  glitter.star(c, 6, -3, 5.5):fill(white)
end

-- A rose.
function emblems.tango(c, ground)
  c:move(0, 2):quad(1.5, 8, -1, 14):stroke(white, 1.8)
  c:move(0.5, 10):quad(3, 3.5, 9.5, 5):quad(7.5, 11, 0.5, 10):fill(white)
  c:move(0, 9):quad(-3, 4, -8.5, 5.5):quad(-6, 10.5, 0, 9):fill(white)
  c:move(-7.5, -11):quad(0, -16, 7.5, -11):curve(9, -2, 4, 2.5, 0, 2.5):curve(-4, 2.5, -9, -2, -7.5, -11):fill(white)
  c:move(-8, -10.5):quad(3, -7, 3, 2.5):move(8, -10.5):quad(2, -9, -0.5, -6):stroke(ground, 1.1)
  c:move(-3.5, -11.5):quad(0, -9, 3.5, -11.5):stroke(ground, 1.1)
end

-- A pair of maracas.
function emblems.chacha(c, ground)
  for side = -1, 1, 2 do
    c:save():translate(0, 6):rotate(side * 0.55)
    c:capsule(0, -6, 1.1, 0, 7, 1.6):fill(white)
    c:ellipse(0, -12, 5.3, 6.8):fill(white)
    c:poly({ -5.5, -12, -2.7, -13.5, 0, -11, 2.7, -13.5, 5.5, -12 }, true):stroke(ground, 1.2)
    c:restore()
  end
end

-- A bolt of lightning.
function emblems.jive(c)
  c:poly({ 4, -14, -8, 2.5, -1, 2.5, -4, 14, 8, -3.5, 1, -3.5 }):fill_stroke(white, white, 1)
end

-- A heart.
function emblems.rumba(c)
  c:move(0, 12.5):curve(-20, -1, -8, -16, 0, -5.5):curve(8, -16, 20, -1, 0, 12.5):fill(white)
end

-- A carnival headdress.
function emblems.samba(c, ground)
  for _, plume in ipairs { -2, 2, -1, 1, 0 } do
    c:save():translate(0, 8):rotate(plume * pi / 6.5)
    c:move(0, 0):quad(-7.5, -14, 0, -22 + 2.2 * math.abs(plume)):quad(7.5, -14, 0, 0):fill_stroke(white, ground, 0.9)
    c:restore()
  end
  c:circle(0, 8, 4):fill_stroke(palette.gold_light, ground, 1)
end

-- A top hat.
function emblems.foxtrot(c, ground)
  c:rotate(-0.18):poly({ -8, -11.5, 8, -11.5, 6.5, 7, -6.5, 7 }):fill_stroke(white, white, 1)
  c:rect(-8, 1, 16, 3):fill(ground)
  c:move(-12.5, 5.5):quad(0, 11, 12.5, 5.5):stroke(white, 3)
end

-- A bow tie.
function emblems.quickstep(c, ground)
  for side = -1, 1, 2 do
    c:move(0, 0):line(12 * side, -8):quad(15 * side, 0, 12 * side, 8):close():fill_stroke(white, white, 1)
    c:move(4 * side, 0):line(9 * side, 0):stroke(ground, 1)
  end
  c:rect(-3.2, -4, 6.4, 8, 2):fill_stroke(white, ground, 1.1)
end

local grounds = {
  waltz = "#3d6fe0", tango = "#d3233f", chacha = "#ee7a1c", jive = "#9a3fe0",
  rumba = "#f0468f", samba = "#1fa35a", foxtrot = "#4a4f86", quickstep = "#119fae",
}

-- The song list sets the picture's foot just below a line of text, so the medallion sits low in it.
for _, dance in ipairs(dances) do
  local emblem, ground = emblems[dance.code], grounds[dance.code]
  disc.texture {
    name = dance.icon, archive = "start_up", width = 80, height = 64,
    draw = function(c)
      c:translate(38, 41)
      c:circle(0, 1, 21.5):fill(palette.night, 0.6)
      c:circle(0, 0, 19.5):fill(ground)
      emblem(c:save(), ground)
      c:restore():circle(0, 0, 19.5)
      c:fill_stroke(paint.vertical(-20, 20, "#ffffff38", "#ffffff00", "#0d082450"), paint.gold(-20, 20), 2)
    end,
  }
end
