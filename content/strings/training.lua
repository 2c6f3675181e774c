-- The training room's menus, and its help prompts of two lines each.

local gestures = require("gestures")
local steps = require("theme.steps")

local function glyph(side, direction)
  return direction and "{" .. steps.keys[side][direction] .. "}"
end

-- The gesture's name and keys, over the same in words that also suit a gamepad.
local function prompt(name, words)
  for _, gesture in ipairs(gestures) do
    if gesture.name == name then
      local taps = {}
      for i, tap in ipairs(gesture.taps) do
        local left, right = glyph("left", tap.left), glyph("right", tap.right)
        taps[i] = left and right and left .. "+" .. right or left or right
      end
      return ("%s: keep tapping %s\n%s"):format(name, table.concat(taps, ", "), words)
    end
  end
  error("there is no gesture " .. name)
end

return {
  { 89, "kFirstSegment", "First Segment" },
  { 90, "kSecondSegment", "Second Segment" },
  { 91, "kThirdSegment", "Third Segment" },
  { 92, "kWholeRoutine", "Whole Routine" },
  { 93, "kOtherSegment", "Other Segment" },

  { 145, "kHelpMashPotato", prompt("Mash Potato", "One side up, the other down, then swap") },
  { 146, "kHelpTwist", prompt("Twist", "Both sides left, then both right") },
  { 147, "kHelpLeftMaraca", prompt("Left Maraca", "Up and down, on the left side only") },
  { 148, "kHelpRightMaraca", prompt("Right Maraca", "Up and down, on the right side only") },
  { 149, "kHelpWhoop", prompt("Whoop", "Both sides up, then both down") },
  { 150, "kHelpLocomotion", prompt("Locomotion", "Round like a wheel, on the right side only") },
  { 151, "kHelpHandJive", prompt("Hand Jive", "Both sides outwards, then both inwards") },
  { 152, "kHelpWave", prompt("Wave", "Left and right, on the right side only") },
  { 153, "kHelpSteps", "Press a direction as the foot lands on it,\nand hold for as long as the foot stays" },
}
