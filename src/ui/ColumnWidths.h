// Column widths that follow the font and the language: a width in pixels fits one font and one
// language's headers only.
#pragma once

#include <QStringList>

class QTreeView;

namespace rnx10 {

// Sets each column of view as wide as its header text (with room for the sort arrow) or the
// typical value given for it, whichever is wider, in the view's own fonts.
void fitColumnsToTexts(QTreeView *view, const QStringList &typicalValues);

} // namespace rnx10
