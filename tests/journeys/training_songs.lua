-- Every song can be practised at both levels: each of its segments has something to dance, and a
-- dancer who is on the beat gets all of it.
local routes = require("routes")

local function count_songs(file)
  local globals = {}
  setfenv(assert(loadstring(read_disc(file))), globals)()
  return #globals.Songs
end

local function practise(segment)
  local name = ("%s of %s"):format(segment, setup().song)
  routes.start_practice(segment)
  routes.wait_for_training_statistics()
  local state = dance_state()
  check(state.score > 0, "points in the " .. name)
  check(state.hits == state.steps, "every step of the " .. name)
  check(state.steps == 0 or state.timing > 0.9, "good timing in the " .. name)
  check(state.gestures > 0.9, "every gesture of the " .. name)
  routes.leave_training_statistics()
end

-- Nothing is locked once every song belongs to a couple that is there from the start.
write_disc("Pairings.lua", read_disc("Pairings.lua") .. "\nfor _, p in ipairs(Pairs) do p.starter = true end")

play(function()
  routes.to_main_menu()
  routes.open("Training")
  dance({})
  for song = 1, count_songs("TrainingSongs.lua") + count_songs("Songs.lua") do
    for level = 1, 2 do
      routes.enter_training(song, 1 + (song + level) % 2, level)
      for _, segment in ipairs({ "First Segment", "Second Segment", "Third Segment" }) do
        wait_for("Segment")
        practise(segment)
        choose(segment == "Third Segment" and "Quit" or "Other Segment")
      end
    end
  end
end)
