-- Short music for the videos: { seconds, record }. All of it is in C, like the menu music, and
-- the fanfares quote that tune's opening.

local band = require("sound.band")

local run, stroke = band.run, band.stroke

local HARP_UP = "C E G A c d e g a c' d' e' g'"

return {
  -- Three chimes and a soft chord, for a maker's mark.
  studio = { seconds = 3, record = function()
    return run("celesta", "g d' e'", 0.22, 1.2)
      :mix(run("strings", "C,+G,+E+d", 1.6), 0.2, -6)
      :mix(run("harp", "C, G, E", 0.22, 1.5), 0, -4)
  end },

  -- A sweep into the fanfare, whose chord lands at 2 seconds.
  logo = { seconds = 5, record = function()
    return run("harp", HARP_UP, 0.045, 0.8):gain(-3)
      :mix(run("brass", "G c e A+f+a . B+d+g", 0.2), 0.8)
      :mix(run("brass", "G+e+g+c'", 1.6), 2, 2)
      :mix(run("violins", "C,+G,+E+c+e'", 1.8), 2, -3)
      :mix(run("timpani", "G,, . . G,, . G,, C,", 0.2, 1), 0.8, -3)
      :mix(stroke("cymbals"), 2, 2)
      :mix(run("celesta", "c' e' g' a' c''", 0.11, 1), 2.5, -8)
  end },

  transition = { seconds = 2, record = function()
    return run("harp", HARP_UP, 0.04, 0.7)
      :mix(stroke("belltree"), 0.3)
      :mix(run("vibes", "e+a+d'", 0.9), 0.52, -3)
  end },

  -- A phrase for the training room's presenter to talk over.
  training = { seconds = 3, record = function()
    return run("electricpiano", "E+G+c . . F+A+d . E+G+c+e", 0.2, 0.6)
      :mix(run("upright", "C,, . . G,, . C,", 0.2, 0.5), 0, -3)
  end },

  trophy = { seconds = 6, record = function()
    return run("brass", "G c e A+f+a . B+d+g . . G c e Ab+eb+ab . Bb+f+bb", 0.18)
      :mix(run("brass", "G+e+g+c'", 2), 2.88, 2)
      :mix(run("tuba", "C, . . F,, . G,, . . C, . . Ab,, . Bb,, . . C,", 0.18, 0.34), 0, -4)
      :mix(run("violins", "C,+G,+E+c+e'", 2.2), 2.88, -3)
      :mix(run("bells", "c G e c", 0.36, 1), 2.88, -6)
      :mix(stroke("cymbals"), 2.88, 2)
  end },
}
