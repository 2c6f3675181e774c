-- Records music: whole pieces, and the single runs and strokes that effects are made of.

local arrange = require("sound.arranger")
local instruments = require("sound.instruments")
local notation = require("sound.notation")
local studio = require("sound.studio")

local band = {}

local REFERENCE = -20  -- LUFS, of whatever is not yet mixed
local HALL_SECONDS = 1.5
local HALL_LEVEL = -9

-- Each part is recorded alone and set to its role's loudness, so any instrument suits any role.
local ROLES = {
  lead = { level = 0, pan = 0 },
  harmony = { level = -5, pan = 0.3 },
  double = { level = -7, pan = -0.2 },
  counter = { level = -7, pan = 0.35 },
  fills = { level = -7, pan = 0.45 },
  pad = { level = -10, pan = -0.15 },
  comp = { level = -5.5, pan = -0.35 },
  bass = { level = -5, pan = 0, dry = true },
}
local DRUM_LEVEL = -4
local DRUM_ECHO = -7

--- One stroke of a drum, at its level within the kit.
function band.stroke(name)
  local drum = notation.find(instruments.drums, "drum", name)
  local sound = audio.play({ program = drum.program, kit = true },
    { { at = 0, length = 1.5, pitch = drum.key, velocity = 105 } })
  return studio.level(sound:trimmed(), REFERENCE + drum.level):pan(drum.pan or 0)
end

--- Notes `step` seconds apart, each ringing for `ring`. "+" joins the notes of a chord.
function band.run(instrument, words, step, ring)
  local notes, at = {}, 0
  for word in words:gmatch("%S+") do
    for name in word:gmatch("[^+.]+") do
      notes[#notes + 1] = { at = at, length = ring or step * 0.9, pitch = notation.pitch(name) }
    end
    at = at + step
  end
  local sound = audio.play(notation.find(instruments.pitched, "instrument", instrument), notes)
  return studio.level(sound, REFERENCE)
end

--- Strokes { at, drum, strength } as one sound.
function band.drums(strokes)
  local sound, recorded = audio.silence(), {}
  for _, stroke in ipairs(strokes) do
    recorded[stroke.drum] = recorded[stroke.drum] or band.stroke(stroke.drum)
    sound:mix(recorded[stroke.drum], stroke.at, 20 * math.log10(stroke.strength))
  end
  return sound
end

--- A piece, laid out by sound/score.lua. It is mixed but not mastered, and rings on past its end.
function band.record(piece)
  local parts, strokes, groove = arrange(piece)
  local dry = studio.level(band.drums(strokes), REFERENCE + DRUM_LEVEL + (groove.level or 0))
  local echoing = audio.silence()
  for _, part in ipairs(parts) do
    local role = ROLES[part.role]
    local sound = audio.play(part.instrument, part.notes):pan(role.pan)
    local bus = role.dry and dry or echoing
    bus:mix(sound, 0, REFERENCE + role.level - sound:loudness())
  end
  local hall = audio.silence():mix(echoing):mix(dry, 0, DRUM_ECHO):echoes(HALL_SECONDS)
  return dry:mix(echoing):mix(hall, 0, HALL_LEVEL):highpass(35)
end

return band
