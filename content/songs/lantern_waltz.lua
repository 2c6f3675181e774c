-- A slow waltz in F. A rising sixth asks the question; the middle turns to D minor.
return {
  title = "Lantern Waltz", couple = "Barnaby+Inez", round = 1,
  style = "waltz", groove = "ballroom", tempo = 100,
  band = { comp = "piano", bass = "upright", pad = "strings", second = "horn", sparkle = "harp" },
  form = {
    "intro   celesta  soft pad",
    "verse   clarinet fills",
    "answer  clarinet counter fills",
    "bridge  violins  lift wave",
    "answer  flute    lift pad harmony double",
    "ending  flute    pad harmony",
  },
  sections = {
    intro = { chords = "F | Dm | Gm7 | C7", tune = "a f c | a f d | bb g d | e - ." },
    verse = {
      chords = "F | Am | Bb | F | Gm | Dm | G7 | C7",
      tune = "C - A | c - - | d - (c Bb) | A - - | Bb - d | f - (e d) | B - d | c - -",
    },
    answer = {
      chords = "F | F7 | Bb | Bbm | F/C | C7 | F | F",
      tune = "C - A | eb - - | d - (e f) | f - db | c - A | Bb A G | F - - | - - .",
    },
    bridge = {
      chords = "Dm | A7 | Dm | F7 | Bb | F | G7 | C7",
      tune = "f e d | e - A | f e d | eb - c | d f bb | a - f | d e f | g - -",
    },
    ending = { chords = "Bbm6 | F", tune = "db Bb G | F - -" },
  },
}
