-- A song's four charts. The man leads.

local variants = {
  { suffix = "A_M", pro = false, role = "lead" },
  { suffix = "A_F", pro = false, role = "follow" },
  { suffix = "P_M", pro = true, role = "lead" },
  { suffix = "P_F", pro = true, role = "follow" },
}

for _, variant in ipairs(variants) do
  variant.file = "Midi/%s_" .. variant.suffix .. ".mid"  -- of the song's code
end

return variants
