-- A first start on a disc with a database cut short saves a profile that lacks couples and high
-- scores. Once the disc is whole again, the game is what a first start on a whole disc makes it,
-- and keeps everything that the save holds.
local routes = require("routes")

-- Each is one global table.
local DATABASES = {
  { "People.lua", "Characters" }, { "Pairings.lua", "Pairs" },
  { "Songs.lua", "Songs" }, { "PairSongs.lua", "PairSongs" },
}

local function contents_of(name, global)
  local script, env = assert(loadstring(read_disc(name))), {}
  setfenv(script, env)()
  return env[global]
end

local SONGS = {}
for i, song in ipairs(contents_of("Songs.lua", "Songs")) do SONGS[i] = song.codeName end

-- A script that stops halfway fails; one that loses the later half of its table still runs.
local function cut_in_half(name)
  write_disc(name, read_disc(name):sub(1, math.floor(#read_disc(name) / 2)))
end

local function keep_first_half(name, global)
  write_disc(name, read_disc(name) .. ("\nfor i = #%s, math.floor(#%s / 2) + 1, -1 do %s[i] = nil end")
    :format(global, global, global))
end

-- One line of "what: state" for each couple at each level, and one for each song's table.
local function look()
  local seen = {}
  for _, level in ipairs({ "amateur", "professional" }) do
    for i, couple in ipairs(couples(level == "professional")) do
      seen[#seen + 1] = ("%s couple %d: %s%s"):format(level, i,
        couple.unlocked and "unlocked" or "locked", couple.completed and ", completed" or "")
    end
  end
  for _, song in ipairs(SONGS) do
    local rows = {}
    for place, row in ipairs(high_scores(song)) do rows[place] = row.score .. " " .. row.initials end
    seen[#seen + 1] = ("high scores of %s: %s"):format(song, table.concat(rows, ", "))
  end
  return table.concat(seen, "\n")
end

-- A start on the whole disc that finds what `expected` says, with `changes` (what = state) made.
local function check_start(expected, changes, what, after)
  play(function()
    routes.to_main_menu()
    local wanted = {}
    for line in expected:gmatch("[^\n]+") do
      local key = line:match("^(.-): ")
      wanted[#wanted + 1] = key .. ": " .. (changes[key] or line:sub(#key + 3))
    end
    local count = 0
    for line in look():gmatch("[^\n]+") do
      count = count + 1
      check_equal(line, wanted[count], what)
    end
    check_equal(count, #wanted, what .. ": the number of lines")
    if after then after() end
  end)
end

local function first_start(damage)
  erase_save()
  damage()
  play({ allow_reports = true, quiet = true }, function()
    routes.to_legal_page()
    wait_for_message("Create one")
    choose("Yes")
    wait_for_message("has been saved")
  end)
  restore_disc()
end

erase_save()
local clean = play(function()
  routes.to_main_menu()
  return look()
end)

for _, database in ipairs(DATABASES) do
  local name, global = unpack(database)
  for _, damage in ipairs({ cut_in_half, keep_first_half }) do
    first_start(function() damage(name, global) end)
    check_start(clean, {}, ("after a first start with %s damaged"):format(name))
  end
end

-- Progress made on a damaged disc: every couple unlocked, and a high score on one of the songs that
-- are left. The songs that were lost have their tables back, and lead to the initials again.
erase_save()
write_disc("Pairings.lua", read_disc("Pairings.lua") .. "\nfor _, pair in ipairs(Pairs) do pair.starter = true end")
keep_first_half("Songs.lua", "Songs")
local record = play({ allow_reports = true, quiet = true }, function()
  routes.to_main_menu()
  routes.quick_dance(1)
  routes.dance_to_the_end()
  routes.leave_statistics()
  routes.enter_initials("WON")
  routes.save()
  wait_for("RetryQuit")
  return setup().song .. " " .. result().score
end)
restore_disc()

local song, score = record:match("(%S+) (%d+)")
local changes = {}
for line in clean:gmatch("[^\n]+") do
  local key, state = line:match("^(.-): (.*)$")
  if key:find("couple") then changes[key] = state:gsub("^locked", "unlocked") end
  -- The lowest built-in score drops out.
  if key == "high scores of " .. song then changes[key] = score .. " WON, " .. state:match("^(.*), ") end
end
check_start(clean, changes, "after progress on a damaged disc", function()
  routes.quick_dance(#SONGS)
  local lost = false
  for i = math.floor(#SONGS / 2) + 1, #SONGS do lost = lost or SONGS[i] == setup().song end
  check(lost, "a song that the damaged disc lacked")
  routes.dance_to_the_end()
  routes.leave_statistics()
  wait_for("HiScore")
end)
