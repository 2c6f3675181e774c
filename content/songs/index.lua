-- The songs on the disc, by the names of their files in this folder.
return {
  -- In the order of the song carousel.
  game = {
    "lantern_waltz",
  },
  -- The game pairs these with its loading pictures by position, so the order is fixed: steps,
  -- maracas, mash potato, whoop, wave, locomotion, twist, hand jive.
  training = {
  },
}
