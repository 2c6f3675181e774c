-- The titles of the selection and options screens, and the two headings within them.

local lettering = require("theme.lettering")

-- These stand in the top-left corner, where the wheels leave them 170 units.
local titles = {
  { "OptionScreen", "Options" },
  { "SongSelect", "Songs" },
  { "CoupleSelect", "Couples" },
  { "DancerSelect", "Dancer" },
  { "DiffSelect", "Difficulty" },
}

for _, title in ipairs(titles) do
  disc.texture {
    name = "frontend/TextGFX_" .. title[1], archive = "start_up", width = 256, height = 64,
    draw = function(c, _, height) lettering.title(c, title[2], 8, height / 2 - 4, 44, { align = "left" }) end,
  }
end

-- These are centred over a list, which starts at their lower edge or a little above it.
local headings = {
  { "Dances", "Dances", middle = 30 },
  { "HighScore", "High Scores", middle = 26 },
}

for _, heading in ipairs(headings) do
  disc.texture {
    name = "frontend/TextGFX_" .. heading[1], archive = "start_up", width = 176, height = 60,
    draw = function(c, width) lettering.title(c, heading[2], width / 2, heading.middle, 32) end,
  }
end
