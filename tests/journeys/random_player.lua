-- Someone who presses and points at random, and now and then pulls the disc or a remote out.
--   build/journey tests/journeys/random_player.lua [MINUTES [SEED]]
local minutes, seed = tonumber(arg[1]) or 10, tonumber(arg[2]) or 1

local BUTTONS = { "A", "A", "A", "A", "A", "A", "B", "+", "up", "down", "left", "right", "Z", "-", "1" }

local function any(list) return list[math.random(#list)] end

local function fiddle(player)
  -- Most things worth pointing at lie near the middle.
  local spread = any({ 0.1, 0.3, 0.5 })
  point(0.5 + spread * (2 * math.random() - 1), 0.25 + 0.6 * math.random(), player)
  frames(math.random(0, 6))
  local button = any(BUTTONS)
  -- Pausing at the usual rate would end every dance early.
  if button == "+" and math.random(20) > 1 then return end
  hold(button, player)
  frames(math.random(1, 10))
  release(button, player)
end

local MISHAPS = {
  function() set_disc(any({ "ejected", "unreadable" })) wait(2 * math.random()) set_disc("readable") end,
  function(player) unplug(player) wait(4 * math.random()) plug(player) end,
  function(player) set_nunchuk(false, player) wait(4 * math.random()) set_nunchuk(true, player) end,
  function(player)
    press("HOME", player)
    wait(1.5)
    -- Its other buttons would end the run.
    while screen() == "HomeMenu" do press("HOME", player) wait(1.5) end
  end,
  function() wait(40) end,
}

play(function()
  math.randomseed(seed)
  local seen = {}
  for player = 1, 2 do
    plug(player)
    dance({ hits = 0.95, jitter = 0.02 }, player)
  end
  while now() < 60 * minutes do
    seen[screen()] = true
    local player = math.random(4) == 1 and 2 or 1
    local act = math.random(300) == 1 and any(MISHAPS) or fiddle
    act(player)
  end

  local names = {}
  for name in pairs(seen) do names[#names + 1] = name end
  table.sort(names)
  print(("Seed %d saw: %s"):format(seed, table.concat(names, " ")))
  check(seen.Game, "to have got as far as a dance")
end)
