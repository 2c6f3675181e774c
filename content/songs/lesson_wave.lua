-- A rocking waltz in D.
return {
  title = "Lesson: Wave", lesson = "wave",
  style = "waltz", groove = "flowing", tempo = 96,
  band = { comp = "piano", bass = "plucked",
           pad = "strings", second = "horn", sparkle = "celesta" },
  form = {
    "intro   celesta soft",
    "verse   flute",
    "bridge  horn    lift pad",
    "verse   violins lift harmony fills",
    "ending  flute   pad",
  },
  sections = {
    intro = { chords = "D | Em7 - A7", tune = "a f# d | g - e" },
    verse = {
      chords = "D | G | D | A7 | Bm | G | A7 | D",
      tune = "A d f# | g - d | f# d A | e - - | B d f# | b - g | a g c# | d - -",
    },
    bridge = {
      chords = "G | A | F#m | Bm | Em | D | E7 | A7",
      tune = "b - g | a - e | a - f# | f# - d | g f# e | f# - a | g# - e | a - -",
    },
    ending = { chords = "Gm6 | D", tune = "bb g e | d - -" },
  },
}
