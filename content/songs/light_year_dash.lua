-- A big-band quickstep: a scurrying verse in D minor and a broad chorus in F.
return {
  title = "Light-Year Dash", couple = "Odile+Rafe", round = 4,
  style = "quickstep", groove = "bigband", tempo = 204,
  band = { comp = "archtop", bass = "upright", pad = "horns", second = "alto", sparkle = "piano" },
  form = {
    "intro   brass    soft double stop",
    "verse   clarinet",
    "answer  clarinet counter fills",
    "chorus  trombone lift pad stop whoop",
    "verse   vibes    counter",
    "answer  trumpet  harmony fills handjive",
    "chorus  brass    lift harmony double fills",
    "ending  brass    lift harmony double",
  },
  sections = {
    intro = {
      chords = "Dm | Bb7 | Dm | A7",
      tune = "D . F . A . d . | ab - f - d - . . | F . A . d . f . | a - e - c# - . .",
    },
    verse = {
      chords = "Dm | Dm | Gm6 | Dm | Bb7 | A7 | Dm | A7",
      tune = [[d e f a - - f . | e f e d - - . . | g a bb g - - e . | f g f d - - . .
               f . ab . f . d . | e . g . e . c# . | d . f . a - g f | e - - - - - . .]],
    },
    answer = {
      chords = "Dm | D7 | Gm6 | Gm6 | Dm/A | Bb7 A7 | Dm | Dm",
      tune = [[d e f a - - f . | f# g f# d - - . . | g a bb g - - e . | bb a g e - - . .
               a . f . d . f . | ab . f . e . c# . | d - - - - - - - | . . . . . . . .]],
    },
    chorus = {
      chords = "F6 | F6 | C7 | C7 | Gm7 | C7 | F6 | A7",
      tune = [[a - - - c' - - a | - - g - f - . . | g - - - bb - - g | - - f - e - . .
               d . g . bb . a g | e . g . c' . bb g | a - - - f - - - | e - - - . . . .]],
    },
    ending = { chords = "Bb7 A7 | Dm6", tune = "f . ab . a . c# . | d - - - . . . ." },
  },
}
