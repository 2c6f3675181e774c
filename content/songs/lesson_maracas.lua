-- A sunny rumba in G.
return {
  title = "Lesson: Maracas", lesson = "maracas",
  style = "rumba", groove = "bolero", tempo = 112,
  band = { comp = "guitar", bass = "upright",
           pad = "strings", second = "flute", sparkle = "marimba" },
  form = {
    "intro   marimba soft",
    "verse   marimba",
    "bridge  trumpet lift pad",
    "verse   trumpet lift harmony fills",
    "ending  trumpet harmony",
  },
  sections = {
    intro = { chords = "G | D7", tune = ". g g g b - g - | a - - f# d - . ." },
    verse = {
      chords = "G | D7 | D7 | G | G7 | C | D7 | G",
      tune = [[. B d g - - f# g | a - - f# - - . . | . A c f# - - e f# | g - - d - - . .
               . B d f - - e f | g - - e - - c - | d - - f# - - a - | g - - - - - . .]],
    },
    bridge = {
      chords = "C | G | D7 | G | C | G | A7 | D7",
      tune = [[e - e - g - e - | d - - B - - . . | c - c - f# - a - | b - - g - - . .
               e - e - g - c' - | b - - g - - . . | a - g - e - c# - | d - - - - - . .]],
    },
    ending = { chords = "D7 | G", tune = "d - - f# - - a - | g - - - . . . ." },
  },
}
