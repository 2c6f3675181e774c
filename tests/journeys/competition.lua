-- A couple's whole set: a failed round, four passed ones, the trophy, and the next couple unlocked.
local routes = require("routes")

local function dance_round(round, style)
  routes.past_loading_picture()
  check_equal(setup().round, round, "the round")
  routes.dance_to_the_end(style)
  routes.leave_statistics()
end

local function check_progress()
  local amateur, professional = couples(), couples(true)
  check(amateur[1].completed and amateur[3].unlocked, "the third couple to be unlocked")
  check(not amateur[4].unlocked and not professional[3].unlocked, "nothing more to be unlocked")
end

play(function()
  routes.to_main_menu()
  check(not couples()[3].unlocked, "the third couple to be locked at first")
  routes.open("Competition")
  routes.pick("CharacterSelect", 1)
  routes.pick_part_and_level()

  dance_round(1, { hits = 0.2 })
  wait_for("Commiseration")
  screenshot("commiseration")
  choose("Quit")
  wait_for_message("quit")
  choose("No")
  choose("Retry")

  for round = 1, 3 do
    dance_round(round)
    routes.enter_initials("AAB")
    wait_for_message("save")
    choose("No")
    wait_for("RoundCompleted")
    screenshot("round_completed")
    choose("Continue")
  end

  -- After the last round it is the trophy that offers to save.
  dance_round(4)
  routes.enter_initials("AAB")
  wait_for("SetCompleted")
  press("A")
  check(not message(), "A to do nothing in the first three seconds")
  wait(3)
  screenshot("trophy")
  press("A")
  wait_for_message("and your new high score")
  routes.save()
  wait_for("CharacterSelect")
  check_progress()
end)

-- With no characters to pick from, every high-score screen is passed over, as for a modest score.
write_disc("HiScoreCharacterEntry.lua", "CharacterRanges = {}")
play(function()
  routes.to_main_menu()
  check_progress()
  routes.open("Competition")
  routes.pick("CharacterSelect", 3)
  routes.pick_part_and_level(1, 2)
  check(menu().locked and not busy(), "the professional level to be refused to the new couple")
  choose("Amateur")

  for round = 1, 3 do
    dance_round(round)
    wait_for("RoundCompleted")
    choose("Continue")
  end
  dance_round(4)
  wait_for("SetCompleted")
  wait(3)
  press("A")
  wait_for_message("save your progress?")
  choose("No")
  wait_for("CharacterSelect")
  check(couples()[4].unlocked, "the fourth couple to be unlocked")
end)

-- Each question between two rounds, once confirmed, leads where it said it would.
play(function()
  local function start_set()
    routes.pick("CharacterSelect", 1)
    routes.pick_part_and_level()
  end
  local function confirm(menu_screen, item)
    wait_for(menu_screen)
    choose(item)
    wait_until("the question", message)
    choose("Yes")
  end

  routes.to_main_menu()
  routes.open("Competition")
  start_set()
  dance_round(1)
  confirm("RoundCompleted", "Retry")
  dance_round(1)
  confirm("RoundCompleted", "Quit")
  start_set()
  dance_round(1, { hits = 0 })
  confirm("Commiseration", "Quit")
  wait_for("CharacterSelect")
end)
