-- The events of the menus and of the dance. An event has the fields of
-- platform/formats/event_project.h; each layer records its sample and says how loud it is.

local band = require("sound.band")
local studio = require("sound.studio")

local run, stroke = band.run, band.stroke

-- An event that plays one sound, in a small room, for at most `seconds`. A new start replaces the
-- old: both feet of a step start theirs in the same instant, which would be twice as loud.
local function single(name, loudness, seconds, record)
  return { name = name, atOnce = 1, layers = { { loudness = loudness, record = function()
    return studio.ending(studio.inRoom(record(), -12, 0.9), seconds, seconds / 2)
  end } } }
end

local TICKS, TICK = 8, 0.055  -- seconds

return {
  menus = {
    single("FE_Navigate", -28, 0.3, function() return run("marimba", "g", 0.1) end),
    single("FE_Select", -21, 0.8, function()
      return run("vibes", "g c'+e'", 0.06, 0.25):mix(run("celesta", ". g'", 0.06, 0.3), 0, -6)
    end),
    single("FE_Back", -23, 0.6, function() return run("vibes", "e A", 0.07, 0.15) end),
    single("FE_Invalid", -23, 0.5, function() return run("muted", "Bb,+B, Bb,+B,", 0.12, 0.08) end),
    single("FE_Adjust", -28, 0.25, function() return run("marimba", "c'", 0.08) end),
    single("FE_Transition", -25, 1.1, function()
      return run("harp", "G A c d e g a c' d' e'", 0.035, 0.4)
    end),
    { name = "FE_ScoreCount", fadeOut = 0.03, atOnce = 1, layers = {
      { loops = true, loudness = -27, record = function()
        return run("xylophone", ("c' e' "):rep(TICKS / 2), TICK):looped(TICKS * TICK)
      end },
    } },
    single("FE_ScoreCountEnd", -22, 0.9, function() return run("glockenspiel", "c'+g'", 0.5) end),
  },

  -- These sound over songs in every key, so they have no pitch or slide through all of them.
  dance = {
    single("UI_ScoreSting", -18, 1.6, function()
      return run("brass", "G+d G+e+g+c'", 0.11, 0.3)
        :mix(run("timpani", ". C,", 0.11, 0.8), 0, -3):mix(stroke("cymbals"), 0.11)
    end),
    single("UI_Flair", -24, 1.1, function() return stroke("splash"):mix(stroke("belltree")) end),
    single("UI_HoldComplete", -27, 0.8, function()
      return stroke("triangle"):mix(stroke("tambourine"), 0, -3)
    end),
    single("UI_ComboUp", -25, 0.7, function()
      return run("celesta", "c' d' e' f#' g#' a#' c'' d'' e''", 0.022, 0.03)
    end),
    single("UI_ComboDown", -25, 0.6, function()
      return run("plucked", "G F# F E Eb D Db C", 0.03):mix(stroke("lowtom"), 0.22, -3)
    end),
  },
}
