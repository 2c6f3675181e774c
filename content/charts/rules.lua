-- What every chart must keep to, so that it can be danced and the game can judge it.

local fail = require("sound.notation").fail

local rules = {}

-- In seconds.
local FOOT_REST = 0.25  -- A swing still counts for this long.
local REST_AFTER_HOLD = 0.3
local BETWEEN_LIKE_HOLDS = 1  -- The game keeps one hold to a direction, whichever the foot.
local AROUND_GESTURE = 1
local FIRST_NOTE = 3  -- The lanes have to slide in first.
local SLACK = 0.002

local MOST_NOTES = 1023  -- The game's table, less the end marker.
local PRO_DENSITY = 1.4  -- Against the amateur chart.
local MOST_SHARED = 0.95  -- Of the follow's notes, with the lead's.

local function isHold(note)
  return note.foot and note.finish > note.start
end

--- Whether a foot whose last step was `step`, if any, can take another at `time`.
function rules.footIsFree(step, time)
  return not step or time + SLACK >= step.finish + (isHold(step) and REST_AFTER_HOLD or FOOT_REST)
end

--- Whether a hold in `direction` may begin at `time`, after `note`.
function rules.holdsAgree(note, time, direction)
  return not isHold(note) or note.direction ~= direction or time >= note.finish + BETWEEN_LIKE_HOLDS
end

local function checkPair(earlier, note)
  if earlier.gesture or note.gesture then
    if note.start + SLACK < earlier.finish + AROUND_GESTURE then
      fail("the note at %.2f s is too close to a gesture", note.start)
    end
  elseif earlier.foot == note.foot then
    if not rules.footIsFree(earlier, note.start) then
      fail("foot %s is still busy at %.2f s", note.foot, note.start)
    end
  elseif isHold(note) and not rules.holdsAgree(earlier, note.start, note.direction) then
    fail("both feet hold one direction at %.2f s", note.start)
  end
end

local function kindsIn(chart)
  local kinds = {}
  for i, note in ipairs(chart) do
    kinds.hold = kinds.hold or isHold(note)
    kinds.link = kinds.link or i > 1 and chart[i - 1].start == note.start
    kinds.flair = kinds.flair or note.flair
    kinds.gesture = kinds.gesture or note.gesture
  end
  return kinds
end

function rules.checkChart(song, chart)
  if #chart > MOST_NOTES then fail("%d notes are more than the game can read", #chart) end
  if chart[1].start < FIRST_NOTE then fail("the introduction must last %d seconds", FIRST_NOTE) end
  for i, note in ipairs(chart) do
    for earlier = 1, i - 1 do checkPair(chart[earlier], note) end
  end
  if song.lesson then return end
  local kinds = kindsIn(chart)
  for _, kind in ipairs({ "hold", "link", "flair", "gesture" }) do
    if not kinds[kind] then fail("it has no %s", kind) end
  end
end

--- Notes a second, from the first to the last.
function rules.density(chart)
  return #chart / (chart[#chart].finish - chart[1].start)
end

function rules.checkDifficulties(amateur, pro)
  if #pro < PRO_DENSITY * #amateur then
    fail("the professional chart has %d notes against the amateur's %d; lower the song's pace",
      #pro, #amateur)
  end
end

function rules.checkPartners(lead, follow)
  local leads, shared = {}, 0
  for _, note in ipairs(lead) do leads[note.start] = true end
  for _, note in ipairs(follow) do shared = shared + (leads[note.start] and 1 or 0) end
  if shared > MOST_SHARED * #follow then
    fail("%d of the follow's %d notes fall with the lead's", shared, #follow)
  end
end

return rules
