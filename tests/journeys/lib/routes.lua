-- The ways through the game that many journeys take.

local routes = {}

local WINDOWS = {
  ["Competition"] = { 0.25, 0.58 },
  ["Quick Play"] = { 0.39, 0.50 },
  ["Two Players"] = { 0.51, 0.47 },
  ["Training"] = { 0.64, 0.47 },
  ["Options"] = { 0.79, 0.52 },
}

-- Plugs the remotes in and hurries past the reminder and the logos.
function routes.to_legal_page(players)
  for player = 1, players or 1 do plug(player) end
  wait(2)
  press("A")
  wait_for("Intro")
  press("+")
  wait_for("Legal")
end

-- Creates the save file if there is none.
function routes.past_save_check()
  wait_until("the main menu", function()
    if message() and menu().count == 2 then choose("Yes") end
    if message() and menu().count == 1 then choose(1) end
    return screen() == "MainMenu" and not busy()
  end)
end

-- From switching on.
function routes.to_main_menu(players)
  routes.to_legal_page(players)
  routes.past_save_check()
end

function routes.open(mode)
  wait_for("MainMenu")
  click(unpack(WINDOWS[mode]))
end

-- "Co-op", or "Versus" and then one of its two kinds.
function routes.open_for_two(game, kind)
  routes.open("Two Players")
  wait_for("VersusCoop")
  choose(game)
  if not kind then return end
  wait_for("AltSim")
  choose(kind)
end

-- On a carousel. `position` counts from 1; without one, takes what is there.
function routes.pick(name, position)
  wait_for(name)
  turn_to(position or menu().index)
  press("A")
end

function routes.pick_part_and_level(part, level)
  wait_for("LeadFollow")
  choose(part or 1)
  wait_for("Difficulty")
  choose(level or 1)
end

function routes.past_loading_picture(to)
  wait_until("the loading picture", function() return screen() == "Loading" end)
  wait(0.2)
  press("A")
  wait_for(to or "Game")
end

-- From the main menu into the running dance.
function routes.quick_dance(song, part, level)
  routes.open("Quick Play")
  routes.pick("SongSelect", song)
  routes.pick_part_and_level(part, level)
  routes.past_loading_picture()
end

-- From the training room's song choice to its segment menu.
function routes.enter_training(song, part, level)
  routes.pick("SongSelect", song)
  routes.pick_part_and_level(part, level)
  routes.past_loading_picture("Segment")
end

-- Chooses an item of a training menu, and waits for the presenter to finish.
function routes.start_practice(item)
  choose(item)
  wait_until("the practice", function() return training_state().practising end)
end

function routes.wait_for_training_statistics()
  wait_until("the statistics", function() return training_state().statistics end, 120)
end

function routes.leave_training_statistics()
  routes.wait_for_training_statistics()
  press("A")
  wait_for("TrainingExit")
end

-- Each style is what `dance` takes. Returns when the game has moved on.
function routes.dance_to_the_end(first, second)
  dance(first or {}, 1)
  if second then dance(second, 2) end
  wait_until("the end of the dance", function() return screen() ~= "Game" end, 120)
  stop_dancing()
end

-- Presses A on whatever comes first, until that screen is there.
function routes.skip_to(name)
  wait_until("the screen " .. name, function()
    if screen() == name then return not busy() end
    if not busy() then press("A") end
  end, 60)
end

function routes.leave_statistics()
  routes.skip_to("Stats")
  wait_until("the statistics to be left", function()
    press("A")
    return busy()
  end)
end

-- On the high-score screen: replaces whatever letters it offers, and confirms.
function routes.enter_initials(initials, player)
  wait_for("HiScore")
  for _ = 1, 3 do press("B", player) end
  for letter in initials:gmatch(".") do
    turn_to(letter, player)
    press("A", player)
  end
  screenshot("initials_" .. initials)
  press("A", player)
end

function routes.finish_saving()
  wait(0.2)
  wait_until("the end of the save", function()
    if message() and menu().count == 1 then choose(1) end
    return not message()
  end)
end

-- Accepts the offer to save, and sees the save through.
function routes.save()
  wait_for_message("save")
  choose("Yes")
  routes.finish_saving()
end

return routes
