-- The thirteen pictures shown before a dance. Each teaches one thing, over a reminder of the keys.
-- The training room relies on the first eight: the seven gestures in the charts' order, then steps.

local acts = require("figures.acts").named
local cast = require("cast")
local controls = require("theme.controls")
local figure = require("figures.figure")
local glitter = require("theme.glitter")
local lettering = require("theme.lettering")
local looks = require("figures.looks")
local moves = require("choreography.gestures")
local paint = require("theme.paint")
local palette = require("theme.palette")
local patterns = require("gestures")
local steps = require("theme.steps")
local widgets = require("theme.widgets")

local MARGIN, TOP, BOTTOM = 36, 80, 336
local TEAL, ROSE = steps.colour.left, steps.colour.right
local KEYS = steps.keys

local function label(c, text, x, y, size, colour, align)
  c:text(text, x, y, { font = "bold", size = size, align = align or "centre", paint = colour or palette.white })
end

local function paragraph(c, text, x, y, width, size, colour)
  widgets.paragraph(c, text, x, y, width, { font = "bold", size = size, align = "centre", paint = colour or palette.white })
end

local function key_reminder(c, foot, name, x)
  local keys, y = KEYS[foot], 364
  label(c, name, x - 50, y, 16, keys.colour, "right")
  controls.key_cluster(c, { keys.up, keys.left, keys.down, keys.right }, x - 8, y, 40, keys.colour)
  label(c, "or", x + 38, y, 13, palette.lilac)
  if foot == "left" then
    controls.cross(c, x + 70, y, 32, keys.colour)
  else
    controls.face_buttons(c, nil, x + 70, y, 34, keys.colour)
  end
end

local count = 0

-- The game prints its prompt below y = 394.
local function picture(title, draw)
  count = count + 1
  disc.texture {
    name = ("loadingscreens_wii/WiiLoadingScreen%02d"):format(count), archive = "start_up", width = 640, height = 448,
    draw = function(c, width, height)
      c:paint(palette.night)
      lettering.title(c, title, width / 2, 42, 42)
      widgets.panel(c, MARGIN, TOP, width - 2 * MARGIN, BOTTOM - TOP)
      glitter.sparkles(c, 0, 0, width, TOP, 14, 6)
      key_reminder(c, "left", "Left foot", 200)
      key_reminder(c, "right", "Right foot", 470)
      draw(c, width, height)
    end,
  }
end

local function person(c, look, pose, x, y, scale)
  c:save():translate(x, y):scale(scale)
  figure.solo(c, look, pose)
  c:restore()
end

-- Gestures

-- The taps of a pattern from left to right, centred on x, with "then" between them.
local function key_pattern(c, pattern, x, y, size)
  local function width_of(tap) return (tap.left and tap.right) and 2.15 * size or size end
  local gap = 1.15 * size
  local total = -gap
  for _, tap in ipairs(pattern.taps) do total = total + width_of(tap) + gap end

  x = x - total / 2
  for i, tap in ipairs(pattern.taps) do
    if i > 1 then label(c, "then", x - gap / 2, y, 14, palette.lilac) end
    if tap.left then widgets.key_cap(c, KEYS.left[tap.left], x + size / 2, y, size, KEYS.left.colour) end
    x = x + width_of(tap)
    if tap.right then widgets.key_cap(c, KEYS.right[tap.right], x - size / 2, y, size, KEYS.right.colour) end
    x = x + gap
  end
end

