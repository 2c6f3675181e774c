// The `audio` table and the methods of its sounds; content/sound/README.md describes them.

#include <new>

#include "tools/disc/sound/biquad.h"
#include "tools/disc/sound/crowd.h"
#include "tools/disc/sound/dynamics.h"
#include "tools/disc/sound/lua_tables.h"
#include "tools/disc/sound/reverb.h"
#include "tools/disc/sound/speech.h"
#include "tools/disc/sound/synthesizer.h"
#include "tools/disc/sound_binding.h"

namespace disc::sound {
namespace {

int Push(lua_State* lua, Sound sound) {
  // Lua cannot see how much memory a sound holds, and would let dead ones pile up.
  lua_gc(lua, LUA_GCSTEP, std::span(sound).size_bytes() / 1024);
  // The Sound is built inside memory that Lua owns and gets its metatable only afterwards, so
  // `__gc` never runs on a Sound that was not built.
  new (lua_newuserdata(lua, sizeof(Sound))) Sound(std::move(sound));
  luaL_getmetatable(lua, kSoundType);
  lua_setmetatable(lua, -2);
  return 1;
}

int Push(lua_State* lua, double number) {
  lua_pushnumber(lua, number);
  return 1;
}

double Number(lua_State* lua, int index) { return luaL_checknumber(lua, index); }

Point ReadPoint(Table point) { return {point.Number(1), point.Number(2)}; }

// An absent field reads as 0, apart from the velocity, which falls back to Note's 100. Fractions
// are cut off: a pitch of 60.9 plays as 60.
Note ReadNote(Table note) {
  return {note.Number("at"), note.Number("length"), int(note.Number("pitch")),
          int(note.Number("velocity", Note{}.velocity))};
}

// The seed falls back to 1, so the same recipe gives the same crowd on each run. Without `people`
// the result is plain silence of the full length.
Crowd ReadCrowd(Table crowd) {
  return {int(crowd.Number("people")), crowd.Number("seconds"), crowd.Number("joining"),
          crowd.Number("leaving"), uint32_t(crowd.Number("seed", 1))};
}

// Without an argument the sound is empty, which still serves as a base, since `mix` grows it as
// needed.
int NewSilence(lua_State* lua) { return Push(lua, Sound(FramesIn(luaL_optnumber(lua, 1, 0)))); }

int NewNotes(lua_State* lua) {
  const Table instrument(lua, 1);
  return Push(lua, Play({int(instrument.Number("program")), instrument.Flag("kit")},
                        Table(lua, 2).Entries(ReadNote)));
}

// The pace falls back to 1 rather than 0 because Speak divides by it.
int NewSpeech(lua_State* lua) {
  const Table voice(lua, 2);
  return Push(lua,
              Speak(luaL_checkstring(lua, 1), {voice.Text("name"), voice.Number("pitch"),
                                               voice.Number("spread"), voice.Number("pace", 1)}));
}

int NewApplause(lua_State* lua) { return Push(lua, Applause(ReadCrowd({lua, 1}))); }

// The second table mixes positions and names: {700, 1100, pitch = {{0, 1}, {1, 1.2}}} gives two
// formants in hertz and a pitch that rises by 20 percent.
int NewVoices(lua_State* lua) {
  const Table call(lua, 2);
  return Push(lua, Voices(ReadCrowd({lua, 1}),
                          {call.Number(1), call.Number(2), call.List("pitch", ReadPoint)}));
}

// This frees the frames that the Sound holds; the block around it is left to Lua's collector.
int Destroy(lua_State* lua) {
  SoundAt(lua, 1).~Sound();
  return 0;
}

int Pcm(lua_State* lua) {
  const std::vector<int16_t> values = ToInterleaved16(SoundAt(lua, 1));
  return PushBytes(lua, std::as_bytes(std::span(values))) + Push(lua, kRate) + Push(lua, 2);
}

// A method that gives a number or a new sound.
template <auto derive>
int Gives(lua_State* lua) {
  // The return type of `derive` picks the Push overload: a number or a new userdata.
  return Push(lua, derive(SoundAt(lua, 1), lua));
}

// A method that changes the sound and gives it back, so that calls can be chained.
template <auto change>
int Changes(lua_State* lua) {
  change(SoundAt(lua, 1), lua);
  // With the arguments dropped, the sound itself is on top. It is the same userdata, not a copy:
  // after b = a:gain(-6), a is quieter too.
  lua_settop(lua, 1);
  return 1;
}

double SecondsOf(const Sound& sound, lua_State*) { return double(sound.size()) / kRate; }
double LoudnessOf(const Sound& sound, lua_State*) { return Loudness(sound); }
Sound CutOf(const Sound& sound, lua_State* lua) {
  return Cut(sound, Number(lua, 2), Number(lua, 3));
}
Sound TrimOf(const Sound& sound, lua_State*) { return Trimmed(sound); }
Sound LoopOf(const Sound& sound, lua_State* lua) { return Wrapped(sound, Number(lua, 2)); }
Sound EchoesOf(const Sound& sound, lua_State* lua) { return Reverberation(sound, Number(lua, 2)); }

void MixIn(Sound& sound, lua_State* lua) {
  Mix(sound, SoundAt(lua, 2), luaL_optnumber(lua, 3, 0), GainOf(luaL_optnumber(lua, 4, 0)));
}
void Amplify(Sound& sound, lua_State* lua) { Scale(sound, Frame{1, 1} * GainOf(Number(lua, 2))); }
void Pan(Sound& sound, lua_State* lua) { Scale(sound, Panned(Number(lua, 2))); }
// These values are plain factors, not decibels as in `gain`: {{0, 0}, {2, 1}} fades in over two
// seconds.
void ShapeBy(Sound& sound, lua_State* lua) { Shape(sound, Table(lua, 2).Entries(ReadPoint)); }
void LowPass(Sound& sound, lua_State* lua) { Filter(sound, Biquad::LowPass(Number(lua, 2))); }
void HighPass(Sound& sound, lua_State* lua) { Filter(sound, Biquad::HighPass(Number(lua, 2))); }
void LimitTo(Sound& sound, lua_State* lua) { Limit(sound, GainOf(Number(lua, 2))); }

constexpr luaL_Reg kMethods[] = {
    {"__gc", Destroy},
    {"pcm", Pcm},
    {"seconds", Gives<SecondsOf>},
    {"loudness", Gives<LoudnessOf>},
    {"cut", Gives<CutOf>},
    {"trimmed", Gives<TrimOf>},
    {"looped", Gives<LoopOf>},
    {"echoes", Gives<EchoesOf>},
    {"mix", Changes<MixIn>},
    {"gain", Changes<Amplify>},
    {"pan", Changes<Pan>},
    {"shape", Changes<ShapeBy>},
    {"lowpass", Changes<LowPass>},
    {"highpass", Changes<HighPass>},
    {"limit", Changes<LimitTo>},
    {nullptr, nullptr},
};

// Play and Speak throw when an instrument or voice is missing, and Guarded turns that into a Lua
// error.
constexpr luaL_Reg kFunctions[] = {
    {"silence", NewSilence},
    {"play", Guarded<NewNotes>},
    {"speak", Guarded<NewSpeech>},
    {"applause", NewApplause},
    {"voices", NewVoices},
    {"bank", Guarded<WriteBank>},
    {"project", Guarded<WriteProject>},
    {nullptr, nullptr},
};

}  // namespace
}  // namespace disc::sound

void disc::OpenSoundBinding(lua_State* lua) {
  luaL_newmetatable(lua, sound::kSoundType);
  luaL_register(lua, nullptr, sound::kMethods);
  lua_pushvalue(lua, -1);
  // The metatable is its own __index, so a sound finds its methods there.
  lua_setfield(lua, -2, "__index");
  // The registry keeps the metatable under kSoundType, where Push and SoundAt look it up.
  lua_pop(lua, 1);

  // The table of functions stays on the stack for the caller.
  lua_newtable(lua);
  luaL_register(lua, nullptr, sound::kFunctions);
}
