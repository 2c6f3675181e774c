-- The ballroom's audience. Every reaction comes at the same loudness, and none is yet in a room.

local studio = require("sound.studio")

local audience = {}

local REFERENCE = -20

-- A vowel's two formants, and the pitch of the call against speaking pitch.
local CALLS = {
  cheer = { 760, 1500, pitch = { { 0, 1.6 }, { 0.2, 2.2 }, { 0.7, 2.1 }, { 1, 1.6 } } },
  whoop = { 400, 850, pitch = { { 0, 1.7 }, { 0.3, 3.1 }, { 0.6, 3 }, { 1, 2 } } },
  ooh = { 340, 780, pitch = { { 0, 1.1 }, { 0.55, 1.7 }, { 1, 1.5 } } },
  aww = { 620, 950, pitch = { { 0, 1.6 }, { 0.2, 1.55 }, { 1, 0.95 } } },
  boo = { 310, 720, pitch = { { 0, 1.05 }, { 0.3, 1.1 }, { 1, 0.85 } } },
}

local GOSSIP = {
  "I thought the second half was far better, and what a lovely dress she has on",
  "Can you see from there, or shall we move along a little before they begin",
  "My aunt used to dance every weekend until she was nearly ninety years old",
  "They must have practised all week long to get round the floor like that",
  "No, no, the tall one on the left, he never gives anybody more than a seven",
  "Have you got the programme, I want to know who is on after the interval",
}
local GOSSIPS = 24
local GOSSIP_VOICES = { { "slt", 190 }, { "rms", 100 }, { "slt", 225 }, { "awb", 125 } }

--- Hands that start together and thin out; `leaving` 0 keeps them all going.
function audience.applause(people, seconds, leaving)
  local crowd = { people = people, seconds = seconds, seed = people,
                  joining = 0.3 / seconds, leaving = leaving or 0.6 }
  return studio.level(audio.applause(crowd), REFERENCE)
end

function audience.call(name, people, seconds, seed)
  local crowd = { people = people, seconds = seconds, joining = 0.18, leaving = 0.4, seed = seed }
  return studio.level(audio.voices(crowd, CALLS[name]), REFERENCE)
end

--- Cheers and whoops over applause.
function audience.ovation(people, seconds)
  return audience.applause(people, seconds)
    :mix(audience.call("cheer", people / 2, seconds * 0.6, people), 0, -2)
    :mix(audience.call("whoop", 4, 1, people + 1), 0.25, -7)
    :mix(audience.call("whoop", 3, 0.9, people + 2), seconds * 0.4, -10)
end

--- Talk too far off to follow, spread evenly over `seconds` and running on past them.
function audience.murmur(seconds)
  local sound = audio.silence()
  for n = 1, GOSSIPS do
    local name, pitch = unpack(GOSSIP_VOICES[n % #GOSSIP_VOICES + 1])
    local voice = { name = name, pitch = pitch + n % 7 * 4, spread = 20, pace = 0.9 + n % 5 / 15 }
    local talk = studio.level(audio.speak(GOSSIP[n % #GOSSIP + 1], voice), REFERENCE)
    sound:mix(talk:pan(math.sin(n * 2.4) * 0.8), seconds * (n - 1) / GOSSIPS)
  end
  return studio.level(sound:highpass(150):lowpass(1500), REFERENCE)
end

return audience
