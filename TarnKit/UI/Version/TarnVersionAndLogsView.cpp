/*
 * Builds the version-and-logs sheet: a scroll area holding a summary card, a release-history card
 * and a logs card, with a fixed header above it only when a close callback is given. The
 * constructor builds only the frame; the release and log lists stay empty layouts until a
 * non-spontaneous show calls reloadAll. reloadAll fills the releases from the service, the bundled
 * records or the fall-backs, then reads the entries. The picker, refresh and clear buttons re-read
 * only the entries through reloadEntries. showReleases and showEntries delete every old row before
 * building new ones, and m_selectedMinLevel filters both the shown list and the Copy export.
 */
#include "TarnKit/UI/Version/TarnVersionAndLogsView.h"

#include <array>
#include <cmath>

#include <QAbstractButton>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "TarnKit/Foundation/Identity/TarnAppIdentity.h"
#include "TarnKit/Foundation/Identity/TarnReleaseLogReader.h"
#include "TarnKit/UI/Brand/TarnBrandMark.h"
#include "TarnKit/UI/Buttons/TarnFeedbackButton.h"
#include "TarnKit/UI/Buttons/TarnGlassButton.h"
#include "TarnKit/UI/Buttons/TarnGlassButtonStyle.h"
#include "TarnKit/UI/Buttons/TarnSheetCloseButton.h"
#include "TarnKit/UI/Glass/TarnCardColumn.h"
#include "TarnKit/UI/Glass/TarnCardHeader.h"
#include "TarnKit/UI/Glass/TarnContinuousShape.h"
#include "TarnKit/UI/Glass/TarnGlassCard.h"
#include "TarnKit/UI/Glass/TarnGlassTokens.h"
#include "TarnKit/UI/Glass/TarnGroundBackground.h"
#include "TarnKit/UI/Glass/TarnLeadingTrailingLayout.h"
#include "TarnKit/UI/Glass/TarnRoundedPanel.h"
#include "TarnKit/UI/Text/TarnBidiText.h"
#include "TarnKit/UI/Text/TarnLabel.h"
#include "TarnKit/UI/Text/TarnQString.h"
#include "TarnKit/UI/Text/TarnSymbolIcons.h"
#include "TarnKit/UI/Text/TarnSymbolLabel.h"
#include "TarnKit/UI/Text/TarnTextStyles.h"
#include "TarnKit/UI/Text/TarnWrappingText.h"
#include "TarnKit/UI/Version/TarnVersionBadge.h"

