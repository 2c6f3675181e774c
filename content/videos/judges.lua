-- The judges' comments, paddles and cut-aways, and the scripts that list them for the game.

local acts = require("figures.acts")
local cast = require("cast")
local check = require("check")
local desk = require("scenes.judges_desk")
local effects = require("scenes.effects")
local looks = require("figures.looks")
local lua_source = require("lua_source")
local soundtracks = require("sound.soundtracks")
local verdicts = require("verdicts")

local MARKS = { "One.", "Two.", "Three.", "Four.", "Five.", "Six.", "Seven!", "Eight!", "Nine!", "Ten!" }
local REVEALS = { 0.75, 2, 0.75 } -- When the game sounds its sting for each judge's paddle.
local CUT_AWAY_SECONDS = 1.4
local CUT_AWAYS = {
  Verralin = { Good = { "clap", "touched" }, Bad = { "disapprove", "scold" } },
  Poz = { Good = { "cheer", "dazzle" }, Bad = { "gasp", "despair" } },
  Tovik = { Good = { "approve", "clap" }, Bad = { "despair", "shrug" } },
}

local function clip(name, job)
  job.name, job.width, job.height = name, effects.WIDTH, effects.HEIGHT
  disc.video(job)
end

local function comments(judge, look, colour)
  check.name("content/verdicts.lua", "judge", judge.code, verdicts)
  local lines = verdicts[judge.code]
  local listing, topic_bits, next_bit, said = { numberOfComments = #lines }, {}, 1, {}
  for i, line in ipairs(lines) do
    local mark, topic, act, words = unpack(line)
    check.name(("content/verdicts.lua: %q"):format(words), "act", act, acts.named)
    if not topic_bits[topic] then topic_bits[topic], next_bit = next_bit, next_bit * 2 end
    local title = ("%s_%02d.bik"):format(judge.card, i)
    listing["comment" .. i - 1] = { title = title, rank = mark, danceType = 0, GroupA = topic_bits[topic] }
    said[mark] = true
    -- The game cuts to the couple a second before the end, so the last words are heard over them.
    clip("video/j_comm/" .. title, {
      frame = desk.comment(look, colour, act),
      soundtrack = soundtracks.of { { soundtracks.speech(words, judge.voice), at = 0.3 }, tail = 0.7 },
    })
  end
  for mark in ipairs(MARKS) do
    if not said[mark] then
      error(("content/verdicts.lua: %s has nothing to say to a %d"):format(judge.code, mark), 0)
    end
  end
  return listing
end

local function paddles(judge, look, colour, reveal)
  local titles = {}
  for mark, word in ipairs(MARKS) do
    local title = ("%s_%02d.bik"):format(judge.card, mark)
    titles["Score" .. mark] = title
    clip("video/scores/" .. title, {
      frame = desk.marking(look, colour, mark, reveal),
      soundtrack = soundtracks.of { { soundtracks.speech(word, judge.voice), at = reveal + 0.2 },
        seconds = reveal + 1.3 },
    })
  end
  return { HoldUpScores = titles, StillScores = titles }
end

local function cut_aways(judge, look, colour)
  local listing = {}
  for _, kind in ipairs({ "Good", "Bad" }) do
    local titles, names = {}, CUT_AWAYS[judge.code][kind]
    for i, act in ipairs(names) do
      local stem = judge.card .. "_" .. act
      titles["DanceReaction" .. i] = stem .. ".bik"
      clip("video/j_react/" .. stem .. "_wii.bik",
        { seconds = CUT_AWAY_SECONDS, frame = desk.reaction(look, colour, act) })
    end
    listing[kind .. "Reactions"], listing["number" .. kind .. "Reactions"] = titles, #names
  end
  return listing
end

local scripts = { judgeDanceReactions = {}, judgeComments = {}, judgeScores = {} }
for i, judge in ipairs(cast.judges) do
  local look, colour, key = looks.of(judge.code), desk.colours[i], "Judge" .. i - 1
  scripts.judgeComments[key] = comments(judge, look, colour)
  scripts.judgeScores[key] = paddles(judge, look, colour, REVEALS[i])
  scripts.judgeDanceReactions[judge.code] = cut_aways(judge, look, colour)
end

for _, name in ipairs({ "judgeDanceReactions", "judgeComments", "judgeScores" }) do
  local globals = scripts[name]
  disc.file { name = name .. ".lua", archive = "start_up", make = function() return lua_source(globals) end }
end
