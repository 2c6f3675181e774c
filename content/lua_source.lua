-- Writes tables of numbers, strings and tables as a script that sets them as globals.

local function sorted_names(fields)
  local names = {}
  for name in pairs(fields) do
    if type(name) == "string" then names[#names + 1] = name end
  end
  table.sort(names)
  return names
end

local function literal(value)
  if type(value) == "string" then return ("%q"):format(value) end
  if type(value) ~= "table" then return tostring(value) end
  local items = {}
  for i, item in ipairs(value) do items[i] = literal(item) end
  for _, name in ipairs(sorted_names(value)) do items[#items + 1] = name .. " = " .. literal(value[name]) end
  return "{ " .. table.concat(items, ", ") .. " }"
end

return function(globals)
  local lines = {}
  for i, name in ipairs(sorted_names(globals)) do lines[i] = name .. " = " .. literal(globals[name]) .. "\n" end
  return table.concat(lines)
end
