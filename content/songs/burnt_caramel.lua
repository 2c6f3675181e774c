-- A bolero-rumba in A minor for guitar, each phrase climbing from an off-beat.
return {
  title = "Burnt Caramel", couple = "Juno+Teodor", round = 2,
  style = "rumba", groove = "bolero", tempo = 100,
  band = { comp = "guitar", bass = "upright",
           pad = "strings", second = "cello", sparkle = "vibes" },
  form = {
    "intro   guitar  soft",
    "verse   guitar  fills",
    "bridge  oboe    lift pad wave",
    "answer  violins lift counter double fills",
    "ending  guitar  pad",
  },
  sections = {
    intro = { chords = "Am | E7", tune = ". e a b c' - b a | g# - - - e - - -" },
    verse = {
      chords = "Am | Dm7 | G7 | Cmaj7 | Fmaj7 | Bm7b5 | E7 | E7",
      tune = [[. E A B c - - e | d - - - - - A - | . D G A B - - d | c - - - G - - -
               . A c e a - - g | f - - d - - B - | e - - d - - d c | B - - - - - . .]],
    },
    bridge = {
      chords = "Dm | Am | E7 | A7 | Dm | Am | B7 | E7",
      tune = [[a - - f - - d e | e - - c - - A - | G# - B - d - f - | e - - - c# - . .
               a - - f - - a b | c' - - a - - e - | d# - f# - a - f# - | e - - - - - . .]],
    },
    answer = {
      chords = "Am | Dm7 | G7 | Cmaj7 | Fmaj7 | Dm6 | Am/E E7 | Am",
      tune = [[. E A B c - - e | d - - - - - A - | . D G A B - - d | e - - - G - - -
               . A c e a - - g | f - - d - - B - | c - - A B - G# - | A - - - - - . .]],
    },
    ending = { chords = "Dm6 E7 | Am", tune = "f - d - B - G# - | A - - - - - - -" },
  },
}
