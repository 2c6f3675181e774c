-- One of every kind of screen, with the way there from switching on, for journeys that do the same
-- thing everywhere. `tour` visits them in this order within one run.

local routes = require("routes")

local function showing(name)
  return function()
    wait_until("the screen " .. name, function() return screen() == name end, 120)
  end
end

local function to_segment_preview()
  choose("Quit")
  wait_for("SongSelect")
  press("B")
  routes.open("Training")
  routes.enter_training()
  point_at("Second Segment")
  wait(3)
end

-- Each step leads on from the one before it.
local STEPS = {
  { "reminder", function() plug(1) wait(1) end },
  { "logos", function() wait(1) press("A") wait_for("Intro") end },
  { "legal page", function() press("+") wait_for("Legal") end },
  { "save question", function() wait_for_message("save") end },
  { "main menu", function() routes.past_save_check() end },
  { "wipe", function() routes.open("Quick Play") end },
  { "carousel", function() wait_for("SongSelect") end },
  { "column menu", function() routes.pick("SongSelect") wait_for("LeadFollow") end },
  { "fade", function() routes.pick_part_and_level() end },
  { "loading picture", showing("Loading") },
  { "dance", function() routes.past_loading_picture() dance({}) wait(12) end },
  { "pause", function() press("+") wait_for("Pause") end },
  { "comments", function() choose("Resume") showing("JudgeComments")() wait(3) end },
  { "marks", function() routes.skip_to("Scoring") wait(2) end },
  { "result", function() routes.skip_to("Result") end },
  { "statistics", function() routes.skip_to("Stats") wait(1) end },
  { "initials", function() routes.leave_statistics() wait_for("HiScore") end },
  { "saving", function() routes.enter_initials("AAA") wait_for_message("save") choose("Yes") end },
  { "retry menu", function() routes.finish_saving() wait_for("RetryQuit") end },
  { "segment preview", to_segment_preview },
  { "presenter", function() choose("Second Segment") wait(3) end },
  { "practice", function() wait_until("the practice", function() return training_state().practising end) wait(4) end },
  { "training statistics", function() routes.wait_for_training_statistics() wait(2) end },
  { "training menu", routes.leave_training_statistics },
}

local places = {}

-- Between runs. However badly a journey disturbs the dance, it then leads to the initials.
function places.lower_high_scores()
  write_disc("Songs.lua", read_disc("Songs.lua") .. "\nfor _, s in ipairs(Songs) do s.HighScoresWII = { 3, 2, 1 } end")
end

function places.names()
  local names = {}
  for i, step in ipairs(STEPS) do names[i] = step[1] end
  return names
end

-- Needs an empty save directory. Calls `visit(name)` at each place, and stops when it returns true.
function places.tour(visit)
  for _, step in ipairs(STEPS) do
    step[2]()
    if visit(step[1]) then return end
  end
end

return places
