#include "form_definition.h"

#include <QFile>
#include <QXmlStreamReader>

#include <stdexcept>

namespace {

// Reads the <rect> of a geometry property; the reader stands on its start element.
QRect readRect(QXmlStreamReader &xml)
{
    QRect rect;
    while (xml.readNextStartElement()) {
        const int value = xml.readElementText().toInt();
        if (xml.name() == u"x")
            rect.moveLeft(value);
        else if (xml.name() == u"y")
            rect.moveTop(value);
        else if (xml.name() == u"width")
            rect.setWidth(value);
        else if (xml.name() == u"height")
            rect.setHeight(value);
    }
    return rect;
}

} // namespace

QHash<QString, QRect> picturePlaces(const QString &definitionPath)
{
    QFile file(definitionPath);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the window definition " + definitionPath.toStdString());

    QHash<QString, QRect> places;
    QXmlStreamReader xml(&file);
    QRect geometry;
    QString property;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"widget") {
            geometry = QRect();
        } else if (xml.isStartElement() && xml.name() == u"property") {
            property = xml.attributes().value(QLatin1String("name")).toString();
        } else if (xml.isStartElement() && xml.name() == u"rect" && property == u"geometry") {
            geometry = readRect(xml);
        } else if (xml.isStartElement() && xml.name() == u"string" && property == u"Picture") {
            const QString picture = xml.readElementText();
            places.insert(picture.mid(picture.lastIndexOf(QLatin1Char('/')) + 1), geometry);
        }
    }
    if (xml.hasError())
        throw std::runtime_error("the window definition " + definitionPath.toStdString()
                                 + " is not well formed: " + xml.errorString().toStdString());
    return places;
}
