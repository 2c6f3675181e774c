-- A cha-cha in C whose tune says "cha-cha-cha" over every other bar line.
return {
  title = "Sunny Intervals", couple = "Barnaby+Inez", round = 2,
  style = "chacha", groove = "charanga", tempo = 120,
  band = { comp = "piano", bass = "upright",
           pad = "violins", second = "clarinet", sparkle = "vibes" },
  form = {
    "intro   marimba  soft",
    "verse   flute    fills",
    "answer  flute    harmony fills",
    "bridge  trumpet  lift pad stop maracas",
    "answer  trumpet  lift harmony double",
    "ending  trumpet  lift harmony double",
  },
  sections = {
    intro = {
      chords = "Dm7 | G7 | Dm7 | G7",
      tune = "f . a . f . d d | g . . . . . . . | f . a . f . d d | g . f . d . B .",
    },
    verse = {
      chords = "C | C | Dm7 | G7 | Dm7 | G7 | C | G7",
      tune = [[e . g . e . c c | e - - - . . . . | f . a . f . d d | f - - - . . . .
               . d e f a - f - | g - f - d . B B | c - e - g - e - | d - - - . . . .]],
    },
    answer = {
      chords = "C | C7 | F | Fm | C | A7 | Dm7 G7 | C",
      tune = [[e . g . e . c c | bb - - - . . . . | a . c' . a . f f | ab - - - . . . .
               . e f g c' - g - | a - g - e . c# c# | d - f - e . d d | c - - - . . . .]],
    },
    bridge = {
      chords = "E7 | Am | E7 | Am | D7 | G | D7 | G7",
      tune = [[B - - d - - e - | c - A - - - . . | B - - d - - g# - | a - e - - - . .
               a - - f# - - d - | g - d - B - . . | c . d . f# . a a | g - - - . . . .]],
    },
    ending = { chords = "Dm7 G7 | C", tune = "f . a . g . b b | c' - . . . . . ." },
  },
}
