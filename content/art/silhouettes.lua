-- The dancers who demonstrate the gestures: each frame as an outline, and filled for the meter.

local figure = require("figures.figure")
local gestures = require("choreography.gestures")
local looks = require("figures.looks")
local palette = require("theme.palette")

local WIDTH, HEIGHT, SCALE = 96, 112, 0.53
local FRAMES_PER_MOVE = 7 -- About the pace of the key patterns, at ten frames a second.

-- The frame counts that the game expects, and the frame that it shows as a still.
local DANCERS = {
  {
    prefix = "", look = looks.of("Rafe"),
    { "MashPotato", 14, 0 }, { "Twist", 20, 6 }, { "Maracas", 11, 5 }, { "Whoop", 9, 2 },
    { "Wave", 14, 6 }, { "Locomotion", 10, 8 }, { "HandJive", 12, 4 },
  },
  {
    prefix = "Female", look = looks.of("Saffi", "short"),
    { "MashPotato", 16, 0 }, { "Twist", 6, 1 }, { "Maracas", 17, 2 }, { "Whoop", 11, 6 },
    { "Wave", 10, 4 }, { "Locomotion", 6, 0 }, { "HandJive", 15, 10 },
  },
}

local INKS = { { suffix = "", fill = palette.indigo }, { suffix = "_C", fill = "#ffc93a" } }

local function draw(c, look, pose)
  local function dancer()
    c:save():translate(WIDTH / 2, HEIGHT - 4):scale(SCALE)
    figure.solo(c, look, pose)
    c:restore()
  end
  c:glow(palette.night, 2.5, dancer)
  dancer()
end

for _, dancer in ipairs(DANCERS) do
  for _, animation in ipairs(dancer) do
    local name, frames, still = unpack(animation)
    local gesture, moves = gestures[name], math.floor(frames / FRAMES_PER_MOVE + 0.5)
    for frame = 0, frames - 1 do
      -- The still falls on the height of the move.
      local phase = 0.25 + (frame - still) * moves / frames
      for _, ink in ipairs(INKS) do
        local look = looks.silhouette(dancer.look, ink.fill, palette.white)
        disc.texture {
          name = ("OSD/textures/OSDsilhouettes/%s%sSmall_00%02d%s")
          :format(dancer.prefix, name, frame, ink.suffix),
          archive = "start_up", width = WIDTH, height = HEIGHT,
          draw = function(c) draw(c, look, gesture(phase)) end,
        }
      end
    end
  end
end
