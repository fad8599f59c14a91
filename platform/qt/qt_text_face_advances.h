// The faces' advances (platform/text_face_advance.h) as Qt draws the faces,
// worked out once for each installed family a face name comes to.
#pragma once

#include "platform/text_face_advance.h"

#include <map>
#include <mutex>
#include <string>

class QtTextFaceAdvances final : public TextFaceAdvances {
public:
    // Every character of CP932 in the face the text painters ask for by
    // `faceName`, laid out once (some milliseconds) and kept for its family.
    // Safe from any thread.
    FaceAdvance AdvanceOf(std::string_view faceName) const override;

private:
    mutable std::mutex mutex_;
    mutable std::map<std::string, FaceAdvance, std::less<>> families_;
    mutable std::map<std::string, FaceAdvance, std::less<>> names_;
};

// Installs the process's one QtTextFaceAdvances (InstallTextFaceAdvances):
// at the start of a program that paints texts, once its QGuiApplication is
// made.
void InstallQtTextFaceAdvances();
