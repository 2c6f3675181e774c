-- What each style asks of the feet, written for the lead; the follow dances the mirror image.
--
--   pulse    where steps like to fall in a bar, from 1 to 6 (the notation of sound/notation.lua)
--   figures  runs of steps, easiest first: L or R for the foot, then ^ v < > for the direction
--   poses    two-foot steps: the left foot's direction, then the right's

return {
  waltz = {
    pulse = "6 2 3",
    figures = {
      "L^ R> L> Rv L< R<",        -- box step
      "L< R< L< R> L> R>",        -- side balance
      "L^ R^ L< Rv Lv R>",        -- natural turn
      "L^ R> Lv R^ L< Rv",        -- whisk
    },
    poses = { "<>", "^^" },
  },
  tango = {
    pulse = "(6 .) (2 .) (5 .) (3 1)",
    figures = {
      "L^ R^ L^ R> L>",           -- walks and close
      "L^ Rv L^ Rv L< R<",        -- rocks
      "L< R< L< R^ L^ R>",        -- promenade
      "L> R< Lv R> L^ R< Lv R>",  -- figures of eight
    },
    poses = { "><", "vv", "<>" },
  },
  chacha = {
    pulse = "(6 .) (3 .) (4 .) (5 4)",
    figures = {
      "L^ Rv L< R< L< Rv L^ R> L> R>",  -- basic
      "L< R< L< R> L> R>",              -- side chasses
      "L> Rv L< R< Lv R>",              -- crossovers
      "L^ R^ L^ R> Lv Rv Lv R<",        -- lock steps
    },
    poses = { "<>", "vv", "^^" },
  },
  jive = {
    pulse = "(6 .) (4 1) (5 .) (4 1)",
    figures = {
      "Lv R^ L< R< L< R> L> R>",  -- rock and chasses
      "L^ R^ L< R>",              -- kicks
      "L< R> L> R< Lv Rv",        -- toe and heel
      "L^ R> Lv R< L< R^ L> Rv",  -- windmill
    },
    poses = { "^^", "<>", "><" },
  },
  rumba = {
    pulse = "(6 .) (1 1) (5 .) (4 .)",
    figures = {
      "L^ Rv L< Rv L^ R>",        -- basic
      "L< R> L> R> L< R<",        -- side breaks
      "L^ R^ L< Rv Lv R>",        -- walks
      "L> Rv L< R^ Lv R<",        -- shoulder to shoulder
    },
    poses = { "<>", "><" },
  },
  samba = {
    pulse = "(6 . . 2) (4 . 1 .) (5 . . 2) (4 . 1 .)",
    figures = {
      "L^ R^ L^ Rv Lv Rv",        -- basic
      "L< Rv L< R> Lv R>",        -- whisks
      "L> R> L> R< L< R<",        -- voltas
      "L^ R> Lv R^ L< Rv",        -- crossing walks
    },
    poses = { "vv", "<>", "^^" },
  },
  foxtrot = {
    pulse = "6 2 5 3",
    figures = {
      "L^ R^ L< R<",              -- basic
      "L^ Rv L< R> Lv R^",        -- rock turn
      "L< Rv L< R^ L> Rv L> R^",  -- grapevine
      "L^ R^ L> Rv Lv R<",        -- weave
    },
    poses = { "<>", "^^" },
  },
  quickstep = {
    pulse = "6 2 5 4",
    figures = {
      "L^ R> L> Rv L< R<",        -- quarter turns
      "L^ R^ L^ Rv Lv Rv",        -- lock steps
      "L< R< L> R> L^ R^",        -- scatter chasses
      "L^ Rv Lv R^ L< R>",        -- pendulum
    },
    poses = { "^^", "><", "<>" },
  },
}
