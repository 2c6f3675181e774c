-- How each gesture is danced on keys, in the order in which charts number them. Prompts, loading
-- pictures and the tests' automatic dancers all take the patterns from here.
--
--   taps  what to drum, over and over: a direction for the left foot, the right foot, or both
--   pace  seconds from one tap to the next; anything from 0.1 to 0.6 is recognised
--   keys  the pattern on player 1's keys, short enough for a caption
--   text  the same in a sentence that also suits a gamepad and the second player

local pace = 0.25

return {
  {
    name = "Mash Potato",
    taps = { { left = "up", right = "down" }, { left = "down", right = "up" } },
    pace = pace,
    keys = "W + Down, S + Up",
    text = "Tap up on one side and down on the other, then swap.",
  },
  {
    name = "Twist",
    taps = { { left = "left", right = "left" }, { left = "right", right = "right" } },
    pace = pace,
    keys = "A + Left, D + Right",
    text = "Tap left on both sides, then right on both sides.",
  },
  {
    name = "Left Maraca",
    taps = { { left = "up" }, { left = "down" } },
    pace = pace,
    keys = "W, S",
    text = "Tap up and down in turn, on the left side only.",
  },
  {
    name = "Right Maraca",
    taps = { { right = "up" }, { right = "down" } },
    pace = pace,
    keys = "Up, Down",
    text = "Tap up and down in turn, on the right side only.",
  },
  {
    name = "Whoop",
    taps = { { left = "up", right = "up" }, { left = "down", right = "down" } },
    pace = pace,
    keys = "W + Up, S + Down",
    text = "Tap up on both sides, then down on both sides.",
  },
  {
    name = "Wave",
    taps = { { right = "left" }, { right = "right" } },
    pace = pace,
    keys = "Left, Right",
    text = "Tap left and right in turn, on the right side only.",
  },
  {
    name = "Locomotion",
    taps = { { right = "up" }, { right = "right" }, { right = "down" }, { right = "left" } },
    pace = pace,
    keys = "Up, Right, Down, Left",
    text = "Roll round the four directions on the right side, like a wheel.",
  },
  {
    name = "Hand Jive",
    taps = { { left = "left", right = "right" }, { left = "right", right = "left" } },
    pace = pace,
    keys = "A + Right, D + Left",
    text = "Tap outwards on both sides, then inwards on both sides.",
  },
}
