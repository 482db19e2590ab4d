/*
 * Helpers that build the screens' common widgets and layouts with the shared fonts, colours and
 * spacing, plus text helpers that turn numbers into whole-number strings and cut long UTF-8 text
 * to a number of visible characters. Each factory returns a new parentless object for the caller
 * to place. discardWidgets removes a layout's widgets without deleting them during the current
 * event.
 */
#include "TarnInput/Screens/Widgets/ScreenParts.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>
#include <fmt/format.h>

#include "TarnInput/Screens/Controls/SwitchToggle.h"
#include "TarnInput/Screens/Widgets/ElidedLabel.h"
#include "TarnKit/UI/Glass/TarnCardHeader.h"
#include "TarnKit/UI/Glass/TarnGlassCard.h"
#include "TarnKit/UI/Glass/TarnGlassTokens.h"
#include "TarnKit/UI/Text/TarnTextLabel.h"

namespace tarn::input {

namespace {

// Whole numbers beyond 2^63 cannot pass through an integer; "{:.0f}" prints every digit of the
// already whole double instead.
QString wholeNumberText(double whole)
{
    // NaN and infinities also take the second branch.
    if (std::isfinite(whole) && std::fabs(whole) < 9.0e18) {
        return QString::fromStdString(fmt::format("{}", static_cast<long long>(whole)));
    }
    return QString::fromStdString(fmt::format("{:.0f}", whole));
}

template <typename Label> Label* textLabel(const QFont& font, const QColor& color, bool wraps)
{
    auto* label = new Label;
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    label->setWordWrap(wraps);
    // Text is never read as rich text, so markup in item names shows as typed.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

QLabel* makeTextLabel(TarnTextStyle style, QFont::Weight weight, const QColor& color, bool wraps, TarnFontDesign design)
{
    return textLabel<TarnTextLabel>(TarnTextStyles::font(style, weight, design), color, wraps);
}

QLabel* makeTextLabel(double size, QFont::Weight weight, const QColor& color, bool wraps, TarnFontDesign design)
{
    return textLabel<TarnTextLabel>(TarnTextStyles::systemFont(size, weight, design), color, wraps);
}

ElidedLabel* makeElidedLabel(double size, QFont::Weight weight, const QColor& color, TarnFontDesign design)
{
    // Never wraps: an elided label keeps to one line.
    return textLabel<ElidedLabel>(TarnTextStyles::systemFont(size, weight, design), color, false);
}

TarnCardHeader* makeCardHeader(std::string symbol, double size, const QColor& color, int spacing)
{
    return new TarnCardHeader(std::move(symbol), {}, TarnTextStyles::systemFont(size, QFont::Bold), color, spacing);
}

QCheckBox* makeCheckBox(const QString& objectName)
{
    auto* box = new QCheckBox;
    box->setObjectName(objectName);
    box->setFont(TarnTextStyles::font(TarnTextStyle::body));
    QPalette palette = box->palette();
    palette.setColor(QPalette::WindowText, TarnGlassTokens::textPrimary());
    box->setPalette(palette);
    return box;
}

SwitchToggle* makeSwitch(const QString& objectName)
{
    auto* toggle = new SwitchToggle;
    toggle->setObjectName(objectName);
    return toggle;
}

void fitPickerToEntries(QComboBox* picker, int width)
{
    picker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    picker->setMinimumWidth(width);
    // AdjustToContents widens the picker to its longest entry, `width` is its floor, and a fixed
    // horizontal policy stops the layout from stretching it. The vertical policy is kept.
    picker->setSizePolicy(QSizePolicy::Fixed, picker->sizePolicy().verticalPolicy());
}

QString plainButtonText(const QString& text)
{
    QString escaped = text;
    // A lone '&' would mark the next letter as a shortcut and vanish from the button; doubled, it
    // shows as itself. The copy leaves the caller's string untouched.
    return escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
}

TarnGlassCard* makeScreenCard(int spacing, QVBoxLayout** column)
{
    auto* card = new TarnGlassCard(18, 16);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    card->setContent(content);
    *column = layout;
    return card;
}

QHBoxLayout* makeRow(int spacing)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    // A negative `spacing` keeps the style's default spacing.
    if (spacing >= 0) {
        row->setSpacing(spacing);
    }
    return row;
}

void discardWidgets(QLayout* layout)
{
    // takeAt(0) empties the layout from the front until it returns null. Each taken item is
    // deleted; a widget it held is hidden and unparented at once, so it leaves the screen now, and
    // deleted only once control is back in the event loop, since the event being handled may come
    // from it.
    while (auto* item = layout->takeAt(0)) {
        if (auto* widget = item->widget()) {
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete item;
    }
}

QString boundedText(std::string_view text, int characters)
{
    // A character takes at most four bytes of UTF-8 (and two UTF-16 units): this many bytes hold
    // every character shown. The prefix ends before a continuation byte, never inside a character.
    const auto bytes = std::size_t(std::max(0, characters)) * 4;
    std::size_t length = std::min(text.size(), bytes);
    // Stepping back while the byte at `length` is a continuation byte leaves the prefix ending
    // just before a lead byte. `length < text.size()` keeps the index in range.
    while (length > 0 && length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
        --length;
    }
    QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(length));
    // Text that was not cut and fits the count comes back unchanged, with no ellipsis.
    if (length == text.size() && shown.size() <= characters) {
        return shown;
    }
    // Cut at the last boundary between user-perceived characters that keeps within the count.
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, shown);
    qsizetype previous = 0;
    qsizetype cut = 0;
    // Walks at most `characters` grapheme boundaries, keeping the last two. For "héllo" with 3
    // characters, the boundaries are 1, 2, 3, so cut = 3 and previous = 2, and the result is
    // "hél…".
    for (int counted = 0; counted < characters; ++counted) {
        const qsizetype next = boundaries.toNextBoundary();
        if (next < 0) {
            break;
        }
        previous = std::exchange(cut, next);
    }
    if (cut == shown.size() && length == text.size()) {
        return shown;
    }
    // The prefix's last character may have lost its combining marks to the byte limit.
    if (cut == shown.size()) {
        // Dropping one more character leaves room for the ellipsis. With `characters` at zero or
        // below and non-empty text, cut stays 0 and the result is "…" alone.
        cut = previous;
    }
    shown.truncate(cut);
    return shown + QStringLiteral("…");
}

QString roundedText(double value)
{
    // std::round takes halves away from zero: 2.5 gives "3" and -2.5 gives "-3".
    return wholeNumberText(std::round(value));
}

QString truncatedText(double value)
{
    // Drops the fraction toward zero: -2.7 gives "-2".
    return wholeNumberText(std::trunc(value));
}

} // namespace tarn::input
