-- Lays a piece's sections end to end, as its form says. This adds to the piece:
--
--   metre      beats to the bar
--   beat       seconds to the beat, a whole number of milliseconds like the game's metronome
--   firstBeat  when the first bar begins, in seconds
--   bars       how many there are
--   tune       { pitch, at, length, section }, in beats from the first bar
--   chords     { root, bass, intervals, has, at, length, section }
--   timeline   the sections as played: { name, lead, marks, firstBar (from 0), bars, from, to
--              (beats), start, finish (seconds) }

local dances = require("sound.dances")
local notation = require("sound.notation")

local fail = notation.fail
local score = {}

-- One line of the form: the section, the instrument that has the tune, and any marks.
local function readFormLine(line)
  local name, lead, rest = line:match("^(%S+)%s+(%S+)(.*)$")
  if not name then fail("the form's line '%s' needs a section and an instrument", line) end
  local section = { name = name, lead = lead, marks = {}, transpose = 0 }
  for mark in rest:gmatch("%S+") do
    if tonumber(mark) then section.transpose = tonumber(mark) else section.marks[mark] = true end
  end
  return section
end

local function append(piece, section, written)
  local chords, bars = notation.read(written.chords, piece.metre)
  local tune, tuneBars = notation.read(written.tune, piece.metre)
  if tuneBars ~= bars then fail("%d bars of tune over %d bars of chords", tuneBars, bars) end

  section.firstBar, section.bars = piece.bars, bars
  section.from, section.to = piece.bars * piece.metre, (piece.bars + bars) * piece.metre
  section.start, section.finish = score.seconds(piece, section.from), score.seconds(piece, section.to)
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

function score.layOut(piece, leadInBeats)
  local dance = dances[piece.style] or fail("no style is called '%s'", tostring(piece.style))
  piece.metre, piece.swing = dance.metre, dance.swing
  piece.beat = math.floor(60000 / piece.tempo + 0.5) / 1000
  piece.firstBeat = leadInBeats * piece.beat
  piece.bars, piece.timeline, piece.tune, piece.chords = 0, {}, {}, {}
  for _, line in ipairs(piece.form) do
    local section = readFormLine(line)
    local written = piece.sections[section.name] or fail("no section is called '%s'", section.name)
    local ok, problem = pcall(append, piece, section, written)
    if not ok then fail("section '%s': %s", section.name, problem) end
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
