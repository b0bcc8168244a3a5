#pragma once

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStringList>

// The article texts and the reference tables as they lie in the source tree; the suites read them
// from there so that an edited article is checked without a rebuild.

inline QStringList articleKeys()
{
    QStringList keys = QDir(QStringLiteral(TOBRELIN_RESOURCES_DIR "/articles"))
                           .entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    for (QString &key : keys)
        key.chop(4);
    return keys;
}

inline QByteArray articleBytes(const QString &key)
{
    QFile file(QStringLiteral(TOBRELIN_RESOURCES_DIR "/articles/") + key + QStringLiteral(".txt"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QStringList articleLines(const QString &key)
{
    QString text = QString::fromUtf8(articleBytes(key));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

// One table of tools/reference: identifier, tab, name on each line.
inline QHash<int, QString> referenceTable(const QString &fileName)
{
    QFile file(QStringLiteral(TOBRELIN_SOURCE_DIR "/tools/reference/") + fileName);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("tools/reference/%s is missing", qPrintable(fileName));
    QHash<int, QString> names;
    for (const QString &row :
         QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype tab = row.indexOf(QLatin1Char('\t'));
        names.insert(row.left(tab).toInt(), row.mid(tab + 1));
    }
    return names;
}
