-- The whole game on the PC's gamepads alone: no remote, no key and no mouse.
local routes = require("routes")

local BUTTONS = { A = "a", B = "b", ["+"] = "start", HOME = "back", down = "dpdown", left = "dpleft" }
local ON_GAMEPAD = { gamepad = true }
local NEAR_ENOUGH = 0.005

-- From here on the routes work the gamepads.
plug = plug_gamepad
function hold(button, player) gamepad_down(BUTTONS[button], player) end
function release(button, player) gamepad_up(BUTTONS[button], player) end

-- Steers the pointer there, more gently as it gets close.
function point(x, y, player)
  wait_until("the pointer to follow the stick", function()
    local at_x, at_y = pointer(player)
    local distance = math.sqrt((x - at_x) ^ 2 + (y - at_y) ^ 2)
    if distance < NEAR_ENOUGH then return true end
    local tilt = math.min(0.4 + 10 * distance, 1) / distance
    tilt_stick((x - at_x) * tilt, (y - at_y) * tilt, player)
  end, 3)
  tilt_stick(0, 0, player)
end

-- The pointer rests on the carousel's centre while the D-pad turns it.
function turn_to(item, player)
  point(0.25, 0.5, player)
  wait_until("a carousel item " .. item, function()
    wait(0.3)
    if menu().text == item or menu().index == item then return true end
    press("down", player)
  end)
end

play(function()
  routes.to_main_menu()
  routes.open("Options")
  wait_for("Options")
  press("B")
  routes.quick_dance()

  wait(1)
  press("+")
  wait_for("Pause")
  choose("Resume")
  wait_for("Game")
  press("HOME")
  wait_for("HomeMenu")
  wait(0.5)
  press("A")
  wait_for("Game")

  -- A gamepad that is plugged in again is a new one to the PC.
  unplug_gamepad()
  wait_for_message("disconnected")
  plug_gamepad()
  press("A")
  check(not message(), "the alert to go")

  routes.dance_to_the_end(ON_GAMEPAD)
  check_equal(result().marks, 30, "the marks")
  routes.leave_statistics()
  routes.enter_initials("PAD")
  routes.save()
  wait_for("RetryQuit")
  check_equal(high_scores(setup().song)[1].initials, "PAD", "the top initials")
end)

-- The south button is both a step and A here, and neither may be taken for the other.
play(function()
  routes.to_main_menu()
  routes.open("Training")
  routes.enter_training(1)
  dance(ON_GAMEPAD)
  routes.start_practice("Second Segment")
  routes.wait_for_training_statistics()
  check_equal(dance_state().hits, dance_state().steps, "the steps hit")
  routes.leave_training_statistics()
end)

-- A second gamepad joins when the game asks for one, and its player ends the evening.
play({ ends = "system menu" }, function()
  routes.to_main_menu(2)
  routes.open("Two Players")
  wait_for("VersusCoop")
  choose("Versus")
  wait_for("AltSim")
  choose("Side by Side")
  wait_for_message("gamepad")
  press("A", 2)
  choose("Try Again")
  routes.pick("SongSelect", 2)
  routes.pick_part_and_level()
  routes.past_loading_picture()

  routes.dance_to_the_end({ gamepad = true, release = 0.03 }, ON_GAMEPAD)
  routes.leave_statistics()
  routes.enter_initials("ONE", 1)
  routes.enter_initials("TWO", 2)
  routes.save()
  wait_for("SongSelect")
  local top = high_scores(setup().song)
  check_equal(top[1].initials .. top[2].initials, "TWOONE", "the two best initials")

  press("HOME", 2)
  wait(0.5)
  for _, button in ipairs({ "down", "down", "A" }) do press(button, 2) end
  wait(1)
end)
