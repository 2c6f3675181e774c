-- Chooses when a routine's notes fall, from the tune's accents and the style's pulse. The rarer
-- kinds claim their time first: gestures, links, holds; plain steps fill what is left.
--
-- A moment is { kind, at, length (beats), start, finish (seconds), phrase, flair, gestures }.

local notation = require("sound.notation")
local score = require("sound.score")

local GESTURE_SECONDS = 3.2  -- The meter takes 2 seconds to fill.
local SHORTEST_HOLD = 0.55  -- seconds
local LONGEST_HOLD = 4  -- beats
local CELL_BARS = 2  -- The pace is kept over this many bars at a time.

-- Seconds that stay empty on either side.
local ROOM = { gesture = 1, link = 0.29, hold = 0.3, step = 0 }

-- How much a note of the tune draws a step: the follow leans on the tune, the lead on the pulse.
local TUNE_PULL = { lead = 1, follow = 1.4 }

local Timing = {}
Timing.__index = Timing

function Timing:clashes(new, old)
  local room = math.max(self.level.gap, ROOM[new.kind], ROOM[old.kind]) - 0.001
  local clear = new.start >= old.finish + room or new.finish <= old.start - room
  local underHold = self.level.busyHolds and old.kind == "hold" and new.kind == "step"
    and new.at >= old.at + 1 and new.at < old.at + old.length - 0.5
  return not clear and not underHold
end

-- Takes the time if it is free.
function Timing:claim(kind, phrase, at, length)
  local moment = { kind = kind, phrase = phrase, at = at, length = length or 0 }
  moment.start = score.seconds(self.song, at)
  moment.finish = score.seconds(self.song, at + moment.length)
  for _, other in ipairs(self.moments) do
    if self:clashes(moment, other) then return nil end
  end
  table.insert(self.moments, moment)
  return moment
end

-- It begins in the phrase's second bar, which leaves the downbeat for a pose.
function Timing:gesture(phrase)
  local beats = math.ceil(GESTURE_SECONDS / self.song.beat)
  self:claim("gesture", phrase, phrase.from + self.song.metre, beats)
end

-- On the phrase's last long note, which is usually its cadence. It ends on a beat.
function Timing:hold(phrase)
  local notes = score.tuneBetween(self.song, phrase.from, phrase.to)
  for i = #notes, 1, -1 do
    local note = notes[i]
    local at = self.level.offBeats and note.at or math.ceil(note.at)
    local longest = math.min(note.at + note.length, note.at + note.span - 0.5, at + LONGEST_HOLD)
    for finish = math.floor(longest), at + 1, -1 do
      local length = finish - at
      if at - note.at <= 0.5 and length * self.song.beat >= SHORTEST_HOLD and note.length >= 1.5
        and self:claim("hold", phrase, at, length) then return end
    end
  end
end

-- The places where a step could fall, the most inviting first.
function Timing:accents(from, to)
  local weights = {}
  for bar = from, to - 1, self.song.metre do
    for _, beat in ipairs(self.pulse) do weights[bar + beat.at] = tonumber(beat.word) end
  end
  for _, note in ipairs(score.tuneBetween(self.song, from, to)) do
    weights[note.at] = (weights[note.at] or 0) + self.pull * (1 + 3.5 * math.min(note.span, 1.5))
  end
  local places = {}
  for at in pairs(weights) do
    if self.level.offBeats or at % 1 == 0 then places[#places + 1] = at end
  end
  table.sort(places, function(a, b)
    if weights[a] ~= weights[b] then return weights[a] > weights[b] end
    return a < b
  end)
  return places
end

function Timing:between(from, to)
  local found = {}
  for _, moment in ipairs(self.moments) do
    if moment.at >= from and moment.at < to then found[#found + 1] = moment end
  end
  return found
end

function Timing:steps(phrase)
  local cell = CELL_BARS * self.song.metre
  for from = phrase.from, phrase.to - 1, cell do
    local to = math.min(from + cell, phrase.to)
    local seconds = (to - from) * self.song.beat
    local wanted = math.floor(phrase.pace * seconds + 0.5) - #self:between(from, to)
    for _, at in ipairs(self:accents(from, to)) do
      if wanted > 0 and self:claim("step", phrase, at) then wanted = wanted - 1 end
    end
  end
end

-- The step on the tune's highest note; failing that, any step.
function Timing:flair(phrase)
  local pitches, peak = {}, nil
  for _, note in ipairs(score.tuneBetween(self.song, phrase.from, phrase.to)) do
    pitches[note.at] = note.pitch
  end
  for _, moment in ipairs(self:between(phrase.from, phrase.to)) do
    local higher = not peak or (pitches[moment.at] or 0) > (pitches[peak.at] or 0)
    if moment.kind == "step" and higher then peak = moment end
  end
  if peak then peak.flair = true end
end

function Timing:link(phrase)
  self:claim("link", phrase, phrase.from)
end

-- In the order in which they claim their time.
local PASSES = {
  { "gestures", Timing.gesture },
  { "links", Timing.link },
  { "holds", Timing.hold },
  { "steps", Timing.steps },
  { "flair", Timing.flair },
}

--- The moments of one dancer's routine, in order. The last is a pose on the closing chord.
return function(song, style, level, phrases, role)
  local timing = setmetatable({ song = song, level = level, moments = {}, pull = TUNE_PULL[role],
                                pulse = notation.read(style.pulse, song.metre) }, Timing)
  timing:claim("link", phrases[#phrases], score.close(song)).flair = true
  for _, pass in ipairs(PASSES) do
    local kind, place = unpack(pass)
    for _, phrase in ipairs(phrases) do
      if phrase[kind] then place(timing, phrase) end
    end
  end
  table.sort(timing.moments, function(a, b) return a.at < b.at end)
  return timing.moments
end
