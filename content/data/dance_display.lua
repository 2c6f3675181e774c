-- The dance's tuning and layout scripts.

for _, name in ipairs({ "wii_OSD", "OSDgfxPos", "globals", "ScoreData", "HeldStarSplines", "wii_TrainingRoom" }) do
  disc.script { name = "OSD/scripts/" .. name .. ".lua", archive = "start_up" }
end
