-- A hot-jazz quickstep in F, with a trio in the subdominant.
return {
  title = "Piping Hot Feet", couple = "Juno+Teodor", round = 4,
  style = "quickstep", groove = "hot", tempo = 196,
  band = { comp = "banjo", bass = "tuba",
           pad = "horns", second = "trombone", sparkle = "xylophone" },
  form = {
    "intro   trumpet   soft harmony stop",
    "verse   clarinet",
    "answer  clarinet  counter fills",
    "bridge  muted     pad locomotion",
    "answer  trumpet   lift counter fills",
    "trio    xylophone counter stop mash",
    "answer  trumpet   lift harmony double fills",
    "ending  trumpet   lift harmony double",
  },
  sections = {
    intro = {
      chords = "F6 D7 | Gm7 C7 | F6 D7 | Gm7 C7",
      tune = "c' . a . f# . a . | bb . g . e . g . | a . f . d . f# . | g . . . c . . .",
    },
    verse = {
      chords = "F6 | F6 | D7 | D7 | G7 | C7 | F6 | C7",
      tune = [[c . d c f . a . | a - g f - - . . | d . e d f# . a . | c' - bb a - - . .
               b . g . d . f . | e . g . bb . g . | a - f - d - c - | - - - - . . . .]],
    },
    answer = {
      chords = "F6 | F7 | Bb6 | Bdim7 | F/C D7 | G7 C7 | F6 | F6",
      tune = [[c . d c f . a . | a - g eb - - . . | d . f d g . bb . | ab - f d - - . .
               c . f . f# . a . | g . d . e . g . | f - - - - - - - | . . . . . . . .]],
    },
    bridge = {
      chords = "A7 | A7 | Dm | Dm | G7 | G7 | C7 | C7",
      tune = [[e - - - a - - - | g - e - c# - . . | d - - - a - - - | f - e - d - . .
               d - - - g - - - | f - d - B - . . | c . e . g . bb . | c' - - - . . . .]],
    },
    trio = {
      chords = "Bb6 | Bb6 | F6 | F6 | G7 | G7 | Gm7 | C7",
      tune = [[d d . d f - g - | . . f - d - . . | c c . c f - a - | . . f - c - . .
               B B . B d - g - | . . a - g - . . | bb . a . g . f . | e - - - . . . .]],
    },
    ending = { chords = "G7 C7 | F6", tune = "d . g . e . c' . | f - - - . . . ." },
  },
}
