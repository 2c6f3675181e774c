-- Every scene of a quick play can be heard, at much the same level, and none of them clips.
local routes = require("routes")

local QUIETEST, LOUDEST = -28, -20  -- dB

local function check_sound(scene)
  local sound = listen()
  check(sound.level > QUIETEST and sound.level < LOUDEST,
        ("%s at a usual level, not %.1f dB"):format(scene, sound.level))
  check(sound.peak < 1, scene .. " not to clip")
end

local function reach(name)
  wait_until("the screen " .. name, function() return screen() == name end, 90)
end

play(function()
  routes.to_main_menu()
  listen()
  wait(10)
  check_sound("the main menu")

  routes.quick_dance()
  check_sound("the choice of a song")
  routes.dance_to_the_end()
  check_sound("the dance")
  reach("Scoring")
  check_sound("the judges' comments")
  reach("Result")
  check_sound("the judges' marks")
  wait(10)
  check_sound("the result")
end)
