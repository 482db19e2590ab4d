/*
 * Builds and refreshes the editor for one application profile. It has a header with the enabled
 * switch, names and remove button, a row of wheel, smooth-scroll and speed overrides, and one row
 * per mouse button with an action picker and a macro picker. The card keeps a copy of the profile.
 * Every user edit goes through edit, which changes a fresh copy and hands it to the view model,
 * while showProfile replaces the kept copy and redraws the controls. Texts are rewritten only when
 * the language has changed since they were last shown. Two free functions map a tri-state override
 * to and from an optional flag through one table.
 */
#include "TarnInput/Screens/Profiles/AppProfileEditorCard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>
#include <fmt/format.h>

#include "TarnInput/Screens/Controls/CapsuleChip.h"
#include "TarnInput/Screens/Controls/ContinuousSlider.h"
#include "TarnInput/Screens/Controls/SwitchToggle.h"
#include "TarnInput/Screens/Controls/SymbolButton.h"
#include "TarnInput/Screens/Profiles/MacroChoiceModel.h"
#include "TarnInput/Screens/Widgets/ElidedLabel.h"
#include "TarnInput/Screens/Widgets/ScreenParts.h"
#include "TarnInput/ViewModel/ScreenModels/ProfilesViewModel.h"
#include "TarnKit/UI/Glass/TarnGlassTokens.h"
#include "TarnKit/UI/Text/TarnQString.h"
#include "TarnKit/UI/Text/TarnTextStyles.h"

