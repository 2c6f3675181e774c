-- The colours of a late-night ballroom.
return {
  night = "#0d0824",
  indigo = "#1f1450",
  violet = "#3b2380",
  plum = "#551a63",
  orchid = "#9a4fd0",
  lilac = "#cdb8ff",

  gold = "#f5c451",
  gold_light = "#fff1b8",
  gold_dark = "#a86a1c",

  rose = "#ff5c9d",
  rose_light = "#ffb3d1",
  teal = "#2fd6c8",
  teal_light = "#b0fff4",

  white = "#ffffff",
  grey = "#8d88a6",
  black = "#000000",
}
