// CChangeImageDlg "画像作図属性変更": a placed image's rectangle, typed as two
// corners or as a first corner with a width and height, in user
// coordinates, and its file, with the picture fitted into a black preview
// and the file's pixel size and colour depth. OK wants the file to exist.
#pragma once

#include "dialogs/attributes/attribute_dialog.h"
#include "tools/framework/entity_recreation.h"

#include <array>
#include <string>

class CPreviewBox;
class Profile;
class QLabel;
class QLineEdit;
class QRadioButton;

struct ImageAttributes {
    float x1 = 0.0f;  // user coordinates: the first corner
    float y1 = 0.0f;
    float x2 = 0.0f;  // the second corner
    float y2 = 0.0f;
    std::string path;  // CP932
};

ImageAttributes ImageAttributesOf(const EntityRecord& image);
Recreation ImageRecreation(const EntityRecord& old, const ImageAttributes& fields);

// The second pair as the other mode shows it: mode 1 the width and height
// from the first corner, mode 0 the second corner.
std::array<float, 2> SecondPairInMode(float x1, float y1, float x2, float y2, int mode);

class CChangeImageDlg : public AttributeDialog {
    Q_OBJECT
public:
    // The folder of a chosen file is remembered in `folderProfile`.
    CChangeImageDlg(const ImageAttributes& fields, Profile& folderProfile, UserServices& services,
                    QWidget* parent = nullptr);
    ~CChangeImageDlg() override;

    const ImageAttributes& Fields() const { return fields_; }
    int SizeMode() const { return sizeMode_; }
    QRadioButton* ModeRadio(int mode) const { return modeRadios_.at(std::size_t(mode)); }
    // First X, first Y, second X, second Y.
    QLineEdit* CornerEdit(int index) const { return edits_.at(std::size_t(index)); }
    QLabel* SecondLabel(int axis) const { return secondLabels_.at(std::size_t(axis)); }
    QLineEdit* PathEdit() const { return pathEdit_; }
    QPushButton* BrowseButton() const { return browseButton_; }
    // The picture's width, height and depth as shown.
    QLabel* InfoLabel(int index) const { return infoLabels_.at(std::size_t(index)); }
    CPreviewBox* Preview() const { return preview_; }

protected:
    bool TakeFields() override;

private:
    // The four numbers checked with the messages of `mode`.
    bool CheckCorners(int mode, ImageAttributes& taken);
    void SwitchMode(int mode);
    void Browse();
    void ShowPicture();

    ImageAttributes fields_;
    Profile& folderProfile_;
    int sizeMode_ = 0;
    CPreviewBox* preview_;
    std::array<QLabel*, 3> infoLabels_{};
    std::array<QRadioButton*, 2> modeRadios_{};
    std::array<QLineEdit*, 4> edits_{};
    std::array<QLabel*, 2> secondLabels_{};
    QPushButton* browseButton_;
    QLineEdit* pathEdit_;
};
