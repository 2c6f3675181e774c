-- The world that a recipe runs in: the `disc` table, `require` and no globals of its own.
-- Returns a function that runs a recipe and gives back the jobs it declared.

local root, list_folder = ...
local jobs, loading = {}, true

-- What a job reads while it is being made would be missing from its key.
local function while_loading(name, action)
  return function(...)
    if not loading then error(name .. " belongs outside the job's function", 2) end
    return action(...)
  end
end

local open = io.open
local function read(path)
  local file = open(root .. "/" .. path, "rb") or error("there is no content/" .. path, 0)
  local bytes = file:read("*a")
  file:close()
  return bytes
end

local function compile(path)
  local chunk, fault = loadstring(read(path), "@content/" .. path)
  return chunk or error(fault, 0)
end

local modules = {}
require = while_loading("require", function(name)
  if modules[name] == nil then modules[name] = compile(name:gsub("%.", "/") .. ".lua")(name) end
  return modules[name]
end)

local archives = { start_up = true, game = true, both = true, disc = true }

local function declare(kind, job, fields)
  local caller = debug.getinfo(3, "Sl")
  local function check(ok, fault)
    if not ok then error(("%s: %s"):format(tostring(job.name), fault), 4) end
  end
  check(type(job.name) == "string" and job.name:find("^[^%c]+$"), "it needs a name")
  check(not job.name:find("..", 1, true), "its name may not hold two dots")
  check(archives[job.archive], 'archive must be "start_up", "game", "both" or "disc"')
  for field, wanted in pairs(fields) do
    check(type(job[field]) == wanted, ("%s must be a %s"):format(field, wanted))
  end
  jobs[#jobs + 1] = {
    kind = kind,
    name = (kind == "texture" and job.name .. (job.extension or ".tpl") or job.name):gsub("^/+", ""),
    archive = job.archive,
    recipe = caller.source:sub(2) .. ":" .. caller.currentline,
    table = job,
  }
end

disc = { read = while_loading("disc.read", read) }

disc.list = while_loading("disc.list", function(folder)
  return list_folder(root .. "/" .. folder)
end)

function disc.file(job)
  declare("file", job, { make = "function" })
end

function disc.script(job)
  local path = "scripts/" .. (job.source or job.name)
  local text = read(path)
  compile(path)
  job.make = function() return text end
  declare("file", job, {})
end

function disc.texture(job)
  declare("texture", job, { width = "number", height = "number", draw = "function" })
end

function disc.video(job)
  job.archive = job.archive or "disc"
  local length = job.seconds and { seconds = "number" } or { soundtrack = "function" }
  length.width, length.height, length.frame = "number", "number", "function"
  declare("video", job, length)
end

io, os, package, module, dofile, loadfile = nil
setmetatable(_G, {
  __index = function(_, name) error("there is no global " .. name, 2) end,
  __newindex = function(_, name) error(name .. " must be local", 2) end,
})

return function(path)
  local result = compile(path)()
  loading = false
  return jobs, result
end
