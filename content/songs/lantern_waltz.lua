-- A slow waltz in F. A rising sixth asks the question; the middle turns to D minor.
return {
  title = "Lantern Waltz", couple = "Barnaby+Inez", round = 1,
  style = "waltz", tempo = 100,
  form = "intro verse answer bridge answer ending",
  sections = {
    intro = { chords = "F | Dm | Gm7 | C7" },
    verse = { chords = "F | Am | Bb | F | Gm | Dm | G7 | C7" },
    answer = { chords = "F | F7 | Bb | Bbm | F/C | C7 | F | F" },
    bridge = { chords = "Dm | A7 | Dm | F7 | Bb | F | G7 | C7" },
    ending = { chords = "Bbm6 | F" },
  },
}
