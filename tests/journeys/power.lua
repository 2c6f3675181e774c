-- The power button on every kind of screen: the game ends at once, and its save is whole.
local places = require("places")
local routes = require("routes")

local function check_save(exists)
  play(function()
    routes.to_legal_page()
    wait_for_message(exists and "has been loaded" or "no save file")
  end)
end

places.lower_high_scores()
local saved = false
for _, name in ipairs(places.names()) do
  erase_save()
  -- Returning is what presses the button.
  play(function() places.tour(function(place) return place == name end) end)
  saved = saved or name == "main menu"
  check_save(saved)
end

-- On the disc-error screen, where a reset has no disc to restart from.
for button, ending in pairs({ [power] = "power off", [reset] = "system menu" }) do
  play({ ends = ending }, function()
    routes.to_main_menu()
    set_disc("ejected")
    wait_for("DiscError")
    button()
    wait(1)
    error("the button was ignored")
  end)
end

-- In the middle of a slow load, where only the loading thread can answer.
play({ ends = "restart" }, function()
  slow_disc(0.5)
  wait(5)
  check_equal(screen(), "Loading", "the screen")
  reset()
  wait(0.2)
  error("the button was ignored")
end)
