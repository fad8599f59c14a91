/*
 * Carries values between a box's controls, its members and the global settings. Open shows what
 * comes straight from the settings (radios and the font list), while ValuesToControls shows the
 * members. When a control is left, pressed or chosen, Exchange reads the box into the members and,
 * if no field is refused, Write stores the one setting that control stands for; radios skip the
 * exchange. The layout ties each control to its member and setting, so it must agree with the
 * seeded members.
 */
#include "dialogs/panels/operation_box_controller.h"

#include "dialogs/font_list.h"
#include "model/global_settings.h"
#include "platform/cp932.h"

namespace {

// The bounds of a 16-bit field without a range of its own.
constexpr NumberRange kShortRange{-32768.0, 32767.0};

// The text of the setting an edit field writes: the value in force.
std::string SettingText(const BoxField& field)
{
    // Meant for the two edit kinds alone, whose setting pointer is filled; they are also the only
    // kinds Exchange refuses.
    return field.control == BoxControl::WholeEdit ? FormatIntegerField(*field.shortSetting)
                                                  : FormatFloatField(*field.floatSetting);
}

}  // namespace

// The layout and the controls are kept by reference and must outlive the controller.
OperationBoxController::OperationBoxController(const BoxLayout& layout, std::vector<BoxValue> members,
                                               BoxControls& controls)
    : layout_(layout), members_(std::move(members)), controls_(controls)
{
}

void OperationBoxController::Open(const std::vector<std::string>& fontFamilies)
{
    for (const BoxField& field : layout_.fields) {
        if (field.control == BoxControl::Radio)
            controls_.SetChecked(field.id, *field.shortSetting == field.radioValue);
        if (field.control == BoxControl::FontList && layout_.fontTable) {
            std::vector<std::string>& table = *layout_.fontTable;
            table = BuildFontTable(fontFamilies);
            std::vector<std::string> names;
            // The table keeps its CP932 names and only the shown copies become UTF-8. Both have
            // the same order, so a list row is also the table index that Write looks up.
            for (const std::string& name : table) names.push_back(Cp932ToUtf8(name));
            controls_.SetItems(field.id, names);
            controls_.SetSelection(field.id, table.empty() ? -1 : FindFontEntry(table, g_fontName));
        }
    }
    ApplySwitch();
}

void OperationBoxController::ValuesToControls()
{
    for (const BoxField& field : layout_.fields) {
        switch (field.control) {
            case BoxControl::FloatEdit:
                controls_.SetText(field.id, FormatFloatField(FloatMember(field.member)));
                break;
            case BoxControl::WholeEdit:
                controls_.SetText(field.id, FormatIntegerField(IntMember(field.member)));
                break;
            case BoxControl::Check:
                controls_.SetChecked(field.id, IntMember(field.member) != 0);
                break;
            case BoxControl::List:
                controls_.SetItems(field.id, {field.items.begin(), field.items.end()});
                controls_.SetSelection(field.id, IntMember(field.member));
                break;
            // These have no member; Open has set them.
            case BoxControl::Radio:
            case BoxControl::FontList:
                break;
        }
    }
}

void OperationBoxController::ValuesFromControls()
{
    // The refusal is dropped. Fields ahead of a bad one have already reached their members; the
    // bad one and those after it keep the old values.
    Exchange();
}

void OperationBoxController::OnLeave(int id)
{
    if (const BoxField* field = Field(id)) ExchangeAndWrite(*field);
}

void OperationBoxController::OnPress(int id)
{
    const BoxField* field = Field(id);
    if (!field) return;
    if (field->control == BoxControl::Radio) {
        // No exchange runs, so a bad number elsewhere in the box cannot block the choice.
        // ApplySwitch must come after Write, because for a radio switch it reads the setting.
        Write(*field);
        ApplySwitch();
        return;
    }
    ExchangeAndWrite(*field);
}

void OperationBoxController::OnSelect(int id)
{
    if (const BoxField* field = Field(id)) ExchangeAndWrite(*field);
}

