-- The interface's string table: the texts of strings/ in the order of their ids, each ended by a
-- zero byte. An id that nobody uses is an empty string.

local string_count = 816

-- Glyph ids all take three bytes of UTF-8.
local function utf8(id)
  return string.char(0xE0 + math.floor(id / 4096), 0x80 + math.floor(id / 64) % 64, 0x80 + id % 64)
end

local characters = {}
for _, glyph in ipairs(require("theme.glyphs")) do characters[glyph.name] = utf8(glyph.id) end

local texts = {}
for _, source in ipairs(disc.list("strings")) do
  for _, entry in ipairs(require("strings." .. source)) do
    local id, text = entry[1], entry[3]
    local function refuse(fault) error(("strings/%s.lua, string %d: %s"):format(source, id, fault), 0) end
    if id < 0 or id >= string_count then refuse("there is no such id") end
    if text:find("[\196-\255]") then refuse("the typeface has only the letters of Latin-1") end
    texts[id] = text:gsub("{(%w+)}", function(name)
      return characters[name] or refuse("there is no glyph " .. name)
    end)
  end
end

disc.file {
  name = "strings/LangFiles/English_Strings.bin", archive = "start_up",
  make = function()
    local strings = {}
    for id = 0, string_count - 1 do strings[id + 1] = (texts[id] or "") .. "\0" end
    return table.concat(strings)
  end,
}
