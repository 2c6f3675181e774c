// The controls: what each key, mouse button and gamepad button is to the remote.
#pragma once

#include <SDL.h>

#include "platform/input/device.h"

namespace platform::input {

// Keys are numbered by scancode, which is their position; the mouse's buttons follow them.
constexpr int MouseKey(int button) { return SDL_NUM_SCANCODES + button; }
// A gamepad's triggers follow its buttons.
constexpr int TriggerKey(int axis) { return SDL_CONTROLLER_BUTTON_MAX + axis; }

// A row that uses one of these two helpers can step; a row that leaves the field out has no foot.
constexpr Foot LeftFoot(Direction direction) { return {Side::kLeft, direction}; }
constexpr Foot RightFoot(Direction direction) { return {Side::kRight, direction}; }

// Device::Find takes the first row with a matching key, so a second row for the same key in one
// table would have no effect. Several keys may share a button: W and the up arrow are both kWPADUp
// while pointing is on, yet step with different feet while it is off. Devices keep a span over
// their table and pointers to its rows, so a table must outlive them.
inline constexpr Binding kFirstKeys[] = {
    {MouseKey(SDL_BUTTON_LEFT), kWPADA},
    {SDL_SCANCODE_RETURN, kWPADA},
    {SDL_SCANCODE_SPACE, kWPADA},
    {MouseKey(SDL_BUTTON_RIGHT), kWPADB},
    {SDL_SCANCODE_BACKSPACE, kWPADB},
    {SDL_SCANCODE_ESCAPE, kWPADPlus},
    {SDL_SCANCODE_F1, kWPADHome},
    {SDL_SCANCODE_W, kWPADUp, LeftFoot(Direction::kUp)},
    {SDL_SCANCODE_D, kWPADRight, LeftFoot(Direction::kRight)},
    {SDL_SCANCODE_S, kWPADDown, LeftFoot(Direction::kDown)},
    {SDL_SCANCODE_A, kWPADLeft, LeftFoot(Direction::kLeft)},
    {SDL_SCANCODE_UP, kWPADUp, RightFoot(Direction::kUp)},
    {SDL_SCANCODE_RIGHT, kWPADRight, RightFoot(Direction::kRight)},
    {SDL_SCANCODE_DOWN, kWPADDown, RightFoot(Direction::kDown)},
    {SDL_SCANCODE_LEFT, kWPADLeft, RightFoot(Direction::kLeft)},
};

// Shares no keyboard key with kFirstKeys, so one keyboard can serve both tables at once; a new row
// must keep to that. I J K L and the number pad's 8 4 5 6 repeat the shape of W A S D, with 5 and
// not 2 as down. No row gives kWPADHome.
inline constexpr Binding kSecondKeys[] = {
    {SDL_SCANCODE_KP_ENTER, kWPADA},
    {SDL_SCANCODE_RSHIFT, kWPADA},
    {SDL_SCANCODE_KP_0, kWPADB},
    {SDL_SCANCODE_RCTRL, kWPADB},
    {SDL_SCANCODE_KP_PLUS, kWPADPlus},
    {SDL_SCANCODE_I, kWPADUp, LeftFoot(Direction::kUp)},
    {SDL_SCANCODE_L, kWPADRight, LeftFoot(Direction::kRight)},
    {SDL_SCANCODE_K, kWPADDown, LeftFoot(Direction::kDown)},
    {SDL_SCANCODE_J, kWPADLeft, LeftFoot(Direction::kLeft)},
    {SDL_SCANCODE_KP_8, kWPADUp, RightFoot(Direction::kUp)},
    {SDL_SCANCODE_KP_6, kWPADRight, RightFoot(Direction::kRight)},
    {SDL_SCANCODE_KP_5, kWPADDown, RightFoot(Direction::kDown)},
    {SDL_SCANCODE_KP_4, kWPADLeft, RightFoot(Direction::kLeft)},
    // Only while this player's pointer is on the screen.
    {MouseKey(SDL_BUTTON_LEFT), kWPADA},
    {MouseKey(SDL_BUTTON_RIGHT), kWPADB},
};

// Y and X have an empty button, so they do nothing while pointing is on. With pointing off,
// pressing A steps down with the right foot, and letting go lifts the foot and then taps kWPADA. A
// row with that last flag must have a button, since Device::KeyUp reads it unchecked. B lacks the
// flag, so there it only steps.
inline constexpr Binding kGamepadButtons[] = {
    {SDL_CONTROLLER_BUTTON_START, kWPADPlus},
    {SDL_CONTROLLER_BUTTON_BACK, kWPADHome},
    {SDL_CONTROLLER_BUTTON_GUIDE, kWPADHome},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, kWPADUp, LeftFoot(Direction::kUp)},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, kWPADRight, LeftFoot(Direction::kRight)},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, kWPADDown, LeftFoot(Direction::kDown)},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, kWPADLeft, LeftFoot(Direction::kLeft)},
    {SDL_CONTROLLER_BUTTON_Y, {}, RightFoot(Direction::kUp)},
    {SDL_CONTROLLER_BUTTON_B, kWPADB, RightFoot(Direction::kRight)},
    {SDL_CONTROLLER_BUTTON_A, kWPADA, RightFoot(Direction::kDown), true},
    {SDL_CONTROLLER_BUTTON_X, {}, RightFoot(Direction::kLeft)},
};

// For a controller with an accelerometer in each hand, which is danced by really swinging it.
inline constexpr Binding kMotionPairButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, kWPADA},
    {SDL_CONTROLLER_BUTTON_B, kWPADB},
    {TriggerKey(SDL_CONTROLLER_AXIS_TRIGGERRIGHT), kWPADB},
    {TriggerKey(SDL_CONTROLLER_AXIS_TRIGGERLEFT), kWPADZ},
    {SDL_CONTROLLER_BUTTON_START, kWPADPlus},
    {SDL_CONTROLLER_BUTTON_BACK, kWPADHome},
    {SDL_CONTROLLER_BUTTON_GUIDE, kWPADHome},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, kWPADUp},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, kWPADRight},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, kWPADDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, kWPADLeft},
};

}  // namespace platform::input
