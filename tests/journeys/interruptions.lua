-- The disc comes out, the remote goes away and the Home menu opens on every kind of screen, and
-- each time the game goes on from where it was.
local places = require("places")
local routes = require("routes")

local function within(seconds, condition)
  local deadline = now() + seconds
  while not condition() and now() < deadline do frames() end
  return condition()
end

local function showing(name)
  return function() return screen() == name end
end

-- Each interruption says whether the game noticed it. It is bound to in the listed places.
local INTERRUPTIONS = {
  {
    noticed = { "logos", "main menu", "fade", "dance", "comments", "marks", "result", "segment preview", "practice" },
    happen = function(place)
      set_disc("ejected")
      local noticed = within(2, showing("DiscError"))
      wait(0.5)
      screenshot("ejected " .. place)
      set_disc("readable")
      check(within(1, function() return screen() ~= "DiscError" end), "the disc to be read again")
      return noticed
    end,
  },
  {
    noticed = { "main menu", "carousel", "loading picture", "dance", "pause", "initials", "presenter", "practice", "training menu" },
    happen = function(place)
      local before = message()
      local function alerted() return message() ~= nil and message() ~= before end
      unplug(1)
      local noticed = within(4, alerted)
      wait(0.5)
      screenshot("unplugged " .. place)
      plug(1)
      wait(0.5)
      if place ~= "saving" and alerted() then choose(1) end
      return noticed
    end,
  },
  {
    noticed = { "logos", "legal page", "save question", "main menu", "dance", "pause", "comments", "result",
                "segment preview", "presenter", "practice", "training statistics" },
    happen = function(place)
      press("HOME")
      if not within(2, showing("HomeMenu")) then return false end
      wait(1)
      screenshot("home " .. place)
      press("HOME")
      check(within(2, function() return screen() ~= "HomeMenu" end), "the Home menu to close")
      return true
    end,
  },
}

places.lower_high_scores()
for _, interruption in ipairs(INTERRUPTIONS) do
  erase_save()
  play(function()
    local noticed = {}
    places.tour(function(place) noticed[place] = interruption.happen(place) end)
    for _, place in ipairs(interruption.noticed) do check(noticed[place], "a reaction on: " .. place) end
  end)
  play(function()
    routes.to_main_menu()
    routes.open("Quick Play")
    routes.pick("SongSelect")
    wait_for("LeadFollow")
    check_equal(high_scores(setup().song)[1].initials, "AAA", "the saved initials")
  end)
end
