#pragma once

// What it takes for the version sheet to show all of itself at a width: no control lies outside
// the part of its scroll area that can be seen side to side (the page scrolls only up and down),
// none of the header outside the sheet, and no button, label or title is drawn narrower than its
// text asks; and the release those tests show.

#include <QAbstractButton>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QWidget>

#include "TarnKit/UI/Text/TarnSymbolLabel.h"
#include "TarnKit/UI/Text/TarnWrappingText.h"
#include "TarnKit/UI/Version/TarnVersionAndLogsView.h"
#include "TarnKit/UI/Version/TarnVersionBadge.h"

namespace tarn::sheetfit {

inline QString nameOf(const QWidget& widget)
{
    const QString name = widget.objectName();
    return QString::fromLatin1(widget.metaObject()->className()) + (name.isEmpty() ? QString() : ' ' + name);
}

inline bool isControl(const QWidget& widget)
{
    return qobject_cast<const QAbstractButton*>(&widget) != nullptr || qobject_cast<const QLabel*>(&widget) != nullptr
        || qobject_cast<const TarnSymbolLabel*>(&widget) != nullptr
        || qobject_cast<const TarnVersionBadge*>(&widget) != nullptr
        || qobject_cast<const TarnWrappingText*>(&widget) != nullptr;
}

// The controls that are cut: partly outside the visible width, or narrower than their text. Those
// of the scrolling page must lie within its width; the rest (the header) within the whole sheet.
inline QStringList cutControls(const TarnVersionAndLogsView& view)
{
    const auto* scroll = view.findChild<QScrollArea*>(QStringLiteral("versionScroll"));
    if (scroll == nullptr) {
        return {QStringLiteral("no scroll area")};
    }
    QStringList cut;
    if (scroll->horizontalScrollBar()->isVisible()) {
        cut << QStringLiteral("the page scrolls sideways");
    }
    const QWidget* page = scroll->widget();
    for (const QWidget* widget : view.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&view) || !isControl(*widget)) {
            continue;
        }
        const bool onPage = page->isAncestorOf(widget);
        const QWidget* frame = onPage ? scroll->viewport() : &view;
        const QRect inFrame(widget->mapTo(frame, QPoint(0, 0)), widget->size());
        if (inFrame.left() < 0 || inFrame.right() >= frame->width()
            || (!onPage && (inFrame.top() < 0 || inFrame.bottom() >= frame->height()))) {
            cut << nameOf(*widget) + QStringLiteral(" outside");
        }
        const auto* label = qobject_cast<const QLabel*>(widget);
        const bool wraps
            = (label != nullptr && label->wordWrap()) || qobject_cast<const TarnWrappingText*>(widget) != nullptr;
        if (!wraps && widget->width() < widget->sizeHint().width()) {
            cut << nameOf(*widget) + QStringLiteral(" narrower than its text");
        }
    }
    return cut;
}

// The one release the fit tests show: a summary and a detail of ordinary length.
inline TarnReleaseLogRecord sampleRelease()
{
    TarnReleaseLogRecord release;
    release.timestamp = "2026-12-09T10:00:00Z";
    release.toVersion = "1.4.0";
    release.toBuild = 57;
    release.bumpKind = "minor";
    release.section = "Added";
    release.summary = "Version sheet and feedback page.";
    release.details = {"Logs can be filtered, copied and cleared."};
    return release;
}

} // namespace tarn::sheetfit
