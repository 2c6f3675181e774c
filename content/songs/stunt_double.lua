-- A cha-cha in E minor for organ and electric guitar.
return {
  title = "Stunt Double Cha", couple = "Dex+Saffi", round = 3,
  style = "chacha", groove = "club", tempo = 126,
  band = { comp = "organ", bass = "electric",
           pad = "horns", second = "tenor", sparkle = "marimba" },
  form = {
    "intro   brass   soft",
    "verse   twang   fills",
    "answer  twang   counter whoop",
    "bridge  trumpet lift pad stop",
    "answer  brass   lift harmony double mash",
    "ending  brass   lift harmony double",
  },
  sections = {
    intro = {
      chords = "Em | Am B7 | Em | Am B7",
      tune = "e . . g . . b b | a . e . f# . d# d# | e . . g . . b b | a . c' . b . . .",
    },
    verse = {
      chords = "Em | Am | B7 | Em | Em | Am | F#7 | B7",
      tune = [[. B e g - e g g | a - e - . . . . | . B d# f# - d# a a | g - e - . . . .
               b - b - a g . e | a - a - g e . c | c# . e . f# . a# a# | b - - - . . . .]],
    },
    answer = {
      chords = "Em | Am | D7 | G | C | Am | B7 | Em",
      tune = [[. B e g - e g g | a - e - . . . . | . A d f# - d c' c' | b - g - . . . .
               g - g - f# e . c | e - e - d c . A | B . d# . f# . a f# | e - - - . . . .]],
    },
    bridge = {
      chords = "Am7 | D7 | G | E7 | Am7 | D7 | C7 | B7",
      tune = [[c' - - - a - e - | f# - - - . d e f# | b - - - g - d - | e - - - . e f# g#
               a - - - e - c - | d - - - . d f# a | g . e . g . bb bb | b - - - . . . .]],
    },
    ending = { chords = "C7 B7 | Em", tune = "g . e . f# . d# d# | e - . . . . . ." },
  },
}
