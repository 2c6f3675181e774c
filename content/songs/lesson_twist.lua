-- A guitar jive in A whose riff swivels between two notes.
return {
  title = "Lesson: Twist", lesson = "twist",
  style = "jive", groove = "jump", tempo = 144,
  band = { comp = "piano", bass = "upright", pad = "organ", second = "tenor", sparkle = "piano" },
  form = {
    "intro   twang soft",
    "verse   twang",
    "bridge  tenor lift pad",
    "verse   twang lift harmony double fills",
    "ending  twang harmony",
  },
  sections = {
    intro = {
      chords = "A6 | A6 | E7 | E7",
      tune = "a . e . a . e . | f# e c# . A . . . | g# . e . g# . e . | d . B . e . . .",
    },
    verse = {
      chords = "A6 | A7 | D7 | A6 | F#m7 | B7 | E7 | A6",
      tune = [[e f# e f# a . e . | g - e - . . . . | d e d e f# . c . | c# - A - . . . .
               e f# e f# a . f# . | a - f# - d# - . . | e . d . B . G# . | A - - - . . . .]],
    },
    bridge = {
      chords = "D7 | D7 | A6 | A6 | B7 | B7 | E7 | E7",
      tune = [[. . a . f# a . f# | d - - - . . . . | . . f# . e f# . e | c# - - - . . . .
               . . b . a b . a | f# - - - . . . . | e . g# . b . g# . | e - - - . . . .]],
    },
    ending = { chords = "D7 E7 | A6", tune = "d . f# . e . g# . | a - - - . . . ." },
  },
}
