-- A music-box waltz in E minor over a falling bass. It closes in the major.
return {
  title = "Orbit for Two", couple = "Odile+Rafe", round = 1,
  style = "waltz", groove = "flowing", tempo = 108,
  band = { comp = "harp", bass = "plucked",
           pad = "strings", second = "cello", sparkle = "celesta" },
  form = {
    "intro   musicbox soft",
    "verse   oboe     fills",
    "answer  oboe     counter fills",
    "bridge  cello    lift pad fills",
    "answer  violins  lift counter double wave",
    "ending  musicbox pad",
  },
  sections = {
    intro = {
      chords = "Em | Cmaj7 | Am6 | B7",
      tune = "e g b g e B | e g b g e c | e f# a f# e c | B - .",
    },
    verse = {
      chords = "Em | B7/D# | G/D | A7/C# | Cmaj7 | G/B | F#m7b5 | B7",
      tune = "B e g | f# - B | B d g | e - A | G c e | d - (c B) | A c e | d# - -",
    },
    answer = {
      chords = "Em | E7 | Am | D7 | G | C | Am6 - B7 | Em",
      tune = "B e g | g# - b | c' - (b a) | f# - a | b - (a g) | e - g | f# - d# | e - -",
    },
    bridge = {
      chords = "C | D | Bm7 | Em | Am7 | D7 | G | B7",
      tune = "g - (f# g) | a - d | f# - (e f#) | g - B | e - (d e) | f# a c' | b - g | f# - -",
    },
    ending = { chords = "Am6 | E", tune = "c e f# | g# - -" },
  },
}
