-- Lays a piece's sections end to end, as its form says. The result has the piece's own fields and:
--
--   metre      beats to the bar
--   beat       seconds to the beat, a whole number of milliseconds like the game's metronome
--   firstBeat  when the first bar begins, in seconds
--   bars       how many there are
--   tune       { pitch, at, length, span (until the next note), section }, in beats from the
--              first bar
--   chords     { root, bass, intervals, has, at, length, section }
--   timeline   the sections as played: { name, lead, marks, gesture, firstBar (from 0), bars,
--              from, to (beats), start, finish (seconds) }

local dances = require("sound.dances")
local gestureMarks = require("gesture_marks")
local notation = require("sound.notation")

local fail = notation.fail
local score = {}

-- What a line of the form may ask of the band.
local MARKS = {}
for mark in ("soft lift stop pad counter harmony double fills"):gmatch("%S+") do MARKS[mark] = true end

-- One line of the form: the section, the instrument that has the tune, and any marks.
local function readFormLine(line)
  local name, lead, rest = line:match("^(%S+)%s+(%S+)(.*)$")
  if not name then fail("the form's line '%s' needs a section and an instrument", line) end
  local section = { name = name, lead = lead, marks = {}, transpose = 0 }
  for mark in rest:gmatch("%S+") do
    if tonumber(mark) then
      section.transpose = tonumber(mark)
    elseif gestureMarks[mark] then
      if section.gesture then fail("the form's line '%s' has two gestures", line) end
      section.gesture = gestureMarks[mark]
    else
      section.marks[mark] = MARKS[mark] or fail("the form has an unknown mark, '%s'", mark)
    end
  end
  return section
end

local function append(piece, section, written)
  local chords, bars = notation.read(written.chords, piece.metre)
  local tune, tuneBars = notation.read(written.tune, piece.metre)
  if tuneBars ~= bars then fail("%d bars of tune over %d bars of chords", tuneBars, bars) end

  section.firstBar, section.bars = piece.bars, bars
  section.from, section.to = piece.bars * piece.metre, (piece.bars + bars) * piece.metre
  section.start = score.seconds(piece, section.from)
  section.finish = score.seconds(piece, section.to)
  local function place(list, item, event)
    item.at, item.length, item.section = section.from + event.at, event.length, section
    list[#list + 1] = item
  end
  for _, event in ipairs(chords) do
    place(piece.chords, notation.chord(event.word, section.transpose), event)
  end
  for _, event in ipairs(tune) do
    place(piece.tune, { pitch = notation.pitch(event.word) + section.transpose }, event)
  end
  table.insert(piece.timeline, section)
  piece.bars = piece.bars + bars
end

--- `piece.leadIn` is the beats of silence before the first bar.
function score.layOut(source)
  local piece = {}
  for field, value in pairs(source) do piece[field] = value end
  local dance = notation.find(dances, "style", piece.style)
  piece.metre, piece.swing = dance.metre, dance.swing
  piece.beat = math.floor(60000 / piece.tempo + 0.5) / 1000
  piece.firstBeat = (piece.leadIn or 0) * piece.beat
  piece.bars, piece.timeline, piece.tune, piece.chords = 0, {}, {}, {}
  for _, line in ipairs(piece.form) do
    local section = readFormLine(line)
    local written = notation.find(piece.sections, "section", section.name)
    notation.blame("section '" .. section.name .. "'", append, piece, section, written)
  end
  for i, note in ipairs(piece.tune) do
    note.span = (piece.tune[i + 1] and piece.tune[i + 1].at or piece.bars * piece.metre) - note.at
  end
  return piece
end

--- Where a written beat is played: a swung style delays the half beats.
function score.swung(piece, beats)
  local whole, part = math.floor(beats), beats % 1
  local half = piece.swing or 0.5
  return whole + (part <= 0.5 and part * 2 * half or half + (part - 0.5) * 2 * (1 - half))
end

function score.seconds(piece, beats)
  return piece.firstBeat + score.swung(piece, beats) * piece.beat
end

--- The notes of the tune that begin from one beat until just before another.
function score.tuneBetween(piece, from, to)
  local notes = {}
  for _, note in ipairs(piece.tune) do
    if note.at >= from and note.at < to then notes[#notes + 1] = note end
  end
  return notes
end

--- The chord that sounds at a beat.
function score.chordAt(piece, beats)
  for i = #piece.chords, 2, -1 do
    if piece.chords[i].at <= beats then return piece.chords[i] end
  end
  return piece.chords[1]
end

--- The first beat of the last bar, where the closing chord falls.
function score.close(piece)
  return (piece.bars - 1) * piece.metre
end

return score
