-- A cha-cha in B flat that keeps leaping upward.
return {
  title = "Lesson: Whoop", lesson = "whoop",
  style = "chacha", groove = "club", tempo = 116,
  band = { comp = "piano", bass = "electric", pad = "horns", second = "alto", sparkle = "vibes" },
  form = {
    "intro   trumpet soft",
    "verse   trumpet",
    "bridge  flute   lift pad",
    "verse   brass   lift harmony fills",
    "ending  brass   harmony",
  },
  sections = {
    intro = { chords = "Bb | F7", tune = "Bb . bb . . . f f | a . f . eb . c ." },
    verse = {
      chords = "Bb | Eb | F7 | Bb | Gm | Cm7 | F7 | Bb",
      tune = [[Bb . bb - . . f f | g - eb - . . . . | A . a - . . eb eb | f - d - . . . .
               G . g - . . d d | eb - g - bb - g - | a . f . eb . c c | Bb - - - . . . .]],
    },
    bridge = {
      chords = "D7 | Gm | D7 | Gm | C7 | F | C7 | F7",
      tune = [[. d f# a - - f# - | g - d - . . . . | . d f# a - - c' - | bb - g - . . . .
               . c e g - - e - | a - f - . . . . | g . e . c . e e | f - - - . . . .]],
    },
    ending = { chords = "Cm7 F7 | Bb", tune = "eb . g . f . a a | bb - . . . . . ." },
  },
}
