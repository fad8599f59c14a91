// The frame the two distance dialogs ("建具距離指定") share: the picture on
// the left, the fields with their labels and units, and the buttons "実　行"
// and "キャンセル". The dialogs' members go to the fields when it opens and
// come back on OK; a refused field keeps the dialog open, with its message,
// the focus on the field.
#pragma once

#include <QDialog>
#include <QImage>

#include <cstdint>
#include <string>

class QGridLayout;
class QLineEdit;
class UserServices;

class DistanceDialog : public QDialog {
    Q_OBJECT
public:
    void accept() override;

protected:
    DistanceDialog(UserServices& services, const QImage& picture, QWidget* parent);

    // A row of a label, an edit field and the unit "㎜" when `millimetres`.
    QLineEdit* AddField(const char* label, bool millimetres);
    // A length field's value, or false after refusing it.
    bool TakeDistance(QLineEdit* field, float& value);
    bool TakeWallCount(QLineEdit* field, std::int32_t& value);
    static void ShowDistance(QLineEdit* field, float value);

    // Dialog data exchange: the members into the fields, and back (false
    // when a field is refused).
    virtual void ValuesToControls() = 0;
    virtual bool ValuesFromControls() = 0;

private:
    bool Refuse(QLineEdit* field, const std::string& message);

    UserServices& services_;
    QGridLayout* fields_ = nullptr;
};
