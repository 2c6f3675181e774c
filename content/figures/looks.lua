-- What each member of content/cast.lua looks like, by code name.

local check = require("check")
local hair = require("figures.hair")
local motion = require("figures.motion")
local paint = require("theme.paint")

local with = motion.with
local looks = {}

-- Half-widths of the trunk, and radii of the limbs. `size` scales all but the head and hands.
local MAN = { size = 1, hips = 14.5, waist = 13, chest = 17.5, shoulders = 21, neck = 4.6, arms = 5.4,
  legs = 8, hands = 1.05 }
local WOMAN = { size = 0.94, hips = 14, waist = 9, chest = 13.2, shoulders = 16, neck = 3.4, arms = 3.9,
  legs = 7, hands = 0.9 }

local GOLD, WHITE = "#f5c451", "#f8f5ff"

local people = {
  Barnaby = {
    build = with(MAN, { size = 0.93, hips = 20, waist = 23, chest = 21.5, shoulders = 22, neck = 6,
      arms = 6.2, legs = 9.8, stoop = 2 }),
    skin = "#f7c4a0", hair = "#8a5530", hairstyle = "parted", moustache = "handlebar", eyes = "#4f8fd0",
    jaw = 9.6, nose = 1.7,
    garment = "jacket", top = "#3f9be8", lapels = "#bfe4ff", legs = "#2a4a94", accent = "#ffd23e",
    bow_tie = true,
  },
  Inez = {
    build = with(WOMAN, { size = 1 }),
    skin = "#d99a6c", hair = "#2c1c34", hairstyle = "bun", flower = "#ff3d55", eyes = "#6b3a1e",
    lips = "#d81e3c", shadow = "#8a4468",
    garment = "bodice", top = "#ec2440", hem = "#ff9a6b", accent = GOLD, earrings = GOLD, jaw = 6.6,
  },
  Juno = {
    build = with(WOMAN, { size = 0.87, hips = 16, waist = 11.5, chest = 14.8, shoulders = 17, arms = 4.4 }),
    skin = "#ffd9bf", hair = "#e06a28", hairstyle = "curls", eyes = "#3fa06a", lips = "#ee5f70",
    freckles = true, jaw = 7.8, chin = 12,
    garment = "bodice", top = "#6fe6b8", hem = WHITE, accent = "#ff8fb8", necklace = "#ff8fb8",
  },
  Teodor = {
    build = with(MAN, { size = 1.04, hips = 12.6, waist = 11, chest = 15.6, shoulders = 19.5, neck = 4.1,
      arms = 4.8, legs = 7 }),
    skin = "#f6d2b8", hair = "#ecd081", hairstyle = "slicked", eyes = "#6f93b8", jaw = 6.8,
    chin = 14, reserve = 0.65,
    garment = "jacket", top = "#efeaf8", lapels = "#c4b9e2", legs = "#dcd5ee", accent = "#2fb894",
    bow_tie = true, tails = true, shoes = WHITE,
  },
  Dex = {
    build = with(MAN, { size = 1.05, hips = 16.5, waist = 17.5, chest = 24, shoulders = 27, neck = 6.8,
      arms = 7.6, legs = 9.4, hands = 1.3, stoop = 2 }),
    skin = "#96603e", hair = "#33222a", hairstyle = "bald", beard = "full", eyes = "#5a3418", jaw = 8.8,
    nose = 1.8, brow_width = 1.5,
    garment = "waistcoat", top = "#9450f0", sleeves = WHITE, legs = "#575078", accent = GOLD, bow_tie = true,
  },
  Saffi = {
    build = WOMAN,
    skin = "#eab98c", hair = "#5c2c22", hairstyle = "ponytail", eyes = "#7a4a20", lips = "#d8345f",
    shadow = "#e0a030", jaw = 6.8,
    garment = "bodice", top = "#f7bb2e", hem = "#d98a14", accent = "#9450f0", earrings = "#b57bff",
    fringes = true,
  },
  Odile = {
    build = with(WOMAN, { size = 0.96 }),
    skin = "#b97c58", hair = "#dfe0f0", hairstyle = "bob", eyes = "#5a3a28", lips = "#a8244e",
    shadow = "#5a6ee0", brow_colour = "#5c5068",
    garment = "bodice", top = "#3560f0", hem = "#a8d4ff", accent = "#e6ecff", necklace = WHITE,
    shoes = "#dfe0f0", jaw = 7,
  },
  Rafe = {
    build = with(MAN, { size = 1.02, waist = 12, chest = 18.5, shoulders = 22 }),
    skin = "#cf9468", hair = "#261c30", hairstyle = "quiff", moustache = "pencil", eyes = "#4a7a4a",
    jaw = 8, chin = 13.2,
    garment = "open_shirt", top = WHITE, legs = "#554a80", accent = "#ff5c9d",
  },

  Verralin = {
    build = with(WOMAN, { size = 0.97 }),
    skin = "#f2cba4", hair = "#4a4258", hairstyle = "updo", eyes = "#4a2c1c", lips = "#c01f4c",
    spectacles = "#b01e58", reserve = 0.2,
    garment = "bodice", top = "#18a99c", hem = "#b0fff4", accent = GOLD, necklace = WHITE,
    pearls = true, earrings = WHITE, jaw = 6.8,
  },
  Poz = {
    build = with(MAN, { size = 0.97, shoulders = 20, chest = 16.5 }),
    skin = "#a86e46", hair = "#4a2438", hairstyle = "mane", eyes = "#4a2a14", jaw = 7.6, nose = 1.5,
    garment = "jacket", top = "#ff7a2e", lapels = "#ff3d96", shirt = "#fff0a0", legs = "#ff3d96",
    accent = "#2fd6c8", bow_tie = true,
  },
  Tovik = {
    build = with(MAN, { size = 0.98, waist = 15.5, stoop = 3 }),
    skin = "#efbda2", hair = "#f2f0f6", hairstyle = "tufts", beard = "pointed", moustache = "handlebar",
    eyes = "#5f86a8", nose = 1.9,
    brow_colour = WHITE, brow_width = 1.7, reserve = 0.35,
    garment = "jacket", top = "#9c1c48", lapels = "#4c0f30", legs = "#3c3458", accent = GOLD,
  },
  Orvik = {
    build = MAN,
    skin = "#7e4e34", hair = "#2a2230", hairstyle = "slicked", moustache = "pencil", eyes = "#3e2410",
    jaw = 8.2, nose = 1.6,
    garment = "jacket", top = "#2f3c98", lapels = "#191c50", legs = "#283180", accent = GOLD, bow_tie = true,
  },
}

