-- Simulated players, who set each song's required marks and built-in high scores. They are scored
-- by a model of the game's rules; tests/disc/ holds the results against the game itself.

local fail = require("sound.notation").fail

local players = {}

-- The share of steps hit, the greatest error in seconds, and how full the gesture meter gets.
local MUST_FAIL = { hits = 0.4, spread = 0.05, gestures = 1 }
local MUST_PASS = { hits = 0.85, spread = 0.05, gestures = 0.85 }
local RECORD_HOLDERS = {
  { hits = 0.75, spread = 0.09, gestures = 0.7 },
  { hits = 0.92, spread = 0.06, gestures = 1 },
  { hits = 0.95, spread = 0.05, gestures = 1, pro = true },
}

-- By round: where the pass mark lies between the best that must fail and the worst that must pass.
local DEMANDS = { amateur = { 0, 0.15, 0.3, 0.45 }, pro = { 0.4, 0.6, 0.8, 1 } }
local DANCES = 60
local SCORE_ROUNDING = 500

local ACCURACIES = {
  { within = 0.01, points = 360, credit = 1, release = 3 },
  { within = 0.05, points = 240, credit = 0.5, release = 2 },
  { within = 0.1, points = 120, credit = 0.25, release = 1.5 },
}
local COMBO_CHAINS = { 5, 15, 25, 40 }
local LINK_FACTOR, FLAIR_FACTOR = 2, 3
local HOLD_POINTS, GESTURE_POINTS = 60, 300  -- a second
local METER_LAG = 1  -- Seconds' worth of points lost while the meter fills.
local JUDGES = {
  { accuracy = 0.2, completion = 0.8 },
  { gestures = 0.35, completion = 0.65 },
  { flair = 0.4, gestures = 0.25, completion = 0.35 },
}

-- The same numbers on every machine, which math.random does not promise.
local function newDice()
  local state = 20011
  return function()
    state = state * 16807 % 2147483647
    return state / 2147483647
  end
end

local function accuracyOf(error)
  for _, accuracy in ipairs(ACCURACIES) do
    if error < accuracy.within then return accuracy end
  end
end

local function multiplierOf(chain)
  local multiplier = 1
  while chain >= (COMBO_CHAINS[multiplier] or math.huge) do multiplier = multiplier + 1 end
  return multiplier
end

local function marksOf(shares)
  local total = 0
  for _, judge in ipairs(JUDGES) do
    local opinion = 0
    for aspect, weight in pairs(judge) do opinion = opinion + weight * shares[aspect] end
    total = total + math.max(1, math.ceil(opinion * 10 - 1e-6))
  end
  return total
end

-- Gives the score and the sum of the marks.
local function dance(chart, player, dice)
  local steps, flairs = 0, 0
  for _, note in ipairs(chart) do
    if note.foot then steps, flairs = steps + 1, flairs + (note.flair and 1 or 0) end
  end
  local hits = math.floor(steps * player.hits + 0.5)
  local stepsLeft, hitsLeft = steps, hits
  local points, chain, credit, flairsHit, lastHit = 0, 0, 0, 0, nil
  for _, note in ipairs(chart) do
    if note.gesture then
      points = points + GESTURE_POINTS * player.gestures * (note.finish - note.start - METER_LAG)
    elseif dice() * stepsLeft < hitsLeft then
      local accuracy = accuracyOf(dice() * player.spread)
      local factor = (note.start == lastHit and LINK_FACTOR or 1)
        * (note.flair and FLAIR_FACTOR or 1)
      points = points + accuracy.points * factor * multiplierOf(chain)
        + HOLD_POINTS * (note.finish - note.start) * accuracy.release
      hitsLeft, chain, lastHit = hitsLeft - 1, chain + 1, note.start
      credit, flairsHit = credit + accuracy.credit, flairsHit + (note.flair and 1 or 0)
    else
      chain = 0
    end
    if note.foot then stepsLeft = stepsLeft - 1 end
  end
  return points, marksOf({ accuracy = credit / steps, completion = hits / steps,
                           flair = flairsHit / flairs, gestures = player.gestures })
end

-- Many dances of each chart: the scores and the marks, each in rising order.
local function season(charts, player)
  local dice, scores, marks = newDice(), {}, {}
  for _, chart in ipairs(charts) do
    for _ = 1, DANCES do scores[#scores + 1], marks[#marks + 1] = dance(chart, player, dice) end
  end
  table.sort(scores)
  table.sort(marks)
  return scores, marks
end

--- The sum of marks that passes a round. `charts` are the lead's and the follow's.
function players.requiredMarks(charts, difficulty, round)
  local _, failing = season(charts, MUST_FAIL)
  local _, passing = season(charts, MUST_PASS)
  local least, most = failing[#failing] + 1, passing[1]
  if least > most then fail("no pass mark parts a weak %s player from a good one", difficulty) end
  return least + math.floor((most - least) * DEMANDS[difficulty][round] + 0.5)
end

--- Three scores, the best first. `charts` has the lists `amateur` and `pro`.
function players.highScores(charts)
  local records = {}
  for i, player in ipairs(RECORD_HOLDERS) do
    local scores = season(player.pro and charts.pro or charts.amateur, player)
    records[i] = math.ceil(scores[#scores / 2] / SCORE_ROUNDING) * SCORE_ROUNDING
  end
  table.sort(records, function(a, b) return a > b end)
  return records
end

return players
