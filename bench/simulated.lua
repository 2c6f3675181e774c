-- What is measured on simulated time: how soon a key is judged, and how fast a journey runs.
local routes = require("routes")

local function row(what, format, ...) print(("%-46s " .. format):format(what, ...)) end

play(function()
  routes.to_main_menu()
  routes.quick_dance()
  routes.dance_to_the_end()
  wait_for("Result", 120)
  local used = counters()
  row("a journey through one dance and its judges", "%.0f times real time", used.time / used.cpu)
end)

-- Drums every foot key in turn, and notes how long after the latest press the score moves.
play(function()
  wait(2)
  key("Return")
  wait_for("Intro")
  key("Escape")
  wait_until("the dance", function()
    local at = ({ MainMenu = { 0.39, 0.5 }, SongSelect = { 0.35, 0.5 } })[screen()]
    move_mouse(unpack(at or { 0.5, 0.35 + math.random() / 2 }))
    frames(3)
    key("Return")
    return screen() == "Game" and dance_state() and dance_state().step_time > 0
  end, 120)

  local keys, slowest = { "W", "A", "S", "D", "Up", "Left", "Down", "Right" }, 0
  while dance_state().step_time < 50 do
    local name, hits = keys[math.random(#keys)], dance_state().hits
    key_down(name)
    for frame = 1, 4 do
      frames()
      if dance_state().hits > hits then slowest, hits = math.max(slowest, frame), dance_state().hits end
    end
    key_up(name)
    frames(2)
  end
  row("from a key press to its judging", "%d frame at most, over %d hits", slowest, dance_state().hits)
end)
