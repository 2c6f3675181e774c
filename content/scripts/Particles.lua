-- Every particle effect, by the name that the game starts it with. Distances are pixels, times
-- seconds and angles degrees. An effect without a lifeTime spawns until it is stopped.

Particles = {}

local white, gold, rose, teal = { 255, 255, 255 }, { 255, 205, 90 }, { 255, 110, 170 }, { 70, 230, 215 }

local function set_colour(effect, key, colour, alpha)
  effect[key .. "R"], effect[key .. "G"], effect[key .. "B"] = colour[1], colour[2], colour[3]
  effect[key .. "A"] = alpha
end

local function add(name, texture, effect)
  effect.name, effect.texture = name, "Particles/" .. texture
  effect.emitAngle = effect.emitAngle or 360
  Particles[#Particles + 1] = effect
end

-- Light that adds to the picture. Adding takes no notice of alpha, so it fades by turning black.
local function glints(name, colour, effect)
  effect.alphaMode = 1
  set_colour(effect, "startColour", colour, 255)
  set_colour(effect, "endColour", { 0, 0, 0 }, 0)
  add(name, "glint", effect)
end

-- Solid stars, which show against a bright video as well.
local function stars(name, colour, effect)
  set_colour(effect, "startColour", colour, 255)
  set_colour(effect, "endColour", colour, 0)
  add(name, "star", effect)
end

-- One ring that flies apart: spawning ends before the first ring has died.
local function ring(effect)
  effect.SpawnMethod, effect.lifeTime = 1, 0.1
  return effect
end

-- The pointer sets this one's rate from its own speed.
glints("WiiPointerTrail", gold,
  { spawnRate = 1, outerRadius = 7, startSpeed = 22, particleLife = 0.45, minscale = 0.2, maxscale = 0.6 })

-- Round a flair step on its way down the lane. They keep off the arrow, which has to be read.
glints("FlairTrail_0", gold,
  { spawnRate = 26, innerRadius = 26, outerRadius = 30, startSpeed = 24, particleLife = 0.5, minscale = 0.25, maxscale = 0.5 })
stars("FlairTrail_1", white,
  { spawnRate = 10, innerRadius = 26, outerRadius = 32, startSpeed = 30, particleLife = 0.5, minscale = 0.15, maxscale = 0.3 })
glints("FlairTrail_2", rose,
  { spawnRate = 14, innerRadius = 26, outerRadius = 34, startSpeed = 36, particleLife = 0.5, minscale = 0.2, maxscale = 0.4 })

for level, colour in ipairs({ gold, rose, teal }) do
  -- From a held step, drawn in by the star that collects its points.
  glints("HoldParticles" .. level - 1, colour,
    { spawnRate = 12, outerRadius = 10, startSpeed = 40, particleLife = 1.1, minscale = 0.25, maxscale = 0.55 })
  -- Behind that star as it flies to the score; a longer hold shows more of the three.
  stars("HoldTrailParticles" .. level - 1, colour,
    { spawnRate = 45, outerRadius = 4 * level, startSpeed = 18 * level, particleLife = 0.5, minscale = 0.2,
      maxscale = 0.5 })
end

-- Hits, and a star's arrival at the score, whose digits must show through.
stars("WhiteStarBurst", white,
  ring { spawnRate = 8, outerRadius = 16, startSpeed = 110, particleLife = 0.35, minscale = 0.35, maxscale = 0.5 })
stars("GoldStarBurst", gold,
  ring { spawnRate = 12, outerRadius = 18, startSpeed = 150, particleLife = 0.45, minscale = 0.45, maxscale = 0.7 })
stars("ScoreStarBurst_0", gold,
  ring { spawnRate = 8, outerRadius = 20, startSpeed = 130, particleLife = 0.4, minscale = 0.25, maxscale = 0.4 })

-- Round the judges' window, on the menus, and for a high score.
glints("twinkles", { 255, 235, 190 },
  { spawnRate = 3, outerRadius = 12, startSpeed = 4, particleLife = 0.7, minscale = 0.4, maxscale = 1.1 })
glints("sparkle", white,
  { spawnRate = 8, outerRadius = 40, startSpeed = 6, particleLife = 0.8, minscale = 0.3, maxscale = 0.8 })
stars("celebrate", gold,
  { spawnRate = 60, outerRadius = 20, startSpeed = 140, particleLife = 1.5, minscale = 0.3, maxscale = 0.8 })
