-- A twelve-bar jump blues in C: a riff, a shout chorus, and a bridge round the circle of fifths.
return {
  title = "Barometer Hop", couple = "Barnaby+Inez", round = 4,
  style = "jive", groove = "jump", tempo = 160,
  band = { comp = "piano", bass = "upright",
           pad = "horns", second = "trombone", sparkle = "piano" },
  form = {
    "intro   brass   soft stop",
    "riff    tenor   fills",
    "shout   trumpet lift harmony twist",
    "bridge  alto    counter stop handjive",
    "riff    brass   lift harmony double fills",
    "ending  brass   lift harmony double",
  },
  sections = {
    intro = {
      chords = "C7 | C7 | G7 | G7",
      tune = "c' . bb . g . eb e | c . . . . . . . | g g . g f . d . | G . . . . . . .",
    },
    riff = {
      chords = "C6 | C6 | C6 | C7 | F7 | F7 | C6 | C6 | G7 | F7 | C6 | G7",
      tune = [[G A c . eb e . c | - - . . . . . . | G A c . eb e . g | - - e c Bb - . .
               c d f . g# a . f | - - . . eb - c . | G A c . eb e . c | - - - - . . . .
               g . g . f d . B | c . f . eb c . A | c - - - . . . . | . . d . G . . .]],
    },
    shout = {
      chords = "C6 | C6 | C6 | C7 | F7 | F7 | C6 | C6 | G7 | F7 | C6 | C6",
      tune = [[g . . g . . a g | . . e . c . . . | g . . g . . a g | . . bb - g - . .
               a . . a . . c' a | . . f . eb . c . | g . . g . . a g | - - - - . . . .
               b . a . g . f . | a . g . f . eb . | e . c - - - . . | . . . . . . . .]],
    },
    bridge = {
      chords = "E7 | E7 | A7 | A7 | D7 | D7 | G7 | G7",
      tune = [[e - - - g# - e d | B - - - . . . . | c# - - - e - g e | a - - - . . . .
               d - - - f# - d c | A - - - . . . . | B . d . f . a . | g - - - . . . .]],
    },
    ending = { chords = "F7 G7 | C6", tune = "c . eb f g . a b | c' - - - . . . ." },
  },
}