namespace tarn {
namespace {

// Passed to each of the three tarnGlassCardAround calls, so every card shares one inset and one
// corner.
constexpr double kCardPadding = 16;
constexpr double kCardCornerRadius = 14;
// Around the sheet's content and between its rows.
constexpr int kMargin = 18;
constexpr int kSpacing = 16;

// One picker choice: the minimum level it filters at, and the English and Turkish captions
// tarnQText chooses between by the sheet's language.
struct LevelChoice {
    TarnLogLevel level;
    std::string_view en;
    std::string_view tr;
};

// The order here is the order of the segments and of m_levelButtons, and selectLevel pairs the two
// by index, so both must keep growing from the same array.
constexpr std::array<LevelChoice, 4> kLevelChoices {{
    {TarnLogLevel::debug, "All", "Tümü"},
    {TarnLogLevel::info, "INFO+", "INFO+"},
    {TarnLogLevel::warn, "WARN+", "WARN+"},
    {TarnLogLevel::error, "ERROR", "ERROR"},
}};

// The four segments expand to share this width: after three 2-pixel gaps, 224 pixels are left for
// them.
constexpr int kLevelPickerWidth = 230;

// The log tools' buttons: a symbol, mostly with a short caption.
TarnGlassButton* captionButton(std::string symbol, const QString& text)
{
    // An empty caption gives a symbol-only button, as refresh uses.
    auto* button = new TarnGlassButton(text);
    button->setFont(TarnTextStyles::font(TarnTextStyle::caption));
    button->setSymbol(std::move(symbol));
    return button;
}

QFont styleFont(TarnTextStyle style, QFont::Weight weight, TarnFontDesign design = TarnFontDesign::standard)
{
    return TarnTextStyles::font(style, weight, design);
}

QColor withOpacity(QColor color, double opacity)
{
    color.setAlphaF(color.alphaF() * opacity);
    return color;
}

QColor levelColor(TarnLogLevel level)
{
    switch (level) {
    case TarnLogLevel::debug:
        return TarnGlassTokens::textMuted();
    case TarnLogLevel::info:
        return TarnGlassTokens::success();
    case TarnLogLevel::warn:
        return TarnGlassTokens::warning();
    case TarnLogLevel::error:
        return TarnGlassTokens::danger();
    }
    // Reached only for a value outside the four enumerators, which then reads as debug.
    return TarnGlassTokens::textMuted();
}

// "Title:" and a value, on surface2 in a rounded rectangle of radius 6. The two read as one
// phrase, in the direction of the title's words: "Version: v1.0.0" also in a mirrored sheet.
class InfoChip : public QWidget {
public:
    // Taking the direction from the title keeps "Title:" before its value in a Latin title even
    // when the sheet itself is mirrored.
    InfoChip(const QString& title, const QString& value)
    {
        setLayoutDirection(TarnBidiText::directionOf(title));
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(8, 4, 8, 4);
        row->setSpacing(4);
        row->addWidget(tarnLabel(
            title + QLatin1Char(':'), styleFont(TarnTextStyle::caption2, QFont::Normal), TarnGlassTokens::textMuted()));
        row->addWidget(tarnLabel(value, styleFont(TarnTextStyle::caption2, QFont::Bold, TarnFontDesign::monospaced),
            TarnGlassTokens::textPrimary()));
        // Fixed in both directions, so a chip keeps its hinted size instead of stretching across
        // the row.
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

protected:
    // Paints only the background; the two child labels draw their text over it.
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        TarnContinuousShape::paintRoundedRect(painter, QRectF(rect()), 6, TarnGlassTokens::surface2(), Qt::transparent);
    }
};

// One choice of the level picker: glass fill and border, brighter while selected, caption text.
class LevelSegment : public QAbstractButton {
public:
    // Auto-exclusive among buttons sharing a parent, so checking one segment of the picker
    // unchecks the segment checked before.
    explicit LevelSegment(const QString& label)
    {
        setText(label);
        setFont(TarnTextStyles::font(TarnTextStyle::caption));
        setCheckable(true);
        setAutoExclusive(true);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    // The width is the text plus 12 pixels, enough for the 4-pixel inset paintEvent keeps on each
    // side. The height is one line plus the glass button's vertical padding above and below.
    QSize sizeHint() const override
    {
        const QFontMetricsF metrics(font(), this);
        return {static_cast<int>(std::ceil(metrics.horizontalAdvance(text()) + 12)),
            static_cast<int>(std::ceil(metrics.height() + 2 * TarnGlassButtonStyle::kVerticalPadding))};
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        // The style is chosen from the checked state, which is what makes the selected segment
        // brighter.
        const TarnGlassButtonStyle style(isChecked());
        const QRectF bounds(rect());
        TarnContinuousShape::paintRoundedRect(painter, bounds, 6, style.fill(), style.border());
        const QFontMetricsF metrics(font(), this);
        TarnTextStyles::drawCentredLine(
            painter, bounds.adjusted(4, 0, -4, 0), text(), metrics, font(), TarnGlassButtonStyle::textColor());
    }
};

// A row of widgets `spacing` apart, without margins.
QWidget* rowOf(std::initializer_list<QWidget*> widgets, int spacing)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget* widget : widgets) {
        layout->addWidget(widget);
    }
    return row;
}

// `leading` at the start and `trailing` at the end of one line, or `trailing` on a line of its
// own below when the two do not fit side by side.
QWidget* leadingAndTrailing(QWidget* leading, QWidget* trailing, int spacing)
{
    auto* row = new QWidget;
    auto* layout = new TarnLeadingTrailingLayout(spacing, spacing, row);
    layout->addWidget(leading);
    layout->addWidget(trailing);
    return row;
}

// Takes items from the front until the layout is empty, deleting each item's widget along with the
// item. The lists it clears hold only widgets, so every old row is destroyed.
void clearLayout(QLayout* layout)
{
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

} // namespace

TarnVersionAndLogsView::TarnVersionAndLogsView(std::string appName, TarnAppVersion version, TarnAppLogger& logger,
    TarnProductPalette palette, TarnLanguage language, std::vector<TarnReleaseLogRecord> fallbackReleases,
    std::function<void()> onClose, Services services, QWidget* parent)
    : QWidget(parent)
    , m_appName(std::move(appName))
    , m_version(std::move(version))
    , m_logger(logger)
    , m_palette(palette)
    , m_language(language)
    , m_fallbackReleases(std::move(fallbackReleases))
    , m_onClose(std::move(onClose))
    , m_services(std::move(services))
{
    setObjectName(QStringLiteral("versionAndLogsView"));
    // The whole sheet mirrors for a right-to-left language, and child widgets inherit that
    // direction.
    setLayoutDirection(isRTL(m_language) ? Qt::RightToLeft : Qt::LeftToRight);
    // The ground exists only together with the header; resizeEvent keeps it covering the view, and
    // without it the host's background shows through.
    if (m_onClose) {
        m_ground = new TarnGroundBackground(m_palette, this);
        m_ground->setObjectName(QStringLiteral("groundBackground"));
    }

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("versionScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The content follows the viewport's width, so rows wrap instead of growing sideways.
    scroll->setWidgetResizable(true);
    // Every row fits the sheet's width or wraps; should some content still not, it stays in reach.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The ground (or the host's background) shows through the scroll area.
    QPalette clear = scroll->palette();
    clear.setColor(QPalette::Window, Qt::transparent);
    clear.setColor(QPalette::Base, Qt::transparent);
    scroll->setPalette(clear);
    scroll->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(content);
    // Below the header the page starts one row's spacing down, as if the header were its first row.
    column->setContentsMargins(kMargin, m_onClose ? kSpacing : kMargin, kMargin, kMargin);
    column->setSpacing(kSpacing);
    column->addWidget(buildSummaryCard());
    column->addWidget(buildReleaseCard());
    column->addWidget(buildLogsCard());
    // Keeps the cards packed at the top when they are shorter than the viewport.
    column->addStretch(1);
    scroll->setWidget(content);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    if (m_onClose) {
        // Above the scroll area, not in it: the close control stays in reach however far the
        // page is scrolled.
        outer->addWidget(buildHeader());
    }
    // The scroll area takes all the height the header leaves.
    outer->addWidget(scroll, 1);
}

// Called only when m_onClose is set, so the close button's lambda never calls an empty function.
QWidget* TarnVersionAndLogsView::buildHeader()
{
    auto* header = new QWidget;
    header->setObjectName(QStringLiteral("sheetHeader"));
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(kMargin, kMargin, kMargin, 0);
    row->setSpacing(10);
    // Uses the brand mark of the named application when its identity resolves, and the running
    // application's mark otherwise.
    const auto identity = resolveTarnAppIdentity(m_appName);
    row->addWidget(
        new TarnBrandMark(24, identity ? TarnBrandMarkStyle::app(*identity) : TarnBrandMarkStyle::currentApp()));
    row->addWidget(tarnLabel(
        toQString(m_appName) + QStringLiteral(" · ") + tarnQText("Version & Logs", "Sürüm & Loglar", m_language),
        TarnTextStyles::systemFont(16, QFont::Bold), Qt::white, "sheetTitle"));
    row->addStretch(1);
    row->addWidget(new TarnSheetCloseButton(*this, [this] { m_onClose(); }));
    return header;
}

// The summary card: a header with the version badge, a wrapped description, then the chips
// followed by the feedback button and the log file's name.
QWidget* TarnVersionAndLogsView::buildSummaryCard()
{
    QVBoxLayout* column = nullptr;
    QWidget* content = tarnCardColumn(10, column);
    const QColor accent = accentColor(m_palette);

    auto* header = new TarnCardHeader("tag.fill", tarnQText("Version & Release Info", "Sürüm Bilgileri", m_language),
        TarnTextStyles::font(TarnTextStyle::headline), accent, 10);
    header->addTrailing(new TarnVersionBadge(m_version, true));
    column->addWidget(header);

    QLabel* description
        = tarnLabel(tarnQText("Application version details, full release changelog from initial release to "
                              "latest, and runtime logs.",
                        "Uygulama sürüm bilgileri, ilk sürümden son sürüme kadar tüm değişiklik geçmişi "
                        "ve çalışma logları.",
                        m_language),
            TarnTextStyles::font(TarnTextStyle::caption), TarnGlassTokens::textSecondary(), "summaryText");
    description->setWordWrap(true);
    column->addWidget(description);

    constexpr int kChipSpacing = 12;
    // The "Build" title stays in English in every language; only "Version" is translated.
    QWidget* chips
        = rowOf({new InfoChip(tarnQText("Version", "Sürüm", m_language),
                     QStringLiteral("v") + toQString(m_version.shortVersion)),
                    new InfoChip(QStringLiteral("Build"), QStringLiteral("#") + toQString(m_version.buildNumber))},
            kChipSpacing);
    // Shows only the file name of the logger's current log, not its folder.
    QWidget* feedbackAndFile
        = rowOf({new TarnFeedbackButton(m_appName, m_version, TarnFeedbackKind::feature, m_language,
                     TarnFeedbackButtonStyle::labeledPill, std::nullopt, nullptr, m_services.feedback),
                    tarnLabel(QString::fromStdString(m_logger.currentLogFile().filename().string()),
                        styleFont(TarnTextStyle::caption2, QFont::Normal, TarnFontDesign::monospaced),
                        TarnGlassTokens::textMuted(), "logFileName")},
            kChipSpacing);
    // The chips lead, and the feedback button with the file name moves to its own line below when
    // the card is too narrow for both.
    QWidget* chipRow = leadingAndTrailing(chips, feedbackAndFile, kChipSpacing);
    chipRow->setObjectName(QStringLiteral("summaryChipRow"));
    column->addWidget(chipRow);
    return tarnGlassCardAround(content, "summaryCard", kCardPadding, kCardCornerRadius);
}

// Only the card's frame is built here; m_releaseList is kept so that showReleases can fill it
// after each reload.
QWidget* TarnVersionAndLogsView::buildReleaseCard()
{
    QVBoxLayout* column = nullptr;
    QWidget* content = tarnCardColumn(12, column);
    column->addWidget(new TarnCardHeader("clock.arrow.circlepath",
        tarnQText("Release History (CHANGELOG)", "Sürüm Geçmişi (Değişiklik Logu)", m_language),
        TarnTextStyles::font(TarnTextStyle::headline), TarnGlassTokens::textPrimary()));
    m_releaseList = new QVBoxLayout;
    m_releaseList->setSpacing(12);
    column->addLayout(m_releaseList);
    return tarnGlassCardAround(content, "releaseCard", kCardPadding, kCardCornerRadius);
}

// Builds the logs card's header, with the level picker and the four tool buttons, above an empty
// m_logList that showEntries fills.
QWidget* TarnVersionAndLogsView::buildLogsCard()
{
    QVBoxLayout* column = nullptr;
    QWidget* content = tarnCardColumn(12, column);

    constexpr int kHeaderSpacing = 8;
    auto* title = new TarnSymbolLabel("doc.text.magnifyingglass",
        tarnQText("Rotating Runtime Logs", "Uygulama Çalışma Logları", m_language),
        TarnTextStyles::font(TarnTextStyle::headline), TarnGlassTokens::textPrimary());
    title->setObjectName(QStringLiteral("logsTitle"));

    auto* picker = new QWidget;
    picker->setObjectName(QStringLiteral("logLevelPicker"));
    picker->setFixedWidth(kLevelPickerWidth);
    auto* segments = new QHBoxLayout(picker);
    segments->setContentsMargins(0, 0, 0, 0);
    segments->setSpacing(2);
    for (const auto& choice : kLevelChoices) {
        auto* button = new LevelSegment(tarnQText(choice.en, choice.tr, m_language));
        button->setObjectName(QStringLiteral("logLevel_") + toQString(rawValue(choice.level)));
        // m_selectedMinLevel starts at debug, so "All" is the segment checked when the sheet
        // opens.
        button->setChecked(choice.level == m_selectedMinLevel);
        // Each segment captures its own level, so a click both filters and re-reads through
        // selectLevel.
        connect(button, &QAbstractButton::clicked, this, [this, level = choice.level] { selectLevel(level); });
        segments->addWidget(button);
        m_levelButtons.push_back(button);
    }

    auto* refresh = captionButton("arrow.clockwise", QString());
    refresh->setObjectName(QStringLiteral("refreshLogsButton"));
    refresh->setToolTip(tarnQText("Refresh logs", "Logları yenile", m_language));
    // Refresh re-reads at the current level without changing the picker.
    connect(refresh, &QAbstractButton::clicked, this, &TarnVersionAndLogsView::reloadEntries);
    m_copyButton = captionButton("doc.on.doc", tarnQText("Copy", "Kopyala", m_language));
    m_copyButton->setObjectName(QStringLiteral("copyLogsButton"));
    connect(m_copyButton, &QAbstractButton::clicked, this, &TarnVersionAndLogsView::onCopyClicked);
    auto* folder = captionButton("folder", tarnQText("Folder", "Klasör", m_language));
    folder->setObjectName(QStringLiteral("revealLogsButton"));
    // A revealLogFolder service takes the place of the logger's own reveal when one is given.
    connect(folder, &QAbstractButton::clicked, this, [this] {
        if (m_services.revealLogFolder) {
            m_services.revealLogFolder();
        } else {
            m_logger.revealInFinder();
        }
    });
    auto* clear = captionButton("trash", tarnQText("Clear", "Temizle", m_language));
    clear->setObjectName(QStringLiteral("clearLogsButton"));
    connect(clear, &QAbstractButton::clicked, this, &TarnVersionAndLogsView::onClearClicked);

    // The controls follow the title while they fit beside it, and move under it when they do not.
    QWidget* controls = rowOf({picker, refresh, m_copyButton, folder, clear}, kHeaderSpacing);
    controls->setObjectName(QStringLiteral("logControls"));
    QWidget* header = leadingAndTrailing(title, controls, kHeaderSpacing);
    header->setObjectName(QStringLiteral("logsHeader"));
    column->addWidget(header);

    // Spacing 4 keeps the log rows tighter than the 12 between release blocks.
    m_logList = new QVBoxLayout;
    m_logList->setSpacing(4);
    column->addLayout(m_logList);
    return tarnGlassCardAround(content, "logsCard", kCardPadding, kCardCornerRadius);
}

// Builds one release as a panel. A first line holds the version in the accent colour, the build
// with its bump kind and section (build 42, kind "patch" and section "ui" give "Build 42 ·
// patch/ui"), and the short date pushed to the end by the stretch. The localized summary and
// detail bullets follow below it.
QWidget* TarnVersionAndLogsView::buildReleaseBlock(const TarnReleaseLogRecord& record) const
{
    auto* block = new TarnRoundedPanel(TarnGlassTokens::surface1(), 10);
    block->setObjectName(QStringLiteral("releaseBlock"));
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(5);
    const QFont mono2 = styleFont(TarnTextStyle::caption2, QFont::Normal, TarnFontDesign::monospaced);

    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(tarnLabel(QStringLiteral("v") + toQString(record.toVersion),
        styleFont(TarnTextStyle::subheadline, QFont::Bold, TarnFontDesign::monospaced), accentColor(m_palette)));
    row->addWidget(tarnLabel(QStringLiteral("Build %1 · %2/%3")
                                 .arg(record.toBuild)
                                 .arg(toQString(record.bumpKind), toQString(record.section)),
        mono2, TarnGlassTokens::textSecondary()));
    row->addStretch(1);
    row->addWidget(tarnLabel(toQString(record.shortDate()), mono2, TarnGlassTokens::textMuted()));
    column->addLayout(row);

    // The language's raw value is the key the record's localized text is looked up by.
    const std::string code(rawValue(m_language));
    // The summary line is left out when it is empty, so a record without one shows its detail
    // bullets right under its first line.
    if (const std::string summary = record.localizedSummary(code); !summary.empty()) {
        QLabel* label = tarnLabel(
            toQString(summary), styleFont(TarnTextStyle::caption, QFont::Medium), TarnGlassTokens::textPrimary());
        label->setWordWrap(true);
        column->addWidget(label);
    }
    for (const std::string& detail : record.localizedDetails(code)) {
        QLabel* label = tarnLabel(QStringLiteral("• ") + toQString(detail),
            styleFont(TarnTextStyle::caption2, QFont::Normal), TarnGlassTokens::textSecondary());
        label->setWordWrap(true);
        column->addWidget(label);
    }
    return block;
}

// One log entry as a row of fixed-width columns (time 66, level 42, category 82) and a wrapping
// message that takes the rest. All are top-aligned, so a long message grows downward while the
// columns stay on its first line.
QWidget* TarnVersionAndLogsView::buildLogRow(const TarnLogEntry& entry) const
{
    auto* panel = new TarnRoundedPanel(withOpacity(TarnGlassTokens::surface1(), 0.65), 6);
    panel->setObjectName(QStringLiteral("logRow"));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(6, 3, 6, 3);
    row->setSpacing(8);
    const auto column = [&](QLabel* label, int width) {
        label->setFixedWidth(width);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        row->addWidget(label, 0, Qt::AlignTop);
    };
    column(tarnLabel(toQString(timeOfDay(entry.timestamp)),
               TarnTextStyles::font(TarnTextStyle::caption, QFont::Normal, TarnFontDesign::monospaced),
               TarnGlassTokens::textMuted(), "logTime"),
        66);
    column(tarnLabel(toQString(label(entry.level)),
               TarnTextStyles::systemFont(9.5, QFont::Bold, TarnFontDesign::monospaced), levelColor(entry.level),
               "logLevel"),
        42);
    column(tarnLabel(QStringLiteral("[") + toQString(entry.category) + QStringLiteral("]"),
               TarnTextStyles::font(TarnTextStyle::caption, QFont::Normal, TarnFontDesign::monospaced),
               withOpacity(accentColor(m_palette), 0.9), "logCategory"),
        82);
    auto* message = new TarnWrappingText(
        toQString(entry.message), TarnTextStyles::font(TarnTextStyle::subheadline), TarnGlassTokens::textPrimary());
    message->setObjectName(QStringLiteral("logMessage"));
    row->addWidget(message, 1);
    return panel;
}

// "…T09:15:30.250" gives "09:15:30". Without a "T" the first 8 characters are kept, and a shorter
// string comes back whole because substr clamps the count.
std::string TarnVersionAndLogsView::timeOfDay(std::string_view timestamp)
{
    const auto t = timestamp.find('T');
    const std::string_view from = t == std::string_view::npos ? timestamp : timestamp.substr(t + 1);
    return std::string(from.substr(0, 8));
}

void TarnVersionAndLogsView::reloadAll()
{
    // A loadReleases service replaces the bundled reader completely; the fall-backs below apply to
    // whichever of the two returns nothing.
    m_releases = m_services.loadReleases ? m_services.loadReleases(m_appName)
                                         : TarnReleaseLogReader::loadBundled(std::string_view(m_appName));
    if (m_releases.empty()) {
        m_releases = m_fallbackReleases;
    }
    showReleases();
    reloadEntries();
}

// Reads at most kShownEntries (120) entries at or above the selected level and rebuilds the list.
// This is the only path that refreshes the entries.
void TarnVersionAndLogsView::reloadEntries()
{
    m_entries = m_logger.recentEntries(kShownEntries, m_selectedMinLevel);
    showEntries();
}

// Shows either one empty-state label or one block per record, in the order the records came.
void TarnVersionAndLogsView::showReleases()
{
    clearLayout(m_releaseList);
    if (m_releases.empty()) {
        m_releaseList->addWidget(tarnLabel(tarnQText("No release log records found for this build.",
                                               "Bu derleme için sürüm geçmişi kaydı bulunamadı.", m_language),
            TarnTextStyles::font(TarnTextStyle::caption), TarnGlassTokens::textSecondary(), "releaseEmptyText"));
        return;
    }
    for (const auto& record : m_releases) {
        m_releaseList->addWidget(buildReleaseBlock(record));
    }
}

// The empty-state label gets 8 pixels above and below so it does not sit tight against the header.
void TarnVersionAndLogsView::showEntries()
{
    clearLayout(m_logList);
    if (m_entries.empty()) {
        QLabel* empty = tarnLabel(tarnQText("No runtime log entries match the filter yet.",
                                      "Filtreye uyan çalışma logu henüz yok.", m_language),
            TarnTextStyles::font(TarnTextStyle::caption), TarnGlassTokens::textSecondary(), "logEmptyText");
        empty->setContentsMargins(0, 8, 0, 8);
        m_logList->addWidget(empty);
        return;
    }
    for (const auto& entry : m_entries) {
        m_logList->addWidget(buildLogRow(entry));
    }
}

// Checks the button whose kLevelChoices entry has the given level and unchecks the others, pairing
// buttons and choices by index. The signal blocker keeps these state changes from emitting signals
// while the list re-reads at the new level.
void TarnVersionAndLogsView::selectLevel(TarnLogLevel level)
{
    m_selectedMinLevel = level;
    for (std::size_t i = 0; i < m_levelButtons.size(); ++i) {
        const QSignalBlocker blocker(m_levelButtons[i]);
        m_levelButtons[i]->setChecked(kLevelChoices[i].level == level);
    }
    reloadEntries();
}

// Copies up to kCopiedEntries (250) lines, under the same level filter as the shown list, which
// holds at most 120.
void TarnVersionAndLogsView::onCopyClicked()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(toQString(m_logger.exportPlainText(kCopiedEntries, m_selectedMinLevel)));
    // Stays until the sheet is opened anew.
    m_copied = true;
    m_copyButton->setText(tarnQText("Copied", "Kopyalandı", m_language));
    // "Copied" can be wider than "Copy", so the layout is asked to take the button's new size
    // hint.
    m_copyButton->updateGeometry();
}

// After the logger is cleared, the reload shows the empty-state text until new entries are
// written.
void TarnVersionAndLogsView::onClearClicked()
{
    m_logger.clear();
    reloadEntries();
}

void TarnVersionAndLogsView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only shows the program triggers reload the sheet; spontaneous ones from the window system,
    // such as a restore, keep what was read before.
    if (!event->spontaneous()) {
        reloadAll();
    }
}

void TarnVersionAndLogsView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_ground) {
        // The ground covers the whole view and is lowered beneath the header and scroll area, so
        // it paints behind them.
        m_ground->setGeometry(rect());
        m_ground->lower();
    }
}

} // namespace tarn
