-- Fifty dances in a row leave the heaps, the textures, the open files and the resident memory
-- where they were after the second.
local routes = require("routes")

local DANCES = tonumber(arg[1]) or 50
-- The host's allocator holds on to a little more or less from one dance to the next.
local MEGABYTES_OF_SLACK = 8

play(function()
  routes.to_main_menu()
  routes.quick_dance()
  local settled
  for count = 1, DANCES do
    routes.dance_to_the_end({ hits = 0.4 })
    routes.leave_statistics()
    wait_for("RetryQuit")
    local used = usage()
    if count == 2 then settled = used end
    for _, what in ipairs(settled and { "heaps", "heap_bytes_free", "textures", "files" } or {}) do
      check_equal(used[what], settled[what], ("%s after dance %d"):format(what, count))
    end
    if count == DANCES and used.megabytes then
      print(("Resident: %.1f MB after 2 dances, %.1f MB after %d"):format(settled.megabytes, used.megabytes, count))
      check(used.megabytes < settled.megabytes + MEGABYTES_OF_SLACK, "the resident memory to stay level")
    end
    choose("Retry")
    routes.past_loading_picture()
  end
end)
