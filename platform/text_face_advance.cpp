/*
 * Holds one process-wide pointer to the installed advances and answers through it, or with plain
 * cells.
 */
#include "platform/text_face_advance.h"

#include <algorithm>
#include <atomic>

namespace {

std::atomic<const TextFaceAdvances*> g_advances{nullptr};

}  // namespace

void InstallTextFaceAdvances(const TextFaceAdvances* advances)
{
    // Pairs with the acquire in FaceAdvanceOf: a thread that sees the pointer also sees the object
    // built before it.
    g_advances.store(advances, std::memory_order_release);
}

FaceAdvance FaceAdvanceOf(std::string_view faceName)
{
    const TextFaceAdvances* advances = g_advances.load(std::memory_order_acquire);
    if (!advances) return kCellAdvance;
    const FaceAdvance face = advances->AdvanceOf(faceName);
    // The cells first: an advance that is no number reads as them.
    return {std::max(kCellAdvance.cellsPerByte, face.cellsPerByte),
            std::max(kCellAdvance.heightsPerByte, face.heightsPerByte)};
}
