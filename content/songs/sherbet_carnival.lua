-- A street samba in D, built on the three-three-two.
return {
  title = "Sherbet Carnival", couple = "Juno+Teodor", round = 3,
  style = "samba", groove = "street", tempo = 100,
  band = { comp = "steelstring", bass = "electric",
           pad = "horns", second = "trombone", sparkle = "pans" },
  form = {
    "intro   pans    soft stop",
    "verse   flute   fills",
    "answer  flute   harmony fills",
    "chorus  trumpet lift maracas",
    "chorus  brass   lift harmony",
    "verse   pans    counter whoop",
    "answer  brass   lift harmony double fills",
    "ending  brass   lift harmony double",
  },
  sections = {
    intro = {
      chords = "D6 | A7",
      tune = "a . a . . a . a b . a . f# . d . | e . e . . e . e g . e . c# . A .",
    },
    verse = {
      chords = "D6 | Em7 A7 | Em7 A7 | D6",
      tune = [[f# - - a - - f# - d - B - A - - - | g - - b - - g - e - c# - A - - -
               . . e f# g - e - a - - g - - e - | f# - - - - - - - . . . . . . . .]],
    },
    answer = {
      chords = "D6 D7 | G6 Gm6 | D/A A7 | D6",
      tune = [[f# - - a - - f# - c' - a - f# - - - | b - - g - - e - bb - - g - - e -
               . . d e f# - a - g - - e - - c# - | d - - - - - - - . . . . . . . .]],
    },
    chorus = {
      chords = "G6 | D6 | F#7 Bm7 | E7 A7",
      tune = [[b - b - . b - a b - - - g - - - | a - a - . a - g a - - - f# - - -
               f# - - e - - c# - d - - f# - - b - | g# - - e - - B - a - - - - - . .]],
    },
    ending = {
      chords = "Em7 A7 | D6",
      tune = "g - - e - - g - a . a . b . c#' . | d' - - - . . . . . . . . . . . .",
    },
  },
}
