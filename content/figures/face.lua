-- Eyes, nose and mouth, seen from the front. An expression may have:
--
--   smile  -1 to 1       open   the mouth, 0 to 1      lids   how far the eyes are shut, 0 to 1
--   brows  raised, 0 to 1       worry  1 is anxious, -1 stern        gaze   sideways, -1 to 1

local paint = require("theme.paint")

local face = {}

local INK, WHITE = "#241228", "#fffaf4"
local EYE_X, MOUTH_Y = 4.3, 7.6

local function open_eye(c, look, mood, sign)
  local top = -2.5 + 3 * (mood.lids or 0)
  local function outline()
    return c:move(-2.3, 0.3):curve(-1.7, top, 1.7, top, 2.3, 0.3):curve(1.5, 2.1, -1.5, 2.1, -2.3, 0.3)
  end
  outline():fill(WHITE)
  c:save()
  outline():clip()
  local x = (mood.gaze or 0) * 0.8 - sign * 0.15
  c:circle(x, -0.15, 1.5):fill(look.eyes):circle(x, -0.15, 0.85):fill(INK):circle(x - 0.5, -0.7, 0.42)
    :fill(WHITE)
  c:restore()
  c:move(-2.3, 0.3):curve(-1.7, top, 1.7, top, 2.3, 0.3):stroke(INK, look.lips and 0.7 or 0.45)
end

local function eye(c, look, mood, sign)
  c:save():translate(sign * EYE_X, -0.4)
  if look.shadow then c:ellipse(sign * 0.3, -1.3, 2.7, 1.8):fill(look.shadow, 0.55) end
  if (mood.lids or 0) < 0.8 then
    open_eye(c, look, mood, sign)
  else
    c:move(-2.2, 0.4):quad(0, (mood.smile or 0) > 0.6 and -1.9 or 1.8, 2.2, 0.4):stroke(INK, 0.65)
  end
  if look.lips then c:move(sign * 2.1, 0.1):line(sign * 3.2, -0.9):stroke(INK, 0.55) end

  local lift, worry = -3.9 - 1.3 * (mood.brows or 0), mood.worry or 0
  c:move(-sign * 2, lift - worry * 1.1):quad(sign * 0.5, lift - 1.1, sign * 2.7, lift + 0.4 + worry * 0.6)
  c:stroke(look.brow_colour or look.hair.shade, look.brow_width or (look.lips and 0.65 or 1.1))
  c:restore()
end

local function mouth(c, look, mood)
  local smile, open = mood.smile or 0, mood.open or 0
  local half = 2.7 + math.max(0, smile) * 1.3 - open * 0.3
  local corner, middle = MOUTH_Y - smile * 0.9, MOUTH_Y + smile * 1.3
  local edge = look.lips or look.beard and "#b8685c" or look.skin.shade
  if open < 0.08 then
    c:move(-half, corner):quad(0, middle, half, corner)
    if not look.lips then return c:stroke(look.beard and edge or paint.darker(edge, 0.35), 0.6) end
    return c:quad(0, middle + 2.2, -half, corner):quad(0, middle - 1.7, half, corner):line(-half, corner)
      :fill_stroke(edge, edge, 0.5)
  end
  local top, bottom = MOUTH_Y - 0.5 + smile * 0.3 - open * 0.7, middle + 0.6 + open * 3.2
  local function outline()
    return c:move(-half, corner):quad(0, top, half, corner)
      :curve(half * 0.7, bottom, -half * 0.7, bottom, -half, corner)
  end
  outline():fill("#571325")
  c:save()
  outline():clip()
  c:ellipse(0, bottom - 0.6, 2, 1.3):fill("#e8687c"):rect(-5, 4, 10, (top + corner) / 2 - 2.75):fill(WHITE)
  c:restore()
  outline():stroke(edge, look.lips and 0.75 or 0.35)
end

local function spectacles(c, colour)
  for sign = -1, 1, 2 do
    c:spline({ sign * 1.2, -1.6, sign * 4.4, -3, sign * 8.4, -3.2, sign * 7.2, 1.6, sign * 2.6, 2 })
      :fill_stroke("#ffffff22", colour, 0.65)
  end
  c:move(-1.2, -1.2):quad(0, -1.9, 1.2, -1.2):stroke(colour, 0.6)
end

-- `turn` is the sine of the head's turn; the nose, being nearest, moves furthest with it.
function face.draw(c, look, mood, turn)
  for sign = -1, 1, 2 do
    c:ellipse(sign * 6, 3.6, 2.2, 1.4):fill("#ff5070", look.lips and 0.25 or 0.13)
    eye(c, look, mood, sign)
  end
  if look.freckles then
    for i = -3, 3 do c:circle(i * 2.1, 2.9 + i % 2 * 0.9, 0.28) end
    c:fill(look.skin.shade)
  end
  mouth(c, look, mood)
  local tip, wide = turn * 2.2, look.nose or 1.1
  c:move(tip * 0.6 - wide, 3.7):quad(tip * 1.3, 4.3 + wide * 0.7, tip * 0.6 + wide, 3.7)
    :stroke(look.skin.shade, 0.55)
  c:move(tip * 0.3 + 0.6, 0.8):line(tip * 0.8 + wide * 0.8, 3):stroke(look.skin.shade, 0.4, 0.5)
  if look.spectacles then spectacles(c, look.spectacles) end
end

return face
