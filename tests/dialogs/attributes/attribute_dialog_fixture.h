// What the tests of the attribute dialogs on their own share: records made
// in place, the dialog's labels, a render as a test artefact and OK pressed
// on a shown dialog with the scripted user services.
#pragma once

#include "dialogs/attributes/attribute_dialog.h"
#include "model/entity_record.h"
#include "platform/scripted_user_services.h"
#include "support/test_artefacts.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

inline constexpr float kX = 160160.0f;
inline constexpr float kY = 68250.0f;

inline EntityRecord Record(std::int16_t kind, std::int16_t subkind, std::int16_t penCode,
                           std::vector<float> values, std::vector<std::int16_t> codes = {})
{
    EntityRecord e;
    e.kind = kind;
    e.subkind = subkind;
    e.penCode = penCode;
    e.floor = 1;
    e.layer = 3;
    e.values.assign(values.begin(), values.end());
    e.codes.assign(codes.begin(), codes.end());
    e.valueCount = std::int16_t(values.size());
    return e;
}

inline std::vector<float> Values(const EntityRecord& e)
{
    return {e.values.begin(), e.values.end()};
}

inline std::vector<std::string> Labels(const QWidget& dialog)
{
    std::vector<std::string> texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) texts.push_back(label->text().toStdString());
    return texts;
}

inline bool Has(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

inline void Render(QWidget& dialog, const char* name)
{
    dialog.adjustSize();
    EXPECT_TRUE(dialog.grab().save(TestArtefactPath(QString("%1.png").arg(name))));
}

class AttributeDialogsTest : public ::testing::Test {
protected:
    // Shown and pressed OK; whether the dialog ended with it.
    bool PressOk(AttributeDialog& dialog)
    {
        if (!dialog.isVisible()) {
            dialog.show();
            dialog.activateWindow();
            QApplication::processEvents();
        }
        dialog.OkButton()->click();
        return dialog.result() == QDialog::Accepted;
    }
    // Each step types into one field and presses OK, which refuses with the
    // step's message.
    struct RefusedStep {
        QLineEdit* edit;
        const char* text;
        const char* message;
    };
    void ExpectRefusals(AttributeDialog& dialog, std::initializer_list<RefusedStep> steps)
    {
        std::vector<std::string> expected;
        for (const RefusedStep& step : steps) {
            step.edit->setText(QString::fromUtf8(step.text));
            EXPECT_FALSE(PressOk(dialog)) << step.text;
            expected.push_back(step.message);
        }
        EXPECT_EQ(services_.MessageTexts(), expected);
    }
    ScriptedUserServices services_;
};
