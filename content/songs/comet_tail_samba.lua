-- A jazz samba in A minor whose chorus steps down in sequence.
return {
  title = "Comet Tail Samba", couple = "Odile+Rafe", round = 3,
  style = "samba", groove = "jazz", tempo = 104,
  band = { comp = "guitar", bass = "upright",
           pad = "strings", second = "flute", sparkle = "electricpiano" },
  form = {
    "intro   marimba soft",
    "verse   vibes",
    "answer  vibes   counter fills",
    "chorus  flute   lift pad wave",
    "chorus  alto    lift harmony",
    "verse   guitar  pad maracas",
    "answer  trumpet harmony fills",
    "chorus  trumpet lift harmony double",
    "ending  trumpet lift harmony double",
  },
  sections = {
    intro = {
      chords = "Am7 | E7",
      tune = "e . e . . e . g a . g . e . c . | B . B . . B . d e . d . B . G# .",
    },
    verse = {
      chords = "Am7 | Dm7 | G7 | C6 E7",
      tune = [[A - c e - - a - g - e - - - . . | A - d f - - a - g - f - - - . .
               . . g - f - d B - - d - f - g - | e - - - - - - - G# - B - d - - -]],
    },
    answer = {
      chords = "Am7 | Dm7 | Bm7b5 E7 | Am7",
      tune = [[A - c e - - a - g - e - - - . . | A - d f - - a - c' - a - - - . .
               . . a - f - d B - - d - e - G# - | A - - - - - - - . . . . . . . .]],
    },
    chorus = {
      chords = "Fmaj7 G7 | Em7 A7 | Dm7 G7 | C6 E7",
      tune = [[a - - a - - c' - b - - g - - . . | g - - g - - b - a - - e - - . .
               f - - f - - a - g - - d - - f - | e - - - - - - - . . e . g# . b .]],
    },
    ending = {
      chords = "F7 E7 | Am",
      tune = "a - - f - - eb - e . e . g# . b . | a - - - . . . . . . . . . . . .",
    },
  },
}
