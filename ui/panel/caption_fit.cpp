#include "ui/panel/caption_fit.h"

#include <QFontMetricsF>

namespace flumox {
namespace {

// Small enough steps that the caption loses no more than a sliver of size.
constexpr qreal PointStep = 0.25;
constexpr qreal SmallestPoints = 4.0;

// "&Height" shows as "Height"; "&&" as one ampersand.
QString ShownText(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return shown;
}

}  // namespace

qreal CaptionPoints(const QString& caption, const QFont& font, qreal boxWidth, qreal largest,
                    const QPaintDevice* device) {
    const QString shown = ShownText(caption);
    QFont sized = font;
    for (qreal points = largest; points > SmallestPoints; points -= PointStep) {
        sized.setPointSizeF(points);
        // QFontMetricsF wants a mutable device but only reads its resolution.
        const QFontMetricsF metrics(sized, const_cast<QPaintDevice*>(device));
        if (metrics.horizontalAdvance(shown) <= boxWidth) return points;
    }
    return SmallestPoints;
}

}  // namespace flumox
