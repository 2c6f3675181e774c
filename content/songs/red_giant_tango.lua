-- A habanera tango in C minor: a turn, a fall, and a sweeping middle in E flat.
return {
  title = "Red Giant Tango", couple = "Odile+Rafe", round = 2,
  style = "tango", groove = "habanera", tempo = 128,
  band = { comp = "bandoneon", bass = "plucked",
           pad = "strings", second = "cello", sparkle = "piano" },
  form = {
    "intro   piano     soft double",
    "verse   violins",
    "answer  oboe      counter mash",
    "bridge  bandoneon lift pad fills stop",
    "answer  violins   lift harmony double locomotion",
    "ending  violins   lift double",
  },
  sections = {
    intro = {
      chords = "Cm | Fm | Ab7 | G7",
      tune = "c' - - g eb . c . | ab - - f c . Ab . | Ab . c . eb . f# . | g . . . G . . .",
    },
    verse = {
      chords = "Cm | G7 | G7 | Cm | C7 | Fm | D7 | G7",
      tune = [[g - - (ab g) eb . c . | d - - - B . G . | f - - (g f) d . B . | eb - - - c . G .
               c - - (e g) bb . g . | ab - - - f . c . | d . f# . a . c' . | b - - - g . . .]],
    },
    answer = {
      chords = "Cm | G7 | G7 | Ab | Fm | Cm/G | G7 | Cm",
      tune = [[g - - (ab g) eb . c . | d - - - B . G . | f - - (g f) d . B . | c - - - eb . ab .
               c' - - (bb ab) f . ab . | g - - (f eb) c . eb .
               d . f . B - - d | c - - - . . . .]],
    },
    bridge = {
      chords = "Bb7 | Eb | Bb7 | Eb | Fm | Cm | Ab7 | G7",
      tune = [[. Bb d f ab - - - | g - - f eb - - - | . Bb d f bb - ab - | g - - - - - . .
               . c f ab c' - - - | g - - f eb - - - | eb - c - eb - f# - | g - - - . . . .]],
    },
    ending = { chords = "Fm G7 | Cm", tune = "ab . f . g . b . | c' - . . . . . ." },
  },
}
