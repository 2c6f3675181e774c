-- The whole game in a real window, measured from the inside. bench/run starts this as a journey.
local routes = require("routes")

local DANCE_SECONDS = 60

local function row(what, format, ...) print(("%-46s " .. format):format(what, ...)) end

-- Runs `act`, and gives how much each counter grew meanwhile.
local function during(act)
  local before = counters()
  act()
  local after = counters()
  for name, value in pairs(before) do after[name] = after[name] - value end
  return after
end

local function idle_share(what)
  local used = during(function() wait(5) end)
  row(what, "%.1f %% of a core beyond drawing, %.1f %% with it", 100 * used.console_cpu / used.time, 100 * used.cpu / used.time)
end

local function time_loading(what, started)
  wait_until("the end of the load", loaded)
  row(what, "%.3f s", now() - started)
end

local function two_player_dance()
  dance({}, 1)
  dance({}, 2)
  local megabytes = 0
  local used = during(function()
    for _ = 1, DANCE_SECONDS do
      wait(1)
      megabytes = math.max(megabytes, usage().megabytes)
    end
  end)
  stop_dancing()
  local due = used.retraces + used.missed
  row("two-player dance: retraces missed", "%d of %d (%.2f %%)", used.missed, due, 100 * used.missed / due)
  row("two-player dance: resident memory", "%.0f MB", megabytes)
  return used.cpu / used.time
end

-- The same video at the same size, with as many pictures a second as the game draws.
local function ffplay_share(video)
  local seconds = 20
  local command = "ffplay -loglevel error -autoexit -x 1280 -y 960 -vf fps=60 -t %d '%s'"
  local timed = io.popen(("bash -c \"TIMEFORMAT='%%U %%S'; time %s\" 2>&1 | tail -n 1"):format(command:format(seconds, video)))
  local user, system = timed:read("*n", "*n")
  timed:close()
  return (user + system) / seconds
end

local measured = play(function()
  time_loading("start-up loading", 0)
  routes.to_main_menu(2)
  routes.open("Two Players")
  wait_for("VersusCoop")
  choose("Co-op")
  routes.pick("CharacterSelect")
  routes.pick_part_and_level(1, 2)

  -- The first retrace of the load comes up to one retrace after its start.
  local started
  wait_until("the loading picture", function()
    if screen() == "Loading" then return true end
    started = now()
  end)
  time_loading("loading a dance", started)
  idle_share("waiting on the loading picture")
  routes.past_loading_picture()

  local share = two_player_dance()
  set_disc("ejected")
  wait_for("DiscError")
  idle_share("waiting on the disc-error screen")
  return setup().song .. " " .. share
end)

local song, share = measured:match("(%S+) (%S+)")
local theirs = ffplay_share(("%s/video/dances/%s.bik"):format(arg[1], song))
row("two-player dance: processor time", "%.2f cores, ffplay %.2f: %.2f times", share, theirs, share / theirs)
