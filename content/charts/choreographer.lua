-- Makes a song's chart for one dancer: charts/timing.lua says when, and the style's figures say
-- which foot goes where. A chart is a list, in order, of
--
--   { start, finish, foot = "L" or "R", direction = "^" "v" "<" or ">", flair }   a step or hold
--   { start, finish, gesture = 0 to 7 }
--
-- with times in seconds. Two steps that start together are a link.

local chooseMoments = require("charts.timing")
local figures = require("charts.figures")
local notation = require("sound.notation")
local plan = require("charts.plan")
local rules = require("charts.rules")

local OTHER_FOOT = { L = "R", R = "L" }
local NEXT_ROUND = { ["^"] = ">", [">"] = "v", v = "<", ["<"] = "^" }

-- Sections are numbered as they first appear, so music that returns brings its steps back.
local function numberSections(song)
  local numbers, count = {}, 0
  for i = 2, #song.timeline do
    local name = song.timeline[i].name
    if not numbers[name] then numbers[name], count = count, count + 1 end
  end
  return numbers
end

local Dancer = {}
Dancer.__index = Dancer

-- A figure lasts a phrase. It begins on whichever foot has been resting.
function Dancer:begin(phrase)
  local choice = self.sectionNumbers[phrase.section.name] + phrase.number - 1
  self.phrase, self.place, self.figure = phrase, 0, {}
  self.pose = self.part.poses[choice % #self.part.poses + 1]
  for foot, direction in self.part.figures[choice % self.level.figures + 1]:gmatch("([LR])(%S)") do
    table.insert(self.figure, { foot, direction })
  end
  if self.figure[1][1] == self.lastFoot then self.place = 1 end
end

function Dancer:put(moment, foot, direction)
  local held = moment.kind == "hold"
  local other = self.latest[OTHER_FOOT[foot]]
  if held and other and not rules.holdsAgree(other, moment.start, direction) then
    direction = NEXT_ROUND[direction]
  end
  local step = { start = moment.start, finish = moment.finish, foot = foot, direction = direction,
                 flair = moment.flair }
  table.insert(self.chart, step)
  self.latest[foot], self.lastFoot = step, foot
end

function Dancer:step(moment)
  for _ = 1, #self.figure do
    self.place = self.place % #self.figure + 1
    local foot, direction = unpack(self.figure[self.place])
    if rules.footIsFree(self.latest[foot], moment.start) then
      return self:put(moment, foot, direction)
    end
  end
end

function Dancer:link(moment)
  self:put(moment, "L", self.pose:sub(1, 1))
  self:put(moment, "R", self.pose:sub(2, 2))
end

function Dancer:gesture(moment)
  local choices = moment.phrase.gestures
  self.turn = self.turn + 1
  table.insert(self.chart,
    { start = moment.start, finish = moment.finish, gesture = choices[self.turn % #choices + 1] })
end

Dancer.hold = Dancer.step

local function choreograph(song, pro, role)
  local part, level = notation.find(figures, "style", song.style)[role], plan.level(song, pro)
  local dancer = setmetatable({ part = part, level = level, chart = {}, latest = {},
    sectionNumbers = numberSections(song), turn = role == "lead" and 1 or 0 }, Dancer)
  for _, moment in ipairs(chooseMoments(song, part, level, plan.phrases(song, level), role)) do
    if moment.phrase ~= dancer.phrase then dancer:begin(moment.phrase) end
    dancer[moment.kind](dancer, moment)
  end
  rules.checkChart(song, dancer.chart)
  return dancer.chart
end

--- `variant` is one of charts/variants.lua.
return function(song, variant)
  local place = song.file .. ": chart " .. variant.suffix
  return notation.blame(place, choreograph, song, variant.pro, variant.role)
end
