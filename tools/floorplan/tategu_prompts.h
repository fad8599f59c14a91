// The texts the door and window tool writes into the operation-message window
// and its one message box.
#pragma once

inline constexpr char kFittingStartPrompt[] = "建具を作図します。開始位置をクリックしてください。";
inline constexpr char kFittingEndPrompt[] = "終了位置をクリックしてください。";
inline constexpr char kFittingDirectionPrompt[] = "作図方向をクリックしてください。";
inline constexpr char kOpeningSidePrompt[] = "方向をクリック／キャンセル:右クリック";
// The opening's next point: after a click, and after a step back.
inline constexpr char kOpeningNextPointPrompt[] = "次点:クリック／終点:ダブルクリック／キャンセル:右クリック";
inline constexpr char kOpeningStepBackPrompt[] = "次点:クリック／終点:Ｗクリック／キャンセル:右クリック";
inline constexpr char kTooManyCorners[] = "最大コーナー数をオーバーしました。";
