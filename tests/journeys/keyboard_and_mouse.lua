-- The game as most people will play it: no remote, only the PC's keys and its mouse.
local routes = require("routes")

local KEYS = {
  { A = "Return", B = "Backspace", ["+"] = "Escape", down = "Down", left = "Left" },
  { A = "Right Shift", B = "Right Ctrl", ["+"] = "Keypad +", down = "K", left = "J" },
}
local MOUSE_BUTTONS = { A = "left", B = "right" }
local ON_KEYS = { keys = true }

-- From here on the routes work the PC's controls. With `clicking`, A and B are the mouse's buttons.
local function use_pc_controls(clicking)
  function plug() end
  function point(x, y) move_mouse(x, y) end
  function press(button, player)
    if not (clicking and MOUSE_BUTTONS[button]) then return key(KEYS[player or 1][button]) end
    click_mouse(MOUSE_BUTTONS[button])
    frames(4)
  end
end

play(function()
  use_pc_controls(true)
  routes.to_main_menu()
  routes.open("Options")
  wait_for("Options")
  press("B")
  routes.quick_dance()

  wait(3)
  press("+")
  wait_for("Pause")
  choose("Options")
  wait_for("PauseOptions")
  key_down("Left")
  wait(0.5)
  key_up("Left")
  check(volume() < 0.9, "a foot key to be the D-pad in the pause menu")
  press("+")
  wait_for("Game")

  routes.dance_to_the_end(ON_KEYS)
  check(result().passed, "a dance on the keys to pass")
  routes.leave_statistics()
  routes.enter_initials("BAC")
  routes.save()
  wait_for("RetryQuit")
  check_equal(high_scores(setup().song)[1].initials, "BAC", "the top initials")
end)

-- A second player joins on the same keyboard when the game asks for one. They share the mouse.
for song, clicking in ipairs({ false, true }) do
  play(function()
    use_pc_controls(clicking)
    routes.to_main_menu()
    routes.open_for_two("Versus", "Side by Side")
    wait_for_message("Right Shift")
    key("Right Shift")
    choose("Try Again")
    routes.pick("SongSelect", song + 1)
    routes.pick_part_and_level()
    routes.past_loading_picture()

    wait(3)
    press("+", 2)
    wait_for("Pause")
    choose("Resume", 2)
    wait_for("Game")

    routes.dance_to_the_end({ keys = true, release = 0.03 }, ON_KEYS)
    routes.leave_statistics()
    routes.enter_initials("ABA", 1)
    routes.enter_initials("BAB", 2)
    routes.save()
    wait_for("SongSelect")
    local top = high_scores(setup().song)
    check_equal(top[1].initials .. top[2].initials, "BABABA", "the two best initials")
  end)
end

-- The training room turns pointing off for each go, and on again for its menus.
play(function()
  use_pc_controls(true)
  routes.to_main_menu()
  routes.open("Training")
  routes.enter_training(2)
  dance(ON_KEYS)
  routes.start_practice("Second Segment")
  routes.leave_training_statistics()
  local state = dance_state()
  check(state.steps > 0 and state.hits == state.steps and state.gestures > 0.9, "the keys to dance it all")
  choose("Quit")
  wait_for("SongSelect")
end)
