-- Checks of hand-written tables. Each stops the build, naming the `place` at fault.

local check = {}

--- `kinds` gives the type of each field that `entry` must have.
function check.fields(place, entry, kinds)
  for field, kind in pairs(kinds) do
    if type(entry[field]) ~= kind then error(("%s: %s must be a %s"):format(place, field, kind), 0) end
  end
end

--- `choices` has an entry for every name that a `kind` of thing may have.
function check.name(place, kind, name, choices)
  if not choices[name] then error(("%s: no %s is called '%s'"):format(place, kind, tostring(name)), 0) end
end

return check
