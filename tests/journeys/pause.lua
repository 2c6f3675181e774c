-- Pausing: resuming, keeping and discarding a change of volume, and quitting.
local routes = require("routes")

local function turn_volume_down()
  choose("Options")
  wait_for("PauseOptions")
  hold("left")
  wait(1)
  release("left")
  frames(2)
  point(0.5, 0.8)
end

local function quit(player)
  choose("Quit", player)
  wait_for_message("quit")
  choose("Yes", player)
end

play(function()
  routes.to_main_menu()
  routes.quick_dance()
  dance({})
  wait(10)
  press("+")
  wait_for("Pause")
  stop_dancing()
  local paused_at = dance_state().video_time
  point_at("Resume")
  screenshot("pause")

  turn_volume_down()
  screenshot("pause_volume")
  press("A")
  wait_for("Pause")
  local kept = volume()
  check(math.abs(kept - 0.7) < 0.02, "a second to take 0.3 off the volume")

  turn_volume_down()
  press("B")
  wait_for_message("Discard")
  choose("Yes")
  wait_for("Pause")
  check_equal(volume(), kept, "the volume")
  check_equal(dance_state().video_time, paused_at, "the song's position")

  choose("Resume")
  wait_for("Game")
  wait(2)
  local state = dance_state()
  check(math.abs(state.video_time - paused_at - 2) < 0.2, "the song to go on from where it was")
  check(math.abs(state.step_time - state.video_time) < 0.05, "the steps to be with the song")

  press("+")
  wait_for("Pause")
  choose("Quit")
  wait_for_message("quit")
  screenshot("pause_quit")
  choose("No")
  check_equal(screen(), "Pause", "the screen")
  quit()
  wait_for("SongSelect")
end)

-- A pause belongs to the player who called it.
play(function()
  routes.to_main_menu(2)
  routes.open_for_two("Co-op")
  routes.pick("CharacterSelect")
  routes.pick_part_and_level()
  routes.past_loading_picture()
  wait(5)
  press("+", 2)
  wait_for("Pause")
  press("+", 1)
  check_equal(screen(), "Pause", "the screen after the other player's +")
  choose("Resume", 2)
  wait_for("Game")

  -- The menus are player 1's again afterwards.
  press("+", 2)
  wait_for("Pause")
  quit(2)
  routes.pick("CharacterSelect")
  wait_for("LeadFollow")
end)

-- Giving up the first of two turns leads back to the songs, the second to the choice of game.
play(function()
  routes.to_main_menu()
  routes.open_for_two("Versus", "Take Turns")
  for turn, destination in ipairs({ "SongSelect", "AltSim" }) do
    routes.pick("SongSelect")
    routes.pick_part_and_level()
    routes.past_loading_picture()
    if turn == 2 then
      routes.dance_to_the_end()
      routes.past_loading_picture()
    end
    wait(5)
    press("+")
    wait_for("Pause")
    quit()
    wait_for(destination)
  end
  choose("Take Turns")
  wait_for("SongSelect")
end)
