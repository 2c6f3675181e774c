-- The commands that are built from the runner's own. Every journey has them; README.md lists them.

local RETRACES_PER_SECOND = 59.94
local PATIENCE = 30

function play(options, player)
  if not player then options, player = {}, options end
  local ok, result, stderr = run_game(player, options.ends, options.allow_reports, options.quiet)
  if not ok then error("this run of the game failed", 2) end
  return result, stderr
end

function frames(count)
  for _ = 1, count or 1 do coroutine.yield() end
end

function wait(seconds)
  frames(math.ceil(seconds * RETRACES_PER_SECOND))
end

local function describe()
  return ("on %s at %.1f s%s"):format(screen(), now(), message() and ": " .. message() or "")
end

function check(holds, what)
  if holds then return end
  screenshot("failure")
  error(("expected %s, %s"):format(what, describe()), 2)
end

function check_equal(actual, expected, what)
  check(actual == expected, ("%s to be %s, not %s"):format(what, tostring(expected), tostring(actual)))
end

function wait_until(what, condition, seconds)
  local deadline = now() + (seconds or PATIENCE)
  while not condition() do
    check(now() < deadline, what)
    frames()
  end
end

-- Also waits for the wipe or fade that brings the screen in.
function wait_for(name, seconds)
  wait_until("the screen " .. name, function() return screen() == name and not busy() end, seconds)
end

function wait_for_message(text)
  wait_until(('a message with "%s"'):format(text), function()
    return message() and message():find(text, 1, true)
  end)
  frames(2)
end

function press(button, player)
  hold(button, player)
  frames(2)
  release(button, player)
  frames(2)
end

function click(x, y, player)
  point(x, y, player)
  frames(3)
  press("A", player)
end

function key(name)
  key_down(name)
  frames(2)
  key_up(name)
  frames(2)
end

local function is_current(item)
  local shown = menu()
  return shown and (shown.text == item or shown.index == item)
end

-- Moves the pointer down the middle of the screen until it is over the item, as a player would.
function point_at(item, player)
  for y = 0.1, 0.95, 0.03 do
    point(0.5, y, player)
    frames(3)
    if is_current(item) and menu().focus then return end
  end
  check(false, "a menu item " .. item)
end

function choose(item, player)
  point_at(item, player)
  press("A", player)
end

-- Turns a carousel with the D-pad, and leaves the pointer over its centre.
function turn_to(item, player)
  point(0, 0, player)
  frames(3)
  for _ = 1, menu().count do
    if is_current(item) then break end
    press("down", player)
    wait(0.3)
  end
  check(is_current(item), "a carousel item " .. item)
  for x = 0.2, 0.4, 0.05 do
    point(x, 0.5, player)
    frames(3)
    if menu().focus then return end
  end
end
