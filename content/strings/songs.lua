-- The songs' titles, from their own files. The game finds each id through the song database.

local index = require("songs.index")

-- No screen uses the ids in these ranges.
local FREE_IDS = { { 263, 290 }, { 233, 254 } }

local ids, titles = {}, {}
for _, range in ipairs(FREE_IDS) do
  for id = range[1], range[2] do ids[#ids + 1] = id end
end
for _, list in ipairs({ index.game, index.training }) do
  for _, code in ipairs(list) do
    local id = ids[#titles + 1] or error("there is no string id left for the song " .. code)
    titles[#titles + 1] = { id, nil, require("songs." .. code).title, song = code }
  end
end
return titles
