-- The Home menu's files: a sheet of pictures for each language, the table of the pieces on it,
-- their places on the screen, and the chimes. platform/home_menu/ reads them.

local glitter = require("theme.glitter")
local lettering = require("theme.lettering")
local paint = require("theme.paint")
local palette = require("theme.palette")
local widgets = require("theme.widgets")

local languages = {
  {
    code = "ENG",
    title = "Home", resume = "Back to the game", restart = "Restart the game", quit = "Quit",
    note = "Restarting or quitting loses unsaved progress.",
  },
  {
    code = "FRA",
    title = "Accueil", resume = "Retour au jeu", restart = "Relancer le jeu", quit = "Quitter",
    note = "La progression non sauvegardée sera perdue.",
  },
  {
    code = "SPA",
    title = "Inicio", resume = "Volver al juego", restart = "Reiniciar el juego", quit = "Salir",
    note = "Se perderá el progreso no guardado.",
  },
}

local function panel(c, words, width, height)
  local top, middle = 44, width / 2
  c:blurred(5, function(c) c:rect(12, top, width - 24, height - top - 12, 22):fill(palette.orchid, 0.8) end)
  widgets.panel(c, 12, top, width - 24, height - top - 12, { radius = 22, alpha = 1 })
  glitter.sparkles(c, 28, top + 14, width - 56, 70, 9, 6)
  glitter.light(c, middle, top, 42, palette.lilac, 0.7)
  glitter.mirror_ball(c, middle, top, 28, 0.1)
  lettering.title(c, words.title, middle, top + 60, 44)
  c:text(words.note, middle, height - 38, { size = 13, align = "centre", paint = palette.lilac, fit = width - 56 })
end

local function button(name, lit)
  return function(c, words, width, height)
    local function shape(c) return c:rect(6, 6, width - 12, height - 12, 18) end
    if lit then
      c:blurred(2, function(c) shape(c):fill_stroke(palette.gold, palette.gold, 2) end)
      shape(c):fill_stroke(paint.vertical(6, height, palette.gold_light, palette.gold), palette.white, 1.5)
    else
      widgets.panel(c, 6, 6, width - 12, height - 12, { radius = 18, colour = "#5632a8", trim = 1.5 })
    end
    local ink = lit and palette.night or palette.white
    c:text(words[name], width / 2, height / 2, { size = 21, align = "centre", paint = ink, fit = width - 44 })
  end
end

-- Its tip is at the centre of the piece.
local function pointer(player, colour)
  return function(c, _, width, height)
    c:translate(width / 2, height / 2)
    c:poly({ 0, 0, 19, 13, 11, 15, 5, 23 }):fill_stroke(colour, palette.night, 1.5)
    c:circle(20, 24, 8):fill_stroke(colour, palette.night, 1.5)
    c:text(tostring(player), 20, 24, { font = "black", size = 12, align = "centre", paint = palette.night })
  end
end

local sheet = { width = 660, height = 460 }
local pieces = { { name = "panel", x = 0, y = 0, width = 380, height = 380, draw = panel } }
local places = { "panel,0,8" }

for i, name in ipairs { "resume", "restart", "quit" } do
  for row, suffix in ipairs { "", "_lit" } do
    local y = ((i - 1) * 2 + row - 1) * 60
    pieces[#pieces + 1] = { name = name .. suffix, x = 384, y = y, width = 272, height = 56, draw = button(name, row == 2) }
  end
  places[#places + 1] = ("%s,0,%d"):format(name, 28 - (i - 1) * 56)
end

for player, colour in ipairs { palette.gold, palette.teal, palette.rose, palette.lilac } do
  local x = (player - 1) * 76
  pieces[#pieces + 1] = { name = "pointer" .. player, x = x, y = 384, width = 72, height = 72, draw = pointer(player, colour) }
end

for _, words in ipairs(languages) do
  disc.texture {
    name = "homemenu_wii/homeBtn_" .. words.code, extension = ".arc", archive = "start_up",
    width = sheet.width, height = sheet.height,
    draw = function(c)
      for _, piece in ipairs(pieces) do
        piece.draw(c:save():translate(piece.x, piece.y), words, piece.width, piece.height)
        c:restore()
      end
    end,
  }
end

local function text_file(name, lines)
  local text = table.concat(lines, "\n") .. "\n"
  disc.file { name = "homemenu_wii/" .. name, archive = "start_up", make = function() return text end }
end

local rectangles = {}
for i, piece in ipairs(pieces) do
  rectangles[i] = table.concat({ piece.name, piece.x, piece.y, piece.width, piece.height }, ",")
end

text_file("SpeakerSe.arc", {})
text_file("home.csv", rectangles)
-- The centre of each piece, from the centre of a screen of 608 x 456 units, with y up.
text_file("config.txt", places)
-- The pitches of each chime, in hertz.
text_file("HomeButtonSe.brsar", { "open,659,880,1319", "focus,1175", "choose,1319,1760" })
