/*
 * Builds a settings page of two cards: one for gesture chords, with an on/off switch, a
 * trigger-button picker, a picker of actions for each of four drag directions and a threshold
 * slider, and one listing the connected pointer devices. Edits by the user go straight to the view
 * model through signal connections. The view model's language, settings and device-list signals
 * run syncTexts, syncSettings and syncDevices, which rewrite texts, current choices and the list
 * in place. Picker indices are positions in fixed tables: the trigger picker follows
 * kTriggerEntries, and each direction picker follows kAllMouseButtonActions. syncTexts ends by
 * calling syncSettings, since refilling entries may move a picker's selection.
 */
#include "TarnInput/Screens/GestureChordsAndDevicesView.h"

#include <algorithm>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <fmt/format.h>

#include "TarnInput/Screens/Controls/ContinuousSlider.h"
#include "TarnInput/Screens/Controls/SwitchToggle.h"
#include "TarnInput/Screens/Widgets/ElidedLabel.h"
#include "TarnInput/Screens/Widgets/LazyCardList.h"
#include "TarnInput/Screens/Widgets/RoundedPlate.h"
#include "TarnInput/Screens/Widgets/ScreenParts.h"
#include "TarnInput/Screens/Widgets/SymbolLabel.h"
#include "TarnInput/ViewModel/ScreenModels/ButtonsViewModel.h"
#include "TarnKit/UI/Buttons/TarnGlassButton.h"
#include "TarnKit/UI/Glass/TarnCardHeader.h"
#include "TarnKit/UI/Glass/TarnGlassCard.h"
#include "TarnKit/UI/Glass/TarnGlassTokens.h"
#include "TarnKit/UI/Text/TarnQString.h"

namespace tarn::input {

namespace {

// The pickers are this wide unless an entry needs more.
constexpr int kPickerWidth = 240;

// The slider's range for the drag threshold, in points.
constexpr double kSmallestThreshold = 24;
constexpr double kLargestThreshold = 110;
// Whole points: the value text shows no fraction, so none is stored.
constexpr double kThresholdStep = 1;
// About what a device row measures at the studio's text sizes.
constexpr int kEstimatedDeviceRowHeight = 58;

// The order of the table below is the order of the picker's entries, so a chosen index maps back
// to its button.
struct TriggerEntry {
    MouseButtonKind button;
    std::string_view en;
    std::string_view tr;
};

// The trigger picker's own texts.
constexpr std::array<TriggerEntry, 3> kTriggerEntries {{
    {MouseButtonKind::middle, "Middle Click (Wheel)", "Orta Tık (Tekerlek)"},
    {MouseButtonKind::sideBack, "Side Button 4 (Back)", "Yan Tuş 4 (Geri)"},
    {MouseButtonKind::sideForward, "Side Button 5 (Forward)", "Yan Tuş 5 (İleri)"},
}};

// name is the picker's object name, symbol the symbol shown beside the row's label, and en and tr
// the label in each language.
struct DirectionRow {
    const char* name;
    GestureDirection direction;
    const char* symbol;
    std::string_view en;
    std::string_view tr;
};

constexpr std::array<DirectionRow, 4> kDirectionRows {{
    {"gestureUp", GestureDirection::up, "arrow.up.circle.fill", "Drag Up", "Yukarı Sürükle"},
    {"gestureDown", GestureDirection::down, "arrow.down.circle.fill", "Drag Down", "Aşağı Sürükle"},
    {"gestureLeft", GestureDirection::left, "arrow.left.circle.fill", "Drag Left", "Sola Sürükle"},
    {"gestureRight", GestureDirection::right, "arrow.right.circle.fill", "Drag Right", "Sağa Sürükle"},
}};

// Position of `action` in kAllMouseButtonActions, which is also its index in every direction
// picker; an action not in the table yields the table's size.
int actionIndex(MouseButtonAction action)
{
    return static_cast<int>(std::find(kAllMouseButtonActions.begin(), kAllMouseButtonActions.end(), action)
        - kAllMouseButtonActions.begin());
}

// Same for the trigger picker: sideBack gives 1, sideForward 2, and a button not in the table
// gives 3.
int triggerIndex(MouseButtonKind button)
{
    const auto found = std::find_if(kTriggerEntries.begin(), kTriggerEntries.end(),
        [button](const TriggerEntry& entry) { return entry.button == button; });
    return static_cast<int>(found - kTriggerEntries.begin());
}

// One connected device: its category symbol, brand and product, and connection line. Shown anew
// in place when its device changes; the device's texts are cut to a bounded prefix and elided
// where they are drawn.
class DeviceRow : public RoundedPlate {
public:
    // The row's widgets are made once; showDevice fills them, so a row can be handed another
    // device by the lazy list.
    explicit DeviceRow(const QColor& accent)
        : RoundedPlate(10, TarnGlassTokens::surface2())
        , m_symbol(new SymbolLabel({}, TarnTextStyles::font(TarnTextStyle::body), accent))
        , m_name(makeElidedLabel(
              TarnTextStyles::size(TarnTextStyle::body), QFont::DemiBold, TarnGlassTokens::textPrimary()))
        , m_detail(makeElidedLabel(TarnTextStyles::size(TarnTextStyle::subheadline), QFont::Normal,
              TarnGlassTokens::textSecondary(), TarnFontDesign::monospaced))
    {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(10, 10, 10, 10);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        m_name->setObjectName("deviceName");
        m_detail->setObjectName("deviceDetail");
        texts->addWidget(m_name);
        texts->addWidget(m_detail);
        layout->addWidget(m_symbol);
        layout->addLayout(texts, 1);
    }

