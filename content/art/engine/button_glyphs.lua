-- The font page of button glyphs and its descriptor. Measures are those of the built-in typeface,
-- whose lines are 32 high.

local glyphs = require("theme.glyphs")

local page_width, page_height = 256, 160
local size, top = 28, 1 -- Of a picture, and how far below the top of the line it starts.
local margin = 1

-- Where each glyph lies on the page.
local function layout()
  local scratch = picture.new(1, 1)
  local places, x, y = {}, 0, 0
  for i, glyph in ipairs(glyphs) do
    local width, height = math.ceil(glyph.draw(scratch, 0, 0, size)) + 2 * margin, size + 2 * margin
    if x + width > page_width then x, y = 0, y + height + margin end
    assert(y + height <= page_height, "the glyphs do not fit their page")
    places[i] = { x = x, y = y, width = width, height = height }
    x = x + width + margin
  end
  return places
end

disc.file {
  name = "fonts/fontWII.fnt", archive = "start_up",
  make = function()
    local lines = { "info size=32", "common lineHeight=32 pages=1", "chars count=" .. #glyphs }
    for i, place in ipairs(layout()) do
      lines[#lines + 1] = ("char id=%d x=%d y=%d width=%d height=%d xoffset=0 yoffset=%d xadvance=%d"):format(
        glyphs[i].id, place.x, place.y, place.width, place.height, top - margin, place.width)
    end
    return table.concat(lines, "\n") .. "\n"
  end,
}

disc.texture {
  name = "fonts/fontWII", archive = "start_up", width = page_width, height = page_height, scale = 4,
  draw = function(c)
    for i, place in ipairs(layout()) do
      glyphs[i].draw(c, place.x + place.width / 2, place.y + place.height / 2, size)
    end
  end,
}
