-- Declaring the frontend's pictures, which are all loaded at start-up.

local pictures = {}

function pictures.frontend(name, width, height, draw)
  disc.texture { name = "frontend/" .. name, archive = "start_up", width = width, height = height, draw = draw }
end

local tile = 32
local box_parts = { "tl", "t_horiz", "tr", "l_vert", "centre", "r_vert", "bl", "b_horiz", "br" }

-- The nine parts of a box, cut from what `draw(c, size, tile)` paints; `pattern` makes a file name
-- of each part's. The middle row and column get stretched, so nothing may vary along them.
function pictures.nine_part_box(pattern, draw)
  for i, part in ipairs(box_parts) do
    local column, row = (i - 1) % 3, math.floor((i - 1) / 3)
    pictures.frontend(pattern:format(part), tile, tile, function(c)
      draw(c:translate(-column * tile, -row * tile), 3 * tile, tile)
    end)
  end
end

return pictures
