-- The rehearsal room and its presenter. The game holds this video on its first frame behind the
-- menu, on frame 100 during the practice and on its last behind the statistics, so at those
-- moments the room is empty and dim. The practice has its mats, and the other two a title.
-- The presenter speaks in bubbles, because all videos are silent between the song's fades.

local acts = require("figures.acts")
local arms = require("figures.arms")
local cast = require("cast")
local effects = require("scenes.effects")
local figure = require("figures.figure")
local glitter = require("theme.glitter")
local lettering = require("theme.lettering")
local looks = require("figures.looks")
local motion = require("figures.motion")
local paint = require("theme.paint")
local palette = require("theme.palette")
local practice_mats = require("scenes.practice_mats")

local FLOOR = 232
local DISPLAY_HEIGHT = 448
local ENTRANCE = 0.5 -- seconds
local SPEECHES = {
  { from = 0.15, to = 3.2, act = "greet", words = "Ready? Follow the feet!", talks = 1.7 },
  { from = 3.45, to = 5.9, act = "explain", words = "Let's see how you did!", talks = 1.3 },
}

local function draw_mirror(c, x)
  c:rect(x - 66, 44, 132, FLOOR - 62, 8):fill_stroke(paint.linear(x - 66, 44, x + 66, FLOOR, "#4c48a0",
    "#2a2470"), palette.gold_dark, 3)
  c:poly({ x - 64, 150, x + 10, 46, x + 40, 46, x - 64, 192 })
    :poly({ x - 64, 204, x + 48, 46, x + 56, 46, x - 58, 206 }):fill(palette.white, 0.07)
  glitter.light(c, x, 26, 46, palette.gold, 0.5)
  c:circle(x, 26, 6):fill(palette.gold_light)
end

local room = effects.still(function(c)
  c:paint(paint.vertical(0, FLOOR, palette.indigo, palette.violet))
  for x = 80, 640, 160 do draw_mirror(c, x) end
  for x = 0, 640, 160 do c:rect(x - 2, 168, 4, FLOOR - 168):fill(palette.gold_dark) end
  c:rect(0, 164, 640, 6):fill(paint.gold(164, 170))
  c:rect(0, FLOOR, 640, 480):fill(paint.vertical(FLOOR, 480, "#5c3468", "#2c1640"))
  for i = -12, 12 do c:move(320 + i * 30, FLOOR):line(320 + i * 78, 480) end
  c:stroke(palette.night, 1.2, 0.35):rect(0, FLOOR - 5, 640, 6):fill(palette.night, 0.6)
  c:save():translate(320, 340):scale(1, 0.34)
  glitter.light(c, 0, 0, 330, palette.rose_light, 0.4)
  c:restore()
end)

local function draw_bubble(c, words, size)
  c:save():translate(256, 116):scale(size)
  c:rect(14, -92, 300, 72, 22):poly({ 0, 0, 36, -24, 70, -24 }):fill(palette.white)
  c:text(words, 164, -56, { size = 27, align = "centre", paint = palette.indigo, fit = 270 }):restore()
end

local presenter = looks.of(cast.announcer.code)
local REST = { left_hand = arms.down, right_hand = arms.hip, yaw = 0.2, mood = { smile = 0.8 } }

local function draw_presenter(c, speech, time, shown)
  local pose = acts.perform(speech.act, REST, math.max(0, time - 0.2), presenter)
  local talking = motion.window(time, ENTRANCE, ENTRANCE + speech.talks, 0.1)
  acts.speak(pose, talking * (0.08 + 0.07 * motion.wave(time * 4.5)))
  pose.tilt = 0.15 * (1 - shown)
  c:save():translate(-170 + 360 * shown, 150 + figure.eye_level(presenter) * 3.1):scale(3.1)
  figure.solo(c, presenter, pose)
  c:restore()
  draw_bubble(c, speech.words, motion.window(time, ENTRANCE - 0.1, speech.to - speech.from - 0.3, 0.2))
end

-- What the game's own drawing stands on. The display is a little lower than the video.
local function draw_furniture(c, time)
  local mats = motion.window(time, SPEECHES[1].to - 0.3, SPEECHES[2].from + 0.3, 0.3)
  local title = 1 - motion.window(time, SPEECHES[1].from, SPEECHES[2].to, 0.3)
  c:save():scale(1, effects.HEIGHT / DISPLAY_HEIGHT)
  if mats > 0 then c:group(mats, practice_mats) end
  if title > 0 then
    c:paint(palette.night, 0.35 * title)
    c:group(title, function() lettering.title(c, "Training", 28, 48, 44, { align = "left" }) end)
  end
  c:restore()
end

disc.video {
  name = "video/misc/troom_wii.bik", width = effects.WIDTH, height = effects.HEIGHT, seconds = 6,
  quantiser = 16,
  frame = function(c, time)
    local speech = SPEECHES[time < SPEECHES[2].from and 1 or 2]
    local shown = motion.window(time, speech.from, speech.to, ENTRANCE)
    room(c)
    c:paint(palette.night, 0.62 * (1 - shown))
    draw_furniture(c, time)
    if shown > 0 then draw_presenter(c, speech, time - speech.from, shown) end
  end,
}
