-- A disc with one file cut short: the file is named on stderr, and the game neither crashes nor
-- stops answering the power button, however far it gets.
local CUTS = {
  "arc1_wii.bin", "arc2_wii.bin",
  "People.lua", "Songs.lua", "Particles.lua", "OSD/scripts/wii_OSD.lua",
  "frontend/glmr_logo.tpl", "fonts/fontWII.tpl",
  "Sound/Wii/SFX.FEV", "Sound/Wii/Crowds.fsb", "Sound/Wii/OrvikVO/Poz.fsb", "Sound/Wii/Music.fsb", "Sound/Wii/MusicVO.fsb",
  "Midi/lantern_waltz_A_F.mid",
  "video/dances/lantern_waltz.bik", "video/misc/bkgAnim_wii.bik", "video/misc/trans_wii.bik",
}

-- Heads for a quick dance and its results, without counting on any screen to work.
local POINTS = { MainMenu = { 0.39, 0.5 }, SongSelect = { 0.35, 0.5 } }
local function blunder_on()
  plug(1)
  dance({})
  local y = 0
  while now() < 180 and screen() ~= "Stats" do
    y = (y + 0.07) % 0.5
    click(unpack(POINTS[screen()] or { 0.5, 0.35 + y }))
    wait(0.2)
  end
  return screen()
end

for _, name in ipairs(#arg > 0 and arg or CUTS) do
  local whole = assert(read_disc(name), name)
  for _, share in ipairs({ 0.5, 0.002 }) do
    local cut = whole:sub(1, math.max(10, math.floor(#whole * share)))
    write_disc(name, cut)
    local reached, stderr = play({ allow_reports = true, quiet = true }, blunder_on)
    print(("%s cut to %g: reached %s"):format(name, share, reached))
    -- A script that is cut between two statements is still a script.
    local still_valid = name:find("%.lua$") and loadstring(cut)
    assert(still_valid or stderr:find(name:match("[^/]+$"), 1, true), name .. " was not named on stderr")
  end
  restore_disc()
end
