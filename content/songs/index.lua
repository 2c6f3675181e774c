-- The songs on the disc, by the names of their files in this folder.
return {
  -- In the order of the song carousel.
  game = {
    "lantern_waltz", "sunny_intervals", "gale_warning", "barometer_hop",
    "meringue_stroll", "burnt_caramel", "sherbet_carnival", "piping_hot",
    "featherbed_rumba", "ledge_tiptoe", "stunt_double", "crash_mat_boogie",
    "orbit_for_two", "red_giant_tango", "comet_tail_samba", "light_year_dash",
  },
  -- The game pairs these with its loading pictures by position, so the order is fixed.
  training = {
    "lesson_steps", "lesson_maracas", "lesson_mash_potato", "lesson_whoop",
    "lesson_wave", "lesson_locomotion", "lesson_twist", "lesson_hand_jive",
  },
}