namespace tarn::input {

namespace {

constexpr double kCornerRadius = 12;
// The bounds for the macro pickers' width: narrower measured widths are raised to 210 and wider
// ones cut to 360.
constexpr int kMacroPickerWidth = 210;
constexpr int kWidestMacroPicker = 360;

// One override state and the value it stores; global stores no value.
struct TriStateRow {
    TriStateOverride state;
    std::optional<bool> value;
};

// One table for both directions of the mapping.
constexpr std::array<TriStateRow, 3> kTriStateRows {{
    {TriStateOverride::global, std::nullopt},
    {TriStateOverride::enabled, true},
    {TriStateOverride::disabled, false},
}};

struct ButtonRowText {
    std::string_view en;
    std::string_view tr;
};

// In the order of kAllMouseButtonKinds.
constexpr std::array<ButtonRowText, 3> kButtonRowTexts {{
    {"Middle Click (Wheel)", "Orta Tık (Tekerlek)"},
    {"Side Button 4 (Back)", "Yan Tuş 4 (Geri)"},
    {"Side Button 5 (Forward)", "Yan Tuş 5 (İleri)"},
}};

// Returns the colour with its alpha replaced by `opacity`, on a scale of 0 to 1, whatever alpha it
// had before. For example, 0.38 gives the badge's translucent fill.
QColor faded(QColor color, double opacity)
{
    color.setAlphaF(static_cast<float>(opacity));
    return color;
}

// Builds the string from the view's bytes as UTF-8 with an explicit length, so the view needs no
// terminator.
QString tagText(std::string_view tag)
{
    return QString::fromUtf8(tag.data(), static_cast<qsizetype>(tag.size()));
}

// Shows the entry tagged `tag`; none when no entry has it.
void showTag(QComboBox* picker, const QString& tag)
{
    // Blocked so that showing the stored tag emits none of the picker's signals.
    const QSignalBlocker blocker(picker);
    picker->setCurrentIndex(picker->findData(tag));
}

// Relabels an existing entry only; an index past the last entry is ignored.
void setEntryText(QComboBox* picker, int index, const QString& label)
{
    if (index < picker->count()) {
        picker->setItemText(index, label);
    }
}

} // namespace

// Finds the row holding the same optional value: nullopt gives global, true gives enabled and
// false gives disabled. The three rows cover every value an optional bool can hold.
TriStateOverride triStateOverride(std::optional<bool> value)
{
    for (const auto& row : kTriStateRows) {
        if (row.value == value) {
            return row.state;
        }
    }
    return TriStateOverride::global;
}

// The reverse lookup: enabled gives true and disabled gives false; global, or a state found in no
// row, gives no value.
std::optional<bool> overrideValue(TriStateOverride state)
{
    for (const auto& row : kTriStateRows) {
        if (row.state == state) {
            return row.value;
        }
    }
    return std::nullopt;
}

// Order matters. Each build step appends to the column created here by way of layout(), so the
// steps must follow it and run in the order their sections appear. showProfile comes last because
// it writes into the controls they made.
AppProfileEditorCard::AppProfileEditorCard(const AppInputProfile& profile, bool isCurrentlyActive,
    ProfilesViewModel& viewModel, MacroChoiceModel& macroChoices, QColor accent, QWidget* parent)
    : RoundedPlate(kCornerRadius, TarnGlassTokens::surface2(), parent)
    , m_viewModel(viewModel)
    , m_macroChoices(macroChoices)
    , m_accent(accent)
    , m_profile(profile)
    , m_isCurrentlyActive(isCurrentlyActive)
{
    setObjectName(QString::fromStdString("profile:" + profile.id.toString()));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(12);
    buildHeader();
    buildOverrides();
    auto* divider = new RoundedPlate(0, TarnGlassTokens::borderSubtle());
    divider->setFixedHeight(1);
    column->addWidget(divider);
    buildButtonRows();
    showProfile(profile, isCurrentlyActive);
}

void AppProfileEditorCard::buildHeader()
{
    auto* header = makeRow(10);
    m_enabled = new SwitchToggle;
    m_enabled->setObjectName("profileEnabled");
    m_enabled->setControlSize(SwitchToggle::Size::small);
    m_enabled->setAccent(m_accent);
    // The switch's state after a click becomes the enabled flag of an edited copy of the profile.
    connect(m_enabled, &QAbstractButton::clicked, this,
        [this](bool enabled) { edit([enabled](AppInputProfile& profile) { profile.isEnabled = enabled; }); });

    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    auto* nameRow = makeRow(7);
    m_name = makeElidedLabel(13.5, QFont::Bold, Qt::white);
    m_name->setObjectName("profileName");
    m_activeBadge = new CapsuleChip;
    m_activeBadge->setObjectName("activeBadge");
    m_activeBadge->setTextFont(TarnTextStyles::systemFont(9.5, QFont::Black, TarnFontDesign::monospaced));
    m_activeBadge->setColors(Qt::white, faded(TarnGlassTokens::success(), 0.38));
    nameRow->addWidget(m_name);
    nameRow->addWidget(m_activeBadge);
    nameRow->addStretch(1);
    m_bundle = makeElidedLabel(10.5, QFont::Normal, TarnGlassTokens::textMuted(), TarnFontDesign::monospaced);
    m_bundle->setObjectName("profileBundleID");
    names->addLayout(nameRow);
    names->addWidget(m_bundle);

    auto* trash = new SymbolButton("trash", TarnGlassTokens::danger(), 15);
    trash->setObjectName("removeProfile");
    // The profile goes at once; the screen drops this card after control is back.
    connect(trash, &QAbstractButton::clicked, this, [this] { m_viewModel.removeProfile(m_profile); });

    header->addWidget(m_enabled);
    header->addLayout(names, 1);
    header->addWidget(trash);
    // layout() is the column created in the constructor, hence the cast.
    static_cast<QVBoxLayout*>(layout())->addLayout(header);
}

// Adds one blank entry per kAllTriStateOverrides value, and syncTexts labels them later. The
// activated index picks the state at that position, and that state is turned into the optional
// stored in `field` of an edited copy. Choosing the global entry stores nullopt.
QComboBox* AppProfileEditorCard::triStatePicker(
    const char* name, int width, std::optional<bool> AppInputProfile::*field)
{
    auto* picker = new QComboBox;
    picker->setObjectName(name);
    fitPickerToEntries(picker, width);
    for (std::size_t index = 0; index < kAllTriStateOverrides.size(); ++index) {
        picker->addItem(QString());
    }
    connect(picker, &QComboBox::activated, this, [this, field](int chosen) {
        const auto value = overrideValue(kAllTriStateOverrides.at(static_cast<std::size_t>(chosen)));
        edit([field, value](AppInputProfile& profile) { profile.*field = value; });
    });
    return picker;
}

void AppProfileEditorCard::buildOverrides()
{
    auto* row = makeRow(14);
    const auto secondary = TarnGlassTokens::textSecondary();

    auto* wheelGroup = makeRow(6);
    m_wheelLabel = makeTextLabel(11.5, QFont::Normal, secondary, false);
    m_wheel = triStatePicker("wheelOverride", 108, &AppInputProfile::reverseMouseWheelOverride);
    wheelGroup->addWidget(m_wheelLabel);
    wheelGroup->addWidget(m_wheel);

    auto* smoothGroup = makeRow(6);
    m_smoothLabel = makeTextLabel(11.5, QFont::Normal, secondary, false);
    m_smooth = triStatePicker("smoothOverride", 102, &AppInputProfile::smoothScrollOverride);
    smoothGroup->addWidget(m_smoothLabel);
    smoothGroup->addWidget(m_smooth);

    auto* speedGroup = makeRow(6);
    m_customSpeed = makeCheckBox("customSpeed");
    m_customSpeed->setFont(TarnTextStyles::systemFont(11.5));
    QPalette palette = m_customSpeed->palette();
    palette.setColor(QPalette::WindowText, secondary);
    m_customSpeed->setPalette(palette);
    // Unchecking stores no speed, which hides the slider and its value once the profile is shown
    // again.
    connect(m_customSpeed, &QAbstractButton::clicked, this, [this](bool on) {
        // The global speed as it is at this moment, unclamped, seeds the profile's own speed.
        const auto speed = on ? std::optional<double>(m_viewModel.settings().scrollSpeedMultiplier) : std::nullopt;
        edit([speed](AppInputProfile& profile) { profile.scrollSpeedMultiplierOverride = speed; });
    });
    // Ranges from kSlowestSpeed to kFastestSpeed in steps of kSpeedStep. It is visible only while
    // the profile has a speed of its own.
    m_speedSlider = new ContinuousSlider(kSlowestSpeed, kFastestSpeed, kSpeedStep);
    m_speedSlider->setObjectName("speedSlider");
    m_speedSlider->setAccent(m_accent);
    m_speedSlider->setFixedWidth(120);
    // Every step of a drag is one update, saved as it happens.
    connect(m_speedSlider, &ContinuousSlider::valueMoved, this, [this](double speed) {
        edit([speed](AppInputProfile& profile) { profile.scrollSpeedMultiplierOverride = speed; });
    });
    m_speedValue = makeTextLabel(TarnTextStyle::subheadline, QFont::Bold, Qt::white, false, TarnFontDesign::monospaced);
    m_speedValue->setObjectName("speedValue");
    m_speedValue->setFixedWidth(44);
    m_speedValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    speedGroup->addWidget(m_customSpeed);
    speedGroup->addWidget(m_speedSlider);
    speedGroup->addWidget(m_speedValue);

    row->addLayout(wheelGroup);
    row->addLayout(smoothGroup);
    row->addLayout(speedGroup);
    row->addStretch(1);
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
}

void AppProfileEditorCard::buildButtonRows()
{
    auto* rows = new QVBoxLayout;
    rows->setSpacing(6);
    // One row per button kind, with its label and pickers stored at the same index. The pickers
    // are named after the button's raw value.
    for (std::size_t index = 0; index < kAllMouseButtonKinds.size(); ++index) {
        const auto button = rawValue(kAllMouseButtonKinds[index]);
        auto* row = makeRow(10);
        m_buttonLabels[index] = makeTextLabel(11.5, QFont::Medium, TarnGlassTokens::textPrimary(), false);
        m_buttonLabels[index]->setFixedWidth(165);

        auto* action = new QComboBox;
        action->setObjectName(QStringLiteral("profileAction%1").arg(button));
        fitPickerToEntries(action, 220);
        // Entry 0 carries kGlobalActionTag, and entry i + 1 carries the raw value of the i-th
        // action. syncTexts relabels this layout and chooseAction decodes it; the item data, not
        // the index, identifies the choice.
        action->addItem(QString(), tagText(kGlobalActionTag));
        for (const auto choice : kAllMouseButtonActions) {
            action->addItem(QString(), tagText(rawValue(choice)));
        }
        connect(action, &QComboBox::activated, this,
            [this, action, button](int chosen) { chooseAction(button, action->itemData(chosen).toString()); });
        m_actionPickers[index] = action;

        auto* macro = new QComboBox;
        macro->setObjectName(QStringLiteral("profileMacro%1").arg(button));
        // Sized by syncControls from the widest entry: the picker's own sizing would measure each.
        macro->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // All three pickers show the same model, so they list the same macros.
        macro->setModel(&m_macroChoices);
        // One line each: the open list then lays out thousands of entries without measuring them.
        if (auto* list = qobject_cast<QListView*>(macro->view())) {
            list->setUniformItemSizes(true);
        }
        // Passes the chosen row's item data as text; chooseMacro decides from it whether to bind
        // or unbind.
        connect(macro, &QComboBox::activated, this,
            [this, macro, button](int chosen) { chooseMacro(button, macro->itemData(chosen).toString()); });
        m_macroPickers[index] = macro;

        row->addWidget(m_buttonLabels[index]);
        row->addWidget(action);
        row->addWidget(macro);
        row->addStretch(1);
        rows->addLayout(row);
    }
    static_cast<QVBoxLayout*>(layout())->addLayout(rows);
}

void AppProfileEditorCard::edit(const std::function<void(AppInputProfile&)>& change)
{
    // Applies `change` to a copy and sends the copy. m_profile itself is replaced only by
    // showProfile, so until then it still holds the earlier profile.
    AppInputProfile copy = m_profile;
    change(copy);
    m_viewModel.updateProfile(copy);
}

void AppProfileEditorCard::chooseAction(std::int64_t button, const QString& tag)
{
    // The global tag removes this button's override, and an action's tag sets it. A tag that
    // matches neither leaves the copy unchanged, though the copy is still sent.
    edit([button, tag](AppInputProfile& profile) {
        if (tag == tagText(kGlobalActionTag)) {
            profile.buttonActionOverrides.erase(button);
            return;
        }
        for (const auto action : kAllMouseButtonActions) {
            if (tag == tagText(rawValue(action))) {
                profile.buttonActionOverrides[button] = action;
                return;
            }
        }
    });
}

void AppProfileEditorCard::chooseMacro(std::int64_t button, const QString& tag)
{
    // kNoMacroTag removes the binding. Any other tag must parse as a Uuid to become the binding; a
    // tag that does not parse changes nothing.
    edit([button, tag](AppInputProfile& profile) {
        if (tag == tagText(kNoMacroTag)) {
            profile.macroBindings.erase(button);
        } else if (const auto id = Uuid::parse(tag.toStdString())) {
            profile.macroBindings[button] = *id;
        }
    });
}

// Keeps the given profile and activity flag, then redraws. Texts are rewritten only when the view
// model's language differs from the one last shown, so ordinary updates skip relabelling every
// picker.
void AppProfileEditorCard::showProfile(const AppInputProfile& profile, bool isCurrentlyActive)
{
    m_profile = profile;
    m_isCurrentlyActive = isCurrentlyActive;
    if (m_shownLanguage != m_viewModel.language()) {
        m_shownLanguage = m_viewModel.language();
        syncTexts();
    }
    syncControls();
}

void AppProfileEditorCard::syncTexts()
{
    m_activeBadge->setText(tarnQText("ACTIVE", "AKTİF", m_viewModel.language()));
    m_wheelLabel->setText(tarnQText("Wheel:", "Tekerlek:", m_viewModel.language()));
    m_smoothLabel->setText(tarnQText("Smooth:", "Akıcı:", m_viewModel.language()));
    // Each pair gives the label of one entry for the wheel picker and for the smooth picker, at
    // the same index in both; on the wheel, on and off read as Reversed and Natural.
    const std::array<std::pair<QString, QString>, 3> choices {{
        {tarnQText("Global", "Global", m_viewModel.language()), tarnQText("Global", "Global", m_viewModel.language())},
        {tarnQText("Reversed", "Ters", m_viewModel.language()), tarnQText("On", "Açık", m_viewModel.language())},
        {tarnQText("Natural", "Doğal", m_viewModel.language()), tarnQText("Off", "Kapalı", m_viewModel.language())},
    }};
    for (int index = 0; index < static_cast<int>(choices.size()); ++index) {
        setEntryText(m_wheel, index, choices[static_cast<std::size_t>(index)].first);
        setEntryText(m_smooth, index, choices[static_cast<std::size_t>(index)].second);
    }
    m_customSpeed->setText(plainButtonText(tarnQText("Custom Speed", "Özel Hız", m_viewModel.language())));
    const auto language = m_viewModel.language();
    for (std::size_t index = 0; index < kAllMouseButtonKinds.size(); ++index) {
        m_buttonLabels[index]->setText(
            tarnQText(kButtonRowTexts[index].en, kButtonRowTexts[index].tr, m_viewModel.language()));
        auto* action = m_actionPickers[index];
        // Entry 0 is the inherit entry and action i sits at i + 1, matching the order
        // buildButtonRows added them in.
        setEntryText(action, 0, tarnQText("Inherit Global Action", "Global Eylemi Kullan", m_viewModel.language()));
        for (std::size_t choice = 0; choice < kAllMouseButtonActions.size(); ++choice) {
            const auto value = kAllMouseButtonActions[choice];
            setEntryText(action, static_cast<int>(choice) + 1, tarnQText(labelEN(value), labelTR(value), language));
        }
    }
}

void AppProfileEditorCard::syncControls()
{
    // The active card gets a success-coloured border at 0.65 alpha and its badge; any other card
    // gets the subtle border and no badge.
    setBorder(m_isCurrentlyActive ? faded(TarnGlassTokens::success(), 0.65) : TarnGlassTokens::borderSubtle());
    m_activeBadge->setVisible(m_isCurrentlyActive);
    m_name->setFullText(boundedText(m_profile.appName));
    m_bundle->setFullText(boundedText(m_profile.bundleIdentifier));
    {
        const QSignalBlocker blocker(m_enabled);
        m_enabled->setChecked(m_profile.isEnabled);
    }
    const std::pair<QComboBox*, std::optional<bool>> triStates[] {
        {m_wheel, m_profile.reverseMouseWheelOverride}, {m_smooth, m_profile.smoothScrollOverride}};
    for (const auto& [picker, value] : triStates) {
        const QSignalBlocker blocker(picker);
        const auto state = triStateOverride(value);
        // The stored optional becomes a state, and the state becomes its position in
        // kAllTriStateOverrides, the order triStatePicker added its entries in.
        picker->setCurrentIndex(
            static_cast<int>(std::find(kAllTriStateOverrides.begin(), kAllTriStateOverrides.end(), state)
                - kAllTriStateOverrides.begin()));
    }
    const auto& speed = m_profile.scrollSpeedMultiplierOverride;
    {
        const QSignalBlocker blocker(m_customSpeed);
        m_customSpeed->setChecked(speed.has_value());
    }
    // The slider and its value show only while the profile has its own speed. The slider is set
    // only then, so without a speed it keeps its last position.
    m_speedSlider->setVisible(speed.has_value());
    m_speedValue->setVisible(speed.has_value());
    if (speed) {
        m_speedSlider->setValue(*speed);
        m_speedValue->setText(speedText(*speed));
    }
    // Measured once and applied to all three pickers, which share one model and so one widest
    // entry.
    const int macroPickerWidth = macroPickerWidthForEntries();
    for (std::size_t index = 0; index < kAllMouseButtonKinds.size(); ++index) {
        const auto kind = kAllMouseButtonKinds[index];
        m_macroPickers[index]->setFixedWidth(macroPickerWidth);
        const auto action = m_profile.buttonAction(kind);
        // The action picker is set by tag: the override's raw value, or the global tag when the
        // profile has no override for this button.
        showTag(m_actionPickers[index], action ? tagText(rawValue(*action)) : tagText(kGlobalActionTag));
        const QSignalBlocker blocker(m_macroPickers[index]);
        // The entry for the profile's macro comes from the model's row for that id. The pickers
        // are hidden when the model reports no macros.
        m_macroPickers[index]->setCurrentIndex(m_macroChoices.rowOf(m_profile.macroID(kind)));
        m_macroPickers[index]->setVisible(m_macroChoices.hasMacros());
    }
}

int AppProfileEditorCard::macroPickerWidthForEntries() const
{
    // As wide as the widest entry, as the other pickers are, within bounds: a longer name is cut.
    const QComboBox& picker = *m_macroPickers[0];
    QStyleOptionComboBox option;
    option.initFrom(&picker);
    const QSize text(m_macroChoices.widestEntryWidth(picker.fontMetrics()), picker.fontMetrics().height());
    const int width = picker.style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, &picker).width();
    return std::clamp(width, kMacroPickerWidth, kWidestMacroPicker);
}

QString AppProfileEditorCard::speedText(double speed)
{
    // Two decimals followed by a multiplication sign, so 1.5 gives "1.50×".
    return QString::fromStdString(fmt::format("{:.2f}×", speed));
}

} // namespace tarn::input
