-- Mixing colours, and gradients from them.

local palette = require("theme.palette")

local paint = {}

function paint.alpha(colour, alpha)
  local r, g, b, a = picture.rgba(colour)
  return { r, g, b, a * alpha }
end

function paint.mix(from, to, share)
  local a, b = { picture.rgba(from) }, { picture.rgba(to) }
  for i = 1, 4 do a[i] = a[i] + (b[i] - a[i]) * share end
  return a
end

function paint.lighter(colour, share) return paint.mix(colour, palette.white, share) end
function paint.darker(colour, share) return paint.mix(colour, palette.night, share) end

local function evenly(gradient, colours)
  for i, colour in ipairs(colours) do
    gradient[2 * i - 1], gradient[2 * i] = (i - 1) / (#colours - 1), colour
  end
  return gradient
end

-- Each takes two or more colours, which it spaces evenly.
function paint.linear(x0, y0, x1, y1, ...) return evenly({ linear = { x0, y0, x1, y1 } }, { ... }) end
function paint.vertical(top, bottom, ...) return paint.linear(0, top, 0, bottom, ...) end
function paint.horizontal(left, right, ...) return paint.linear(left, 0, right, 0, ...) end
function paint.radial(x, y, radius, ...) return evenly({ radial = { x, y, radius } }, { ... }) end

-- Polished metal, for trim and headings.
function paint.gold(top, bottom)
  return {
    linear = { 0, top, 0, bottom },
    0, palette.gold_light, 0.45, palette.gold, 0.75, "#d9962e", 1, palette.gold,
  }
end

-- A colour that fades to nothing at `radius`.
function paint.halo(x, y, radius, colour)
  return { radial = { x, y, radius }, 0, colour, 0.4, paint.alpha(colour, 0.35), 1, paint.alpha(colour, 0) }
end

return paint