local TONES = { "skin", "hair", "top", "lapels", "shirt", "sleeves", "legs", "hem", "accent", "shoes" }

local function tone(colour)
  return { base = colour, shade = paint.mix(colour, "#3a0c38", 0.42), shine = paint.lighter(colour, 0.45) }
end

-- What every look must have, and what each garment of figures/torso.lua needs besides.
local FIELDS = { build = "table", skin = "string", hair = "string", eyes = "string", top = "string",
  accent = "string" }
local GARMENTS = {
  jacket = { legs = "string", lapels = "string" },
  waistcoat = { legs = "string" },
  open_shirt = { legs = "string" },
  bodice = { hem = "string" },
}

local function find(code)
  local file = "content/figures/looks.lua"
  check.name(file, "look", code, people)
  local person, place = people[code], file .. ": " .. code
  check.fields(place, person, FIELDS)
  check.name(place, "garment", person.garment, GARMENTS)
  check.fields(place, person, GARMENTS[person.garment])
  check.name(place, "hairstyle", person.hairstyle, hair)
  for _, kind in ipairs({ "beard", "moustache" }) do
    if person[kind] then check.name(place, kind, person[kind], hair.whiskers) end
  end
  return person
end

-- `skirt` is "gown" (the default) or "short"; men ignore it.
function looks.of(code, skirt)
  local person = find(code)
  local dressed = person.garment == "bodice"
  local look = with({ edge = 0.9, shirt = WHITE, shoes = dressed and GOLD or "#2a2238" }, person)
  look.skirt = dressed and (skirt or "gown") or nil
  look.sleeves = not dressed and (look.sleeves or look.top) or nil
  for _, part in ipairs(TONES) do look[part] = look[part] and tone(look[part]) end
  return look
end

function looks.of_couple(couple, skirt)
  return { man = looks.of(couple.man.code), woman = looks.of(couple.woman.code, skirt) }
end

-- The same figure in one colour with lines of another, and no face.
function looks.silhouette(look, fill, line)
  local plain = with(look, { faceless = true, edge = 2.6, flower = false, earrings = false, bow_tie = false,
    necklace = false })
  for _, part in ipairs(TONES) do
    plain[part] = plain[part] and { base = fill, shade = line, shine = fill }
  end
  return plain
end

return looks
