-- Writes the C++ header that names the interface strings.
-- Usage: lua5.1 string_ids.lua HEADER SOURCE...
-- Each source returns a list of { id, name, text }; the name is nil where the code needs none.

local header = arg[1]
local entries, owners = {}, {}

local function claim(key, source)
  if owners[key] then
    io.stderr:write(("%s: string %s is already in %s\n"):format(source, key, owners[key]))
    os.exit(1)
  end
  owners[key] = source
end

-- A source may require the rest of content/, as it can in the disc builder.
package.path = arg[2]:gsub("strings/[^/]*$", "?.lua")

for i = 2, #arg do
  for _, entry in ipairs(dofile(arg[i])) do
    claim(entry[1], arg[i])
    if entry[2] then
      claim(entry[2], arg[i])
      entries[#entries + 1] = entry
    end
  end
end
table.sort(entries, function(a, b) return a[1] < b[1] end)

local lines = { "// Generated from content/strings/.", "#pragma once", "", "namespace Strings {" }
for _, entry in ipairs(entries) do
  lines[#lines + 1] = ("inline constexpr int %s = %d;"):format(entry[2], entry[1])
end
lines[#lines + 1] = "}  // namespace Strings\n"
local text = table.concat(lines, "\n")

-- Rewording a text must not recompile every screen.
local old = io.open(header)
if not old or old:read("*a") ~= text then
  local file = assert(io.open(header, "w"))
  file:write(text)
  file:close()
end
