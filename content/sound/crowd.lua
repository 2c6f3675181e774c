-- The crowd's events, in the form of sound/effects.lua. Parameters run from 0, a cold room, to 1.

local audience = require("sound.audience")
local studio = require("sound.studio")

local LOOP_SECONDS = 7

local function inHall(sound)
  return studio.inRoom(sound, -3, 1.6)
end

-- Each reaction is one sample, however many events use it.
local function reaction(record)
  return function() return inHall(record()):trimmed() end
end

local boos = reaction(function()
  return audience.call("boo", 30, 2, 1):mix(audience.call("aww", 10, 1.4, 2), 0, -6)
end)
local sighs = reaction(function()
  return audience.call("aww", 30, 1.5, 3):mix(audience.applause(8, 2.2), 0.5, -9)
end)
local polite = reaction(function() return audience.applause(22, 2.6) end)
local warm = reaction(function() return audience.ovation(44, 2.8) end)
local roar = reaction(function() return audience.ovation(90, 3.6) end)
local ovation = reaction(function() return audience.ovation(120, 6) end)
local whoop = reaction(function() return audience.call("whoop", 7, 0.9, 4) end)
local cheer = reaction(function()
  return audience.call("cheer", 16, 1.1, 5):mix(audience.applause(12, 1.3), 0, -5)
end)
local shortOoh = reaction(function() return audience.call("ooh", 24, 1.1, 6) end)
local longOoh = reaction(function() return audience.call("ooh", 36, 2.2, 7) end)

local function murmur() return inHall(audience.murmur(LOOP_SECONDS)):looped(LOOP_SECONDS) end
local function clapping()
  return inHall(audience.applause(50, LOOP_SECONDS + 0.3, 0.04)):looped(LOOP_SECONDS)
end

local function event(name, parameter, layers)
  return { name = name, parameter = parameter, layers = layers,
           initial = 0.5, fadeOut = 0.5, atOnce = 2 }
end

-- From boos to a roar; `loudness` is the roar's.
local function verdict(name, parameter, loudness)
  return event(name, parameter, {
    { to = 0.17, record = boos, loudness = loudness - 3 },
    { from = 0.171, to = 0.38, record = sighs, loudness = loudness - 4 },
    { from = 0.381, to = 0.6, record = polite, loudness = loudness - 5 },
    { from = 0.601, to = 0.8, record = warm, loudness = loudness - 2 },
    { from = 0.801, record = roar, loudness = loudness },
  })
end

return {
  {
    name = "Crowd_BG", parameter = "CrowdState", initial = 0.4,
    glide = 1.5, fadeIn = 0.8, fadeOut = 0.8, atOnce = 1,
    layers = {
      { loops = true, record = murmur, loudness = -32, curve = { { 0, 1 }, { 0.7, 0.5 } } },
      { loops = true, record = clapping, loudness = -31, curve = { { 0.45, 0 }, { 1, 1 } } },
    },
  },
  event("Crowd_Intro", nil, { { record = warm, loudness = -22 } }),
  event("Crowd_End", "CrowdEndState", {
    { to = 0.3, record = polite, loudness = -23 },
    { from = 0.301, record = ovation, loudness = -19 },
  }),
  -- Its parameter is how far off the beat the step was, in seconds.
  event("Crowd_Flair", "FlairLevel", {
    { to = 0.03, record = cheer, loudness = -29 },
    { from = 0.0301, record = whoop, loudness = -31 },
  }),
  verdict("Crowd_Critique", "CritiqueState", -22),
  verdict("Crowd_Critique_Dance", "CritiqueState", -25),
  verdict("Crowd_Score", "ScoreState", -21),
  event("Crowd_Total", nil, { { record = roar, loudness = -20 } }),
  event("Crowd_Completion", "time", { { record = roar, loudness = -21 } }),
  event("Crowd_HiScore", "time", { { record = ovation, loudness = -21 } }),
  event("Crowd_Hold", "Hold_Increase", {
    { to = 0.4, record = shortOoh, loudness = -33 },
    { from = 0.401, record = longOoh, loudness = -30, curve = { { 0.4, 0.75 }, { 1, 1 } } },
  }),
  event("Crowd_Combo", "param02", {
    { to = 0.3, record = polite, loudness = -30 },
    { from = 0.301, to = 0.8, record = warm, loudness = -26,
      curve = { { 0.5, 0.75 }, { 0.8, 1 } } },
    { from = 0.801, record = roar, loudness = -24 },
  }),
}
