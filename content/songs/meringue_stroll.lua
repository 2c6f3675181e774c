-- An easy dance-band foxtrot in G: one sighing figure, moved down the chords.
return {
  title = "Meringue Stroll", couple = "Juno+Teodor", round = 1,
  style = "foxtrot", groove = "twobeat", tempo = 120,
  band = { comp = "archtop", bass = "upright", pad = "horns", second = "tenor", sparkle = "piano" },
  form = {
    "intro   vibes    soft",
    "verse   clarinet fills",
    "answer  clarinet counter fills",
    "bridge  muted    lift pad mash",
    "answer  alto     lift harmony double fills",
    "ending  alto     lift harmony",
  },
  sections = {
    intro = {
      chords = "G6 Em7 | Am7 D7 | G6 Em7 | Am7 D7",
      tune = "d - B - g - e - | e - c - f# - d - | d - B - g - e - | a - - - . . . .",
    },
    verse = {
      chords = "G6 | Em7 | Am7 | D7 | Bm7 | E7 | A7 | D7",
      tune = [[B - - d e - d - | g - - - - - . . | A - - c e - c - | f# - - - - - . .
               f# - - e d - B - | e - - d B - G# - | A - c# - e - g - | d - - - - - . .]],
    },
    answer = {
      chords = "G6 | G7 | C6 | Cm6 | G/D E7 | Am7 D7 | G6 | G6",
      tune = [[B - - d e - d - | f - - - - - . . | e - - g a - g - | eb - - - - - . .
               d - g - g# - e - | c - e - f# - a - | g - - - - - - - | - - . . . . . .]],
    },
    bridge = {
      chords = "Dm7 | G7 | Cmaj7 | C6 | Em7 | A7 | Am7 | D7",
      tune = [[. f f e f - a - | g - d - - - . . | . e e d e - g - | e - A - - - . .
               . g g f# g - b - | a - e - - - . . | c' - a - g - e - | d - - - - - . .]],
    },
    ending = { chords = "Am7 D7 | G6", tune = "c - e - f# - a - | g - - - - - - -" },
  },
}
