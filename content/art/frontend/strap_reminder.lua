-- The two pictures that open the game, in each of the console's languages: the wrist-strap
-- reminder over the controls for dancing (A) and over those for everything else (B).

local controls = require("theme.controls")
local lettering = require("theme.lettering")
local paint = require("theme.paint")
local palette = require("theme.palette")
local pictures = require("theme.pictures")
local widgets = require("theme.widgets")

local languages = {
  {
    name = "English",
    title = "Before you dance",
    strap = "Dancing with motion controllers? Put the wrist strap on and pull it snug. "
      .. "Hold on tight, and leave room all round you.",
    left = "Left foot", right = "Right foot",
    player = "Player", gamepad = "Gamepad", keypad = "on the keypad",
    select = "Select", back = "Back", pause = "Pause", home = "Home menu", screen = "Full screen",
    join = "Player 2 joins with Right Shift or a gamepad button.",
    go_on = "Click or press Enter to continue",
  },
  {
    name = "French",
    title = "Avant de danser",
    strap = "Vous dansez avec des manettes à mouvements ? Enfilez la dragonne et serrez-la. "
      .. "Tenez bon et faites de la place autour de vous.",
    left = "Pied gauche", right = "Pied droit",
    player = "Joueur", gamepad = "Manette", keypad = "du pavé numérique",
    select = "Choisir", back = "Retour", pause = "Pause", home = "Menu d'accueil", screen = "Plein écran",
    join = "Le joueur 2 entre avec Maj droite ou un bouton de manette.",
    go_on = "Cliquez ou appuyez sur Entrée pour continuer",
  },
  {
    name = "Spanish",
    title = "Antes de bailar",
    strap = "¿Bailas con mandos de movimiento? Ponte la correa y ajústala a la muñeca. "
      .. "Sujétalos bien y deja espacio a tu alrededor.",
    left = "Pie izquierdo", right = "Pie derecho",
    player = "Jugador", gamepad = "Mando", keypad = "del teclado numérico",
    select = "Elegir", back = "Atrás", pause = "Pausa", home = "Menú de inicio", screen = "Pantalla completa",
    join = "El jugador 2 se une con Mayús derecha o un botón del mando.",
    go_on = "Haz clic o pulsa Intro para continuar",
  },
}

local margin, panel_top, panel_height = 36, 176, 216

local function label(c, text, x, y, colour, size, align)
  c:text(text, x, y, { font = "bold", size = size or 16, align = align or "centre", paint = colour or palette.white })
end

-- A fist round a controller, with the strap about the wrist.
local function strapped_hand(c, x, y)
  local skin, shade = "#e9b48c", "#b97d58"
  c:save():translate(x, y)
  c:capsule(-42, 12, 9, -6, 4, 8):fill(skin)
  c:save():translate(14, 0):rotate(0.25)
  c:rect(-8, -31, 16, 58, 6):fill_stroke(paint.horizontal(-8, 8, palette.orchid, palette.violet), palette.lilac, 1)
  c:circle(0, -22, 3.2):fill(palette.gold)
  c:ellipse(-11, 5, 13, 13):fill(skin)
  for finger = 0, 3 do c:rect(-5, -7 + finger * 6.2, 17, 6.2, 3.1):fill_stroke(skin, shade, 0.6) end
  c:capsule(-14, -4, 4.5, -4, -12, 3.4):fill(skin):restore()
  c:move(-18, 16):quad(-10, 38, 7, 27):stroke(palette.teal, 2)
  c:move(-22, -2):quad(-16, 6, -18, 16):stroke(palette.teal, 5):restore()
end

local function frame(c, width, height, words)
  widgets.backdrop(c, width, height)
  lettering.title(c, words.title, width / 2, 44, 44)
  widgets.panel(c, margin, 82, width - 2 * margin, 82, { colour = palette.plum })
  strapped_hand(c, margin + 68, 122)
  widgets.paragraph(c, words.strap, margin + 118, 113, width - 2 * margin - 132,
    { font = "bold", size = 14, leading = 20, paint = palette.white })
  widgets.panel(c, margin, panel_top, width - 2 * margin, panel_height)
  label(c, words.go_on, width / 2, 418, palette.gold_light, 17)
end

local function dance_controls(c, words)
  local name_x, left_x, right_x, size = margin + 28, 280, 450, 52
  local left, right = palette.teal_light, palette.rose_light
  local rows = { panel_top + 68, panel_top + 127, panel_top + 183 }
  label(c, words.left, left_x, panel_top + 23, left, 18)
  label(c, words.right, right_x, panel_top + 23, right, 18)
  for row, name in ipairs({ words.player .. " 1", words.player .. " 2", words.gamepad }) do
    label(c, name, name_x, rows[row], palette.gold, 18, "left")
  end
  controls.key_cluster(c, { "W", "A", "S", "D" }, left_x, rows[1], size, left)
  controls.key_cluster(c, { "Up", "Left", "Down", "Right" }, right_x, rows[1], size, right)
  controls.key_cluster(c, { "I", "J", "K", "L" }, left_x, rows[2], size, left)
  controls.key_cluster(c, { "8", "4", "5", "6" }, right_x, rows[2], size, right)
  widgets.paragraph(c, words.keypad, right_x + 48, rows[2] + 6, 90, { font = "bold", size = 12, paint = palette.lilac })
  controls.cross(c, left_x, rows[3], 42, left)
  controls.face_buttons(c, nil, right_x, rows[3], 44, right)
end

local function menu_controls(c, words)
  local size = 28
  local rows = {
    { words.select, "Enter", mouse = "left", button = "south" },
    { words.back, "Backspace", mouse = "right", button = "east" },
    { words.pause, "Esc", named_button = "Start" },
    { words.home, "F1", named_button = "Guide" },
    { words.screen, "F11" },
  }
  for i, row in ipairs(rows) do
    local y = panel_top + 33 * i - 6
    label(c, row[1], 130, y, palette.gold, 18, "left")
    widgets.key_cap(c, row[2], 350, y, size)
    if row.mouse then controls.mouse(c, row.mouse, 432, y, size) end
    if row.button then controls.face_buttons(c, row.button, 492, y, size) end
    if row.named_button then label(c, row.named_button, 492, y, palette.white, 14) end
  end
  label(c, words.join, 320, panel_top + 194, palette.lilac, 15)
end

for _, words in ipairs(languages) do
  for _, page in ipairs({ { "A", dance_controls }, { "B", menu_controls } }) do
    pictures.frontend("strap" .. page[1] .. "_" .. words.name, 640, 448, function(c, width, height)
      frame(c, width, height, words)
      page[2](c, words)
    end)
  end
end
