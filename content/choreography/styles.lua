-- How each dance style moves.
--
--   steps    the first half of the basic step; the second mirrors it (and runs backwards if `box`).
--            A row is reached on its beat: { beat, left x, z, right x, z, weight (1 is all on the
--            left), rise, and the height of the left foot if it is in the air }
--   half     beats in that half
--   attack   the share of the time between rows in which a foot moves; less is sharper
--   hips     how much they roll          bounce   the dip on every beat
--   arms     the free arms' phrase, one { left, right } every `arm_beats`
--   figures  the routine (choreography/figures.lua), repeated as long as the song lasts
--   set      the scenery (scenes/sets/)
--   lights   its two colours for the couples that a player starts with, and for the others

return {
  waltz = {
    half = 3, box = true, attack = 0.9, hips = 0, bounce = 0, skirt = "gown",
    steps = { { 0, 12, 12, 4, -12, 1, -6 }, { 1, 12, 12, -16, 12, -0.4, 0 }, { 2, -6, 12, -16, 12, 0, 3 } },
    arm_beats = 3, arms = { { "high", "low" }, { "low", "high" }, { "side", "side" }, { "crown", "side" } },
    figures = { "sway", "rotate", "shadow", "underarm", "rotate", "open", "promenade", "rotate", "pivots" },
    set = "lake", lights = { { "#6f9bff", "#cdb8ff" }, { "#35c8c0", "#ffe2a8" } }, smile = 0.8,
  },
  foxtrot = {
    half = 4, box = true, attack = 0.8, hips = 0.1, bounce = 0.8, skirt = "gown",
    steps = { { 0, 10, 15, 4, -13, 0.8, -4 }, { 1, 10, 15, -2, 10, 1, 0 }, { 2, 10, 15, -18, 13, -0.5, -1 },
      { 3, -7, 13, -18, 13, 0, 2 } },
    arm_beats = 2, arms = { { "side", "chest" }, { "chest", "side" }, { "high", "hip" }, { "low", "low" } },
    figures = { "promenade", "stroll", "rotate", "sway", "underarm", "shadow", "promenade", "open", "pivots" },
    set = "skyline", lights = { { "#f5c451", "#b478ff" }, { "#ffe9b0", "#3f8cff" } }, smile = 1,
  },
  quickstep = {
    half = 4, attack = 0.85, hips = 0, bounce = 3, skirt = "gown",
    steps = { { 0, 8, 0, -14, 0, -0.5, -1 }, { 1, 16, 4, -6, 0, 0.8, 0 }, { 2, 14, 0, 4, 0, -0.3, 1 },
      { 3, 22, -20, 2, 0, -1, 1, 24 } },
    arm_beats = 4, arms = { { "side", "side" }, { "high", "low" }, { "jazz", "jazz" }, { "low", "high" } },
    figures = { "promenade", "rotate", "swing", "promenade", "stroll", "underarm", "rotate", "swing" },
    set = "bandstand", lights = { { "#2fd6c8", "#f5c451" }, { "#ff5c9d", "#9a7bff" } }, smile = 1,
  },
  tango = {
    half = 4, attack = 0.42, hips = 0.1, bounce = 0, skirt = "gown", snaps = true,
    steps = { { 0, 6, 20, -6, -12, 0.6, -6 }, { 1, 6, -8, -6, -12, -0.6, -5 }, { 2, 30, 0, -14, -4, 1, -9 },
      { 3, 6, -16, -6, 0, -1, -3, 22 } },
    arm_beats = 2, arms = { { "crown", "behind" }, { "side", "hip" }, { "behind", "crown" },
      { "hip", "side" } },
    figures = { "sway", "promenade", "lunge", "circle", "rotate", "face_off", "underarm", "lunge" },
    set = "arches", lights = { { "#ff3048", "#ff9a4a" }, { "#b04cff", "#ff3048" } }, smile = 0.1,
  },
  chacha = {
    half = 4, attack = 0.6, hips = 1, bounce = 0, skirt = "short",
    steps = { { 0, 2, 0, -24, 0, -1, -1 }, { 1, -4, 16, -20, 0, 0.8, -1 }, { 2, -4, 16, -20, 0, -1, -1 },
      { 3, 10, 0, -20, 0, 0.8, -2 }, { 3.5, 10, 0, -2, 0, -0.6, -3 } },
    arm_beats = 2, arms = { { "side", "chest" }, { "up", "hip" }, { "chest", "side" }, { "hip", "up" } },
    figures = { "open", "solo", "underarm", "face_off", "change_places", "open", "pivots", "shimmy" },
    set = "street", lights = { { "#ff5c9d", "#2fd6c8" }, { "#ffb02e", "#4f8cff" } }, smile = 1,
  },
  rumba = {
    half = 4, attack = 0.8, hips = 1.3, bounce = 0, skirt = "short",
    steps = { { 0, 2, 0, -24, 0, -0.4, -1 }, { 1, 6, 0, -24, 0, -1.1, -2 }, { 2, -4, 16, -20, 0, 0.8, -1 },
      { 3, -4, 16, -20, 0, -0.9, -1 } },
    arm_beats = 4, arms = { { "crown", "low" }, { "side", "chest" }, { "low", "crown" }, { "high", "hip" } },
    figures = { "sway", "open", "underarm", "circle", "lunge", "shadow", "face_off", "underarm", "solo" },
    set = "beach", lights = { { "#ff7a6b", "#c45cff" }, { "#ff5c9d", "#4f6cff" } }, smile = 0.55,
  },
  samba = {
    half = 2, attack = 0.8, hips = 0.9, bounce = 4, skirt = "short",
    steps = { { 0, 18, 0, -12, 0, 0.9, 0 }, { 0.75, 18, 0, 14, -14, 0.2, 1 }, { 1, 18, 2, 14, -14, 1, 0 } },
    arm_beats = 2, arms = { { "high", "across" }, { "across", "high" }, { "up", "side" }, { "side", "up" } },
    figures = { "solo", "stroll", "shimmy", "underarm", "shadow", "change_places", "rotate", "face_off" },
    set = "carnival", lights = { { "#ffb02e", "#3fe08a" }, { "#2fd6c8", "#b45cff" } }, smile = 1,
  },
  jive = {
    half = 4, attack = 0.75, hips = 0.5, bounce = 3.5, skirt = "short",
    steps = { { 0, 8, 0, -8, 0, 0, -3 }, { 1, 24, 34, -6, 0, -0.5, 1, 30 }, { 2, 8, 0, -8, 0, 0, -3 },
      { 3, 26, -20, -6, 0, -0.7, 1, 34 } },
    arm_beats = 2, arms = { { "jazz", "jazz" }, { "low", "high" }, { "jazz", "jazz" }, { "high", "low" } },
    figures = { "open", "change_places", "solo", "underarm", "swing", "face_off", "change_places", "pivots" },
    set = "jukebox", lights = { { "#2fb8ff", "#ff5c9d" }, { "#ffb02e", "#3fe0b0" } }, smile = 1,
  },
}
