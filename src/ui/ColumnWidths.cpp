#include "ui/ColumnWidths.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTreeView>

#include <algorithm>

namespace rnx10 {

void fitColumnsToTexts(QTreeView *view, const QStringList &typicalValues)
{
    QHeaderView *header = view->header();
    const QFontMetrics cells(view->font()), headers(header->font());
    // Both sides of a cell's text and a header's, plus the header's sort arrow.
    const int cellMargin = 2 * view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 12;
    const int headerMargin = 2 * view->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) +
                             view->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + 8;
    const int columns = std::min<int>(header->count(), typicalValues.size());
    for (int c = 0; c < columns; ++c) {
        const QString title = view->model()->headerData(c, Qt::Horizontal).toString();
        view->setColumnWidth(c, std::max(headers.horizontalAdvance(title) + headerMargin,
                                         cells.horizontalAdvance(typicalValues[c]) + cellMargin));
    }
}

} // namespace rnx10
