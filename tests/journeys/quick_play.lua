-- Quick play from end to end, and the high score still there after a restart.
local routes = require("routes")

local record = play(function()
  routes.to_main_menu()
  routes.quick_dance()
  routes.dance_to_the_end()

  wait_for("JudgeComments")
  wait(2)
  screenshot("judge_comments")
  wait_for("Scoring", 90)
  wait(6)
  screenshot("scoring")
  wait_for("Result", 90)
  screenshot("result")
  local best = result()
  check(best.passed and best.marks == 30, "full marks for a perfect dance")

  press("A")
  wait_for("Stats")
  wait(3)
  screenshot("stats_counting")
  press("A")
  screenshot("stats")
  press("A")
  routes.enter_initials("ACE")
  routes.save()

  wait_for("RetryQuit")
  point_at("Retry")
  screenshot("retry_quit")
  press("A")
  routes.past_loading_picture()
  routes.dance_to_the_end({ hits = 0 })
  check(not result().passed and result().score == 0, "no score without a step")

  -- No high score this time, so its screen is passed over.
  routes.leave_statistics()
  wait_for("RetryQuit")
  choose("Quit")
  wait_for("SongSelect")
  return setup().song .. " " .. best.score
end)

play(function()
  local song, score = record:match("(%S+) (%d+)")
  routes.to_main_menu()
  local top = high_scores(song)[1]
  check_equal(top.initials, "ACE", "the top initials")
  check_equal(top.score, tonumber(score), "the top score")
  routes.open("Quick Play")
  wait_for("SongSelect")
  screenshot("song_select_with_high_score")
end)

-- A range that runs backwards adds no initials, and the carousel stops at 256 of them.
write_disc("HiScoreCharacterEntry.lua", [[
  CharacterRanges = {
    { CharacterRange = { "Z", "A" } },
    { CharacterRange = { "B", "D" } },
    { CharacterRange = { "\128", "\127" } },
  }]])
play(function()
  routes.to_main_menu()
  routes.quick_dance()
  routes.dance_to_the_end()
  routes.leave_statistics()
  wait_for("HiScore")
  check_equal(menu().count, 256, "the number of characters")
  check_equal(menu().text, "B", "the first character")
end)
