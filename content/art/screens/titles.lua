-- The titles of the selection and options screens, and the two headings within them.

local lettering = require("theme.lettering")
local pictures = require("theme.pictures")

-- These stand in the top-left corner, where the wheels leave them 170 units.
local titles = {
  { "OptionScreen", "Options" },
  { "SongSelect", "Songs" },
  { "CoupleSelect", "Couples" },
  { "DancerSelect", "Dancer" },
  { "DiffSelect", "Difficulty" },
}

for _, title in ipairs(titles) do
  pictures.frontend("TextGFX_" .. title[1], 256, 64, function(c)
    lettering.title(c, title[2], 8, 28, 44, { align = "left" })
  end)
end

-- The screen centres this well to the right of its list, so the word sits left of the middle.
pictures.frontend("TextGFX_Dances", 288, 60, function(c) lettering.title(c, "Dances", 64, 36, 34) end)

-- The scores start a little above this one's lower edge.
pictures.frontend("TextGFX_HighScore", 176, 60, function(c, width)
  lettering.title(c, "High Scores", width / 2, 22, 30)
end)
