/*
 * Builds the Scroll tab's cards once and keeps them in step with the view model. syncTexts fills
 * every caption in the current language. syncSettings copies the stored settings into toggles,
 * sliders and value texts, then calls syncExclusions, which rebuilds the chip list only when the
 * stored exclusion list differs from the one last shown. User actions reach view-model setters
 * through member-function pointers. Exclusion chips live in a lazy grid that builds rows only near
 * the view and reuses a chip whose identifier is still listed.
 */
#include "TarnInput/Screens/ScrollEngineView.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <unordered_set>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <fmt/format.h>

#include "TarnInput/Screens/Controls/ContinuousSlider.h"
#include "TarnInput/Screens/Controls/RunningAppsMenuButton.h"
#include "TarnInput/Screens/Controls/SymbolButton.h"
#include "TarnInput/Screens/Widgets/ElidedLabel.h"
#include "TarnInput/Screens/Widgets/LazyCardGrid.h"
#include "TarnInput/Screens/Widgets/RoundedPlate.h"
#include "TarnInput/Screens/Widgets/ScreenParts.h"
#include "TarnInput/ViewModel/ScreenModels/ScrollViewModel.h"
#include "TarnKit/UI/Glass/TarnCardHeader.h"
#include "TarnKit/UI/Glass/TarnGlassCard.h"
#include "TarnKit/UI/Glass/TarnGlassTokens.h"
#include "TarnKit/UI/Text/TarnQString.h"

namespace tarn::input {

namespace {

// The speed multiplier runs from 0.5× to 3.5× in 60 steps of 0.05.
constexpr double kSlowestSpeed = 0.5;
constexpr double kFastestSpeed = 3.5;
constexpr double kSpeedStep = 0.05;
// The glide runs from 0.1 to 0.45, drawn as 10% to 45%.
constexpr double kShortestGlide = 0.1;
constexpr double kLongestGlide = 0.45;
// Whole percents, as the value text shows them.
constexpr double kGlideStep = 0.01;
// About what a row of chips measures at the studio's text sizes.
constexpr int kEstimatedChipRowHeight = 30;

// One excluded application's identifier on a capsule, with the button that removes it. Shown anew
// in place; the identifier is cut to a bounded prefix and elided where it is drawn.
class ExclusionChip : public RoundedPlate {
public:
    // The chip is built once with its removal callback, and showBundleID sets what it shows, so
    // the grid can reuse one chip for another identifier.
    explicit ExclusionChip(std::function<void(std::string bundleID)> remove)
        : RoundedPlate(100, TarnGlassTokens::surface2())
        , m_label(makeElidedLabel(11.5, QFont::Normal, TarnGlassTokens::textPrimary(), TarnFontDesign::monospaced))
    {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(10, 6, 10, 6);
        auto* close = new SymbolButton("xmark.circle.fill", TarnGlassTokens::textMuted(), 14);
        close->setObjectName("removeExclusion");
        // The removal rebuilds the list this chip shows: it is handed a copy.
        QObject::connect(close, &QAbstractButton::clicked, this,
            [this, remove = std::move(remove)] { remove(std::string(m_bundleID)); });
        row->addWidget(m_label, 1);
        row->addWidget(close);
    }

