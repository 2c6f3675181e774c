-- The captions that introduce the judges on the comments screen.
return {
  { 227, "kJudgeName0", "Verra" },
  { 228, "kJudgeName1", "Poz" },
  { 229, "kJudgeName2", "Tovik" },
}
