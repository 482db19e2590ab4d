#pragma once

// One saved macro in the macro studio's list: its switch, name, summary, description, trigger
// picker, test/edit/delete buttons and its steps, wrapped onto as many lines as they take. The row
// is kept while its macro exists and shown again on every change, so a publish never replaces the
// widget under the pointer. Names, descriptions and step labels of any length are cut to a bounded
// length and elided where they do not fit.

#include <cstdint>
#include <optional>
#include <string_view>

#include <QColor>
#include <QString>

#include "TarnInput/Screens/Widgets/RoundedPlate.h"
#include "TarnInputCore/Model/Macros/InputMacro.h"
#include "TarnKit/Localization/TarnLanguage.h"

class QComboBox;

namespace tarn {
class TarnGlassButton;
}

namespace tarn::input {

class CapsuleChip;
class ElidedLabel;
class StepStrip;
class SwitchToggle;

// Puts the "no button" entry and the three mouse buttons into a trigger picker, labelled in
// `language`; entry 0 stands for no button, the others for the buttons' raw values.
void labelTriggerPicker(QComboBox* picker, std::string_view noneEN, std::string_view noneTR, TarnLanguage language);
// A step's badge as the builder and the saved list show it, in `language`; a label the user wrote
// in the settings file is cut to a chip's length.
inline constexpr int kStepBadgeCharacters = 40;
QString stepBadgeText(const MacroStep& step, TarnLanguage language);
// The picker entry of a trigger, and the trigger of an entry (none for entry 0).
int triggerPickerIndex(std::optional<std::int64_t> buttonNumber);
std::optional<std::int64_t> triggerAtPickerIndex(int index);

class MacroStudioRow : public RoundedPlate {
    Q_OBJECT

public:
    explicit MacroStudioRow(const QColor& accent, QWidget* parent = nullptr);

    // `durationMs`: about how long the macro plays.
    void display(const InputMacro& macro, std::int64_t durationMs, TarnLanguage language);

signals:
    void toggleRequested();
    void triggerChosen(std::optional<std::int64_t> buttonNumber);
    void testRequested();
    void editRequested();
    void removeRequested();

private:
    // Each step by its Linux badge; the names of the arrows and the space bar follow `language`.
    void displaySteps(const std::vector<MacroStep>& steps, TarnLanguage language);

    SwitchToggle* m_switch;
    ElidedLabel* m_name;
    CapsuleChip* m_summary;
    ElidedLabel* m_description;
    QComboBox* m_trigger;
    TarnGlassButton* m_test;
    StepStrip* m_steps;
    std::optional<std::vector<MacroStep>> m_shownSteps;
    TarnLanguage m_shownLanguage = TarnLanguage::en;
};

} // namespace tarn::input
