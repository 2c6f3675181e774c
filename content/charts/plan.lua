-- What a chart should hold, before any step is placed: how hard it is, and which kinds of note
-- each phrase of the song has.

local gestureMarks = require("gesture_marks")
local notation = require("sound.notation")

local plan = {}

local PHRASE_BARS = 4
local WARM_UP = { 0.65, 0.85 }  -- The share of the full pace in the first phrases.
local LIFT = 1.15

-- By round. `pace` is steps a second and `gap` the least seconds between two. `offBeats` lets steps
-- follow the tune and the pulse between beats, and `halfBeats` fall on any half beat. `phraseLinks`
-- gives every phrase a step on both feet and not just every section, and `busyHolds` keeps one
-- foot stepping while the other holds.
local LEVELS = {
  amateur = {
    { pace = 0.75, gap = 0.52, figures = 2 },
    { pace = 0.95, gap = 0.45, figures = 3 },
    { pace = 1.2, gap = 0.4, figures = 4 },
    { pace = 1.4, gap = 0.29, figures = 4, phraseLinks = true },
  },
  pro = {
    { pace = 1.35, gap = 0.27, figures = 4, offBeats = true },
    { pace = 1.8, gap = 0.23, figures = 4, offBeats = true, phraseLinks = true, halfBeats = true },
    { pace = 2.2, gap = 0.22, figures = 4, offBeats = true, phraseLinks = true, busyHolds = true,
      halfBeats = true },
    { pace = 2.75, gap = 0.21, figures = 4, offBeats = true, phraseLinks = true, busyHolds = true,
      halfBeats = true },
  },
}

function plan.level(song, pro)
  return notation.find(LEVELS[pro and "pro" or "amateur"], "round", song.lesson and 1 or song.round)
end

-- Each of these says what a phrase has, given its section's place in the routine and its own in
-- the section, both from 1.
local function routine(song, part, number)
  local kinds = { steps = true, holds = true, flair = true, links = part > 1 or number > 1 }
  local gesture = song.timeline[part + 1].gesture
  kinds.gestures = number == 1 and gesture and gesture.numbers
  return kinds
end

local function stepLesson(_, part)
  return { steps = true, holds = part >= 2, links = part >= 3, flair = part >= 3 }
end

-- First the gesture alone, then in turn with steps, as it comes in a dance.
local function gestureLesson(song, part, number)
  local gestures = notation.find(gestureMarks, "lesson", song.lesson).numbers
  if part == 1 or number == 1 then return { gestures = gestures } end
  return { steps = true, flair = part >= 3 }
end

--- The phrases between the introduction and the closing chord: { section, number, from, to, pace }
--- and which of steps, holds, links, flair and gestures each has.
function plan.phrases(song, level)
  local kindsOf = routine
  if song.lesson then kindsOf = song.lesson == "steps" and stepLesson or gestureLesson end
  local phrases, length = {}, PHRASE_BARS * song.metre
  for part = 1, #song.timeline - 1 do
    local section = song.timeline[part + 1]
    local isEnding = part == #song.timeline - 1
    local last = isEnding and section.to - song.metre or section.to
    for number = 1, math.ceil((last - section.from) / length) do
      local phrase = isEnding and { steps = true } or kindsOf(song, part, number)
      phrase.section, phrase.number = section, number
      phrase.from = section.from + (number - 1) * length
      phrase.to = math.min(phrase.from + length, last)
      phrase.links = phrase.links and (number == 1 or level.phraseLinks or song.lesson ~= nil)
      phrase.pace = level.pace * (song.pace or 1)
        * (WARM_UP[#phrases + 1] or section.marks.lift and LIFT or 1)
      phrases[#phrases + 1] = phrase
    end
  end
  return phrases
end

return plan
