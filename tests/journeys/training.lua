-- The training room: previews, practising segments and the whole routine, prompts, and the ways out.
local routes = require("routes")

local STEP_LESSON, TWIST_LESSON = 1, 7
local INTO_FIRST_HOLD = 6.2 -- Seconds, in the second segment of the step lesson.
local SILENCE, MUSIC = 0.001, 0.05

local lessons = {}
setfenv(assert(loadstring(read_disc("TrainingSongs.lua"))), lessons)()
local segments = lessons.Songs[STEP_LESSON].segments.AmSegments

local function check_near(actual, expected, tolerance, what)
  check(math.abs(actual - expected) <= tolerance, ("%s to be near %.2f, not %.2f"):format(what, expected, actual))
end

local function peak_over(seconds)
  listen()
  wait(seconds)
  return listen().peak
end

local function check_preview(item, start)
  point_at(item)
  wait(3.5)
  -- It began after a second on the item, or once the last one had faded out.
  check_near(dance_state().video_time, start + 2.2, 0.5, "the preview's position")
  check_near(soundtrack_volume(), 0.7, 0.01, "the preview's volume")
  check(peak_over(0.5) > MUSIC, "to hear the preview")
end

-- Gives the chart times at which the practice began and ended, and how it went.
local function practise(item, style, picture)
  dance(style)
  routes.start_practice(item)
  local from = dance_state().step_time
  check(soundtrack_volume() < 0.1, "the song to start from silence")
  wait(0.5)
  check_near(soundtrack_volume(), 0.5, 0.1, "the volume, fading in")
  wait(2)
  check_equal(soundtrack_volume(), 1, "the volume")
  check_near(dance_state().video_time, dance_state().step_time, 0.05, "the song's position")
  check(peak_over(0.5) > MUSIC, "to hear the song")
  if picture then wait(3.2) screenshot(picture) end

  wait_until("the end of the section", function() return not training_state().practising end, 120)
  check(soundtrack_volume() < 0.05, "the song to have faded out")
  stop_dancing()
  return from, dance_state().step_time, dance_state()
end

play(function()
  routes.to_main_menu()
  routes.open("Training")
  routes.enter_training(STEP_LESSON)
  wait(0.5)
  check(peak_over(0.5) < SILENCE, "a quiet room")
  check_preview("Third Segment", segments[3][1])
  check_preview("Second Segment", segments[2][1])
  screenshot("segments")

  local from, to, first = practise("Second Segment", {}, "practice")
  -- It starts 2.5 s ahead of the last step before the segment.
  check_near(from, segments[2][1] - 4, 1.5, "the start")
  check_near(to, segments[2][2] + 1, 1.5, "the end")
  check(first.steps > 5 and first.hits == first.steps and first.timing > 0.95, "every step to be on time")
  wait(1)
  screenshot("well_danced")
  routes.wait_for_training_statistics()
  wait(3)
  check_near(dance_state().video_time, from + 2.5 + 3, 0.2, "the music under the statistics")
  check_near(soundtrack_volume(), 0.7, 0.01, "its volume")
  screenshot("statistics")
  routes.leave_training_statistics()
  point_at("Retry")
  screenshot("exit_menu")

  local free = usage().heap_bytes_free
  local again, _, second = practise("Retry", { hits = 0.6, late = 0.04 })
  check_near(again, from, 0.001, "the retry's start")
  check(second.steps == first.steps and second.score < first.score, "the retry to be scored afresh")
  check_equal(usage().heap_bytes_free, free, "the free memory")
  routes.wait_for_training_statistics()
  frames(2)
  screenshot("statistics_sloppy")

  -- The music is still fading in when this choice is made.
  routes.leave_training_statistics()
  choose("Other Segment")
  point(0, 0)
  wait_for("Segment")
  wait(1.5)
  check(peak_over(1) < SILENCE, "the statistics' music to have stopped")
  local _, _, third = practise("Third Segment", {})
  routes.leave_training_statistics()

  choose("Other Segment")
  wait_for("Segment")
  local start, finish, whole = practise("Whole Routine", {})
  check(start < 5 and finish > segments[3][1] + 10, "the whole song")
  check(whole.hits == whole.steps and whole.steps > first.steps + third.steps, "every step to count")
  routes.leave_training_statistics()
  choose("Quit")
  wait_for("SongSelect")
  check_equal(soundtrack_volume(), 1, "the videos' volume")
end)

play(function()
  routes.to_main_menu()
  routes.open("Training")
  wait_for("SongSelect")
  local heaps = usage().heaps
  local function check_back_at_the_songs()
    wait_for("SongSelect")
    check_near(soundtrack_volume(), volume(), 0.001, "the videos' volume")
    check_equal(usage().heaps, heaps, "the number of heaps")
    wait(1)
    check(peak_over(1) > MUSIC / 2, "the menus' music")
  end

  routes.enter_training(TWIST_LESSON)
  point_at("Whole Routine")
  wait(3)
  press("B")
  check_back_at_the_songs()

  routes.enter_training(TWIST_LESSON)
  choose("Whole Routine")
  wait(2.5)
  screenshot("presenter")
  press("+")
  check_equal(screen(), "Blank", "the screen after + during the introduction")
  dance({})
  local function prompt_shows(text)
    wait_until("a prompt with " .. text, function() return (training_state().prompt or ""):find(text) end)
  end
  prompt_shows("Twist")
  screenshot("gesture")
  prompt_shows("foot")

  -- A volume that is changed in the last pause also holds.
  press("+")
  wait_for("Pause")
  screenshot("pause")
  choose("Options")
  wait_for("PauseOptions")
  hold("left")
  wait(1)
  release("left")
  click(0.5, 0.8)
  wait_for("Pause")
  choose("Quit")
  wait_for_message("quit")
  choose("Yes")
  check(volume() < 0.9, "a lower volume")
  check_back_at_the_songs()

  -- A pause ends the hold that it interrupts.
  routes.enter_training(STEP_LESSON)
  routes.start_practice("Second Segment")
  wait(INTO_FIRST_HOLD)
  press("+")
  wait_for("Pause")
  check_equal(dance_state().broken_holds, 0, "the holds let go before the pause")
  press("+")
  frames(2)
  check_equal(dance_state().broken_holds, 1, "the holds let go")

  -- The Nunchuk is missed in a retry as in the first go.
  routes.leave_training_statistics()
  routes.start_practice("Retry")
  set_nunchuk(false)
  wait_for_message("Nunchuk")
end)

-- The Home menu, over the presenter and then over the song's fade-in, costs neither time nor volume.
play(function()
  local function visit_home_menu()
    press("HOME")
    wait_for("HomeMenu")
    wait(3)
    press("HOME")
    wait_for("Blank")
  end
  routes.to_main_menu()
  routes.open("Training")
  routes.enter_training(STEP_LESSON)
  dance({})
  choose("Third Segment")
  wait(3)
  visit_home_menu()
  wait_until("the practice", function() return training_state().practising end)
  wait(0.3)
  visit_home_menu()
  wait(5)
  check_equal(soundtrack_volume(), 1, "the volume")
  routes.wait_for_training_statistics()
  check_equal(dance_state().hits, dance_state().steps, "the hits")
end)
