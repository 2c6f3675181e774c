-- A tender beguine in E flat, borrowing the minor subdominant at every turn home.
return {
  title = "Featherbed Rumba", couple = "Dex+Saffi", round = 1,
  style = "rumba", groove = "beguine", tempo = 104,
  band = { comp = "electricpiano", bass = "fretless",
           pad = "strings", second = "flute", sparkle = "harp" },
  form = {
    "intro   vibes   soft pad",
    "verse   alto    fills",
    "bridge  flute   lift pad maracas",
    "answer  alto    lift pad harmony fills",
    "ending  vibes   pad",
  },
  sections = {
    intro = { chords = "Ebmaj7 | Fm7 Bb7", tune = ". Bb eb f g - bb - | ab - - f d - - -" },
    verse = {
      chords = "Eb | Gm7 | Ab | Eb | Fm7 | Bb7 | Gm7 C7 | Fm7 Bb7",
      tune = [[G - - Bb - - eb - | d - - - - - Bb - | c - - eb - - ab - | g - - - - - . .
               . f g ab g - f - | d - - f - - Bb - | Bb - d - e - g - | f - - - - - . .]],
    },
    bridge = {
      chords = "Cm | G7 | Cm | Eb7 | Ab | Abm6 | Eb/Bb | Bb7",
      tune = [[. g g g g - eb c | d - - - B - - - | . g g g g - eb c | db - - - Bb - - -
               c - eb - ab - c' - | b - - ab - - f - | g - - eb - - g - | f - - - - - . .]],
    },
    answer = {
      chords = "Eb | Gm7 | Ab | Eb | Fm7 | Abm6 | Eb/Bb Bb7 | Eb",
      tune = [[G - - Bb - - eb - | d - - - - - Bb - | c - - eb - - ab - | bb - - - - - . .
               . f g ab g - f - | eb - - f - - B - | Bb - g - f - d - | eb - - - - - . .]],
    },
    ending = { chords = "Abm6 | Eb", tune = "B - eb - f - ab - | g - - - - - - -" },
  },
}
