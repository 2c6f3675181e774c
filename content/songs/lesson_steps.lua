-- A plain foxtrot in C. Its three parts teach steps, then holds, then links and flair.
return {
  title = "Lesson: Steps", lesson = "steps",
  style = "foxtrot", groove = "twobeat", tempo = 104,
  band = { comp = "archtop", bass = "upright",
           pad = "strings", second = "clarinet", sparkle = "vibes" },
  form = {
    "intro   piano soft",
    "verse   piano",
    "bridge  flute pad fills",
    "verse   piano lift harmony double",
    "ending  piano pad",
  },
  sections = {
    intro = { chords = "C6 | Dm7 G7", tune = "g e c e | f d B ." },
    verse = {
      chords = "C | Am | Dm7 | G7 | C | F | Dm7 G7 | C",
      tune = "c - e g | a - e - | d - f a | g - d - | e - g c' | a - f - | f d B d | c - - .",
    },
    bridge = {
      chords = "F | C | G7 | C | F | Em | D7 | G7",
      tune = "a - - f | g - - . | f - - d | e - - . | a - - c' | b - - . | a - f# - | g - - .",
    },
    ending = { chords = "Dm7 G7 | C6", tune = "f a g B | c - - -" },
  },
}
