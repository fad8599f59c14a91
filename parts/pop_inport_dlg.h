// The parts picker "部品データ": the parts folder's sub-folders and part
// files as a tree; the part chosen is read into g_partsEntityList and shown
// scaled to fit with its size; its base point, scale and angle go to the
// values the parts tool places it by (g_partRefPointKind with g_partRefX
// and g_partRefY, g_partScale, g_partAngle). Every opening starts with no
// part; closing the picker empties the part.
#pragma once

#include "dialogs/field_refusal.h"
#include "dialogs/number_fields.h"
#include "dialogs/panels/floating_picker.h"
#include "parts/part_extent.h"

#include <functional>
#include <optional>
#include <string>

class CPreviewBox;
class QComboBox;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class UserServices;

// The scale (a factor) and the angle (degrees) a part is placed by.
inline constexpr NumberRange kPartScaleRange{0.001, 1000.0};
inline constexpr NumberRange kPartAngleRange{-360.0, 360.0};

class CPopInportDlg : public FloatingPicker {
    Q_OBJECT
public:
    // `showNotice` writes into the message window (UTF-8).
    CPopInportDlg(UserServices& userServices, std::function<void(const std::string&)> showNotice,
                  QWidget* parent);
    ~CPopInportDlg() override;

    QTreeWidget* Tree() const { return m_tree; }
    CPreviewBox* Preview() const { return m_preview; }
    QComboBox* BasePointList() const { return m_basePointList; }
    QLineEdit* ScaleEdit() const { return m_scaleEdit; }
    QLineEdit* AngleEdit() const { return m_angleEdit; }
    // The extent of the part chosen; nothing before a part is read, or for a
    // part of which no entity counts.
    const std::optional<PartExtent>& Extent() const { return m_extent; }

private:
    // Data exchange: the settings into the controls, and a field's text
    // into its setting when the field is left.
    void ShowSettings();
    void TakeField(QLineEdit& field, float& setting, NumberRange range);

    void OnSelChanged(QTreeWidgetItem* item);
    void OnBasePointChange(int index);
    void OnScaleChange();
    // The reference point of the extent by g_partRefPointKind.
    void SetReferencePoint();
    void Repaint();

    QTreeWidget* m_tree;
    CPreviewBox* m_preview;
    CPreviewBox* m_caption;
    QComboBox* m_basePointList;
    QLineEdit* m_scaleEdit;
    QLineEdit* m_angleEdit;
    std::optional<PartExtent> m_extent;
    double m_captionScale = 1.0;  // the scale typed, which the caption shows
    UserServices& services_;
    FieldRefusal refusal_;
};
