// The one frontend object, which owns all that the screens share, and the four functions through
// which the frame loop drives it.
#pragma once

#include "frontend/data/game_data.h"
#include "frontend/data/profile.h"
#include "frontend/screens/framework/screen_system.h"
#include "frontend/screens/framework/transition_screen.h"
#include "frontend/texture_set.h"

namespace qorIO {
class Pad;
}

namespace Frontend {

class HomeMenuScreen;
class MessageBox;
class PadRemovedScreen;

class Frontend {
 public:
  static constexpr int MAX_CONTROLLERS = 2;

  Frontend();

  void Init();
  void Load();
  void Update();
  void Render();

  // The pad on that channel. Player 0's drives the menus.
  qorIO::Pad* GetController(int player) const;
  void SetController(int playerId, qorIO::Pad* pad);

  // Whether a wipe is running anywhere; menus refuse a choice while one is.
  bool GetTransitioning() const { return m_screenSystem.GetTransitioning(); }
  TransitionScreen& GetTransition() const { return *m_screenSystem.GetTransition(); }

  // Built in this order. A screen's constructor may keep a reference to the profile, which comes
  // after the screens, but must not read it; nor are the three system screens there yet.
  VolatileData m_volatileData;
  MessageBox* m_alerts = nullptr;
  HomeMenuScreen* m_homeMenu = nullptr;
  PadRemovedScreen* m_padRemoved = nullptr;
  FEData m_data;
  TextureSet m_textures;
  GameData m_gameData;
  ScreenSystem m_screenSystem;
  Profile m_profile;
  // That of the dance being played, if there is one.
  ScreenStack* m_pauseStack = nullptr;

 private:
  qorIO::Pad* m_controllers[MAX_CONTROLLERS] = {};
};

// Code that can run early in start-up must test it: Load creates the object.
extern Frontend* g_FE;

void Load();
void Init();
void Update();
void Render();

// Makes the song of the regular game's current round the song to dance.
void SetGameInputSongFromSinglePlayer(Frontend& fe);

}  // namespace Frontend
