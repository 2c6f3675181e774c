-- Chooses when a routine's notes fall, from the tune's accents and the style's pulse. The rarer
-- kinds claim their time first: gestures, links, holds; plain steps fill what is left.
--
-- The partners share a phrase. The follow dances the tune, and holds its cadence; the lead holds
-- the frame meanwhile, and then answers with the rhythm. They pose and gesture together.
--
-- A moment is { kind, at, length (beats), start, finish (seconds), phrase, flair }.

local notation = require("sound.notation")
local score = require("sound.score")

-- Time to react, to be recognised after five unhurried taps, and then to fill the meter.
local GESTURE_SECONDS = 0.4 + 5 * 0.35 + 2
local SHORTEST_HOLD = 0.55  -- seconds
local LONGEST_HOLD = 4  -- beats
local HALF_PHRASE_BARS = 2

-- Seconds that stay empty on either side.
local ROOM = { gesture = 1, link = 0.29, hold = 0.3, step = 0 }

-- `tunePull` is how much a note of the tune draws a step, against the pulse. `shares` are of the
-- pace, in the two halves of a phrase. `linkBar` counts from 0, in a section's later phrases.
local ROLES = {
  lead = { tunePull = 0.3, shares = { 0.75, 1.25 }, linkBar = 0, holdsFrame = true },
  follow = { tunePull = 1.6, shares = { 1.25, 0.75 }, linkBar = 2, flairOnPeak = true },
}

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
function Timing:holdCadence(phrase)
  local notes = score.tuneBetween(self.song, phrase.from, phrase.to)
  for i = #notes, 1, -1 do
    local note = notes[i]
    local at = self.level.offBeats and note.at or math.ceil(note.at)
    local longest = math.min(note.at + note.length, note.at + note.span - 0.5, at + LONGEST_HOLD)
    for finish = math.floor(longest), at + 1, -1 do
      local length = finish - at
      if at - note.at <= 0.5 and length * self.song.beat >= SHORTEST_HOLD and note.length >= 1.5
        and self:claim("hold", phrase, at, length) then return true end
    end
  end
end

-- Through one of the phrase's bars, counted from 0, but for its last beat.
function Timing:holdBar(phrase, bar)
  local at, length = phrase.from + bar * self.song.metre, self.song.metre - 1
  return at + length <= phrase.to and self:claim("hold", phrase, at, length)
end

-- Every second phrase ends with both holding, unless the tune is too restless for it.
function Timing:hold(phrase)
  if self.role.holdsFrame and phrase.number % 2 == 1 and self:holdBar(phrase, 1) then return end
  if not self:holdCadence(phrase) and not self.role.holdsFrame then self:holdBar(phrase, 3) end
end

-- The places where a step could fall, the most inviting first.
function Timing:accents(from, to)
  local weights = {}
  for at = from, to - 0.5, self.level.halfBeats and 0.5 or 1 do weights[at] = at % 1 == 0 and 0.5 or 0 end
  for bar = from, to - 1, self.song.metre do
    for _, beat in ipairs(self.pulse) do weights[bar + beat.at] = tonumber(beat.word) end
  end
  for _, note in ipairs(score.tuneBetween(self.song, from, to)) do
    weights[note.at] = (weights[note.at] or 0) + self.role.tunePull * (1 + 3.5 * math.min(note.span, 1.5))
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

-- What does not fit into one half of the phrase is made up in the other.
function Timing:steps(phrase)
  local function fill(from, to, pace)
    local wanted = math.floor(pace * (to - from) * self.song.beat + 0.5) - #self:between(from, to)
    for _, at in ipairs(self:accents(from, to)) do
      if wanted > 0 and self:claim("step", phrase, at) then wanted = wanted - 1 end
    end
  end
  local middle = phrase.from + HALF_PHRASE_BARS * self.song.metre
  if middle < phrase.to then
    fill(phrase.from, middle, phrase.pace * self.role.shares[1])
    fill(middle, phrase.to, phrase.pace * self.role.shares[2])
  end
  if not phrase.gestures then fill(phrase.from, phrase.to, phrase.pace) end
end

-- The step on the tune's highest note, or else the one that finishes the phrase.
function Timing:flair(phrase)
  local pitches, best, bestMerit = {}, nil, -1
  for _, note in ipairs(score.tuneBetween(self.song, phrase.from, phrase.to)) do
    pitches[note.at] = note.pitch
  end
  for _, moment in ipairs(self:between(phrase.from, phrase.to)) do
    local merit = self.role.flairOnPeak and (pitches[moment.at] or 0) or moment.at
    if moment.kind == "step" and merit > bestMerit then best, bestMerit = moment, merit end
  end
  if best then best.flair = true end
end

function Timing:link(phrase)
  local at = phrase.from + (phrase.number == 1 and 0 or self.role.linkBar * self.song.metre)
  if at < phrase.to then self:claim("link", phrase, at) end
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
return function(song, part, level, phrases, role)
  local timing = setmetatable({ song = song, level = level, moments = {}, role = ROLES[role],
                                pulse = notation.read(part.pulse, song.metre) }, Timing)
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
