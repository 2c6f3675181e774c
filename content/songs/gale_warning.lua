-- A marching tango in D minor, with a singing middle in the major.
return {
  title = "Gale Warning", couple = "Barnaby+Inez", round = 3,
  style = "tango", groove = "marcato", tempo = 122,
  band = { comp = "piano", bass = "upright",
           pad = "strings", second = "violins", sparkle = "piano" },
  form = {
    "intro   piano     soft double stop",
    "verse   bandoneon fills",
    "answer  bandoneon counter locomotion",
    "bridge  violin    lift pad stop",
    "answer  bandoneon lift harmony double whoop",
    "ending  bandoneon lift double",
  },
  sections = {
    intro = {
      chords = "Dm | C | Bb | A7",
      tune = "d . . A d . f . | e . . G c . e . | d . . F Bb . d . | c# . e . A . . .",
    },
    verse = {
      chords = "Dm | Dm | A7 | A7 | Gm | Dm | E7 | A7",
      tune = [[A . d . f - - (e d) | a - - - . a g# a | g . e . c# - - (d e) | A - - - . A B c#
               d . g . bb - - (a g) | a . f . d - - - | e . g# . b - - (a g#) | a - - - . . . .]],
    },
    answer = {
      chords = "Dm | D7 | Gm | Gm | Dm | Bb | Em7b5 A7 | Dm",
      tune = [[A . d . f - - (e d) | a - - - . a bb c' | bb . g . d - - (g a) | bb - - - . bb a g
               a . f . d - - (e f) | f . d . Bb - - - | e . g . c# - - (d e) | d - - - . . . .]],
    },
    bridge = {
      chords = "F | C7 | C7 | F | Bb | F | E7 | A7",
      tune = [[c - - f a - - g | g - - - e - - - | Bb - - e g - - f | f - - - c - - -
               d - - f bb - - a | a - - - f - - - | g# - e - d - B - | A - - - . . . .]],
    },
    ending = { chords = "Gm A7 | Dm", tune = "bb . g . a . c# . | d - . . . . . ." },
  },
}
