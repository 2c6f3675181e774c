-- The dance styles, in the order of the game's style list. `metre` is beats to the bar; `swing`
-- is where the half beat falls.
local dances = {
  { code = "waltz", name = "Waltz", metre = 3 },
  { code = "tango", name = "Tango", metre = 4 },
  { code = "chacha", name = "Cha-Cha", metre = 4 },
  { code = "jive", name = "Jive", metre = 4, swing = 2 / 3 },
  { code = "rumba", name = "Rumba", metre = 4 },
  { code = "samba", name = "Samba", metre = 4 },
  { code = "foxtrot", name = "Foxtrot", metre = 4, swing = 2 / 3 },
  { code = "quickstep", name = "Quickstep", metre = 4, swing = 0.62 },
}

for _, dance in ipairs(dances) do
  dance.icon = "frontend/styles/" .. dance.code
  dances[dance.code] = dance
end

return dances
