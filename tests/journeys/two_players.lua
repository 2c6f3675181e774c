-- The three two-player modes, each to its end, with both players' initials.
local routes = require("routes")

local PERFECT, NEARLY = {}, { release = 0.03 }

local function see_results(name)
  routes.skip_to("Result")
  screenshot(name .. "_result")
  routes.skip_to("Stats")
  press("A")
  screenshot(name .. "_stats")
  press("A")
end

local function check_table(best, second)
  local top = high_scores(setup().song)
  check_equal(top[1].initials .. top[2].initials, best .. second, "the two best initials")
  check(top[1].score > top[2].score, "each player's own score")
end

play(function()
  routes.to_main_menu(2)
  routes.open_for_two("Co-op")
  routes.pick("CharacterSelect", 2)
  routes.pick_part_and_level()
  routes.past_loading_picture()
  routes.dance_to_the_end(PERFECT, NEARLY)
  see_results("coop")
  routes.enter_initials("AAA", 1)
  check(not message(), "only the second player to be asked about saving")
  routes.enter_initials("BBB", 2)
  routes.save()
  wait_for("RoundCompleted")
  check_table("AAA", "BBB")

  choose("Quit")
  wait_for_message("quit")
  choose("Yes")
  wait_for("CharacterSelect")
end)

play(function()
  routes.to_main_menu(2)
  routes.open_for_two("Versus", "Side by Side")
  routes.pick("SongSelect", 2)
  routes.pick_part_and_level()
  routes.past_loading_picture()
  routes.dance_to_the_end(NEARLY, PERFECT)
  see_results("simultaneous")
  routes.enter_initials("CCC", 1)
  routes.enter_initials("DDD", 2)
  routes.save()
  wait_for("SongSelect")
  check_table("DDD", "CCC")
end)

-- Taking turns needs only one remote.
play(function()
  routes.to_main_menu(1)
  routes.open_for_two("Versus", "Take Turns")
  routes.pick("SongSelect", 3)
  routes.pick_part_and_level()
  for _, style in ipairs({ PERFECT, NEARLY }) do
    routes.past_loading_picture()
    routes.dance_to_the_end(style)
  end
  see_results("alternating")
  for _, initials in ipairs({ "EEE", "FFF" }) do
    routes.enter_initials(initials)
    routes.save()
  end
  wait_for("SongSelect")
  check_table("EEE", "FFF")
end)

-- A team wins a professional set. Only the stronger dancer signs, and is asked to save instead.
play(function()
  routes.to_main_menu(2)
  routes.open_for_two("Co-op")
  routes.pick("CharacterSelect", 1)
  routes.pick_part_and_level(1, "Professional")
  for round = 1, 4 do
    routes.past_loading_picture()
    routes.dance_to_the_end(PERFECT, { hits = 0.55 })
    routes.leave_statistics()
    routes.enter_initials("AAA", 1)
    if round < 4 then
      routes.save()
      wait_for("RoundCompleted")
      choose("Continue")
    end
  end
  wait_for("SetCompleted")
  wait(3)
  press("A")
  routes.save()
  wait_for("CharacterSelect")
  check(couples(true)[1].completed and not couples()[1].completed, "a professional trophy alone")
end)
