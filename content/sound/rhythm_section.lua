-- Plays a groove through a piece's chords: the bass, the comping and the drums.
-- Notes are { at, length, pitch, velocity } and strokes { at, drum, strength }, in beats.

local notation = require("sound.notation")
local score = require("sound.score")

local rhythm = {}

local LOWEST_ROOT = 33
local LOWEST_COMP = 55
local STRENGTHS = { X = 1, x = 0.7, o = 0.4 }

--- The lowest pitch of a pitch class that is not below `floor`.
local function above(floor, class)
  return floor + (class - floor) % 12
end

--- The chord's notes within one octave, so that each moves little when the chord changes.
function rhythm.voicing(chord, floor)
  local pitches = {}
  for i, interval in ipairs(chord.intervals) do
    local rubsSeventh = i == 1 and chord.intervals[4] == 11
    if not rubsSeventh then pitches[#pitches + 1] = above(floor, chord.root + interval) end
  end
  table.sort(pitches)
  return pitches
end

--- The nth note upward through a voicing and its octaves.
function rhythm.rung(voicing, n)
  return voicing[(n - 1) % #voicing + 1] + 12 * math.floor((n - 1) / #voicing)
end

-- Repeats a pattern through a section, up to a stop or the closing chord.
local function repeatThrough(piece, section, pattern, play)
  local events, bars = notation.read(pattern, piece.metre)
  local stop = math.min(section.to, piece.loops and math.huge or score.close(piece))
  if section.marks.stop then stop = section.to - piece.metre end
  for from = section.from, stop, bars * piece.metre do
    for _, event in ipairs(events) do
      if from + event.at < stop then play(event.word, from + event.at, event.length) end
    end
  end
end

local function patternFor(groove, section, part)
  return section.marks.lift and groove.lift[part] or groove[part]
end

local function bassPitch(piece, word, at, length)
  local chord, coming = score.chordAt(piece, at), score.chordAt(piece, at + length)
  if word == ">" and coming.bass ~= chord.bass then
    -- Step in from the chord's own notes if one lies next door, else from a semitone below.
    local target = above(LOWEST_ROOT, coming.bass)
    for _, step in ipairs({ -1, 1, 2, -2 }) do
      if chord.has[(target + step) % 12] then return target + step end
    end
    return target - 1
  end
  if word == "1" or at == chord.at then return above(LOWEST_ROOT, chord.bass) end
  local third, fifth, seventh = chord.intervals[2], chord.intervals[3], chord.intervals[4]
  local degrees = {
    ["3"] = third, ["5"] = fifth, ["5,"] = fifth - 12, [">"] = fifth, ["8"] = 12,
    ["6"] = third == 4 and 9 or seventh or 12, ["7"] = seventh or 12,
  }
  return above(LOWEST_ROOT, chord.root) + notation.find(degrees, "bass degree", word)
end

function rhythm.bass(piece, groove, section, add)
  repeatThrough(piece, section, patternFor(groove, section, "bass"), function(word, at, length)
    add(at, length * 0.88, bassPitch(piece, word, at, length), at % piece.metre == 0 and 104 or 92)
  end)
end

function rhythm.comp(piece, groove, section, add)
  repeatThrough(piece, section, patternFor(groove, section, "comp"), function(word, at, length)
    local chord = score.chordAt(piece, word == ">" and at + length or at)
    local voicing = rhythm.voicing(chord, LOWEST_COMP)
    if tonumber(word) then
      local ring = math.min(length * 2, chord.at + chord.length - at)
      return add(at, ring, rhythm.rung(voicing, tonumber(word)), word == "1" and 84 or 74)
    end
    for string, pitch in ipairs(voicing) do
      add(at, length * 0.7, pitch, word == "X" and 84 or 70, string - 1)
    end
  end)
end

function rhythm.drums(piece, groove, section, strike)
  local function play(kit, span)
    for drum, letters in pairs(kit) do
      repeatThrough(piece, span, letters:gsub(".", "%0 "), function(letter, at)
        strike(at, drum, notation.find(STRENGTHS, "stroke", letter))
      end)
    end
  end
  play(groove.pulse, section)
  play(groove.fill, { from = section.to - piece.metre, to = section.to, marks = {} })
  if not section.marks.soft then play(groove.drums, section) end
  if section.marks.lift then
    play(groove.lift.drums, section)
    strike(section.from, groove.crash, STRENGTHS.x)
  end
end

--- One chord from everybody.
function rhythm.hit(piece, at, length, cymbal, addBass, addComp, strike)
  local chord = score.chordAt(piece, at)
  addBass(at, length, above(LOWEST_ROOT, chord.bass), 108)
  for string, pitch in ipairs(rhythm.voicing(chord, LOWEST_COMP)) do
    addComp(at, length, pitch, 88, string - 1)
  end
  strike(at, "kick", STRENGTHS.X)
  strike(at, cymbal, STRENGTHS.X)
end

return rhythm
