-- The marks with which a song's form asks for a gesture: the game's `numbers` for it, which take
-- turns, and the `move` of choreography/gestures.lua that shows it.
return {
  mash = { numbers = { 0 }, move = "MashPotato" },
  twist = { numbers = { 1 }, move = "Twist" },
  maracas = { numbers = { 2, 3 }, move = "Maracas" },
  whoop = { numbers = { 4 }, move = "Whoop" },
  wave = { numbers = { 5 }, move = "Wave" },
  locomotion = { numbers = { 6 }, move = "Locomotion" },
  handjive = { numbers = { 7 }, move = "HandJive" },
}
