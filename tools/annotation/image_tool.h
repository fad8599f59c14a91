// The image tool (general tool 11): the user clicks the start corner and a
// second point that fixes one side, horizontal or vertical, as the rubber
// line shows it; then chooses the image file, and the picture is placed as
// an image element (kind 80) whose other side keeps the picture's
// proportions. The element stores the file's path; the painter reads the
// picture from there.
#pragma once

#include "tools/framework/draw_tool.h"

class Profile;

class CImageTool : public CDrawTool {
public:
    CImageTool();

    int OnLButtonUp(CQuendolView& v, unsigned flags, IntPoint p) override;
    // The rubber line from the start corner and the snap marker.
    void OnMouseMove(CQuendolView& v, unsigned flags, IntPoint p) override;
    // Both give the image up after the first click.
    void OnRButtonDown(CQuendolView& v, unsigned flags, IntPoint p) override;
    void OnEndCommand(CQuendolView& v) override;
    // After a repaint: the cross at the first corner.
    void RestoreFeedback(CQuendolView& v) override;

    // The work of a click: the start corner, or the second point and the
    // image.
    void PlaceImage(CQuendolView& v, IntPoint p);

    // Where the folder of the chosen file is remembered; null for the user's
    // "TrellCAD.ini".
    Profile* m_folderProfile = nullptr;

private:
    // The image of the two clicks (m_x, m_y [0] and [1], their logical
    // points m_anchor and `second`) from the file the user chooses.
    void AddImage(CQuendolView& v, IntPoint second);
    // Wipes the rubber line and the start cross; no point held.
    void EndImage(CQuendolView& v);
};
