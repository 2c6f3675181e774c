-- What the main menu shows when it is left alone: each couple in turn, then the judges' tens.

local cast = require("cast")
local dance_floor = require("scenes.dance_floor")
local desk = require("scenes.judges_desk")
local effects = require("scenes.effects")
local lettering = require("theme.lettering")
local looks = require("figures.looks")
local menu_music = require("sound.menu_music")
local paint = require("theme.paint")
local palette = require("theme.palette")
local routine = require("choreography.routine")
local soundtracks = require("sound.soundtracks")
local title = require("scenes.title")

local BEAT, FIRST_BEAT = menu_music.beat, menu_music.firstBeat
local REVEAL_SECONDS = 4.4
local TURNS = {
  { style = "chacha", figures = { "open", "underarm" }, slogan = "Step to the beat" },
  { style = "foxtrot", figures = { "rotate", "pivots" }, slogan = "Glide round the floor" },
  { style = "jive", figures = { "solo", "change_places" }, slogan = "Kick up your heels" },
  { style = "tango", figures = { "promenade", "lunge" }, slogan = "Dance with a friend" },
}

local shots, length = {}, 0
local function add(seconds, draw)
  shots[#shots + 1] = { start = length, draw = draw }
  length = length + seconds
end

local function draw_caption(c, heading, line)
  c:rect(0, 380, 640, 100):fill(paint.vertical(380, 420, paint.alpha(palette.night, 0),
    paint.alpha(palette.night, 0.85)))
  lettering.title(c, heading, 320, 412, 42)
  c:text(line, 320, 454, { size = 18, align = "centre", paint = palette.lilac })
end

add(REVEAL_SECONDS, title.draw_reveal)
for i, turn in ipairs(TURNS) do
  local couple = cast.couples[i]
  local plan = routine.showcase(turn.style, turn.figures, BEAT)
  local dance = dance_floor(plan, couple)
  local names = couple.celebrity.fullName .. " and " .. couple.pro.fullName
  add(plan[#plan].to * BEAT, function(c, time)
    dance(c, time)
    draw_caption(c, turn.slogan, names)
  end)
end
local judged = length
for i, judge in ipairs(cast.judges) do
  local marking, name = desk.marking(looks.of(judge.code), desk.colours[i], 10, 0.6), judge.name
  add(1.5, function(c, time)
    marking(c, time, nil, 0)
    draw_caption(c, "Win over the judges", name)
  end)
end
add(3.5, function(c, time)
  title.draw_logo(c, time, 1)
  c:text("Press any button to take the floor", 320, 410, { size = 22, align = "centre" })
end)

disc.video {
  name = "video/misc/attract_wii.bik", width = effects.WIDTH, height = effects.HEIGHT, seconds = length,
  soundtrack = soundtracks.of {
    { soundtracks.jingle("logo") },
    { menu_music.plain, at = REVEAL_SECONDS, from = FIRST_BEAT, seconds = length - REVEAL_SECONDS, gain = 2 },
    { soundtracks.ovation(7), at = judged + 0.5, gain = -3 },
  },
  frame = function(c, time)
    local n = #shots
    while shots[n].start > time do n = n - 1 end
    shots[n].draw(c, time - shots[n].start)
    effects.fade(c, time, length, 0.4)
  end,
}
