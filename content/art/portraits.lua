-- The couples' portraits, and the judges' score cards.

local arms = require("figures.arms")
local cast = require("cast")
local desk = require("scenes.judges_desk")
local figure = require("figures.figure")
local glitter = require("theme.glitter")
local looks = require("figures.looks")
local paint = require("theme.paint")
local palette = require("theme.palette")

local function beaming(look)
  local smile = 1 - (look.reserve or 0)
  return { smile = smile, open = smile > 0.7 and 0.35 or 0, brows = 0.5 }
end

-- Each partner's eyes are brought most of the way to one level, so that both faces can be large.
local function draw_partner(c, look, side)
  local level = figure.eye_level(look)
  c:save():translate(128 + side * 35, 55 + (155 - level) * 0.5):scale(1.62):translate(0, level)
  figure.solo(c, look, { yaw = -side * 0.3, cock = -side * 0.1, mood = beaming(look) })
  c:restore()
end

for _, couple in ipairs(cast.couples) do
  local pair = looks.of_couple(couple)
  disc.texture {
    name = couple.portrait, archive = "start_up", width = 256, height = 128, scale = 3,
    draw = function(c)
      c:rect(40, 10, 176, 108, 10):clip() -- The window of the card that it is drawn over.
      c:paint(paint.radial(128, 70, 120, paint.mix(palette.orchid, pair.woman.top.base, 0.3), palette.violet,
        palette.indigo))
      glitter.sparkles(c, 40, 10, 176, 80, 14, 6)
      draw_partner(c, pair.man, -1)
      draw_partner(c, pair.woman, 1)
    end,
  }
end

-- The couple's window hides the lower right of the last card, so the judge keeps to the left.
local function draw_card(c, width, height, look, colour, mark)
  c:paint(paint.vertical(0, height, paint.darker(colour, 0.7), paint.darker(colour, 0.2)))
  glitter.light(c, 70, 60, 80, mark and palette.gold or colour, 0.6)
  glitter.sparkles(c, 0, 0, width, 130, 9, 6)
  local function paddle(_, x, y)
    c:save():translate(x, y):capsule(0, 5, 1.7, 0, -24, 1.7):fill(palette.gold_dark):translate(0, -20)
      :scale(1.4)
    desk.draw_paddle(c, mark, mark and 1 or 0)
    c:restore()
  end
  local pleased = mark and (mark - 4.5) / 5.5 or 0.15
  c:save():translate(38, 142):scale(1.65):translate(0, figure.eye_level(look))
  figure.solo(c, look, {
    left_hand = { 0.2, 0.2, 0.3 }, left_grip = "fist", left_prop = paddle, right_hand = arms.down,
    cock = -0.06,
    mood = { smile = pleased, open = pleased > 0.6 and 0.4 or 0, worry = math.min(0, pleased), brows = 0.5 },
  })
  c:restore()
  c:rect(0, 0, width, height):stroke(palette.gold_dark, 2)
end

for i, judge in ipairs(cast.judges) do
  local look, colour = looks.of(judge.code), desk.colours[i]
  for n = 0, 10 do
    local mark = n > 0 and n or nil
    disc.texture {
      name = "frontend/scores/" .. judge.card .. (mark and ("%02d"):format(mark) or "St"),
      archive = "game", width = 128, height = 240,
      draw = function(c, width, height) draw_card(c, width, height, look, colour, mark) end,
    }
  end
end
