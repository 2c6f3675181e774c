-- The furniture of the interface: grounds, panels, key caps and paragraphs.

local glitter = require("theme.glitter")
local paint = require("theme.paint")
local palette = require("theme.palette")

local widgets = {}

-- A whole-screen ground.
function widgets.backdrop(c, width, height)
  c:paint(paint.vertical(0, height, palette.night, palette.indigo, palette.plum))
  glitter.light(c, width / 2, height * 0.1, width * 0.6, palette.violet, 0.8)
  glitter.sparkles(c, 0, 0, width, height, 36, 6)
end

-- A gold line just inside the rectangle.
function widgets.trim(c, x, y, width, height, radius, thickness)
  thickness = thickness or 2
  local inset = thickness / 2
  c:rect(x + inset, y + inset, width - thickness, height - thickness, radius - inset)
  c:stroke(paint.gold(y, y + height), thickness)
end

-- Options: radius, colour, alpha (of the ground) and trim (its thickness; 0 for none).
function widgets.panel(c, x, y, width, height, options)
  options = options or {}
  local radius, colour = options.radius or 12, options.colour or palette.violet
  c:rect(x, y, width, height, radius)
  c:fill(paint.vertical(y, y + height, colour, paint.darker(colour, 0.6)), options.alpha or 0.94)
  local sheen = math.min(height / 2, 28)
  c:rect(x + 3, y + 3, width - 6, sheen, radius - 3)
  c:fill(paint.vertical(y, y + sheen, "#ffffff28", "#ffffff00"))
  if options.trim ~= 0 then widgets.trim(c, x, y, width, height, radius, options.trim) end
end

-- Draws `shape(c)` over a halo of its own outline.
function widgets.glowing(c, colour, radius, shape)
  c:glow(colour, radius, shape)
  shape(c)
end

local arrow_turns = { Up = 0, Right = 1, Down = 2, Left = 3 }

-- A key centred on x, y; "Up", "Down", "Left" and "Right" show as arrows. Returns its width.
function widgets.key_cap(c, label, x, y, size, colour)
  colour = colour or "#f4f0ff"
  local style = { font = "black", size = size * (#label > 1 and 0.42 or 0.58), align = "centre",
    paint = palette.indigo }
  local width = arrow_turns[label] and size or math.max(size, c:measure(label, style) + size * 0.45)
  local left, top, middle = x - width / 2, y - size / 2, y - size * 0.06
  c:rect(left, top, width, size, size * 0.2):fill(paint.darker(colour, 0.45))
  c:rect(left, top, width, size * 0.88, size * 0.2)
  c:fill(paint.vertical(top, top + size, paint.lighter(colour, 0.5), paint.darker(colour, 0.1)))
  if arrow_turns[label] then
    c:save():translate(x, middle):rotate(arrow_turns[label] * math.pi / 2):scale(size / 32)
    c:poly({ 0, -9, 8, 0, 3, 0, 3, 8, -3, 8, -3, 0, -8, 0 }):fill(palette.indigo):restore()
  else
    c:text(label, x, middle, style)
  end
  return width
end

-- Wraps text to `width`, with the first line placed as c:text would. Returns the next line's y.
function widgets.paragraph(c, text, x, y, width, style)
  local leading = style.leading or (style.size or 16) * 1.3
  for block in (text .. "\n"):gmatch("(.-)\n") do
    local line = ""
    for word in block:gmatch("%S+") do
      local longer = line == "" and word or line .. " " .. word
      if line ~= "" and c:measure(longer, style) > width then
        c:text(line, x, y, style)
        y, longer = y + leading, word
      end
      line = longer
    end
    c:text(line, x, y, style)
    y = y + leading
  end
  return y
end

return widgets
