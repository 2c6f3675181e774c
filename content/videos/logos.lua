-- The four marks that open the game. The last gives way to the game's own logo.

local effects = require("scenes.effects")
local glitter = require("theme.glitter")
local motion = require("figures.motion")
local paint = require("theme.paint")
local palette = require("theme.palette")
local soundtracks = require("sound.soundtracks")
local title = require("scenes.title")

local ramp, spring = motion.ramp, motion.spring
local MARK_SECONDS, LOGO_SECONDS = 2.4, 5

local emblems = {}

-- Five bars that dance and then settle into a crown.
function emblems.crown(c, t, colour)
  for i, height in ipairs({ 70, 44, 92, 44, 70 }) do
    local dancing = 14 * motion.wave(t * 2.5 + i * 0.3) * (1 - ramp(t, 0.7, 1.3))
    local tall = math.max(0, height * spring(t, i * 0.07, 0.5 + i * 0.07) + dancing)
    c:rect(i * 24 - 81, 46 - tall, 18, tall, 9):fill(paint.vertical(-46, 46, palette.gold_light, colour))
  end
end

-- Three searchlights that find a star.
function emblems.searchlights(c, t, colour)
  for side = -1, 1 do
    local searching = 0.7 * motion.wave(t * 0.8 + side * 0.3) * (1 - ramp(t, 0.3, 1.1))
    c:save():translate(side * 56, 52):rotate(searching - side * 0.62)
    c:poly({ -3, 0, 3, 0, 24, -130, -24, -130 }):fill(paint.vertical(0, -130, colour, paint.alpha(colour, 0)))
    c:rect(-8, -2, 16, 12, 3):fill(palette.teal_light):restore()
  end
  glitter.star(c, 0, -24, 26 * spring(t, 0.9, 1.3)):fill(palette.gold)
end

-- A keyboard that opens like a fan.
function emblems.keyboard(c, t, colour)
  local spread = 0.26 * spring(t, 0.1, 0.9)
  local function key(position, shape, ink)
    c:save():translate(0, 62):rotate(position * spread):poly(shape):fill_stroke(ink, palette.night, 1.5)
      :restore()
  end
  for i = -3, 3 do key(i, { -3, -22, 3, -22, 14, -108, -14, -108 }, palette.white) end
  for _, i in ipairs({ -2.5, -1.5, 0.5, 1.5, 2.5 }) do
    key(i, { -4, -62, 4, -62, 7, -109, -7, -109 }, colour)
  end
end

function emblems.gem(c, t, colour)
  for i = 0, 5 do
    c:save():rotate(i * math.pi / 3 + 1 - ramp(t, 0, 1))
      :translate(0, -4 - 60 * (1 - ramp(t, i * 0.06, 0.7 + i * 0.06)))
    c:poly({ 0, 0, -27, -47, 27, -47 }):fill(paint.lighter(colour, i / 8), ramp(t, i * 0.06, 0.5)):restore()
  end
end

local function draw_mark(c, time, mark)
  c:paint(paint.radial(320, 220, 380, palette.indigo, palette.night))
  c:save():translate(320, 188)
  mark.emblem(c, time, mark.colour)
  c:restore()
  local shown = ramp(time, 0.5, 1)
  c:text(mark.name, 320, 302 - 10 * shown, { font = "black", size = 52, align = "centre", alpha = shown })
  c:text(mark.line, 320, 338, { font = "regular", size = 20, align = "centre", paint = palette.lilac,
    alpha = ramp(time, 0.8, 1.3) })
  glitter.sparkle(c, 372, 146, 24 * motion.window(time, 1.1, 1.9, 0.4))
  effects.fade(c, time, MARK_SECONDS, 0.3)
end

local function video(file, seconds, cues, frame)
  disc.video {
    name = "video/misc/" .. file .. "_wii.bik", width = effects.WIDTH, height = effects.HEIGHT,
    quantiser = 20,
    seconds = seconds, frame = frame, soundtrack = soundtracks.of(cues),
  }
end

local chime = { soundtracks.jingle("studio"), seconds = MARK_SECONDS, gain = -3 }

for _, mark in ipairs({
  { file = "KRVNLogo", name = "Korrovane", line = "presents", emblem = emblems.crown,
    colour = palette.gold_dark },
  { file = "QEV", name = "Quevelle", line = "a late-night production", emblem = emblems.searchlights,
    colour = palette.teal },
  { file = "YOR", name = "Yorrowmere", line = "strikes up the band", emblem = emblems.keyboard,
    colour = palette.rose },
}) do
  video(mark.file, MARK_SECONDS, { chime }, function(c, time) draw_mark(c, time, mark) end)
end

local studio = { name = "Qor Studio", line = "invites you to dance", emblem = emblems.gem,
  colour = palette.orchid }
video("Qorstudio", MARK_SECONDS + LOGO_SECONDS, { chime, { soundtracks.jingle("logo"), at = MARK_SECONDS } },
  function(c, time)
    if time < MARK_SECONDS then return draw_mark(c, time, studio) end
    title.draw_reveal(c, time - MARK_SECONDS)
    effects.fade(c, time - MARK_SECONDS, LOGO_SECONDS, 0.4)
  end)
