// What the floor-plan tools tell the user: prompts in the operation-message
// window, the beep of a refused click and the message of the corner limit.
#pragma once

#include <string>

class CQuendolView;

// The most corners (or points) a wall, a room by lines or a flight of stairs
// holds; the next click is refused with kCornerLimitMessage.
inline constexpr int kMostCorners = 39;
inline constexpr char kCornerLimitMessage[] = "最大コーナー数をオーバーしました。";

// Writes the prompt (UTF-8) into the operation-message window, not as an alert.
void ShowToolPrompt(CQuendolView& v, const std::string& prompt);
void RefuseWithBeep(CQuendolView& v);
void ShowCornerLimitMessage(CQuendolView& v);
