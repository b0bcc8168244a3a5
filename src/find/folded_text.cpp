#include "folded_text.h"

namespace {

constexpr char16_t smallYo = u'ё';
constexpr char16_t smallIe = u'е';

} // namespace

QString foldedForFind(QStringView text)
{
    QString folded(text.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(folded.data());
    for (const QChar unit : text) {
        // A unit of a surrogate pair, paired or not, stays as it is; the simple lower case of any
        // other unit is one unit again.
        char16_t lower = unit.isSurrogate() ? unit.unicode() : unit.toLower().unicode();
        if (lower == smallYo)
            lower = smallIe;
        *out++ = lower;
    }
    return folded;
}
