-- A boogie in G that dips into E minor and comes back a semitone higher.
return {
  title = "Crash Mat Boogie", couple = "Dex+Saffi", round = 4,
  style = "jive", groove = "boogie", tempo = 172,
  band = { comp = "honkytonk", bass = "electric",
           pad = "organ", second = "tenor", sparkle = "piano" },
  form = {
    "intro   twang   soft stop",
    "verse   twang",
    "answer  twang   counter fills",
    "bridge  tenor   lift pad stop handjive",
    "answer  alto    harmony fills",
    "riff    twang   pad double twist",
    "answer  brass   lift harmony double fills +1",
    "ending  brass   lift harmony double +1",
  },
  sections = {
    intro = {
      chords = "G6 | G6 | D7 | D7",
      tune = "g g g . g g g . | bb b g . e . d . | a a a . a a a . | c' . a . f# . d .",
    },
    verse = {
      chords = "G6 | G6 | C7 | C7 | G6 | E7 | A7 | D7",
      tune = [[. d e d g . g . | bb b g e - - . . | . c e c g . g . | bb a g e - - . .
               d . g . b . g . | g# - e d - - B . | c# . e . a . g f# | - - - - . . . .]],
    },
    answer = {
      chords = "G6 | G7 | C7 | C#dim7 | G/D E7 | A7 D7 | G6 | G6",
      tune = [[. d e d g . g . | bb b g f - - . . | . c e c g . g . | bb - g e - - . .
               d . b . g# . e . | a . e . f# . d g | - - - - - - . . | . . . . . . . .]],
    },
    bridge = {
      chords = "C7 | C7 | G6 | G6 | A7 | A7 | D7 | D7",
      tune = [[bb - - - g - - - | e g . e c - . . | b - - - g - - - | e g . e d - . .
               c#' - - - a - - - | g a . g e - . . | d . f# . a . c' . | a - - - . . . .]],
    },
    riff = {
      chords = "Em | Em | B7 | B7 | Em | Em | A7 | D7 Eb7",
      tune = [[e . . e . . g e | b - - - . . . . | d# . . d# . . f# d# | a - - - . . . .
               e . . e . . g e | b - a g - - e . | a . g . e . c# . | d - - - eb - . .]],
    },
    ending = { chords = "A7 D7 | G6", tune = "e . a . f# . a . | g - - - . . . ." },
  },
}
