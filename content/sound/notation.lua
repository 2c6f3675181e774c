-- The notation in which tunes, chords, accompaniments and steps are written.
--
-- Bars are parted by "|" or a new line. The words of a bar share its time equally; "-" holds the
-- word before, "." is a rest, and words in brackets share the time of one:
--
--     d - (c Bb) | A - .
--
-- C to B lie upward from middle C and c to b an octave higher; "'" raises a note by an octave and
-- "," lowers it. Every sharp and flat is written out.

local notation = {}

local SEMITONES = { C = 0, D = 2, E = 4, F = 5, G = 7, A = 9, B = 11 }
local ACCIDENTALS = { [""] = 0, ["#"] = 1, b = -1 }
local OCTAVES = { [""] = 0, ["'"] = 12, ["''"] = 24, [","] = -12, [",,"] = -24 }
local MIDDLE_C = 60

-- Semitones above the root: the root, the third, the fifth and perhaps one more.
local QUALITIES = {
  [""] = { 0, 4, 7 }, m = { 0, 3, 7 },
  ["6"] = { 0, 4, 7, 9 }, m6 = { 0, 3, 7, 9 },
  ["7"] = { 0, 4, 7, 10 }, m7 = { 0, 3, 7, 10 }, maj7 = { 0, 4, 7, 11 },
  m7b5 = { 0, 3, 6, 10 }, dim7 = { 0, 3, 6, 9 },
}

--- Stops the build with a message for whoever wrote the content.
function notation.fail(format, ...)
  error(format:format(...), 0)
end

--- Runs `work`; a failure in it is put down to `place`.
function notation.blame(place, work, ...)
  local ok, result = pcall(work, ...)
  if not ok then notation.fail("%s: %s", place, tostring(result)) end
  return result
end

--- Looks a name up in a table of some kind of thing, or fails.
function notation.find(things, kind, name)
  return things[name] or notation.fail("no %s is called '%s'", kind, tostring(name))
end

-- The words of a bar, each bracket as one entry.
local function cellsOf(bar)
  local cells, group = {}, nil
  for word in bar:gsub("[()]", " %0 "):gmatch("%S+") do
    if word == "(" then
      group = {}
    elseif word == ")" then
      cells[#cells + 1], group = group, nil
    else
      table.insert(group or cells, group and word or { word })
    end
  end
  return cells
end

--- Gives a list of { word, at, length } in beats, and the number of bars.
function notation.read(text, metre)
  local events, bars, sounding = {}, 0, nil
  for bar in text:gmatch("[^|\n]+") do
    local cells = cellsOf(bar)
    if #cells == 0 or (#cells % metre ~= 0 and metre % #cells ~= 0) then
      notation.fail("bar %d, '%s', does not divide into %d beats", bars + 1, bar, metre)
    end
    for i, cell in ipairs(cells) do
      local length = metre / #cells / #cell
      for j, word in ipairs(cell) do
        if word == "." then
          sounding = nil
        elseif word ~= "-" then
          local at = bars * metre + (i - 1) * metre / #cells + (j - 1) * length
          sounding = { word = word, at = at, length = length }
          events[#events + 1] = sounding
        elseif sounding then
          sounding.length = sounding.length + length
        end
      end
    end
    bars = bars + 1
  end
  return events, bars
end

--- A note's MIDI number.
function notation.pitch(word)
  local letter, accidental, octave = word:match("^([A-Ga-g])([#b]?)(.*)$")
  if not OCTAVES[octave] then notation.fail("'%s' is not a note", word) end
  local register = SEMITONES[letter] and 0 or 12
  return MIDDLE_C + register + SEMITONES[letter:upper()] + ACCIDENTALS[accidental] + OCTAVES[octave]
end

--- "Gm7" or "F/C" as { root, bass, intervals, has }; `has` is the set of its pitch classes.
function notation.chord(word, transpose)
  local root, quality, bass = word:match("^([A-G][#b]?)([^/]*)/?(.*)$")
  local intervals = QUALITIES[quality] or notation.fail("'%s' is not a chord", word)
  local chord = { intervals = intervals, has = {} }
  chord.root = (notation.pitch(root) + transpose) % 12
  chord.bass = bass == "" and chord.root or (notation.pitch(bass) + transpose) % 12
  for _, interval in ipairs(intervals) do chord.has[(chord.root + interval) % 12] = true end
  return chord
end

return notation