    // Called both when the chip is built and when it is reused, so everything it shows is set
    // here: the object name gets "exclusion:" plus the whole identifier, while the label gets only
    // boundedText's prefix.
    void showBundleID(const std::string& bundleID)
    {
        m_bundleID = bundleID;
        setObjectName(QString::fromStdString("exclusion:" + bundleID));
        m_label->setFullText(boundedText(bundleID));
    }

private:
    ElidedLabel* m_label;
    std::string m_bundleID;
};

} // namespace

// The direction and smoothing cards share one row, each taking half its width and aligned to the
// top, so a taller card does not stretch the other; exclusions and sandbox follow as full-width
// sections.
ScrollEngineView::ScrollEngineView(ScrollViewModel& viewModel, QColor accent, QWidget* parent)
    : ScreenPage(parent)
    , m_viewModel(viewModel)
    , m_accent(accent)
{
    setObjectName("scrollScreen");
    auto* pair = new QWidget;
    auto* pairRow = makeRow(16);
    pair->setLayout(pairRow);
    pairRow->addWidget(buildDirectionCard(), 1, Qt::AlignTop);
    pairRow->addWidget(buildSmoothingCard(), 1, Qt::AlignTop);
    addSection(pair);
    addSection(buildExclusionsCard());
    addSection(buildSandboxCard());

    connect(&m_viewModel, &ScrollViewModel::languageChanged, this, &ScrollEngineView::syncTexts);
    connect(&m_viewModel, &ScrollViewModel::settingsChanged, this, &ScrollEngineView::syncSettings);
    // Both syncs run once here, so the widgets show text and values before any signal arrives;
    // syncTexts also fixes the caption widths that the slider rows line up on.
    syncTexts();
    syncSettings();
}

// The setter runs only on clicked, which Qt emits for a user's click but not for setChecked, so
// syncSettings setting a box does not write back to the view model.
QCheckBox* ScrollEngineView::settingToggle(const char* name, void (ScrollViewModel::*set)(bool))
{
    auto* box = makeCheckBox(name);
    connect(box, &QAbstractButton::clicked, this, [this, set](bool checked) { (m_viewModel.*set)(checked); });
    return box;
}

QWidget* ScrollEngineView::buildDirectionCard()
{
    QVBoxLayout* column = nullptr;
    auto* card = makeScreenCard(14, &column);
    m_directionTitle = makeCardHeader("arrow.up.arrow.down.circle.fill", 14.5, TarnGlassTokens::textPrimary());
    m_directionExplanation
        = makeTextLabel(TarnTextStyle::callout, QFont::Normal, TarnGlassTokens::textSecondary(), true);
    // The names given here become object names; the visible texts come later from syncTexts.
    m_reverseWheel = settingToggle("reverseMouseWheel", &ScrollViewModel::setReverseMouseWheel);
    m_reverseTrackpad = settingToggle("reverseTrackpad", &ScrollViewModel::setReverseTrackpad);
    m_shiftHorizontal = settingToggle("shiftScrollHorizontal", &ScrollViewModel::setShiftScrollHorizontal);
    m_optionZoom = settingToggle("optionScrollZoom", &ScrollViewModel::setOptionScrollZoom);
    for (QWidget* widget : std::initializer_list<QWidget*> {m_directionTitle, m_directionExplanation, m_reverseWheel,
             m_reverseTrackpad, m_shiftHorizontal, m_optionZoom}) {
        column->addWidget(widget);
    }
    return card;
}

QWidget* ScrollEngineView::buildSmoothingCard()
{
    QVBoxLayout* column = nullptr;
    auto* card = makeScreenCard(14, &column);
    m_smoothingTitle = makeCardHeader("waveform.path", 14.5, TarnGlassTokens::textPrimary());
    m_smoothScroll = settingToggle("smoothScroll", &ScrollViewModel::setSmoothScroll);
    column->addWidget(m_smoothingTitle);
    column->addWidget(m_smoothScroll);

    // Builds one caption, slider and value row, and hands the three widgets back through the
    // reference parameters, so each member is set before syncTexts and syncSettings use it.
    const auto sliderRow = [this, column](const char* name, double minimum, double maximum, double step,
                               void (ScrollViewModel::*set)(double), QLabel*& caption, ContinuousSlider*& slider,
                               QLabel*& value) {
        auto* row = makeRow();
        caption = makeTextLabel(12.5, QFont::Normal, TarnGlassTokens::textSecondary(), false);
        slider = new ContinuousSlider(minimum, maximum, step);
        slider->setObjectName(QString(name) + "Slider");
        slider->setAccent(m_accent);
        // Every step of a drag is saved and handed to the engine as it happens.
        connect(slider, &ContinuousSlider::valueMoved, this, [this, set](double moved) { (m_viewModel.*set)(moved); });
        value = makeTextLabel(
            TarnTextStyle::callout, QFont::Bold, TarnGlassTokens::textPrimary(), false, TarnFontDesign::monospaced);
        value->setObjectName(QString(name) + "Value");
        // A fixed value column keeps the slider's length still as the text changes, e.g. from
        // "0.50×" to "3.50×".
        value->setFixedWidth(48);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row->addWidget(caption);
        row->addWidget(slider, 1);
        row->addWidget(value);
        column->addLayout(row);
    };
    sliderRow("speed", kSlowestSpeed, kFastestSpeed, kSpeedStep, &ScrollViewModel::setSpeedMultiplier, m_speedCaption,
        m_speedSlider, m_speedValue);
    sliderRow("glide", kShortestGlide, kLongestGlide, kGlideStep, &ScrollViewModel::setGlide, m_glideCaption,
        m_glideSlider, m_glideValue);
    return card;
}

QWidget* ScrollEngineView::buildExclusionsCard()
{
    QVBoxLayout* column = nullptr;
    auto* card = makeScreenCard(10, &column);
    m_exclusionsTitle = makeCardHeader("app.badge.checkmark", 14, Qt::white);
    // The callback lets the menu ask the view model for the running applications; a chosen
    // application's identifier is passed to addExclusion as a std::string.
    m_excludeMenu = new RunningAppsMenuButton({}, [this] { return m_viewModel.runningDesktopApps(); });
    m_excludeMenu->setObjectName("excludeRunningApp");
    m_excludeMenu->setFixedWidth(190);
    connect(m_excludeMenu, &RunningAppsMenuButton::applicationChosen, this,
        [this](const QString& bundleID) { m_viewModel.addExclusion(bundleID.toStdString()); });
    m_exclusionsTitle->addTrailing(m_excludeMenu);
    column->addWidget(m_exclusionsTitle);

    // Chips are built only near the page's view: a settings file may exclude any number of them.
    const auto remove = [this](std::string bundleID) { m_viewModel.removeExclusion(std::move(bundleID)); };
    // The grid gets three functions: build a chip for an index, show another index in a chip
    // already built, and give the key a chip follows. That key is the identifier itself, unique in
    // m_chips because syncExclusions drops duplicates.
    m_chipGrid = new LazyCardGrid({[this, remove](std::size_t index) -> QWidget* {
                                       auto* chip = new ExclusionChip(remove);
                                       chip->showBundleID(m_chips[index]);
                                       return chip;
                                   },
                                      [this](QWidget& chip, std::size_t index) {
                                          static_cast<ExclusionChip&>(chip).showBundleID(m_chips[index]);
                                      },
                                      [this](std::size_t index) { return m_chips[index]; }},
        {.minimumColumnWidth = 220,
            .columnSpacing = 8,
            .rowSpacing = 8,
            .estimatedRowHeight = kEstimatedChipRowHeight});
    m_chipGrid->setObjectName("exclusionChips");
    // Hidden until syncExclusions finds at least one exclusion, so an empty list leaves no gap in
    // the card.
    m_chipGrid->setVisible(false);
    column->addWidget(m_chipGrid);
    return card;
}

QWidget* ScrollEngineView::buildSandboxCard()
{
    QVBoxLayout* column = nullptr;
    auto* card = makeScreenCard(10, &column);
    m_sandboxTitle = makeTextLabel(14, QFont::Bold, TarnGlassTokens::textPrimary(), false);
    column->addWidget(m_sandboxTitle);

    // The well has a fixed height with kSandboxRows rows inside, so the content is taller than the
    // view and the wheel always has something to scroll.
    auto* well = new RoundedPlate(12, QColor::fromRgbF(0, 0, 0, 0.22F));
    well->setFixedHeight(210);
    auto* wellLayout = new QVBoxLayout(well);
    wellLayout->setContentsMargins(0, 0, 0, 0);
    auto* area = new QScrollArea;
    area->setObjectName("sandbox");
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Neither the viewport nor the rows widget paints a background, so the well's translucent fill
    // shows through.
    area->viewport()->setAutoFillBackground(false);
    auto* rows = new QWidget;
    auto* rowsLayout = new QVBoxLayout(rows);
    rowsLayout->setContentsMargins(8, 8, 8, 8);
    rowsLayout->setSpacing(8);
    for (int number = 1; number <= kSandboxRows; ++number) {
        auto* row = new RoundedPlate(8, TarnGlassTokens::surface1());
        row->setObjectName(QStringLiteral("sandboxRow%1").arg(number));
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(10, 4, 10, 4);
        layout->setSpacing(12);
        auto* label = makeTextLabel(11.5, QFont::Bold, m_accent, false, TarnFontDesign::monospaced);
        // Row numbers are padded to two digits: row 7 reads "#07".
        label->setText(QString::fromStdString(fmt::format("#{:02d}", number)));
        auto* sentence = makeTextLabel(TarnTextStyle::callout, QFont::Normal, TarnGlassTokens::textSecondary(), false);
        // Kept so that syncTexts can put the sentence, in the current language, into every row.
        m_sandboxTexts.push_back(sentence);
        layout->addWidget(label);
        layout->addWidget(sentence);
        // Wider than the view, so the sandbox scrolls sideways too.
        layout->addSpacing(260);
        layout->addStretch(1);
        rowsLayout->addWidget(row);
    }
    area->setWidget(rows);
    rows->setAutoFillBackground(false);
    wellLayout->addWidget(area);
    column->addWidget(well);
    return card;
}

// Each caption is picked by tarnQText from its two texts for the view model's current language. It
// runs once at build and again on each languageChanged, changing texts on the same widgets.
void ScrollEngineView::syncTexts()
{
    m_directionTitle->setTitle(
        tarnQText("Device-Separated Scroll Direction", "Cihaz Bazlı Kaydırma Yönü", m_viewModel.language()));
    m_directionExplanation->setText(
        tarnQText("Keep Natural scrolling on your built-in trackpad while giving external mice "
                  "classic wheel direction — zero bloatware.",
            "Dahili trackpad’inizde Doğal kaydırmayı korurken harici farenize klasik tekerlek yönünü verin — sıfır "
            "bloatware.",
            m_viewModel.language()));
    m_reverseWheel->setText(plainButtonText(
        tarnQText("Reverse External Mouse Wheel", "Harici Fare Tekerleğini Ters Çevir", m_viewModel.language())));
    m_reverseTrackpad->setText(plainButtonText(
        tarnQText("Reverse Built-in Trackpad", "Dahili Trackpad Yönünü Ters Çevir", m_viewModel.language())));
    m_shiftHorizontal->setText(plainButtonText(tarnQText(
        "Hold Shift + Wheel for Horizontal Scroll", "Shift + Tekerlek ile Yatay Kaydır", m_viewModel.language())));
    m_optionZoom->setText(plainButtonText(tarnQText(
        "Hold Alt + Wheel to Zoom In/Out", "Alt + Tekerlek ile Yakınlaştır/Uzaklaştır", m_viewModel.language())));
    m_smoothingTitle->setTitle(tarnQText("120Hz Smooth Scroll", "120Hz Akıcı Kaydırma", m_viewModel.language()));
    m_smoothScroll->setText(plainButtonText(
        tarnQText("Enable Interpolated Smooth Scroll", "Akıcı İnterpolasyonlu Kaydırmayı Aç", m_viewModel.language())));
    m_speedCaption->setText(tarnQText("Scroll Speed", "Kaydırma Hızı", m_viewModel.language()));
    m_glideCaption->setText(tarnQText("Momentum Glide", "Yumuşaklık Eğrisi", m_viewModel.language()));
    // Both captions share one width, 110 or what the longer one needs, so the sliders line up.
    const int captionWidth = std::max({110, m_speedCaption->sizeHint().width(), m_glideCaption->sizeHint().width()});
    m_speedCaption->setFixedWidth(captionWidth);
    m_glideCaption->setFixedWidth(captionWidth);
    m_exclusionsTitle->setTitle(tarnQText("Smooth Scroll App Exclusions (Precision Apps / Games)",
        "Akıcı Kaydırma İstisna Uygulamaları (Tasarım / Oyun)", m_viewModel.language()));
    m_excludeMenu->setText(tarnQText("+ Exclude Running App", "+ Açık Uygulama Ekle", m_viewModel.language()));
    m_sandboxTitle->setText(tarnQText("Live Scroll Feel Sandbox", "Canlı Kaydırma Test Alanı", m_viewModel.language()));
    const QString sentence = tarnQText(
        "Test your mouse wheel and Shift+Wheel horizontal glide right here without leaving TarnInput.",
        "Fare tekerleğinizi ve Shift+Tekerlek yatay kaydırmanızı doğrudan burada test edin.", m_viewModel.language());
    for (auto* label : m_sandboxTexts) {
        label->setText(sentence);
    }
}

// Every toggle is set with its signals blocked, so the view does not react to its own update.
void ScrollEngineView::syncSettings()
{
    const auto& settings = m_viewModel.settings();
    const std::pair<QCheckBox*, bool> toggles[] {{m_reverseWheel, settings.reverseMouseWheel},
        {m_reverseTrackpad, settings.reverseTrackpad}, {m_shiftHorizontal, settings.shiftScrollHorizontal},
        {m_optionZoom, settings.optionScrollZoomEnabled}, {m_smoothScroll, settings.smoothScrollEnabled}};
    for (const auto& [toggle, checked] : toggles) {
        const QSignalBlocker blocker(toggle);
        toggle->setChecked(checked);
    }
    // Each value text comes from the stored setting, not from the slider, e.g. a stored 1.354
    // shows "1.35×".
    m_speedSlider->setValue(settings.scrollSpeedMultiplier);
    m_speedValue->setText(speedText(settings.scrollSpeedMultiplier));
    m_glideSlider->setValue(settings.smoothDecayRate);
    m_glideValue->setText(glideText(settings.smoothDecayRate));
    // Runs on every settings change, but does its work only when the exclusion list itself
    // changed.
    syncExclusions();
}

void ScrollEngineView::syncExclusions()
{
    const auto& excluded = m_viewModel.settings().smoothScrollExcludedBundles;
    // Comparing with the list last shown skips the grid's work when some other setting changed.
    if (excluded == m_shownExclusions) {
        return;
    }
    m_shownExclusions = excluded;
    // Equal entries share one chip; closing it removes them all.
    m_chips.clear();
    // The set holds string_views into m_shownExclusions, which stays unchanged while the set
    // lives. The first of equal entries keeps its place, so the list a, b, a shows two chips: a,
    // then b.
    std::unordered_set<std::string_view> listed;
    for (const auto& bundleID : m_shownExclusions) {
        if (listed.insert(bundleID).second) {
            m_chips.push_back(bundleID);
        }
    }
    // The grid is given the new count, and chips whose identifier is still listed keep their
    // widgets, because the grid follows each chip by its key.
    m_chipGrid->setCount(m_chips.size());
    m_chipGrid->setVisible(!m_chips.empty());
}

QString ScrollEngineView::speedText(double multiplier)
{
    // Two decimals and the multiplication sign: 2 gives "2.00×".
    return QString::fromStdString(fmt::format("{:.2f}×", multiplier));
}

QString ScrollEngineView::glideText(double decayRate)
{
    // The rate is scaled to a percentage before rounding: 0.3 gives 30.000000000000004, drawn as
    // "30%".
    return roundedText(decayRate * 100) + "%";
}

} // namespace tarn::input
