#pragma once

#include <QString>

// Text as find compares it: lower case, with ё read as е. Every UTF-16 unit folds to exactly one,
// so an offset into the folded text is the same offset into the original.
QString foldedForFind(QStringView text);
