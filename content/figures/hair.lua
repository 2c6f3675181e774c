-- Hairstyles and whiskers, on a face that is 20 wide, with its crown at y = -14 and its chin at 13.
-- `front` lies over the face and `back` behind the neck. A piece is a smooth outline (a repeated
-- point makes a corner) or a list of `curls`; `trails` is how far behind the head it hangs, and
-- `swings` how much it follows the dancer's movement.

local function mirrored(half)
  local whole = { unpack(half) }
  for i = #half - 1, 1, -2 do
    if half[i] ~= 0 then whole[#whole + 1], whole[#whole + 2] = -half[i], half[i + 1] end
  end
  return whole
end

-- Curls along an arc about the face's middle; `spread` is its angle each way from straight up.
local function ring(count, across, up, spread, size)
  local curls = { 0, -up * 0.45, size * 1.7 }
  for i = 0, count - 1 do
    local angle = spread * (2 * i / (count - 1) - 1)
    for _, value in ipairs({ across * math.sin(angle), -3 - up * math.cos(angle), size + i % 2 * 0.6 }) do
      curls[#curls + 1] = value
    end
  end
  return { curls = curls }
end

local function hairline(count, size)
  return { curls = { select(4, unpack(ring(count, 9.6, 8.6, 1.4, size).curls)) } }
end

local swept = { -10.4, 1, -11.8, -7, -8, -14.4, 0, -16.4, 8, -14.4, 11.8, -7, 10.4, 1, 8.8, -4, 4, -7.4, -2.5,
  -10.4, -2.5, -10.4, -6.5, -7.5, -9, -4 }

return {
  bald = { front = {}, back = {} },
  bun = { front = { swept }, back = { { curls = { 0, -18, 5.8 }, trails = 7 } } },
  ponytail = {
    front = { swept },
    back = {
      { 0, -15, 1, -21, 8, -23, 15, -17, 17.5, -4, 16, 8, 19, 17, 19, 17, 11.5, 10, 10, -3, 7, -13,
        trails = 3, swings = 0.3 },
    },
  },
  curls = { front = { hairline(8, 3.3) }, back = { ring(13, 12.6, 12.6, 2.35, 4.7) } },
  mane = { front = { hairline(9, 2.7) }, back = { ring(12, 12.5, 15, 1.75, 5.6) } },
  bob = {
    front = {
      { -9, 11, -13.2, 6, -13, -7, -8, -15, 0, -17, 8, -15, 13, -7, 13.2, 6, 9, 11, 9, 11, 9.4, 2, 7.6, -5.4,
        7.6, -5.4, 1, -6.4, -4, -9.6, -4, -9.6, -8, -5, -9.4, 2, -9, 11 },
    },
    back = { mirrored({ 0, -16, 11, -10, 13, 4, 10, 11.5, 0, 11 }) },
    hides_ears = true,
  },
  updo = {
    front = { mirrored({ 0, -19, 8, -17.5, 13.4, -10.5, 13, -3, 10.2, 1, 8.8, -4.5, 5, -8.6, 0, -9.2 }) },
    back = { { curls = { 0, -20, 6.4, -5, -18.5, 4.5, 5, -18.5, 4.5 }, trails = 3 } },
  },
  parted = {
    front = {
      { -10, 1, -11.6, -6, -10, -12.5, -5, -15.4, 3, -17, 10, -13.5, 11.8, -6, 10, 1, 10, 1, 8.6, -5, 6, -8.6,
        0, -8.4, -5, -10.8, -5, -10.8, -8.2, -6, -10, 1 },
    },
    back = {},
  },
  slicked = {
    front = { mirrored({ 0, -16.6, 7.5, -15, 11.2, -8, 10, 1, 10, 1, 8.6, -5, 7, -10.2, 3, -10.4, 0, -9 }) },
    back = {},
  },
  quiff = {
    front = {
      { -9.8, 4, -11.6, -6, -10, -13, -6, -17.5, 2, -21, 10, -21, 13, -18.5, 13, -18.5, 10.6, -15, 11.6, -7,
        9.8, 4, 9.8, 4, 8.4, -4, 7, -9, 2, -9.8, 1, -6.6, 1, -6.6, -2.5, -9.6, -7, -9, -8.4, -4, -9.8, 4 },
    },
    back = {},
  },
  tufts = {
    front = { { curls = { -10.4, -2.6, 2.2, -10.8, -6, 2.8, -9.2, -9.4, 2.3, 10.4, -2.6, 2.2, 10.8, -6, 2.8,
      9.2, -9.4, 2.3 } } },
    back = {},
    bare_crown = true,
  },

  whiskers = {
    handlebar = mirrored({ 0, 4.6, 2.4, 4.1, 5.4, 5.6, 8, 4.2, 8, 4.2, 6, 7, 2.4, 6.9, 0, 6 }),
    pencil = mirrored({ 0, 5.5, 2, 5.2, 4.2, 6.5, 4.2, 6.5, 2, 6.2, 0, 6.1 }),
    full = mirrored({ 0, 4.9, 4, 5, 7.6, 4.4, 9.8, -0.5, 9.8, -0.5, 10.8, 6, 7.4, 14.4, 0, 17.4 }),
    pointed = mirrored({ 0, 4.9, 4, 5.2, 7.6, 5.5, 9.6, 1.5, 9.6, 1.5, 9.4, 8, 5, 15.5, 0, 21, 0, 21 }),
  },
}
