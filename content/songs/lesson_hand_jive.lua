-- A clapping tune in C on the three-three-two.
return {
  title = "Lesson: Hand Jive", lesson = "handjive",
  style = "chacha", groove = "charanga", tempo = 124,
  band = { comp = "organ", bass = "electric",
           pad = "horns", second = "tenor", sparkle = "marimba" },
  form = {
    "intro   pans  soft",
    "verse   pans",
    "bridge  alto  lift pad",
    "verse   brass lift harmony fills",
    "ending  brass harmony",
  },
  sections = {
    intro = { chords = "C | G7", tune = "g . . g . . e . | . . f . d . . ." },
    verse = {
      chords = "C | F | C | G7 | Am | F | G7 | C",
      tune = [[c . . e . . g . | . . a . f . . . | e . . g . . c' . | . . b . g . . .
               a . . e . . c . | . . f . a . . . | g . . f . . d . | c - - - . . . .]],
    },
    bridge = {
      chords = "Dm | Am | Dm | Am | F | C | D7 | G7",
      tune = [[f - e d - - f - | e - c - . . . . | a - g f - - a - | e - - - . . . .
               a - g f - - c' - | g - e - . . . . | d . f# . a . f# f# | g - - - . . . .]],
    },
    ending = { chords = "F G7 | C", tune = "a . . f g . b b | c' - . . . . . ." },
  },
}
