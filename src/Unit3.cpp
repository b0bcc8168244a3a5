#include "Unit3.h"

#include "definition_font.h"
#include "named_control.h"

#include <algorithm>

TForm3::TForm3(QWidget *parent)
    : TForm(parent)
{
    setupUi(this);
    m_definedFont = DefinitionFont::designedFont(this);
    m_textPoints = m_definedFont.pointSize();
    createWindow();

    for (TMemo *memo : findChildren<TMemo *>(Qt::FindDirectChildrenOnly)) {
        connect(memo, &TMemo::zoomRequested, this,
                [this](int steps) { setTextPoints(m_textPoints + steps); });
        connect(memo, &TMemo::zoomResetRequested, this, [this] { setTextPoints(m_definedFont.pointSize()); });
    }
}

TMemo *TForm3::pane(QLatin1StringView key) const
{
    return namedControl<TMemo>(this, key, Qt::FindDirectChildrenOnly);
}

void TForm3::setTextPoints(int points)
{
    points = std::clamp(points, m_definedFont.pointSize(), largestTextPoints);
    if (points == m_textPoints)
        return;
    m_textPoints = points;
    QFont designed(m_definedFont);
    designed.setPointSize(points);
    const QFont font = DefinitionFont::resolve(designed);
    for (TMemo *memo : findChildren<TMemo *>(Qt::FindDirectChildrenOnly))
        memo->setTextFont(font);
}
