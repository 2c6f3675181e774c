-- Saving when things go wrong: a folder that cannot be written, and power or reset at every prompt.
local routes = require("routes")

local function answer(text, button)
  wait_for_message(text)
  choose(button)
end

local function create_save() answer("Create one", "Yes") end

-- The player is told, and gets to dance all the same.
play(function()
  routes.to_legal_page()
  fail_flash("read-only")
  create_save()
  wait_for_message("could not be read or written")
  screenshot("save_failed")
  choose("OK")
  answer("Play without saving", "Yes")
  routes.quick_dance()
  check(not saving_enabled(), "saving to be off")
end)

local function with_save()
  play(routes.to_main_menu)
end

local function with_damaged_save()
  with_save()
  damage_save()
end

-- `before` prepares the save folder, `way` leads from the legal page to the prompt, and `left` is
-- what the next start then says.
local PROMPTS = {
  { "Checking", left = "no save file" },
  { "Create one", left = "no save file" },
  { "Saving", way = create_save, left = "has been loaded" },
  { "has been saved", way = create_save, left = "has been loaded" },
  { "no room", way = function() fill_flash() create_save() end, left = "no save file" },
  { "disk is full", way = function() fail_flash("out of blocks") create_save() end, left = "no save file" },
  { "read-only", way = function() fail_flash("read-only") create_save() end, left = "no save file" },
  { "Loading", before = with_save, left = "has been loaded" },
  { "has been loaded", before = with_save, left = "has been loaded" },
  { "damaged", before = with_damaged_save, left = "damaged" },
  { "Deleting", before = with_damaged_save, way = function() answer("damaged", "Delete it") end, left = "no save file" },
}

for _, prompt in ipairs(PROMPTS) do
  for _, button in ipairs({ { press = power, ends = "power off" }, { press = reset, ends = "restart" } }) do
    erase_save()
    if prompt.before then prompt.before() end
    play({ ends = button.ends }, function()
      routes.to_legal_page()
      if prompt.way then prompt.way() end
      -- In the prompt's first frame, when its flash commands are still under way.
      wait_until(prompt[1], function() return message() and message():find(prompt[1], 1, true) end)
      button.press()
      frames(5)
      check(false, "the game to end")
    end)
  end
  play(function()
    routes.to_legal_page()
    wait_for_message(prompt.left)
  end)
end