    // Every field is rewritten, object name included, because a reused row may have shown another
    // device before.
    void showDevice(const ConnectedPointerDevice& device)
    {
        setObjectName(QString::fromStdString("device:" + device.id));
        m_symbol->setSymbol(std::string(symbolName(device.category)));
        // Brand and product joined by a dash; boundedText cuts the joined string before it is
        // drawn and elided.
        m_name->setFullText(boundedText(device.brandName + " — " + device.productName));
        m_detail->setFullText(GestureChordsAndDevicesView::deviceDetailText(device));
    }

private:
    SymbolLabel* m_symbol;
    ElidedLabel* m_name;
    ElidedLabel* m_detail;
};

// Renames the entry at `index` if the picker has it, and otherwise appends it; the first pass over
// an empty picker (count 0, index 0) adds, later passes rename in place, keeping the count and
// each index's meaning. Callers must go through the indices in ascending order so an append lands
// at `index`.
void setEntry(QComboBox* picker, int index, const QString& label)
{
    if (index < picker->count()) {
        picker->setItemText(index, label);
    } else {
        picker->addItem(label);
    }
}

} // namespace

// The cards are built before the connections and the first syncs, since those write into the
// widgets the build makes.
GestureChordsAndDevicesView::GestureChordsAndDevicesView(ButtonsViewModel& viewModel, QColor accent, QWidget* parent)
    : ScreenPage(parent)
    , m_viewModel(viewModel)
    , m_accent(accent)
{
    setObjectName("gesturesScreen");
    addSection(buildGestureCard());
    addSection(buildDeviceCard());
    connect(&m_viewModel, &ButtonsViewModel::languageChanged, this, &GestureChordsAndDevicesView::syncTexts);
    connect(&m_viewModel, &ButtonsViewModel::settingsChanged, this, &GestureChordsAndDevicesView::syncSettings);
    connect(&m_viewModel, &ButtonsViewModel::connectedDevicesChanged, this, &GestureChordsAndDevicesView::syncDevices);
    syncTexts();
    syncSettings();
    syncDevices();
}

QWidget* GestureChordsAndDevicesView::buildGestureCard()
{
    QVBoxLayout* column = nullptr;
    auto* card = makeScreenCard(14, &column);
    m_gestureTitle = makeCardHeader("hand.draw.fill", 15, TarnGlassTokens::textPrimary());
    m_gestureSwitch = new SwitchToggle;
    m_gestureSwitch->setObjectName("gestureChords");
    m_gestureSwitch->setControlSize(SwitchToggle::Size::small);
    m_gestureSwitch->setAccent(m_accent);
    // clicked, not toggled: setChecked in syncSettings never writes back to the model.
    connect(m_gestureSwitch, &QAbstractButton::clicked, &m_viewModel, &ButtonsViewModel::setGestureChords);
    m_gestureTitle->addTrailing(m_gestureSwitch);
    column->addWidget(m_gestureTitle);

    m_explanation = makeTextLabel(TarnTextStyle::callout, QFont::Normal, TarnGlassTokens::textSecondary(), true);
    column->addWidget(m_explanation);

    auto* trigger = makeRow();
    m_triggerCaption = makeTextLabel(TarnTextStyle::body, QFont::Normal, TarnGlassTokens::textPrimary(), false);
    m_triggerPicker = new QComboBox;
    m_triggerPicker->setObjectName("gestureTrigger");
    fitPickerToEntries(m_triggerPicker, kPickerWidth);
    // activated comes only from the user's choice; `chosen` indexes kTriggerEntries because the
    // entries were added in that order.
    connect(m_triggerPicker, &QComboBox::activated, this, [this](int chosen) {
        m_viewModel.setGestureTrigger(kTriggerEntries[static_cast<std::size_t>(chosen)].button);
    });
    trigger->addWidget(m_triggerCaption);
    trigger->addStretch(1);
    trigger->addWidget(m_triggerPicker);
    column->addLayout(trigger);

    for (std::size_t index = 0; index < kDirectionRows.size(); ++index) {
        const auto& direction = kDirectionRows[index];
        auto* row = makeRow();
        m_directionLabels[index] = new SymbolLabel(
            direction.symbol, TarnTextStyles::font(TarnTextStyle::body, QFont::Medium), TarnGlassTokens::textPrimary());
        auto* picker = new QComboBox;
        picker->setObjectName(direction.name);
        fitPickerToEntries(picker, kPickerWidth);
        // The row's direction is captured by value: the table row reference is gone once the loop
        // moves on.
        connect(picker, &QComboBox::activated, this, [this, which = direction.direction](int chosen) {
            m_viewModel.setGestureAction(which, kAllMouseButtonActions[static_cast<std::size_t>(chosen)]);
        });
        m_directionPickers[index] = picker;
        row->addWidget(m_directionLabels[index]);
        row->addStretch(1);
        row->addWidget(picker);
        column->addLayout(row);
    }

    auto* threshold = makeRow();
    m_thresholdCaption = makeTextLabel(TarnTextStyle::body, QFont::Normal, TarnGlassTokens::textSecondary(), false);
    // Bounds and step from the constants above: 24 to 110 in steps of 1.
    m_thresholdSlider = new ContinuousSlider(kSmallestThreshold, kLargestThreshold, kThresholdStep);
    m_thresholdSlider->setObjectName("gestureThresholdSlider");
    m_thresholdSlider->setAccent(m_accent);
    // Written as moved, every step of a drag; the slider keeps to whole points.
    connect(m_thresholdSlider, &ContinuousSlider::valueMoved, &m_viewModel, &ButtonsViewModel::setGestureThreshold);
    m_thresholdValue = makeTextLabel(TarnTextStyle::callout, QFont::Bold, Qt::white, false, TarnFontDesign::monospaced);
    m_thresholdValue->setObjectName("gestureThresholdValue");
    // A fixed width keeps the slider from shifting as the value gains or loses a digit.
    m_thresholdValue->setFixedWidth(52);
    m_thresholdValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    threshold->addWidget(m_thresholdCaption);
    threshold->addWidget(m_thresholdSlider, 1);
    threshold->addWidget(m_thresholdValue);
    column->addLayout(threshold);
    return card;
}

QWidget* GestureChordsAndDevicesView::buildDeviceCard()
{
    QVBoxLayout* column = nullptr;
    auto* card = makeScreenCard(12, &column);
    m_deviceTitle = makeCardHeader("cpu.fill", 14.5, TarnGlassTokens::textPrimary());
    m_rescan = new TarnGlassButton;
    m_rescan->setObjectName("rescanDevices");
    m_rescan->setSymbol("arrow.clockwise");
    // The silent rescan: a changed list is published and logged, and no toast is shown.
    connect(m_rescan, &QAbstractButton::clicked, this, [this] { m_viewModel.rescanDevices(); });
    m_deviceTitle->addTrailing(m_rescan);
    column->addWidget(m_deviceTitle);

    m_emptyDevices = makeTextLabel(TarnTextStyle::callout, QFont::Normal, TarnGlassTokens::textMuted(), true);
    m_emptyDevices->setObjectName("emptyDevices");
    column->addWidget(m_emptyDevices);
    // Rows are built only near the page's view: a machine may list thousands of devices.
    m_deviceRows = new LazyCardList(
        {[this](std::size_t index) -> QWidget* {
             auto* row = new DeviceRow(m_accent);
             row->showDevice(m_shownDevices[index]);
             return row;
         },
            [this](QWidget& row, std::size_t index) { static_cast<DeviceRow&>(row).showDevice(m_shownDevices[index]); },
            [this](std::size_t index) { return m_shownDevices[index].id; }},
        12, kEstimatedDeviceRowHeight);
    m_deviceRows->setObjectName("deviceRows");
    column->addWidget(m_deviceRows);
    return card;
}

void GestureChordsAndDevicesView::syncTexts()
{
    const auto language = m_viewModel.language();
    m_gestureTitle->setTitle(
        tarnQText("Hold-Button Mouse Gesture Chords", "Basılı Tut + Sürükle Fare Hareketleri", m_viewModel.language()));
    m_gestureSwitch->setText(tarnQText("Enable Gestures", "Hareketleri Aç", m_viewModel.language()));
    m_explanation->setText(
        tarnQText("Hold your trigger button and flick in any direction to open the Activities Overview, "
                  "switch workspaces, or show applications — a short click still fires the button's "
                  "normal action.",
            "Tetikleyici fare tuşuna basılı tutup 4 yöne sürükleyerek Etkinlikler Genel Görünümü, çalışma alanı geçişi "
            "veya uygulamaları göster tetikleyin — kısa tıklama normal işlevini korur.",
            m_viewModel.language()));
    m_triggerCaption->setText(tarnQText("Trigger Button", "Tetikleyici Tuş", m_viewModel.language()));
    // Trigger entries are written in table order, so index i stays kTriggerEntries[i].
    for (std::size_t index = 0; index < kTriggerEntries.size(); ++index) {
        setEntry(m_triggerPicker, static_cast<int>(index),
            tarnQText(kTriggerEntries[index].en, kTriggerEntries[index].tr, m_viewModel.language()));
    }
    for (std::size_t row = 0; row < kDirectionRows.size(); ++row) {
        m_directionLabels[row]->setText(
            tarnQText(kDirectionRows[row].en, kDirectionRows[row].tr, m_viewModel.language()));
        // Every direction picker lists all actions in kAllMouseButtonActions order, which is what
        // actionIndex and the activated handler rely on.
        for (std::size_t index = 0; index < kAllMouseButtonActions.size(); ++index) {
            const auto action = kAllMouseButtonActions[index];
            setEntry(m_directionPickers[row], static_cast<int>(index),
                tarnQText(labelEN(action), labelTR(action), language));
        }
    }
    m_thresholdCaption->setText(
        tarnQText("Drag Deadzone Threshold", "Sürükleme Eşik Mesafesi", m_viewModel.language()));
    m_deviceTitle->setTitle(tarnQText(
        "Connected HID Mice & Pointing Hardware", "Bağlı HID Fare & İşaretçi Donanımları", m_viewModel.language()));
    m_rescan->setText(tarnQText("Rescan HID", "Tara", m_viewModel.language()));
    m_emptyDevices->setText(
        tarnQText("No external HID mice reported yet.", "Harici HID fare raporlanmadı.", m_viewModel.language()));
    // After the texts, since a picker's width depends on its longest entry.
    alignPickerColumn();
    // Texts set while the pickers were filled may have moved their selection; show the model again.
    syncSettings();
}

void GestureChordsAndDevicesView::alignPickerColumn()
{
    // The five pickers stand in one column: all as wide as the one whose entries need the most.
    int width = kPickerWidth;
    // Each picker's size hint already reflects its widest entry; the column takes the largest,
    // with kPickerWidth as the least.
    width = std::max(width, m_triggerPicker->sizeHint().width());
    for (const QComboBox* picker : m_directionPickers) {
        width = std::max(width, picker->sizeHint().width());
    }
    m_triggerPicker->setMinimumWidth(width);
    for (QComboBox* picker : m_directionPickers) {
        picker->setMinimumWidth(width);
    }
}

void GestureChordsAndDevicesView::syncSettings()
{
    const auto& settings = m_viewModel.settings();
    {
        // Each write is made under a signal blocker so moving a control to the model's value does
        // not emit its change signals.
        const QSignalBlocker blocker(m_gestureSwitch);
        m_gestureSwitch->setChecked(settings.gestureChordsEnabled);
    }
    {
        const QSignalBlocker blocker(m_triggerPicker);
        m_triggerPicker->setCurrentIndex(triggerIndex(settings.gestureTriggerButton));
    }
    for (std::size_t row = 0; row < kDirectionRows.size(); ++row) {
        const QSignalBlocker blocker(m_directionPickers[row]);
        m_directionPickers[row]->setCurrentIndex(actionIndex(settings.gestureAction(kDirectionRows[row].direction)));
    }
    // The label is set from the model's value directly, whatever the slider may have rounded it
    // to.
    m_thresholdSlider->setValue(settings.gestureThresholdPoints);
    m_thresholdValue->setText(thresholdText(settings.gestureThresholdPoints));
}

void GestureChordsAndDevicesView::syncDevices()
{
    // The list's own copy: its rows never read a list that a notice has rebuilt under them.
    m_shownDevices = m_viewModel.connectedDevices();
    // The count is set after the copy, so rows built for the new count read the new list.
    m_deviceRows->setCount(m_shownDevices.size());
    m_emptyDevices->setVisible(m_shownDevices.empty());
}

QString GestureChordsAndDevicesView::thresholdText(double points)
{
    // The shown value with " px" after it.
    return truncatedText(points) + " px";
}

QString GestureChordsAndDevicesView::deviceDetailText(const ConnectedPointerDevice& device)
{
    // Connection badge (cut to a bounded length), then the vendor and product in hex, then the
    // battery when one is reported.
    QString detail = boundedText(device.connectionBadge()) + QString::fromStdString(" · " + device.vendorProductHex());
    // The test is for presence, not value, so a reading of 0 is still shown as "0%".
    if (device.batteryPercent) {
        detail += QString::fromStdString(fmt::format(" · 🔋 {}%", *device.batteryPercent));
    }
    return detail;
}

} // namespace tarn::input
