-- The announcer's calls: { name, archive, record }.

local cast = require("cast")
local notation = require("sound.notation")
local studio = require("sound.studio")

local voice = cast.announcer.voice

-- The game fades out the last 0.3 seconds of every call.
local TAIL = 0.3

local calls = {}

-- `within` is how soon the game goes on to something else.
local function call(name, text, within, archive)
  calls[#calls + 1] = { name = name, archive = archive, record = function()
    local sound = studio.speech(text, voice)
    if sound:seconds() > within then
      notation.fail("'%s' takes %.2f seconds, not %.2f", text, sound:seconds(), within)
    end
    return sound:cut(0, sound:seconds() + TAIL)
  end }
end

call("VerraLin", cast.judges[1].spoken .. "!", 1.5, "both")
call("Tovik", cast.judges[3].spoken .. "!", 1.35, "both")
call("Poz", cast.judges[2].spoken .. "!", 1, "both")
call("ComIntro1", "Over to our judges!", 2.4)
call("ComIntro2", "What a show! Now, what did the judges think?", 3.4)
call("Final", "And now, the final dance of the night!", 4)

for total = 3, 30 do
  local text = total == 30 and "A perfect thirty!" or ("A score of %d!"):format(total)
  call(("Score_%02d"):format(total), text, 2.2)
end

call("Trophy", "Ladies and gentlemen, your Glimmer ball champions!", 5)

return calls
