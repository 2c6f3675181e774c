-- Places for a hand: { outwards, up, forward } from its shoulder, in arm's lengths.
return {
  down = { 0.18, -0.95, 0.1 },
  low = { 0.65, -0.7, 0.15 },
  side = { 0.96, 0.02, 0.15 },
  high = { 0.72, 0.66, 0.1 },
  up = { 0.25, 0.95, 0.08 },
  crown = { -0.08, 0.88, 0.12 },
  hip = { 0.04, -0.62, 0.08 },
  behind = { 0, -0.65, -0.3 },
  chest = { -0.14, -0.2, 0.36 },
  chin = { -0.2, 0.02, 0.3 },
  brow = { -0.12, 0.36, 0.3 },
  forward = { 0.1, -0.1, 0.9 },
  across = { -0.45, -0.2, 0.6 },
  jazz = { 0.6, 0.15, 0.3 },
  offer = { 0.55, -0.38, 0.45 },
  folded = { -0.42, -0.45, 0.36 },
  desk = { -0.12, -0.42, 0.5 },

  -- In hold: the joined hands, his on her back and hers on his shoulder.
  frame = { 0.7, 0.18, 0.35 },
  back = { -0.1, -0.22, 0.72 },
  shoulder = { 0.1, -0.1, 0.5 },
}
