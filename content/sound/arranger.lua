-- Turns a piece's score into parts for its band. The marks on a line of the form add to the tune:
--
--   pad      held chords             harmony  a second voice moving with the tune
--   counter  a slow line beneath it  double   the tune again, an octave away
--   fills    runs in the tune's gaps
--
-- and soft, lift and stop tell the rhythm section how to play (sound/grooves.lua).

local grooves = require("sound.grooves")
local instruments = require("sound.instruments")
local notation = require("sound.notation")
local rhythm = require("sound.rhythm_section")
local score = require("sound.score")

local LOWEST_PAD, LOWEST_COUNTER, LOWEST_FILL = 52, 57, 72
local LONGEST_FILL = 6  -- notes

local function instrument(name)
  return notation.find(instruments.pitched, "instrument", name)
end

local function shiftOf(name)
  return instrument(name).shift or 0
end

local function notesOf(piece, section)
  return score.tuneBetween(piece, section.from, section.to)
end

local function chordsOf(piece, section)
  local chords = {}
  for _, chord in ipairs(piece.chords) do
    if chord.section == section then chords[#chords + 1] = chord end
  end
  return chords
end

-- Players lean on high, long and strong notes, and swell towards the middle of a phrase.
local function touch(piece, note)
  local phrase = 4 * piece.metre
  local swell = math.sin(math.pi * ((note.at - note.section.from) % phrase) / phrase)
  local weighty = note.at % piece.metre == 0 or note.span >= 1.5
  local stress = weighty and 5 or note.at % 1 == 0 and 0 or -5
  return 90 + 6 * swell + stress + (note.pitch - 74) * 0.4 + (note.section.marks.lift and 6 or 0)
end

local function playTune(piece, section, add, pitchOf)
  for _, note in ipairs(notesOf(piece, section)) do
    add(note.at, note.length - math.min(0.08, note.length / 8), pitchOf(note), touch(piece, note))
  end
end

-- The nearest note of the chord that is a third or more below, and no tritone away.
local function harmonise(piece, note)
  local chord = score.chordAt(piece, note.at + note.length / 2)
  for _, interval in ipairs({ 3, 4, 5, 8, 9, 7 }) do
    if chord.has[(note.pitch - interval) % 12] then return note.pitch - interval end
  end
  return note.pitch - 12
end

local function playPad(piece, section, add)
  for _, chord in ipairs(chordsOf(piece, section)) do
    local voicing = rhythm.voicing(chord, LOWEST_PAD)
    for n = 1, 4 do add(chord.at, chord.length * 0.97, rhythm.rung(voicing, n), 72) end
  end
end

-- Moves as little as it can, favours the thirds and sevenths, and keeps off the tune's note.
local function nextInLine(chord, previous, avoid)
  local best, least
  for _, pitch in ipairs(rhythm.voicing(chord, LOWEST_COUNTER)) do
    local interval = (pitch - chord.root) % 12
    local cost = math.abs(pitch - previous) + (pitch == previous and 2.5 or 0)
      + ((interval == 0 or interval == 7) and 2 or 0)
      + (avoid and pitch % 12 == avoid % 12 and 6 or 0)
    if not least or cost < least then best, least = pitch, cost end
  end
  return best
end

-- It holds while the tune is busy, and moves when the tune stands still.
local function playCounter(piece, section, add, shift)
  local pitch = LOWEST_COUNTER + 6
  for _, chord in ipairs(chordsOf(piece, section)) do
    local tune = score.tuneBetween(piece, chord.at, chord.at + chord.length)
    local first = #tune <= 1 and chord.length > 2 and 2 or chord.length
    for _, span in ipairs({ { 0, first }, { first, chord.length - first } }) do
      if span[2] > 0 then
        pitch = nextInLine(chord, pitch, tune[1] and tune[1].pitch)
        add(chord.at + span[1], span[2] * 0.96, pitch + shift, 82)
      end
    end
  end
end

-- Runs up and runs down take turns, and each stops short of the tune's next note.
local function playFills(piece, section, add)
  local rising = true
  for _, note in ipairs(notesOf(piece, section)) do
    local count = math.min(math.floor((note.span - 1) * 2), LONGEST_FILL)
    if count >= 4 then
      for n = 1, count do
        local at = note.at + note.span - (count - n + 1) / 2
        local voicing = rhythm.voicing(score.chordAt(piece, at), LOWEST_FILL - 3)
        add(at, 0.7, rhythm.rung(voicing, rising and n or count + 1 - n), 68 + 3 * n)
      end
      rising = not rising
    end
  end
end

local function playFrontLine(piece, section, part)
  local band, marks, shift = piece.band, section.marks, shiftOf(section.lead)
  playTune(piece, section, part("lead", section.lead), function(note) return note.pitch + shift end)
  if marks.harmony then
    local lower = math.min(shift, shiftOf(band.second))
    playTune(piece, section, part("harmony", band.second),
      function(note) return harmonise(piece, note) + lower end)
  end
  if marks.double then
    -- Slow strings would lag behind the tune.
    playTune(piece, section, part("double", band.pad == "strings" and "violins" or band.pad),
      function(note) return note.pitch + (shift < 0 and 0 or -12) end)
  end
  if marks.counter then
    playCounter(piece, section, part("counter", band.second), band.second == "flute" and 12 or 0)
  end
  if marks.pad then playPad(piece, section, part("pad", band.pad)) end
  if marks.fills then playFills(piece, section, part("fills", band.sparkle)) end
end

--- Gives the parts, each { role, instrument, notes }, the drum strokes, and the groove. Times are
--- in seconds.
return function(piece)
  local groove = notation.find(grooves[piece.style], piece.style .. " groove", piece.groove)
  local parts, strokes = {}, {}

  local function part(role, name)
    local key = role .. " " .. tostring(name)
    if not parts[key] then
      parts[key] = { role = role, instrument = instrument(name), notes = {} }
      parts[#parts + 1] = parts[key]
    end
    local notes, player = parts[key].notes, parts[key].instrument
    return function(at, length, pitch, velocity, string)
      local start = score.seconds(piece, at)
      notes[#notes + 1] = {
        at = start + (player.strum or 0) * (string or 0) - (player.slow or 0),
        length = score.seconds(piece, at + length) - start, pitch = pitch, velocity = velocity,
      }
    end
  end
  local function strike(at, drum, strength)
    strokes[#strokes + 1] = { at = score.seconds(piece, at), drum = drum, strength = strength }
  end

  local bass, comp = part("bass", piece.band.bass), part("comp", piece.band.comp)
  for _, section in ipairs(piece.timeline) do
    playFrontLine(piece, section, part)
    rhythm.bass(piece, groove, section, bass)
    rhythm.comp(piece, groove, section, comp)
    rhythm.drums(piece, groove, section, strike)
    if section.marks.stop then
      rhythm.hit(piece, section.to - piece.metre, 1, "splash", bass, comp, strike)
    end
  end
  if not piece.loops then
    local held = piece.tune[#piece.tune].length
    rhythm.hit(piece, score.close(piece), held, groove.crash, bass, comp, strike)
  end
  return parts, strokes, groove
end
