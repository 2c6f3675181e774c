-- Small pictures of the PC's controls. Each is centred on x, y, is `size` high, and returns its
-- width.

local paint = require("theme.paint")
local palette = require("theme.palette")
local widgets = require("theme.widgets")

local controls = {}

local body = "#f4f0ff"

-- `lit` is "left" or "right".
function controls.mouse(c, lit, x, y, size)
  local function outline() return c:rect(-11, -15, 22, 30, 10) end
  c:save():translate(x, y):scale(size / 32)
  outline():fill(paint.vertical(-15, 15, body, palette.lilac))
  c:save()
  outline():clip()
  c:rect(lit == "left" and -11 or 0, -15, 11, 15):fill(palette.rose):restore()
  c:move(0, -15):line(0, 0):move(-11, 0):line(11, 0):stroke(palette.indigo, 1.6)
  outline():stroke(palette.indigo, 1.6):restore()
  return size * 0.75
end

local face_buttons = { { "north", 0, -1 }, { "east", 1, 0 }, { "south", 0, 1 }, { "west", -1, 0 } }

-- `lit` is a point of the compass, or nil for four alike.
function controls.face_buttons(c, lit, x, y, size, colour)
  for _, button in ipairs(face_buttons) do
    local name, across, down = unpack(button)
    c:circle(x + across * size * 0.3, y + down * size * 0.3, size * 0.18)
    c:fill_stroke(name == lit and palette.rose or colour or body, palette.indigo, size / 32)
  end
  return size
end

function controls.cross(c, x, y, size, colour)
  c:save():translate(x, y):scale(size / 32)
  c:poly({ -5, -15, 5, -15, 5, -5, 15, -5, 15, 5, 5, 5, 5, 15, -5, 15, -5, 5, -15, 5, -15, -5, -5, -5 })
  c:fill_stroke(colour or body, palette.indigo, 1)
  for _ = 1, 4 do
    c:poly({ 0, -12.5, 3, -8, -3, -8 }):fill(palette.indigo):rotate(math.pi / 2)
  end
  c:restore()
  return size
end

-- Four keys as they lie on the keyboard; `keys` names them up, left, down, right.
function controls.key_cluster(c, keys, x, y, size, colour)
  local pitch = size / 2
  for i, place in ipairs({ { 0, -0.5 }, { -1, 0.5 }, { 0, 0.5 }, { 1, 0.5 } }) do
    widgets.key_cap(c, keys[i], x + place[1] * pitch, y + place[2] * pitch, pitch * 0.92, colour)
  end
  return 3 * pitch
end

return controls
