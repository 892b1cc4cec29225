#pragma once

#include <string>

#include "engine/input/input.h"

// Input as a player gives it. Each runs the frames that it takes, so its effects are there when it returns.
// Positions are in pixels from the bottom left. Objects react only while there is an EventSystem.
// For anything finer, such as two fingers that move in one frame, use Input::Inject... and RunFrames.
namespace waystone::test {

// With the mouse, whose left button is also touch 0.
void MoveTo(float x, float y);
void Press(float x, float y, int button = 0);
void Release(int button = 0);
void Tap(float x, float y, int button = 0);
/// Presses, moves in `frames` even steps, and releases in the frame after.
void Drag(float x1, float y1, float x2, float y2, int frames = 5);
/// Positive is away from the user.
void Wheel(float x, float y, float notches);

void Finger(int fingerId, TouchPhase phase, float x, float y);

/// Down and up, while `modifier` is held.
void Key(KeyCode key, KeyCode modifier = KeyCode::None);
void Type(std::string text);

}  // namespace waystone::test
