disc.script { name = "Gestures.lua", archive = "start_up" }
