/*
 * Shows one pointing device as a card. The constructor builds a header row and a grid of six spec
 * badges and keeps pointers to every child it later fills. Then showDevice writes the device's
 * texts, battery and facts into those children, and it can run again in place for a new device or
 * language. The device copy kept by showDevice drives the getters and the painted border, so they
 * always match the last device shown. The nested tile, chip and badge classes paint only what
 * their setters last received.
 */
#include "TarnInput/Screens/Hardware/MouseDeviceHardwareCard.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <fmt/format.h>

#include "TarnInput/Screens/Controls/CapsuleChip.h"
#include "TarnInput/Screens/Widgets/ElidedLabel.h"
#include "TarnInput/Screens/Widgets/ScreenParts.h"
#include "TarnKit/UI/Glass/TarnContinuousShape.h"
#include "TarnKit/UI/Glass/TarnGlassTokens.h"
#include "TarnKit/UI/Text/TarnBidiText.h"
#include "TarnKit/UI/Text/TarnQString.h"
#include "TarnKit/UI/Text/TarnSymbolIcons.h"

namespace tarn::input {

namespace {

// Serials longer than this are cut by shownSerial.
constexpr int kShownSerialLength = 12;
// Inclusive bound: a device reporting 20 gets the warning colour and low symbol, one reporting 21
// gets the success ones.
constexpr std::int64_t kLowBatteryPercent = 20;
// Shown in place of any fact the device does not report.
const QString kMissing = QStringLiteral("—");

// Takes the colour by value, so the caller's colour is untouched; the alpha is replaced, not
// multiplied, so an already translucent accent still ends at the given opacity.
QColor withOpacity(QColor color, double opacity)
{
    color.setAlphaF(static_cast<float>(opacity));
    return color;
}

std::string batterySymbolFor(std::int64_t percent)
{
    // Only two battery levels are drawn, split at kLowBatteryPercent; the painter and the
    // batterySymbol getter share this function so they cannot disagree.
    return percent <= kLowBatteryPercent ? "battery.25percent" : "battery.75percent";
}

QColor batteryColorFor(std::int64_t percent)
{
    return percent <= kLowBatteryPercent ? TarnGlassTokens::warning() : TarnGlassTokens::success();
}

QString batteryTextFor(std::int64_t percent)
{
    // A percent of 85 gives "85%"; no clamping is done, so an out-of-range report is shown as
    // given.
    return QString::fromStdString(fmt::format("{}%", percent));
}

QString optionalNumber(const std::optional<std::int64_t>& value, const char* suffix = "")
{
    // For example 1000 with " Hz" gives "1000 Hz"; an empty optional gives the dash with no
    // suffix.
    return value ? QString::fromStdString(fmt::format("{}{}", *value, suffix)) : kMissing;
}

} // namespace

// The category symbol on a tinted square, in the accent.
class MouseDeviceHardwareCard::CategoryTile : public QWidget {
public:
    explicit CategoryTile(QColor accent)
        : m_accent(accent)
    {
        // The symbol is inset by 10 on each side, so it fills a 22 by 22 square inside the tinted
        // 42 by 42 tile.
        setFixedSize(42, 42);
    }

    void setSymbol(std::string symbol)
    {
        m_symbol = std::move(symbol);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        TarnContinuousShape::paintRoundedRect(
            painter, QRectF(rect()), 11, withOpacity(m_accent, 0.18), Qt::transparent);
        TarnSymbolIcons::paint(painter, QRectF(rect()).adjusted(10, 10, -10, -10), m_symbol, m_accent);
    }

private:
    std::string m_symbol;
    QColor m_accent;
};

// The battery symbol (green, or amber at 20 % and below) and the percent on a capsule.
class MouseDeviceHardwareCard::BatteryChip : public QWidget {
public:
    BatteryChip()
        : m_font(TarnTextStyles::font(TarnTextStyle::callout, QFont::Bold, TarnFontDesign::monospaced))
    {
        setObjectName("batteryChip");
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    void setPercent(std::int64_t percent)
    {
        m_percent = percent;
        // The text is cached here so sizeHint and paintEvent measure and draw the same string.
        m_text = batteryTextFor(percent);
        // The width depends on the text ("5%" is narrower than "100%"), so the layout must ask for
        // a new size hint.
        updateGeometry();
        update();
    }

    QSize sizeHint() const override
    {
        const QFontMetricsF metrics(m_font);
        const double side = TarnSymbolIcons::sideForText(metrics);
        // Width is 8 of left padding, the symbol, a 4 gap, the text and 8 of right padding (the
        // 16); height leaves 4 above and below the text.
        return QSize(qCeil(16 + side + 4 + metrics.horizontalAdvance(m_text)), qCeil(8 + metrics.height()));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        TarnContinuousShape::paintCapsule(painter, QRectF(rect()), TarnGlassTokens::surface2(), Qt::transparent);
        const QFontMetricsF metrics(m_font);
        const double side = TarnSymbolIcons::sideForText(metrics);
        TarnSymbolIcons::paint(painter, QRectF(8, (height() - side) / 2, side, side), batterySymbolFor(m_percent),
            batteryColorFor(m_percent));
        painter.setFont(m_font);
        painter.setPen(Qt::white);
        TarnBidiText::drawText(
            painter, QRectF(8 + side + 4, 0, width() - side - 20, height()), Qt::AlignLeft | Qt::AlignVCenter, m_text);
    }

private:
    std::int64_t m_percent = 0;
    QString m_text;
    QFont m_font;
};

// One labelled fact on a dark rounded plate.
class MouseDeviceHardwareCard::SpecBadge : public QWidget {
public:
    SpecBadge()
        : m_label(makeTextLabel(9.5, QFont::DemiBold, TarnGlassTokens::textMuted(), false))
        , m_value(makeElidedLabel(TarnTextStyles::size(TarnTextStyle::subheadline), QFont::DemiBold,
              TarnGlassTokens::textPrimary(), TarnFontDesign::monospaced))
    {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(8, 6, 8, 6);
        column->setSpacing(2);
        m_value->setObjectName("specValue");
        // A long value is cut by the cell rather than widening the grid.
        m_label->setMinimumWidth(1);
        column->addWidget(m_label);
        column->addWidget(m_value);
    }

