-- A stomping riff in F.
return {
  title = "Lesson: Mash Potato", lesson = "mash",
  style = "jive", groove = "boogie", tempo = 132,
  band = { comp = "piano", bass = "electric",
           pad = "organ", second = "trombone", sparkle = "organ" },
  form = {
    "intro   tenor soft",
    "verse   tenor",
    "bridge  organ lift counter",
    "verse   brass lift harmony fills",
    "ending  brass harmony",
  },
  sections = {
    intro = { chords = "F7 | C7", tune = "f . f . eb . c . | g . g . e . c ." },
    verse = {
      chords = "F7 | F7 | Bb7 | F7 | Dm7 | G7 | C7 | F6",
      tune = [[f . f . eb c . eb | f - - - . . . . | f . f . ab f . d | c - - - . . . .
               d . f . a . f . | g . f . d - . . | c . e . g . e . | f - - - . . . .]],
    },
    bridge = {
      chords = "Bb7 | Bb7 | F7 | F7 | G7 | G7 | C7 | C7",
      tune = [[bb - - ab - - f . | d . f - . . . . | a - - f - - eb . | c . eb - . . . .
               b - - g - - f . | d . f - . . . . | e . g . bb . g . | c' - - - . . . .]],
    },
    ending = { chords = "Bb7 C7 | F6", tune = "d . f . e . g . | f - - - . . . ." },
  },
}
