#include "scaled_resource.h"

#include <QFile>

namespace ScaledResource {

QString doubledName(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const qsizetype end = dot > slash ? dot : path.size();
    return path.left(end) + QStringLiteral("@2x") + path.mid(end);
}

Choice forRatio(const QString &path, qreal devicePixelRatio)
{
    if (devicePixelRatio > 1 && !path.isEmpty()) {
        const QString doubled = doubledName(path);
        if (QFile::exists(doubled))
            return {doubled, 2};
    }
    return {path, 1};
}

} // namespace ScaledResource
