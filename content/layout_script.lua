-- Gives the globals of one of the game's own layout scripts, for pictures that must line up with it.
return function(name)
  local globals = { pairs = pairs, ipairs = ipairs }
  setfenv(assert(loadstring(disc.read("scripts/OSD/scripts/" .. name .. ".lua"))), globals)()
  return globals
end
