-- How the rhythm section plays each style. Patterns repeat for as long as a section lasts.
--
--   bass   degrees of the chord: 1 3 5 6 7 8, "5," the fifth below, ">" leading to the next chord
--   comp   "x" the chord, "X" accented, ">" the coming chord; 1 to 6 its notes, from the bottom
--   pulse  drums that always play, a letter to a stroke: X hard, x medium, o soft
--   drums  join them unless the section is marked soft
--   lift   a section marked so takes this bass and comp, if given, and adds these drums
--   fill   added in the last bar of a section; if that is marked stop, the others play only the
--          bar's first beat
--   crash  opens a lifted section and closes the piece
--   level  of the drums, in decibels from their usual place in the mix

local SWING_RIDE = "x.Xox.Xo"

return {
  waltz = {
    ballroom = {
      bass = "1 - . | 1 - . | 1 - . | 1 - >", comp = ". x x",
      pulse = { brush = ".xx" }, drums = { kick = "x.." },
      lift = { comp = ". (x x) x | . x x", drums = { ride = "xoo", triangle = "x..|..." } },
      fill = { brush = "...o.x" }, crash = "cymbals", level = -4,
    },
    flowing = {
      bass = "1 - 5", comp = "1 2 3 4 3 2",
      pulse = { pedal = ".xx" }, drums = { kick = "x..", triangle = "o..|..." },
      lift = { comp = "1 3 4 5 6 4", drums = { brush = ".xo" } },
      fill = { belltree = "..x" }, crash = "cymbals", level = -5,
    },
  },
  tango = {
    marcato = {
      bass = "1 . 5, . 1 . 5, . | 1 . 5, . 1 . 5, >", comp = "X . x . X . x . | X . x . X . x >",
      pulse = { march = "x.o.x.ox" }, drums = { kick = "x.x." },
      lift = { bass = "1 - - 5 - - 8 .", comp = "X - . x - . x .", drums = { rim = "x..x..x." } },
      fill = { march = "............ooxx" }, crash = "cymbals", level = -2,
    },
    habanera = {
      bass = "1 - - 5 8 . 5 .", comp = "X . . x X . x .",
      pulse = { castanets = "x..ox.x." }, drums = { kick = "x.o.", march = "x.o.x.o." },
      lift = { comp = "X . x . X . x x", drums = { tambourine = "x..ox.x." } },
      fill = { castanets = "..........oo.oxx" }, crash = "cymbals", level = -2,
    },
  },
  chacha = {
    charanga = {
      bass = "1 - - 5 5 - 8 . | 1 - - 5 5 - > >", comp = "X . x 1 . x x x",
      pulse = { guiro = "x...x...", scrape = "..xx..xx", cowbell = "Xxxx" },
      drums = { kick = "x..ox...", slap = "..x.....", conga = "......xx" },
      lift = { comp = "4 x . x . x x x", drums = { maracas = "xoxoxoxo", rim = "..x...x." } },
      fill = { timbale = "........x.xx.xX." }, crash = "crash",
    },
    club = {
      bass = "1 . . 1 5 . 8 5 | 1 . . 1 5 . 5 >", comp = "x . . x . . X X",
      pulse = { cowbell = "X.x.x.xx", shaker = "xoxoxoxo" },
      drums = { kick = "xxxx", rim = "..x...x.", conga = "......x.", tumba = ".......x" },
      lift = { drums = { clap = "..x...xx", guiro = "x...x..." } },
      fill = { timbale = "..........xxx.X." }, crash = "crash",
    },
  },
  jive = {
    jump = {
      bass = "1 3 5 6 | 8 6 5 >", comp = ". x . x . x . x",
      pulse = { ride = SWING_RIDE, pedal = ".x.x" }, drums = { kick = "x.x.", snare = ".x.x" },
      lift = { comp = "X - . x . . x .", drums = { clap = ".x.x" } },
      fill = { snare = ".....x.x", tom = "....x..." }, crash = "crash",
    },
    boogie = {
      bass = "1 1 3 3 5 5 6 5", comp = "x . X x . . X .",
      pulse = { hat = "xoXoxoXo", rim = ".x.x" }, drums = { kick = "x..ox...", snare = ".X.X" },
      lift = { comp = "x x X x x x X x", drums = { tambourine = ".x.x", clap = "..xx..x." } },
      fill = { tom = "....xx..", lowtom = "......xx" }, crash = "crash",
    },
  },
  rumba = {
    bolero = {
      bass = "1 - - - 5 - 8 -", comp = "1 2 3 4 x - x -",
      pulse = { claves = "x..x..x.|..x.x...", maracas = "x.oox.o.x.o.x.o." },
      drums = { kick = "x.oo", bongo = "x.o.x.o.", conga = "......xx" },
      lift = { comp = "x (x x) x x x . x .", drums = { lowbongo = "...x...x" } },
      fill = { bongo = ".........o.oxxx." }, crash = "splash", level = -1,
    },
    beguine = {
      bass = "1 - - 5 - - 8 - | 1 - - 5 - - > -", comp = ". x - x . x . x",
      pulse = { shaker = "xoxoxoxo", rim = "x..x..x." },
      drums = { kick = "x.o.", slap = "..x.....", conga = "......x.", tumba = ".......x" },
      lift = { drums = { claves = "..x.x...|x..x..x.", ride = "xoxo" } },
      fill = { belltree = "..x." }, crash = "splash", level = -1,
    },
  },
  samba = {
    street = {
      bass = "(1 - - 1) (5, - - 5,) (1 - - 1) (5, - - >)",
      comp = "X . x . . x . x . x x . X . x .",
      pulse = { shaker = "XooxXooxXooxXoox", surdo = "oXoX" },
      drums = { kick = "x..ox..ox..ox..o", rim = "x.x..x.x.xx.x.x." },
      lift = { drums = { agogo = "x.x....x.x......", lowagogo = "....xx.....xx.x.",
                         snare = "o..o..o.o..o..o." } },
      fill = { timbale = "........x..x.xx.", cuica = "..x...x........." }, crash = "crash",
    },
    jazz = {
      bass = "1 - - (. 1) 5, - - (. >)", comp = "x - . x - . x - . . x - . x - .",
      pulse = { hat = "xoXoxoXoxoXoxoXo", rim = "x..x..x...x..x.." },
      drums = { kick = "x..oX..ox..oX..o" },
      lift = { bass = "(1 - - 1) (5 - - 5) (1 - - 1) (5 - - >)",
               drums = { tambourine = "x.oxx.oxx.oxx.ox", surdo = ".x.x", conga = "......xx" } },
      fill = { tom = "........x..x....", lowtom = ".............xx." }, crash = "splash",
    },
  },
  foxtrot = {
    twobeat = {
      bass = "1 - 5, - | 1 - 5, >", comp = "x . X . x . X .",
      pulse = { brush = "o.xoo.xo", pedal = ".x.x" }, drums = { kick = "x.x." },
      lift = { bass = "1 3 5 3 | 1 5 3 >", drums = { ride = SWING_RIDE } },
      fill = { brush = ".....x.X" }, crash = "splash", level = -2,
    },
    walking = {
      bass = "1 3 5 > | 1 5 3 >", comp = "X - . x . . . . | . . x . . x . .",
      pulse = { hat = SWING_RIDE, rim = ".x.x" }, drums = { kick = "x.o.", brush = ".x.x" },
      lift = { comp = "X - . x - . x .", drums = { ride = SWING_RIDE, snare = ".o.o" } },
      fill = { snare = "...o.x.x" }, crash = "crash", level = -1,
    },
  },
  quickstep = {
    hot = {
      bass = "1 . 5, . | 1 . 5, >", comp = "x X x X",
      pulse = { woodblock = "x.xox.x.", pedal = ".x.x" }, drums = { kick = "x.x.", brush = ".X.X" },
      lift = { comp = "x . X x x . X .", drums = { ride = SWING_RIDE, snare = ".o.o" } },
      fill = { snare = "....xoxx" }, crash = "splash", level = -1,
    },
    bigband = {
      bass = "1 5 8 5 | 1 3 5 >", comp = "x . X . x . X .",
      pulse = { hat = SWING_RIDE, lowtom = "x..o..x.|x.o.x..." },
      drums = { kick = "x.x.", rim = ".x.x" },
      lift = { drums = { ride = SWING_RIDE, snare = ".x.x" } },
      fill = { tom = "x.xx.x..", snare = "......xx" }, crash = "crash",
    },
  },
}
