-- A quickstep in E flat that chuffs along on repeated notes.
return {
  title = "Lesson: Locomotion", lesson = "locomotion",
  style = "quickstep", groove = "hot", tempo = 152,
  band = { comp = "banjo", bass = "tuba",
           pad = "horns", second = "trombone", sparkle = "xylophone" },
  form = {
    "intro   clarinet soft harmony",
    "verse   clarinet",
    "bridge  trombone lift pad",
    "verse   trumpet  lift harmony fills",
    "ending  trumpet  harmony",
  },
  sections = {
    intro = {
      chords = "Eb6 | Eb6 | Bb7 | Bb7",
      tune = "bb - - - g - . . | bb - - - g - . . | ab . ab . f . f . | d . d . Bb . . .",
    },
    verse = {
      chords = "Eb6 | Eb6 | Ab6 | Eb6 | C7 | F7 | Bb7 | Eb6",
      tune = [[eb . eb . eb f g . | bb - g - . . . . | f . f . f g ab . | g - eb - . . . .
               e . e . e f g . | a - f - c - . . | d . f . ab . d . | eb - - - . . . .]],
    },
    bridge = {
      chords = "G7 | G7 | Cm | Cm | F7 | F7 | Bb7 | Bb7",
      tune = [[g - - - f - d - | B - d - - - . . | g - - - eb - c - | G - c - - - . .
               f - - - eb - c - | A - c - - - . . | Bb . d . f . ab . | bb - - - . . . .]],
    },
    ending = { chords = "F7 Bb7 | Eb6", tune = "c . f . d . bb . | eb - - - . . . ." },
  },
}