    void showFact(const QString& label, const QString& value)
    {
        m_label->setText(label);
        m_value->setFullText(value);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        TarnContinuousShape::paintRoundedRect(
            painter, QRectF(rect()), 7, QColor::fromRgbF(0, 0, 0, 0.2F), Qt::transparent);
    }

private:
    QLabel* m_label;
    ElidedLabel* m_value;
};

MouseDeviceHardwareCard::MouseDeviceHardwareCard(
    const ConnectedPointerDevice& device, TarnLanguage language, QColor accent, QWidget* parent)
    : QWidget(parent)
    , m_accent(accent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(12);
    column->addWidget(buildHeader());
    auto* divider = new QWidget;
    // A one-pixel bar filled with the subtle border colour through its palette; without
    // autoFillBackground the palette colour would not be painted.
    divider->setFixedHeight(1);
    divider->setAutoFillBackground(true);
    QPalette palette = divider->palette();
    palette.setColor(QPalette::Window, TarnGlassTokens::borderSubtle());
    divider->setPalette(palette);
    column->addWidget(divider);
    column->addWidget(buildSpecGrid());
    // Must run last: it dereferences the child pointers that buildHeader and buildSpecGrid have
    // just set.
    showDevice(device, language);
}

void MouseDeviceHardwareCard::showDevice(const ConnectedPointerDevice& device, TarnLanguage language)
{
    // The stored copy feeds the battery getters and borderColor, which read it rather than the
    // widgets.
    m_device = device;
    // Each card carries the device id in its object name, so cards for different devices can be
    // told apart by name.
    setObjectName(QString::fromStdString("deviceCard:" + device.id));
    m_categoryTile->setSymbol(std::string(symbolName(device.category)));
    m_brandChip->setText(boundedText(device.brandName).toUpper());
    m_connectionChip->setText(boundedText(device.connectionBadge()));
    m_product->setFullText(boundedText(device.productName));
    m_category->setText(tarnQText(labelEN(device.category), labelTR(device.category), language));
    // The percent is written only when present; when absent the chip keeps its old value but is
    // hidden on the next line.
    if (device.batteryPercent) {
        m_batteryChip->setPercent(*device.batteryPercent);
    }
    m_batteryChip->setVisible(device.batteryPercent.has_value());
    const auto labels = specLabels(language);
    // Both lists have six entries in the same order, one per badge, so the indexed loop below
    // pairs each label with its value.
    const auto values = specValues(device);
    for (std::size_t index = 0; index < m_specBadges.size(); ++index) {
        m_specBadges[index]->showFact(labels[int(index)], values[int(index)]);
    }
    // Repaints the card frame, since borderColor may change with the device's built-in flag.
    update();
}

QWidget* MouseDeviceHardwareCard::buildHeader()
{
    auto* header = new QWidget;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    m_categoryTile = new CategoryTile(m_accent);
    // Top alignment keeps the tile level with the chip row when the text column is taller.
    row->addWidget(m_categoryTile, 0, Qt::AlignTop);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    auto* chips = makeRow(6);
    // The chips may narrow below their texts, which are then cut where drawn.
    m_brandChip = new CapsuleChip;
    m_brandChip->setObjectName("brandChip");
    // Maximum lets each chip shrink below its text when the row is narrow; the stretch added after
    // the chips keeps them packed to the left.
    m_brandChip->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    m_brandChip->setTextFont(TarnTextStyles::font(TarnTextStyle::caption, QFont::Black, TarnFontDesign::monospaced));
    m_brandChip->setColors(Qt::white, withOpacity(m_accent, 0.28));
    m_connectionChip = new CapsuleChip;
    m_connectionChip->setObjectName("connectionChip");
    m_connectionChip->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    m_connectionChip->setTextFont(TarnTextStyles::font(TarnTextStyle::caption, QFont::DemiBold));
    m_connectionChip->setColors(TarnGlassTokens::textPrimary(), TarnGlassTokens::surface3());
    chips->addWidget(m_brandChip);
    chips->addWidget(m_connectionChip);
    chips->addStretch(1);
    texts->addLayout(chips);

    m_product = makeElidedLabel(14.5, QFont::Bold, Qt::white);
    m_product->setObjectName("productName");
    texts->addWidget(m_product);
    m_category = makeTextLabel(11.5, QFont::Normal, TarnGlassTokens::textSecondary(), false);
    m_category->setObjectName("categoryLabel");
    texts->addWidget(m_category);
    // Stretch 1 gives the text column all width left over by the fixed-size tile and battery chip.
    row->addLayout(texts, 1);

    m_batteryChip = new BatteryChip;
    row->addWidget(m_batteryChip, 0, Qt::AlignTop);
    return header;
}

QWidget* MouseDeviceHardwareCard::buildSpecGrid()
{
    auto* grid = new QWidget;
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setVerticalSpacing(8);
    for (std::size_t index = 0; index < m_specBadges.size(); ++index) {
        auto* badge = new SpecBadge;
        badge->setObjectName(QStringLiteral("specBadge%1").arg(index));
        // Index divided and modulo by 3 places the six badges in two rows of three; for example
        // index 4, the firmware fact, goes to row 1, column 1.
        layout->addWidget(badge, int(index / 3), int(index % 3));
        m_specBadges[index] = badge;
    }
    for (int column = 0; column < 3; ++column) {
        // Equal stretch keeps the three columns the same width whatever their values.
        layout->setColumnStretch(column, 1);
    }
    return grid;
}

QStringList MouseDeviceHardwareCard::specLabels(TarnLanguage language)
{
    return {QStringLiteral("VID : PID"), tarnQText("Manufacturer", "Üretici (HID)", language),
        tarnQText("Buttons", "Fiziksel Tuş", language), tarnQText("HID Rate", "Nominal Hız", language),
        QStringLiteral("Firmware"), tarnQText("Serial", "Seri No", language)};
}

QStringList MouseDeviceHardwareCard::specValues(const ConnectedPointerDevice& device)
{
    const auto text = [](const std::optional<std::string>& value) { return value ? boundedText(*value) : kMissing; };
    // Absent optional texts and numbers fall back to the dash; the serial is shortened by
    // shownSerial before display.
    return {QString::fromStdString(device.vendorProductHex()), boundedText(device.rawManufacturer),
        optionalNumber(device.physicalButtonCount), optionalNumber(device.nominalPollingRateHz, " Hz"),
        text(device.firmwareVersion), device.serialNumber ? shownSerial(*device.serialNumber) : kMissing};
}

QString MouseDeviceHardwareCard::shownSerial(const std::string& serial)
{
    return boundedText(serial, kShownSerialLength);
}

QString MouseDeviceHardwareCard::brandChipText() const
{
    return m_brandChip->text();
}

QString MouseDeviceHardwareCard::connectionChipText() const
{
    return m_connectionChip->text();
}

QString MouseDeviceHardwareCard::productText() const
{
    return m_product->fullText();
}

QString MouseDeviceHardwareCard::categoryText() const
{
    return m_category->text();
}

QString MouseDeviceHardwareCard::batteryText() const
{
    // Derived from the stored device, not the chip, so it is empty when no battery is reported
    // even if the hidden chip still holds an older percent.
    return m_device.batteryPercent ? batteryTextFor(*m_device.batteryPercent) : QString();
}

std::string MouseDeviceHardwareCard::batterySymbol() const
{
    return m_device.batteryPercent ? batterySymbolFor(*m_device.batteryPercent) : std::string();
}

QColor MouseDeviceHardwareCard::batterySymbolColor() const
{
    // A default-constructed, invalid colour stands for no battery.
    return m_device.batteryPercent ? batteryColorFor(*m_device.batteryPercent) : QColor();
}

QColor MouseDeviceHardwareCard::borderColor() const
{
    // Built-in devices get the neutral border; any other device is outlined in the accent at 45 %
    // opacity.
    return m_device.isBuiltIn ? TarnGlassTokens::borderSubtle() : withOpacity(m_accent, 0.45);
}

void MouseDeviceHardwareCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The corner radius equals the layout's 14-pixel margins.
    TarnContinuousShape::paintRoundedRect(painter, QRectF(rect()), 14, TarnGlassTokens::surface2(), borderColor());
}

} // namespace tarn::input
