// CEnvironSetDlg "柱・壁属性設定": the names of the five pillar kinds (12 CP932
// bytes each), the pillar size, the wall width and the wall colour. The
// colour dialog it opens keeps its own custom colours for the run.
#pragma once

#include "formats/settings/settings_commands.h"

#include <QDialog>

#include <array>
#include <optional>

class CColourButton;
class QLineEdit;
class UserServices;

class CEnvironSetDlg : public QDialog {
    Q_OBJECT
public:
    CEnvironSetDlg(const PillarWallSettings& settings, UserServices& services, QWidget* parent = nullptr);

    // Takes the values, or shows the refusal of the first field that has none.
    void accept() override;

    QLineEdit* NameField(int kind) const { return nameFields_[std::size_t(kind)]; }
    QLineEdit* PillarSizeField() const { return pillarSize_; }
    QLineEdit* WallWidthField() const { return wallWidth_; }
    CColourButton* WallColourButton() const { return wallColour_; }

    PillarWallSettings m_settings;  // as given; the values taken after OK

private:
    void ValuesToControls();
    bool ValuesFromControls();
    void OnWallColour();

    UserServices& services_;
    std::array<QLineEdit*, kPillarKindCount> nameFields_{};
    QLineEdit* pillarSize_;
    QLineEdit* wallWidth_;
    CColourButton* wallColour_;
};

// Runs the dialog modally: the values on OK.
std::optional<PillarWallSettings> RunEnvironSetDlg(const PillarWallSettings& settings, UserServices& services,
                                                   QWidget* parent);
