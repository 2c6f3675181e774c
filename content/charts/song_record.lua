-- A song's entry in the game's song database, most of which follows from its charts.

local choreograph = require("charts.choreographer")
local notation = require("sound.notation")
local players = require("charts.players")
local rules = require("charts.rules")
local variants = require("charts.variants")

-- A segment begins a little before its first beat, clear of any note.
local SEGMENT_LEAD = 0.05

-- The start of the section, of those from `first` to `last`, that lies nearest to a time.
local function sectionNear(song, time, first, last)
  local function distance(i) return math.abs(song.timeline[i].start - time) end
  local best = first
  for i = first, last do
    if distance(i) < distance(best) then best = i end
  end
  return best, song.timeline[best].start - SEGMENT_LEAD
end

-- The routine in thirds, as nearly as whole sections allow.
local function segmentsOf(song)
  local ending = #song.timeline
  if ending < 5 then notation.fail("the routine needs a section for each of its three segments") end
  local from, to = song.timeline[2].start, song.timeline[ending].start
  local second, secondStart = sectionNear(song, from + (to - from) / 3, 3, ending - 2)
  local _, thirdStart = sectionNear(song, to - (to - from) / 3, second + 1, ending - 1)
  return { { "START", secondStart }, { secondStart, thirdStart }, { thirdStart, "END" } }
end

local function describe(song, charts, record)
  record.codeName, record.video_wii, record.start = song.code, song.video, 0
  record.segments = { ProSegments = segmentsOf(song), AmSegments = segmentsOf(song) }
  -- Stored in reverse, so the game's table ends up in rising order.
  record.HighScoresWII = players.highScores(charts)
  record.RequiredScoreAmateur, record.RequiredScorePro = 0, 0
  if song.lesson then return end
  for role = 1, 2 do rules.checkDifficulties(charts.amateur[role], charts.pro[role]) end
  rules.checkPartners(unpack(charts.amateur))
  rules.checkPartners(unpack(charts.pro))
  record.RequiredScoreAmateur = players.requiredMarks(charts.amateur, "amateur", song.round)
  record.RequiredScorePro = players.requiredMarks(charts.pro, "pro", song.round)
end

--- Gives the record, and the density of each chart by its suffix.
return function(song)
  local record, charts, densities = {}, { amateur = {}, pro = {} }, {}
  for _, variant in ipairs(variants) do
    local chart = choreograph(song, variant)
    table.insert(variant.pro and charts.pro or charts.amateur, chart)
    record["midi_" .. variant.suffix] = variant.file:format(song.code)
    densities[variant.suffix] = rules.density(chart)
  end
  notation.blame(song.file, describe, song, charts, record)
  return record, densities
end
