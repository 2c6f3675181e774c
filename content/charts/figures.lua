-- What each style asks of the lead's feet and of the follow's.
--
--   pulse    where steps like to fall in a bar, from 1 to 6 (the notation of sound/notation.lua)
--   figures  runs of steps, easiest first: L or R for the foot, then ^ v < > for the direction
--   poses    two-foot steps: the left foot's direction, then the right's

return {
  waltz = {
    lead = {
      pulse = "6 2 3", poses = { "<>", "^^" },
      figures = {
        "L^ R> L> Rv L< R<",              -- box step
        "L< R< L< R> L> R>",              -- side balance
        "L^ R^ L< Rv Lv R>",              -- natural turn
        "L^ R> Lv R^ L< Rv",              -- whisk
      },
    },
    follow = {
      pulse = "6 3 1", poses = { "vv", "><" },
      figures = {
        "Rv L< R< L^ R> L>",              -- box step, going back
        "R> L^ R> L< R^ L<",              -- hesitations
        "R^ L> Rv L< R^ L^",              -- turn under the arm
        "R< L^ R> Lv R< L< Rv L>",        -- wing
      },
    },
  },
  tango = {
    lead = {
      pulse = "(6 .) (2 .) (5 .) (3 1)", poses = { "><", "vv", "<>" },
      figures = {
        "L^ R^ L^ R> L>",                 -- walks and close
        "L^ Rv L^ Rv L< R<",              -- rocks
        "L< R< L< R^ L^ R>",              -- promenade
        "L> R< Lv R> L^ R< Lv R>",        -- figures of eight
      },
    },
    follow = {
      pulse = "(6 .) (. 3) (4 .) (5 .)", poses = { "^^", "<>", "><" },
      figures = {
        "Rv Lv R< L< Rv L>",              -- back walks
        "R< L> R< L> Rv Lv",              -- swivels
        "R> L^ R< L^ R> Lv",              -- flicks
        "Rv L< R^ L> R> Lv R< L^",        -- windmill
      },
    },
  },
  chacha = {
    lead = {
      pulse = "(6 .) (3 .) (4 .) (5 4)", poses = { "<>", "vv", "^^" },
      figures = {
        "L^ Rv L< R< L< Rv L^ R> L> R>",  -- basic
        "L< R< L< R> L> R>",              -- side chasses
        "L> Rv L< R< Lv R>",              -- crossovers
        "L^ R^ L^ R> Lv Rv Lv R<",        -- lock steps
      },
    },
    follow = {
      pulse = "(4 .) (6 .) (5 .) (3 3)", poses = { "><", "^^", "<>" },
      figures = {
        "Rv L^ R> L> R^ Lv R< L<",        -- basic, going back
        "R^ L< R> L^ R< L>",              -- fan
        "R> L^ R< Lv R> L>",              -- spot turn
        "R< L> Rv Lv R> L< R^ L^",        -- hip twists
      },
    },
  },
  jive = {
    lead = {
      pulse = "(6 .) (4 1) (5 .) (4 1)", poses = { "^^", "<>", "><" },
      figures = {
        "Lv R^ L< R< L< R> L> R>",        -- rock and chasses
        "L^ R^ L< R>",                    -- kicks
        "L< R> L> R< Lv Rv",              -- toe and heel
        "L^ R> Lv R< L< R^ L> Rv",        -- windmill
      },
    },
    follow = {
      pulse = "(5 .) (6 2) (3 .) (5 2)", poses = { "<>", "vv", "^^" },
      figures = {
        "Rv L^ R> L> R< L<",              -- rock and side
        "R> L< Rv Lv",                    -- flicks
        "R^ L> Rv L< R^ L^",              -- spin
        "R< L> R> L< Rv L^ R^ Lv",        -- swivel walks
      },
    },
  },
  rumba = {
    lead = {
      pulse = "(6 .) (1 1) (5 .) (4 .)", poses = { "<>", "><" },
      figures = {
        "L^ Rv L< Rv L^ R>",              -- basic
        "L< R> L> R> L< R<",              -- side breaks
        "L^ R^ L< Rv Lv R>",              -- walks
        "L> Rv L< R^ Lv R<",              -- shoulder to shoulder
      },
    },
    follow = {
      pulse = "(3 .) (6 .) (4 1) (5 .)", poses = { "><", "vv" },
      figures = {
        "Rv L^ R> L> R^ L<",              -- basic, going back
        "R> Lv R< Lv",                    -- opening out
        "R^ L^ R> Lv R< L<",              -- fan and turn
        "R< L^ R> L> Rv L< R^ Lv",        -- spiral
      },
    },
  },
  samba = {
    lead = {
      pulse = "(6 . . 2) (4 . 1 .) (5 . . 2) (4 . 1 .)", poses = { "vv", "<>", "^^" },
      figures = {
        "L^ R^ L^ Rv Lv Rv",              -- basic
        "L< Rv L< R> Lv R>",              -- whisks
        "L> R> L> R< L< R<",              -- voltas
        "L^ R> Lv R^ L< Rv",              -- crossing walks
      },
    },
    follow = {
      pulse = "(6 . . 3) (2 . 4 .) (4 . . 3) (5 . 1 .)", poses = { "^^", "><", "vv" },
      figures = {
        "Rv Lv R^ L^",                    -- bounces
        "R> L^ R> L< R^ L<",              -- side walks
        "R^ L> Rv L< R^ L>",              -- maypole
        "R< Lv R> Lv R^ L< R^ L>",        -- rolls
      },
    },
  },
  foxtrot = {
    lead = {
      pulse = "6 2 5 3", poses = { "<>", "^^" },
      figures = {
        "L^ R^ L< R<",                    -- basic
        "L^ Rv L< R> Lv R^",              -- rock turn
        "L< Rv L< R^ L> Rv L> R^",        -- grapevine
        "L^ R^ L> Rv Lv R<",              -- weave
      },
    },
    follow = {
      pulse = "5 4 6 2", poses = { "vv", "<>" },
      figures = {
        "Rv Lv R> L> Rv L<",              -- basic, going back
        "R> L< R^ L^ R< L>",              -- sways
        "Rv L< R^ L> R> Lv",              -- heel turn
        "R< Lv R> L^ R< L^ Rv L>",        -- twinkles
      },
    },
  },
  quickstep = {
    lead = {
      pulse = "6 2 5 4", poses = { "^^", "><", "<>" },
      figures = {
        "L^ R> L> Rv L< R<",              -- quarter turns
        "L^ R^ L^ Rv Lv Rv",              -- lock steps
        "L< R< L> R> L^ R^",              -- scatter chasses
        "L^ Rv Lv R^ L< R>",              -- pendulum
      },
    },
    follow = {
      pulse = "5 4 6 2", poses = { "<>", "vv", "><" },
      figures = {
        "Rv L< R< L^ R> L>",              -- quarter turns
        "Rv Lv R> L< R^ L^",              -- back locks
        "R^ Lv R> L> Rv L^ R< L<",        -- flicks
        "R> L^ R< Lv R^ L>",              -- spin turn
      },
    },
  },
}
