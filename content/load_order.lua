-- The order in which the archives store their files. A search runs forwards from the last file
-- read, so storing them as the game loads them saves whole passes over an archive.
-- Each entry is a name or a pattern with *, and {a,b} stands for one entry with a, then one with b.
-- Files that share an entry, and those that have none (they come last), keep the order of their
-- recipes' paths and of their declarations.
-- +name stores another copy of a script that is read again.

local order = {}

local function add(entry)
  local before, choices, after = entry:match("^(.-){(.-)}(.*)$")
  if not before then return table.insert(order, entry) end
  for choice in (choices .. ","):gmatch("(.-),") do add(before .. choice .. after) end
end

local function store(entries)
  for entry in entries:gmatch("%S+") do add(entry) end
end

-- Start-up. A dance's chart and verdict are fitted round the sounds that both archives hold.
store [[
  frontend/pointer* Particles.lua Particles/glint.tpl frontend/strap* test/nohome.tpl fonts/* glmr.lua
  Midi/* Sound/Wii/{SFX.FEV,UI.fsb,FE.fsb,Crowds.fsb} Sound/*/ComIntro* frontend/scores/*
  Sound/*/{VerraLin,Tovik,Poz,UScore,Score_*,Trophy,Music}.fsb
]]

-- The frontend's tables.
store [[
  strings/LangFiles/* test/wii_save_* {People,Songs}.lua strings/TextEnum/*
  TrainingSongs.lua +strings/TextEnum/LanguageStrings.lua
  {Pairings,Styles,PairSongs,StyleSongs}.lua Particles/temp3.tpl HiScoreCharacterEntry.lua
]]
store(("+HiScoreCharacterEntry.lua "):rep(7))
store [[
  frontend/Tint_* {judgeComments,DancerReactions,judgeScores}.lua +DancerReactions.lua judgeDanceReactions.lua
  homemenu_wii/*
]]

-- Its textures.
store [[
  frontend/{legals_wii,glmr_logo}.tpl frontend/box_{mid,couples}_{off,on}.tpl frontend/{blend,bar}.tpl
  frontend/TextBumper{Tip,Main}* test/bg.tpl frontend/box_narrow_{on,off}.tpl frontend/LockedText.tpl
  frontend/Trophy_{Amateur,Locked,Pro}.tpl frontend/TransitionBar.tpl frontend/ArrowBall_{Up,Down}{ON,OFF}.tpl
  frontend/TextGFX_{OptionScreen,SongSelect,HighScore,DiffSelect,DancerSelect,CoupleSelect,PauseMenu,Dances}.tpl
  frontend/TextGFXBar_{Select,Continue,Back,Skip,Cancel,Confirm,Delete}.tpl frontend/TextGFX_Player*
  frontend/{corner_mask,frames_corner}_{tl,tr,br,bl}.tpl frontend/frames_{horiz_t,vert_r,horiz_b,vert_l}.tpl
  frontend/MenuBlade{??,_*}.tpl frontend/couple_* frontend/styles/*
  frontend/box_popup_{tl,t_horiz,tr,l_vert,centre,r_vert,bl,b_horiz,br}.tpl
  frontend/box_popup_{tl,t_horiz,tr,l_vert,centre,r_vert,bl,b_horiz,br}_SELECT.tpl
  frontend/arrow_{left,right,up,down}.tpl loadingscreens_wii/* Sound/* +Particles.lua Particles/*
]]

-- What every dance needs.
store [[
  OSD/*{Mote,Chuck}Arrow_{U,R,D,L}.tpl OSD/*{Mote,Chuck}Arrow_Hit_{U,R,D,L}.tpl
  OSD/*{Mote,Chuck}Arrow_Miss_{U,R,D,L}.tpl OSD/*{Mote,Chuck}Arrow_Flair_{U,R,D,L,GLOW}.tpl
  OSD/textures/curve_{up,right,down,left}{,_flair}.tpl OSD/textures/{frame_corner,P1,P2,frame_corner_glow}.tpl
  frontend/dot.tpl OSD/textures/pedestal.tpl OSD/*/foot_dock_{right,left}*
  OSD/*{_RED,_mashpotato,MashPotatoSmall*,_BLUE,_twist,TwistSmall*}.tpl
  OSD/*{_DEEPORANGE,_MaracasLeft,MaracasSmall*,_ORANGE,_MaracasRight}.tpl
  OSD/*{_PURPLE,_whoops,WhoopSmall*,_GREEN,_hiphop,WaveSmall*}.tpl
  OSD/*{_YELLOW,_locomotion,LocomotionSmall*,_LILAC,_jive,HandJiveSmall*}.tpl
  OSD/scripts/{OSDgfxPos,wii_OSD}.lua +OSD/scripts/OSDgfxPos.lua OSD/scripts/{globals,ScoreData}.lua
  OSD/textures/star_largeFull.tpl OSD/scripts/HeldStarSplines.lua
  OSD/textures/{miss,ok,good,perfect,ScoreBars,ComboHudStar,ComboHudStar_top,ComboHudStarOn}.tpl
  OSD/textures/HitEffects/{pedestal_hitdisc,pedestal*,starfield,vfx?,ScoreGlow}.tpl
]]

-- The training room's.
store [[
  {,+,+}OSD/scripts/wii_TrainingRoom.lua frontend/TrainingArrow_* +OSD/scripts/wii_TrainingRoom.lua
  OSD/textures/Wii/TrainingRoom/*
]]

return order
