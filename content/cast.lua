-- Everybody who is seen or heard. All of them are invented.
--
-- A voice is { name, pitch, spread, pace }: one of Flite's voices, its mean pitch and the spread
-- around it in hertz, and how fast it talks (1 is the voice's own pace).

local check = require("check")

local cast = {}

local PERSON = { code = "string", name = "string", fullName = "string", sex = "string" }

-- In the order of the carousel, which is also the order of unlocking. Each couple is one
-- celebrity and one professional, one man and one woman.
cast.couples = {
  {
    starter = true,
    celebrity = {
      code = "Barnaby", name = "Barnaby", fullName = "Barnaby Quillfeather", sex = "male",
      character = "A round, beaming weather forecaster with a moustache and more hope than rhythm.",
    },
    pro = {
      code = "Inez", name = "Inez", fullName = "Inez Valmorra", sex = "female",
      character = "A tall Latin champion in scarlet, black hair in a bun, endlessly patient.",
    },
  },
  {
    starter = true,
    celebrity = {
      code = "Juno", name = "Juno", fullName = "Juno Marchpane", sex = "female",
      character = "A small, bubbly pastry chef in mint green, with a cloud of copper curls.",
    },
    pro = {
      code = "Teodor", name = "Teodor", fullName = "Teodor Liskavar", sex = "male",
      character = "A lean, fair, grave ballroom master in white tails who smiles once a year.",
    },
  },
  {
    celebrity = {
      code = "Dex", name = "Dex", fullName = "Dex Thunderly", sex = "male",
      character = "A huge, bald, bearded stuntman in a violet waistcoat, gentle as a lamb.",
    },
    pro = {
      code = "Saffi", name = "Saffi", fullName = "Saffi Lumenko", sex = "female",
      character = "A fearless swing dancer in gold fringes with a swinging high ponytail.",
    },
  },
  {
    celebrity = {
      code = "Odile", name = "Odile", fullName = "Odile Starwick", sex = "female",
      character = "A silver-bobbed astronomer in a starry blue gown who counts every beat aloud.",
    },
    pro = {
      code = "Rafe", name = "Rafe", fullName = "Rafe Corvanti", sex = "male",
      character = "A dark, dashing show-off with a quiff, an open shirt and a rose-pink sash.",
    },
  },
}

-- In the game's judge order. `code` names the judge's table of cut-aways, `card` begins the names
-- of the score cards, and `spoken` is spelt for the announcer's voice.
cast.judges = {
  {
    code = "Verralin", card = "Verra", name = "Verra", spoken = "Verra", sex = "female",
    character = "The head judge: pearls, spectacles, exacting. She marks timing above all.",
    voice = { name = "slt", pitch = 170, spread = 22, pace = 0.98 },
  },
  {
    code = "Poz", card = "Poz", name = "Poz", spoken = "Pozz", sex = "male",
    character = "Loud jacket, big hair, cannot stay seated. He loves arms and gestures.",
    voice = { name = "awb", pitch = 140, spread = 30, pace = 1.08 },
  },
  {
    code = "Tovik", card = "Tovik", name = "Tovik", spoken = "Toe vick", sex = "male",
    character = "A dry old showman with a white beard and a velvet coat. Only flair moves him.",
    voice = { name = "kal16", pitch = 88, spread = 12, pace = 0.95 },
  },
}

-- He also presents the training room.
cast.announcer = {
  code = "Orvik", name = "Orvik", sex = "male",
  character = "The velvet voice of the ballroom, in a midnight dinner jacket and a gold bow tie.",
  voice = { name = "rms", pitch = 108, spread = 20, pace = 1.05 },
}

-- What follows from the above, and the names by which the game asks for a couple's things.
for i, couple in ipairs(cast.couples) do
  local celebrity, pro, place = couple.celebrity, couple.pro, "content/cast.lua: couple " .. i
  check.fields(place, couple, { celebrity = "table", pro = "table" })
  check.fields(place .. "'s celebrity", celebrity, PERSON)
  check.fields(place .. "'s pro", pro, PERSON)
  couple.code = celebrity.code .. "+" .. pro.code
  couple.man = celebrity.sex == "male" and celebrity or pro
  couple.woman = celebrity.sex == "male" and pro or celebrity
  couple.portrait = "frontend/couple_" .. couple.man.code .. couple.woman.code .. "_onon"
end

--- The couple with this code name ("Barnaby+Inez"), or nil.
function cast.couple(code)
  for _, couple in ipairs(cast.couples) do
    if couple.code == code then return couple end
  end
end

return cast
