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

-- Two players share the mouse: it moves the pointer of the player whose turn it is, and the other's
-- stays where it was.
local function check_mouse_is_for(player)
  local other = 3 - player
  local still_x, still_y = pointer(other)
  for _, spot in ipairs({ { 0.2, 0.3 }, { 0.7, 0.6 } }) do
    move_mouse(spot[1], spot[2])
    frames(3)
    local x, y = pointer(player)
    check(math.abs(x - spot[1]) < 0.01 and math.abs(y - spot[2]) < 0.01,
      ("the mouse to point for player %d"):format(player))
    local other_x, other_y = pointer(other)
    check(other_x == still_x and other_y == still_y,
      ("player %d's pointer to stay put"):format(other))
  end
end

local function enter_initials_with_mouse(initials, player)
  wait_for("HiScore")
  check_mouse_is_for(player)
  screenshot("mouse_for_player_" .. player)
  routes.enter_initials(initials, player)
end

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
    enter_initials_with_mouse("ABA", 1)
    enter_initials_with_mouse("BAB", 2)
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
