-- The line at the foot of the picture before a dance.
return {
  { 28, "kLoadingDance", "Loading..." },
  { 137, "kPressToDance", "Press {Enter}, {Select} or {PadSouth} to dance" },
  { 140, "kPlayer1PressToDance", "Player 1, press {Enter}, {Select} or {PadSouth} to dance" },
  { 141, "kPlayer2PressToDance", "Player 2, press {Enter}, {Select} or {PadSouth} to dance" },
}