local function gesture(title, dancer, move, text, ...)
  local look, rows = looks.of(dancer), { ... }
  picture(title, function(c)
    glitter.light(c, 150, 215, 125, palette.orchid, 0.6)
    person(c, look, move(0.25), 150, 322, 1.12)
    paragraph(c, text, 425, 118, 310, 19)
    for i, pattern in ipairs(rows) do
      local y = 212 + (i - (#rows + 1) / 2) * 48
      if #rows > 1 then label(c, pattern.name, 390, y, 16, palette.gold, "right") end
      key_pattern(c, pattern, #rows > 1 and 470 or 425, y, 40)
    end
    paragraph(c, "When the dancer's sign reaches your feet, keep drumming until it leaves.", 425, 288, 300, 15, palette.gold_light)
  end)
end

gesture("The Mash Potato", "Barnaby", moves.MashPotato, patterns[1].text, patterns[1])
gesture("The Twist", "Saffi", moves.Twist, patterns[2].text, patterns[2])
gesture("The Maracas", "Inez", moves.Maracas, "Tap up and down in turn, on the side where the sign has its arrows.", patterns[3], patterns[4])
gesture("The Whoop", "Dex", moves.Whoop, patterns[5].text, patterns[5])
gesture("The Wave", "Odile", moves.Wave, patterns[6].text, patterns[6])
gesture("The Locomotion", "Teodor", moves.Locomotion, patterns[7].text, patterns[7])
gesture("The Hand Jive", "Juno", moves.HandJive, patterns[8].text, patterns[8])

-- Steps and scoring

local function dock(c, x, y, colour)
  c:circle(x, y, 27):fill_stroke(paint.darker(colour, 0.7), colour, 3)
end

local function plain_step(c, x, y)
  dock(c, x + 26, y, TEAL)
  steps.arrow(c, "up", x - 30, y, 44, TEAL)
end

local function held_step(c, x, y, length)
  length = length or 84
  c:rect(x - length / 2 - 8, y - 11, length, 22, 11):fill_stroke(paint.darker(TEAL, 0.25), palette.white, 2)
  steps.arrow(c, "down", x + length / 2 - 8, y, 44, TEAL)
end

local function linked_steps(c, x, y)
  steps.arrow(c, "left", x - 27, y, 44, TEAL)
  steps.arrow(c, "right", x + 27, y, 44, ROSE)
end

local function flair_step(c, x, y, foot)
  glitter.light(c, x, y, 52, palette.gold, 0.6)
  steps.arrow(c, "up", x, y, 44, palette.gold, foot or ROSE)
  glitter.sparkle(c, x + 26, y - 20, 9, palette.white)
end

-- Cards side by side, each { draw(c, x, y), heading, text }, with a line underneath them all.
local function cards(title, footnote, list)
  picture(title, function(c, width)
    local pitch = (width - 2 * MARGIN - 16) / #list
    for i, card in ipairs(list) do
      local x = MARGIN + 8 + (i - 0.5) * pitch
      card[1](c, x, 144)
      label(c, card[2], x, 204, 21, palette.gold)
      paragraph(c, card[3], x, 231, pitch - 18, 15)
    end
    label(c, footnote, width / 2, 313, 15, palette.gold_light)
  end)
end

cards("Steps", "Teal arrows are for your left foot, rose ones for your right.", {
  { plain_step, "Step", "Press its key as it reaches the ring." },
  { held_step, "Hold", "Keep the key down until the ribbon ends." },
  { linked_steps, "Link", "Both feet at the same moment." },
  { flair_step, "Flair", "A golden step, worth treble." },
})

local function arriving(offset)
  return function(c, x, y)
    dock(c, x + 14, y, TEAL)
    steps.arrow(c, "up", x + 14 - offset, y, 44, TEAL)
  end
end

cards("Timing", "Listen as well as look: every step falls on the music.", {
  { arriving(0), "Perfect", "Dead on the beat: three times the points." },
  { arriving(12), "Good", "A hair early or late: twice the points." },
  { arriving(26), "OK", "Within a tenth of a second still counts." },
})

local function released(share)
  return function(c, x, y)
    held_step(c, x, y, 130)
    local at = x + 57 - 130 * share
    c:move(at, y - 30):line(at, y + 30):stroke(palette.gold_light, 3)
    glitter.sparkle(c, at, y - 30, 10, palette.white)
  end
end

cards("Holds", "A hold earns points for as long as its key is down.", {
  { released(1), "Let go at the end", "Release just as the ribbon runs out, and the hold pays up to three times over." },
  { released(0.5), "Not too soon", "Release early, or hang on too long, and you lose the bonus and a combo star." },
})

local function linked_flair(c, x, y)
  flair_step(c, x - 27, y, TEAL)
  flair_step(c, x + 27, y)
end

cards("Links and Flair", "Your combo multiplies all of these again.", {
  { linked_steps, "Double", "Land both halves of a link, and the second counts twice." },
  { flair_step, "Treble", "A flair step is worth three plain ones." },
  { linked_flair, "Six times", "Complete a link with a flair step, and hear the crowd." },
})

local function stars(lit)
  return function(c, x, y)
    for star = 1, 4 do
      glitter.star(c, x + (star - 2.5) * 29, y, 15, 5, 0.5)
      c:fill_stroke(star <= lit and paint.gold(y - 15, y + 15) or palette.indigo, palette.gold_light, 1)
    end
  end
end

cards("Combos", "One miss puts out every star.", {
  { stars(1), "Points x2", "5 steps in a row" },
  { stars(2), "Points x3", "15 steps in a row" },
  { stars(3), "Points x4", "25 steps in a row" },
  { stars(4), "Points x5", "40 steps in a row" },
})

local function judge(index, act, text)
  local look = looks.of(cast.judges[index].code)
  local function portrait(c, x, y)
    c:circle(x, y - 4, 44):fill(palette.plum):save():circle(x, y - 4, 44):clip()
    person(c, look, act(0.2), x, y - 8 + 1.45 * figure.eye_level(look), 1.45)
    c:restore():circle(x, y - 4, 44):stroke(paint.gold(y - 48, y + 40), 2.5)
  end
  return { portrait, cast.judges[index].name, text }
end

cards("The Judges", "Each gives a mark out of ten. Their total takes you through the round.", {
  judge(1, acts.touched, "Counts your steps, and how exactly you time them."),
  judge(2, acts.dazzle, "Counts your steps, and loves a big gesture."),
  judge(3, acts.approve, "Wants gestures too, and flair above all."),
})