std::optional<OperationBoxController::Refusal> OperationBoxController::Exchange()
{
    for (const int id : layout_.exchangeOrder) {
        const BoxField* field = Field(id);
        // Skips ids without a field and controls without a member, such as font list 1212, which
        // stands in the text box's order with member -1.
        if (!field || field->member < 0 || std::size_t(field->member) >= members_.size()) continue;
        BoxValue& member = members_[std::size_t(field->member)];
        switch (field->control) {
            case BoxControl::FloatEdit: {
                const FieldReading reading = ReadFloatField(controls_.Text(id), field->range);
                if (!reading.Taken()) return Refusal{id, reading.refusal};
                member = float(reading.value);
                break;
            }
            case BoxControl::WholeEdit: {
                // The 16-bit bounds apply when a field has no range, so the later cast to int16_t
                // loses nothing.
                const FieldReading reading =
                    ReadIntegerField(controls_.Text(id), field->range.value_or(kShortRange));
                if (!reading.Taken()) return Refusal{id, reading.refusal};
                member = std::int32_t(reading.value);
                break;
            }
            case BoxControl::Check:
                member = std::int32_t(controls_.Checked(id) ? 1 : 0);
                break;
            case BoxControl::List:
                member = std::int32_t(controls_.Selection(id));
                break;
            case BoxControl::Radio:
            case BoxControl::FontList:
                break;
        }
    }
    return std::nullopt;
}

void OperationBoxController::ExchangeAndWrite(const BoxField& field)
{
    if (const std::optional<Refusal> refusal = Exchange()) {
        // Field cannot give null here, as Exchange reports only ids it has found. The refused
        // field may be another than the one just left: with "abc" in 1150, leaving 1152 stores no
        // angle.
        controls_.Refuse(refusal->id, refusal->message, SettingText(*Field(refusal->id)));
        return;
    }
    Write(field);
    if (field.control == BoxControl::Check) ApplySwitch();
}

void OperationBoxController::Write(const BoxField& field)
{
    switch (field.control) {
        case BoxControl::FloatEdit:
            *field.floatSetting = FloatMember(field.member);
            // A text height of 5 typed into 1213 or 1219 goes to g_textWidth too.
            if (field.floatSetting2) *field.floatSetting2 = FloatMember(field.member);
            break;
        case BoxControl::WholeEdit:
            *field.shortSetting = std::int16_t(IntMember(field.member));
            break;
        case BoxControl::Check:
            *field.shortSetting = IntMember(field.member) != 0 ? 1 : 0;
            break;
        case BoxControl::Radio:
            *field.shortSetting = field.radioValue;
            break;
        case BoxControl::List:
            // With no entry selected (-1) the setting keeps its value.
            if (IntMember(field.member) >= 0) *field.shortSetting = std::int16_t(IntMember(field.member));
            break;
        case BoxControl::FontList: {
            // The row is read from the control itself, since no member holds it.
            const int index = controls_.Selection(field.id);
            const std::vector<std::string>* table = layout_.fontTable;
            if (table && index >= 0 && std::size_t(index) < table->size())
                SetFontName((*table)[std::size_t(index)]);
            break;
        }
    }
}

void OperationBoxController::ApplySwitch()
{
    if (!layout_.enabling) return;
    const BoxField* toggle = Field(layout_.enabling->switchId);
    if (!toggle) return;
    // An on switch disables its fields and an off one enables them again. In the corner box
    // g_cornerMode 0 matches radio 1163, so 1169 and 1166 are disabled; pressing 1164 stores 1 and
    // frees them.
    const bool on = toggle->control == BoxControl::Radio ? *toggle->shortSetting == toggle->radioValue
                                                         : IntMember(toggle->member) != 0;
    for (const int id : layout_.enabling->disables) controls_.SetEnabled(id, !on);
}

const BoxField* OperationBoxController::Field(int id) const
{
    for (const BoxField& field : layout_.fields)
        if (field.id == id) return &field;
    return nullptr;
}

float OperationBoxController::FloatMember(int index) const
{
    // A missing index, such as -1, and a member holding the other type both read as 0 instead of
    // throwing.
    if (index < 0 || std::size_t(index) >= members_.size()) return 0.0f;
    const float* value = std::get_if<float>(&members_[std::size_t(index)]);
    return value ? *value : 0.0f;
}

std::int32_t OperationBoxController::IntMember(int index) const
{
    if (index < 0 || std::size_t(index) >= members_.size()) return 0;
    const std::int32_t* value = std::get_if<std::int32_t>(&members_[std::size_t(index)]);
    return value ? *value : 0;
}
