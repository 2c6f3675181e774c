-- Writes a chart as a standard MIDI file with one track.

local TICKS_PER_BEAT = 480
local TAP_TICKS = 60  -- Well under the 0.9 beats from which the game sees a hold.

local FEET = { R = 48, L = 60 }
local DIRECTIONS = { ["<"] = 0, v = 1, [">"] = 2, ["^"] = 3 }
local GESTURES = { [0] = 45, 47, 36, 37, 38, 40, 41, 43 }
local END_MARKER = 4
local PLAIN, FLAIR = 100, 70  -- velocities

local NOTE_OFF, NOTE_ON = 0x80, 0x90
local TEMPO, METRE, END_OF_TRACK = 0x51, 0x58, 0x2f

local function bigEndian(number, bytes)
  if bytes == 0 then return "" end
  return bigEndian(math.floor(number / 256), bytes - 1) .. string.char(number % 256)
end

local function variableLength(number)
  local bytes = string.char(number % 128)
  while number >= 128 do
    number = math.floor(number / 128)
    bytes = string.char(128 + number % 128) .. bytes
  end
  return bytes
end

local function meta(kind, data)
  return string.char(0, 0xff, kind, #data) .. data
end

local function chunk(name, data)
  return name .. bigEndian(#data, 4) .. data
end

local function eventsOf(song, chart)
  local events = {}
  local function ticks(seconds) return math.floor(seconds / song.beat * TICKS_PER_BEAT + 0.5) end
  local function add(key, velocity, from, to)
    to = math.max(to, from + TAP_TICKS)
    events[#events + 1] = { tick = from, bytes = string.char(NOTE_ON, key, velocity) }
    events[#events + 1] = { tick = to, bytes = string.char(NOTE_OFF, key, 0) }
  end
  for _, note in ipairs(chart) do
    local key = GESTURES[note.gesture] or FEET[note.foot] + DIRECTIONS[note.direction]
    add(key, note.flair and FLAIR or PLAIN, ticks(note.start), ticks(note.finish))
  end
  -- The crowd rises with the closing chord, but on the very tick the marker could take the link.
  local marker = ticks(chart[#chart].start) - TAP_TICKS / 2
  add(END_MARKER, PLAIN, marker, marker)

  table.sort(events, function(a, b)
    if a.tick ~= b.tick then return a.tick < b.tick end
    return a.bytes < b.bytes
  end)
  return events
end

return function(song, chart)
  local track = {
    meta(TEMPO, bigEndian(math.floor(song.beat * 1e6 + 0.5), 3)),
    meta(METRE, string.char(song.metre, 2, 24, 8)),
  }
  local now = 0
  for _, event in ipairs(eventsOf(song, chart)) do
    track[#track + 1] = variableLength(event.tick - now) .. event.bytes
    now = event.tick
  end
  track[#track + 1] = meta(END_OF_TRACK, "")
  return chunk("MThd", bigEndian(0, 2) .. bigEndian(1, 2) .. bigEndian(TICKS_PER_BEAT, 2))
    .. chunk("MTrk", table.concat(track))
end
