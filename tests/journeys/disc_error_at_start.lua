-- The attract video is missing when the game switches on, so the insert-disc screen comes up in
-- the middle of start-up. Once the file is back, the rest of start-up must still find its own
-- files: any of them reported missing fails the run, and the dance needs the effects and gestures.
local routes = require("routes")

local VIDEO = "video/misc/attract_wii.bik"
local video = assert(read_disc(VIDEO), VIDEO)

remove_disc(VIDEO)
play(function()
  plug(1)
  wait_for("DiscError", 30)
  wait(1)
  screenshot("attract_video_missing")
  write_disc(VIDEO, video)
  wait_until("the disc to be read again", function() return screen() ~= "DiscError" end, 5)

  routes.to_main_menu()
  routes.quick_dance()
  dance({})
  local effects, last = 0, nil
  wait_until("the end of the dance", function()
    last = dance_state() or last
    if last then effects = math.max(effects, last.effects) end
    return screen() ~= "Game"
  end, 120)
  stop_dancing()
  print(("effects %d, gestures %g, hits %d of %d"):format(effects, last.gestures, last.hits, last.steps))
  check(effects > 0, "hit effects in the dance")
  check(last.gestures > 0.9, "the gestures to be recognised")
end)
restore_disc()
