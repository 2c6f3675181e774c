-- The characters on the high-score carousel, in order. Each range includes both its ends.
CharacterRanges = {
  { CharacterRange = { "A", "Z" } },
  { CharacterRange = { "0", "9" } },
  { CharacterRange = { "!", "!" } },
  { CharacterRange = { "-", "." } },
}
