-- The particle effects. Their textures are in art/engine/particles.lua.
disc.script { name = "Particles.lua", archive = "start_up" }
