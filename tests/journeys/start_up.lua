-- Switching on: the logos, the legal page, and the save check with and without a save file.
local routes = require("routes")

local function seconds_on(name)
  wait_for(name)
  local start = now()
  wait_until("the end of " .. name, function() return screen() ~= name end)
  return now() - start
end

-- Declining both ways round leaves no file behind.
play(function()
  routes.to_legal_page()
  wait_for_message("Create one")
  screenshot("create_save")
  choose("No")
  wait_for_message("Play without saving")
  screenshot("play_without_saving")
  choose("No")
  wait_for_message("Create one")
  choose("No")
  wait_for_message("Play without saving")
  choose("Yes")
  wait_for("MainMenu")
  check(not saving_enabled(), "saving to be off")
end)

-- The first start proper, with nothing skipped.
play(function()
  plug(1)
  wait_for("Intro", 60)
  wait(1.5)
  screenshot("logo")
  wait_for("Legal", 60)
  press("A")
  press("+")
  screenshot("legal")
  check(math.abs(seconds_on("Legal") - 7) < 0.25, "the legal page to stay for 7 s")

  wait_for_message("Create one")
  choose("Yes")
  wait_for_message("has been saved")
  choose("OK")
  wait_for("MainMenu")
  check(saving_enabled(), "saving to be on")
end)

-- The second start. A skips one logo at a time.
play(function()
  plug(1)
  wait_for("Intro", 60)
  for _ = 1, 4 do
    check_equal(screen(), "Intro", "the screen")
    press("A")
  end
  check_equal(screen(), "Legal", "the screen")

  wait_for_message("Loading")
  wait(0.5)
  screenshot("loading_save")
  wait_for_message("has been loaded")
  choose("OK")
  wait_for("MainMenu")
  check(saving_enabled(), "saving to be on")
end)
