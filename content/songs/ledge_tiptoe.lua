-- A sly foxtrot in G minor over a walking bass.
return {
  title = "Ledge Tiptoe", couple = "Dex+Saffi", round = 2,
  style = "foxtrot", groove = "walking", tempo = 124,
  band = { comp = "piano", bass = "upright", pad = "organ", second = "tenor", sparkle = "vibes" },
  form = {
    "intro   vibes   soft",
    "verse   muted   fills",
    "answer  muted   counter twist",
    "bridge  tenor   lift pad fills stop",
    "answer  brass   lift harmony double handjive",
    "ending  brass   lift harmony",
  },
  sections = {
    intro = {
      chords = "Gm6 | Eb7 D7 | Gm6 | Eb7 D7",
      tune = "g . . d . . Bb . | db - Bb - A - . . | g . . d . . Bb . | db - eb - d - . .",
    },
    verse = {
      chords = "Gm6 | Gm6 | Cm6 | Gm6 | Eb7 | D7 | Gm6 | D7",
      tune = [[G . Bb . d . c# d | - - Bb G - - . . | c . eb . g . f# g | - - d Bb - - . .
               eb - g - bb - g eb | d - f# - a - f# d | g - d - Bb - G - | A - - - - - . .]],
    },
    answer = {
      chords = "Gm6 | G7 | Cm6 | Cm6 | Gm/D | Eb7 D7 | Gm6 | Gm6",
      tune = [[G . Bb . d . c# d | - - f B - - . . | c . eb . g . f# g | - - a c' - - . .
               bb - g - d - Bb d | eb - db - d - f# - | g - - - - - - - | - - . . . . . .]],
    },
    bridge = {
      chords = "Cm7 | F7 | Bb6 | Bb6 | Em7b5 | A7 | D7 | D7",
      tune = [[g - - - eb - g - | a - - - f - - - | f - - - d - f - | g - - - d - - -
               e - g - bb - g - | a - e - c# - e - | d - - - f# - a - | d - - - - - . .]],
    },
    ending = { chords = "Eb7 D7 | Gm6", tune = "bb - g eb d - f# - | g - - - - - - -" },
  },
}
