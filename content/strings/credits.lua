-- The credits, one string a line. <H1>, <H2> and <H3> start headings; "<PLATFORM_SPECIFIC>a|b"
-- shows b. A line must fit the screen's width, and an <H1> needs an empty line under it.

local FIRST, LAST = 350, 814

local ROLL = [[
<H1>Glimmerball

A ballroom game for one or two dancers


<H2>Programming, music, steps and pictures
The Glimmerball developers


<H1>Libraries


<H2>SDL
Window, drawing, controllers and sound output
zlib licence

<H2>FFmpeg
Video and sound coding
GNU GPL (most parts GNU LGPL)

<H2>x264
Video encoding
GNU GPL

<H2>libvorbis
Sound encoding
BSD licence

<H2>Lua
Scripts and data tables
MIT licence

<H2>zlib
Compression
zlib licence

<H2>Cairo
Every picture and every frame of video
GNU LGPL or Mozilla Public License

<H2>FluidSynth
The band
GNU LGPL

<H2>Flite
The voices of the judges and the announcer
Carnegie Mellon University's free licence

<H2>GoogleTest and Google Benchmark
Tests and measurements
BSD and Apache licences


<H1>Fonts


<H2>Lato
Menus and scores
SIL Open Font License

<H2>Lobster Two
The logo and the titles
SIL Open Font License


<H1>Sound font


<H2>Fluid (R3) General MIDI
Every instrument in the band
MIT licence


<H1>Thanks

To everyone who writes and packages free software,
and to you, for dancing.


All dancers, judges and songs are fictional.
No toes were trodden on in the making of this game.
]]

local lines = {}
for line in ROLL:gmatch("(.-)\n") do
  lines[#lines + 1] = line
end

-- The screen scrolls through every id before it starts over. The roll is laid into them as many
-- whole times as it fits, so that the screen never stays empty for long.
local MINIMUM_GAP = 6
local room = LAST - FIRST + 1
local period = math.ceil(room / math.floor(room / (#lines + MINIMUM_GAP)))

local names = { [FIRST] = "kFirstCredit", [LAST] = "kLastCredit" }
local strings = {}
for id = FIRST, LAST do
  strings[#strings + 1] = { id, names[id], lines[(id - FIRST) % period + 1] or "" }
end
return strings
