/*
 * Builds a temporary disc from a patched start-up archive, MIDI charts and a black video, and runs
 * a dance from it in a heap of its own. The constructor makes the disc, switches the console on,
 * starts the services and the pads, and ends with Enter, which creates and sets up the dance. The
 * test then moves it on by frames, each being UpdateAndRecord followed by Show.
 */
#include "tests/support/dance_rig.h"

#include <limits>
#include <new>

#include "engine/app/frame.h"
#include "engine/app/start_up.h"
#include "engine/gfx/texture_manager.h"
#include "engine/input/pad_manager.h"
#include "engine/io/io.h"
#include "engine/memory/heaps.h"
#include "engine/particles/anim_tex.h"
#include "engine/particles/particle_manager.h"
#include "engine/text/game_fonts.h"
#include "engine/text/language.h"
#include "engine/time/timer.h"
#include "game/training/training_room.h"
#include "media/sound/dance_sound.h"
#include "media/video/dance_video.h"
#include "media/video/game_video.h"
#include "platform/console.h"
#include "platform/formats/movie_writer.h"

namespace test {
namespace {

using GLMRGame::DanceManager;

constexpr const char* kStartUpArchive = "arc1_wii.bin";
constexpr const char* kVideo = "dance.bik";
constexpr const char* kPresenterVideo = "video/misc/troom_wii.bik";
constexpr const char* kCharts[] = {"one.mid", "two.mid"};
constexpr int kVideoSize = 16;

// As large as the game makes them.
constexpr unsigned long kSoundPoolSize = 0x947000;
constexpr uint32_t kDanceHeapSize = 0x99999;

std::string StartUpArchive(const Files& replacements) {
  Files files = ReadArchive(BuiltDisc() / kStartUpArchive);
  for (auto& [name, bytes] : files) {
    for (const auto& [wanted, replacement] : replacements) {
      // Matches by the end of the name, so one replacement can stand in for several files, and one
      // that matches none has no effect.
      if (name.ends_with(wanted)) bytes = replacement;
    }
  }
  return MakeArchive(files);
}

template <class Dance>
DanceManager* NewInHeap() {
  // Built in place in memory from the game's allocator, so the dance goes with its heap and is not
  // deleted.
  return new (qorMem::Allocate(__FILE__, __LINE__, sizeof(Dance))) Dance;
}

void StartServices(bool judges) {
  InitMemory();
  InitGraphics();
  IO::Init(false, false);
  TextureManager::Init();
  DanceSound::init(kSoundPoolSize);
  LoadButtonGraphics();
  Language::Init();
  AnimTex::Init();
  DanceVideo::Init();
  qorParticleMgr::Init();
  DanceManager::PreLoad();
  if (judges) GameVideo::Initialise();
  IO::EndLoadPhase();
}

}  // namespace

DanceRig::DanceRig(const DanceSetUp& setUp)
    : m_players(static_cast<int>(setUp.charts.size())),
      m_stepStartTime(setUp.stepStartTime),
      m_training(setUp.training) {
  // The disc must be complete first, since the services started below load from it.
  MakeDisc(setUp);
  platform::SwitchOn({.discDir = m_disc.path(), .saveDir = m_disc.path() / "save"});
  StartServices(setUp.addJudgeClips != nullptr);
  for (int player = 0; player < m_players; ++player) m_remotes.push_back(&PlugRemote(player));
  StartPads();
  InitTimer();
  Enter();
}

void DanceRig::MakeDisc(const DanceSetUp& setUp) const {
  const std::filesystem::path& disc = m_disc.path();
  WriteFile(disc / kStartUpArchive, StartUpArchive(setUp.replacements));
  if (setUp.addJudgeClips) setUp.addJudgeClips(disc);
  if (setUp.training) {
    std::filesystem::create_directories((disc / kPresenterVideo).parent_path());
    std::filesystem::copy_file(BuiltDisc() / kPresenterVideo, disc / kPresenterVideo);
  }

  Files charts;
  for (const MidiTrack& chart : setUp.charts) {
    // The number of charts so far picks the name, so the first is one.mid and the second two.mid.
    // There are names for two players at most.
    charts.emplace_back(kCharts[charts.size()], MidiFile({chart}));
  }
  WriteFile(disc / "arc2_wii.bin", MakeArchive(charts));

  const std::vector<uint32_t> black(kVideoSize * kVideoSize);
  formats::MovieWriter pictures(disc / "silent", kVideoSize, kVideoSize);
  // A part of a frame counts as a whole one: a length of 2.5 frames gives frames 0, 1 and 2.
  for (int frame = 0; frame < setUp.videoSeconds * formats::kMovieFrameRate; ++frame) {
    pictures.AddFrame(black);
  }
  // The pictures must be finished before AddSoundtrack reads them back and writes the video with
  // the song.
  pictures.Finish();
  formats::AddSoundtrack(disc / "silent", {setUp.song, kSongRate, 1}, disc / kVideo);
}

void DanceRig::Enter() {
  qorMem::PushHeap("game", kDanceHeapSize, qorMem::MEM1);
  m_dance = m_training ? NewInHeap<TrainingRoom>() : NewInHeap<DanceManager>();
  m_dance->Init();
  // Set before the loop below, which goes through the active players.
  GLMRGame::SetNumPlayers(m_players);
  m_dance->SetVideoFilename(kVideo);
  m_dance->SetStepStartTime(m_stepStartTime);
  for (GLMRGame::Players player : GLMRGame::ActivePlayers()) {
    m_dance->SetMidiFilename(kCharts[player], player);
    m_dance->SetPlayerSex(player, static_cast<GLMRGame::Sex>(player));
    m_dance->SetController(player, qorIO::PadManager::GetPad(player));
  }
  m_dance->Enter();
}

void DanceRig::Restart() {
  // The dance lives in the "game" heap, so it must exit before that heap is popped. Enter then
  // pushes a new one and uses the same disc again.
  m_dance->Exit();
  qorMem::PopNamedHeap("game");
  qorMem::SetActiveHeap("main");
  Enter();
}

void DanceRig::UpdateAndRecord() {
  // The timer ticks first, so that the updates below work with this frame's time.
  TickTimer();
  m_dance->Update();
  qorParticleMgr::Update(GetPrevFrameTime());
  DanceSound::update();

  StartRender();
  qorSetBlendmode(Blend::kAlpha);
  m_dance->Render();
}

void DanceRig::Show() { EndRender(); }

void DanceRig::RunFrames(int count) {
  while (count-- > 0) {
    UpdateAndRecord();
    Show();
  }
}

void DanceRig::RunUntil(float seconds) {
  while (clock() < seconds && !m_dance->m_bFinished) RunFrames(1);
}

// The clock never reaches this limit, so only m_bFinished ends the run.
void DanceRig::RunToTheEnd() { RunUntil(std::numeric_limits<float>::max()); }

}  // namespace test
