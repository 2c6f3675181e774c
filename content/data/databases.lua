-- The game's databases, written from the cast and the songs, in the order in which it reads them.

local cast = require("cast")
local dances = require("sound.dances")
local notation = require("sound.notation")
local songRecord = require("charts.song_record")
local songbook = require("sound.songbook")
local titles = require("strings.songs")

local fail, layOut = notation.fail, songbook.layOut

-- The game's own limits.
local ROUNDS, MOST_COUPLES, MOST_SONGS, LESSONS = 4, 10, 40, 8
local LONGEST_SONG_CODE, LONGEST_COUPLE_CODE, LONGEST_COUPLE_NAME = 31, 19, 31
local SHORTEST_SONG, LONGEST_SONG = 60, 80  -- seconds

local function serialise(value)
  if type(value) == "string" then return ("%q"):format(value) end
  if type(value) ~= "table" then return tostring(value) end
  local entries = {}
  for key, field in pairs(value) do
    if type(key) == "string" then entries[#entries + 1] = key .. " = " .. serialise(field) end
  end
  table.sort(entries)
  for _, entry in ipairs(value) do entries[#entries + 1] = serialise(entry) end
  return "{ " .. table.concat(entries, ", ") .. " }"
end

-- `contents` is the global's table, or a function that works it out.
local function database(name, global, contents)
  disc.file { name = name, archive = "start_up", make = function()
    local value = type(contents) == "function" and contents() or contents
    return global .. " = " .. serialise(value) .. "\n"
  end }
end

local function sourcesOf(codes)
  local sources = {}
  for i, code in ipairs(codes) do
    sources[i] = songbook.source(code)
    if #code > LONGEST_SONG_CODE then fail("%s: the name is too long", sources[i].file) end
  end
  return sources
end

local songs, lessons = sourcesOf(songbook.game), sourcesOf(songbook.training)
if #songs > MOST_SONGS or #lessons ~= LESSONS then
  fail("content/songs/index.lua: up to %d songs and just %d lessons fit", MOST_SONGS, LESSONS)
end
if #cast.couples > MOST_COUPLES then fail("content/cast.lua: only %d couples fit", MOST_COUPLES) end

local people, pairings, pairSongs, roundsOf = {}, {}, {}, {}
for _, couple in ipairs(cast.couples) do
  if couple.celebrity.sex == couple.pro.sex or #couple.code > LONGEST_COUPLE_CODE then
    fail("content/cast.lua: %s must be a man and a woman, in at most %d letters",
      couple.code, LONGEST_COUPLE_CODE)
  end
  if #couple.celebrity.name + #" & " + #couple.pro.name > LONGEST_COUPLE_NAME then
    fail("content/cast.lua: the names of %s must fit into %d letters", couple.code, LONGEST_COUPLE_NAME)
  end
  for _, person in ipairs({ couple.celebrity, couple.pro }) do
    table.insert(people, {
      codeName = person.code, shortName = person.name, fullName = person.fullName,
      male = person == couple.man and 1 or 0, celebrity = person == couple.celebrity and 1 or 0,
    })
  end
  table.insert(pairings,
    { celebrity = couple.celebrity.code, pro = couple.pro.code, starter = couple.starter })
  roundsOf[couple.code] = {}
  table.insert(pairSongs, { pair = couple.code, songs = roundsOf[couple.code] })
end

local styles, styleSongs, songsOf = {}, {}, {}
for _, dance in ipairs(dances) do
  songsOf[dance.code] = {}
  table.insert(styles, { code = dance.code, name = dance.name })
  table.insert(styleSongs, { style = dance.code, songs = songsOf[dance.code] })
end

for _, song in ipairs(songs) do
  notation.blame(song.file, function()
    local rounds = notation.find(roundsOf, "couple", song.couple)
    if song.round < 1 or song.round > ROUNDS then fail("the round must be from 1 to %d", ROUNDS) end
    if rounds[song.round] then fail("round %d is already %s", song.round, rounds[song.round]) end
    rounds[song.round] = song.code
    table.insert(notation.find(songsOf, "style", song.style), song.code)
  end)
end
for _, entry in ipairs(pairSongs) do
  for round = 1, ROUNDS do
    if not entry.songs[round] then
      fail("content/cast.lua: %s have no song for round %d", entry.pair, round)
    end
  end
end

local titleIds = {}
for _, title in ipairs(titles) do titleIds["SONGS_k" .. title.song] = title[1] end

local function checkRoundsGetHarder(densities)
  for _, entry in ipairs(pairSongs) do
    for round = 2, ROUNDS do
      local code, before = entry.songs[round], entry.songs[round - 1]
      for chart, density in pairs(densities[code]) do
        if density <= densities[before][chart] then
          fail("content/songs/%s.lua: chart %s is no harder than that of %s; give one of them a pace",
            code, chart, before)
        end
      end
    end
  end
end

local function gameRecords()
  local records, densities = {}, {}
  for i, source in ipairs(songs) do
    local song = layOut(source)
    if song.length < SHORTEST_SONG or song.length > LONGEST_SONG then
      fail("%s: it lasts %.1f seconds, not %d to %d",
        song.file, song.length, SHORTEST_SONG, LONGEST_SONG)
    end
    records[i], densities[song.code] = songRecord(song)
  end
  checkRoundsGetHarder(densities)
  return records
end

local function lessonRecords()
  local records = {}
  for i, source in ipairs(lessons) do records[i] = songRecord(layOut(source)) end
  return records
end

database("People.lua", "Characters", people)
database("Songs.lua", "Songs", gameRecords)
database("strings/TextEnum/LanguageStrings.lua", "String", titleIds)
database("TrainingSongs.lua", "Songs", lessonRecords)
database("Pairings.lua", "Pairs", pairings)
database("Styles.lua", "Styles", styles)
database("PairSongs.lua", "PairSongs", pairSongs)
database("StyleSongs.lua", "StyleSongs", styleSongs)
